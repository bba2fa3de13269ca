// RR_MM_INTER (26): radio-resource -> mobility-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "air/rr_mm_shared.h"

// Indexed directly by the access-denial cause code, so position equals code: 0 is NONE, 1-8 are
// placeholders and 9-15 are the named causes.
static constexpr const char* acc_denial_cause_names[] = {
    "UTIL_ACC_DENY_CAUSE_NONE",     "UTIL_ACC_DENY_CAUSE_UNUSED1",  "UTIL_ACC_DENY_CAUSE_UNUSED2",
    "UTIL_ACC_DENY_CAUSE_UNUSED3",  "UTIL_ACC_DENY_CAUSE_UNUSED4",  "UTIL_ACC_DENY_CAUSE_UNUSED5",
    "UTIL_ACC_DENY_CAUSE_UNUSED6",  "UTIL_ACC_DENY_CAUSE_UNUSED7",  "UTIL_ACC_DENY_CAUSE_UNUSED8",
    "UTIL_ACCESS_GUARD_TIMER_EXP",  "UTIL_PROTOCOL_ERROR",          "UTIL_INSUFFICIENT_RESOURCES",
    "SUBSCRIBER_PARAM_UNKNOWN",     "UTIL_INDETERMINABLE_LOCATION", "UTIL_RESTRICTED_AREA",
    "UTIL_CAUSE_UNKNOWN",
};
static constexpr const char* Call_type_names[] = {"UTIL_MOBILE_ORIG", "UTIL_MOBILE_TERM"};
// Shared by the activate confirmation and the location-update trigger indication, which both carry
// this trigger byte first.
static constexpr const char* Lu_trigger_names[] = {
    "RRMM_LU_TRIG_GROSS_MVMT_CHECK", "RRMM_LU_TRIG_PASSIVE_GEOLOCATION", "RRMM_LU_TRIG_TMSI_EXP",
    "RRMM_LU_TRIG_INVALID_TMSI_OR_LAI", "RRMM_LU_TRIG_NONE"};
static constexpr const char* registration_names[] = {"RRMM_NO_REGISTRATION", "RRMM_REGISTER_IMMEDIATELY",
                                              "RRMM_REGISTER_UPON_RELEASE", "RRMM_REGISTER_AND_DETACH"};
static constexpr const char* teleservice_names[] = {"MM_TELESERVICE_11", "MM_TELESERVICE_12", "MM_TELESERVICE_11_AND_12",
                                             "MM_TELESERVICE_UNDEFINED"};
static constexpr const char* rel_ind_names[] = {"RRMM_TYPE_LOWER_LAYER_FAILURE", "RRMM_TYPE_NORMAL"};
// Indexed by the sync cause byte; the hex value printed beside the name lets an index past the
// last name still be read.
static constexpr const char* sync_cause_names[] = {"UTIL_SYNC_CAUSE_MM_ESTABLISHED", "UTIL_SYNC_CAUSE_VOICE_CH_ASSIGNED",
                                            "UTIL_SYNC_CAUSE_CHANNEL_MODE_MODIFY", "UTIL_SYNC_CAUSE_INVALID_CH_TYPE"};

// The three causes sit in bytes 0, 1 and 2; the abort type is printed with the same table and
// label as Prim_RrMn_MtCallFailedInd_Parser.
static void Prim_RrMm_AbortInd_Parser(Rec& r) {
    const unsigned abort_type = r.u8(0);
    const unsigned call_type = r.u8(1);
    const unsigned denial = r.u8(2);
    r.print("rrmm_abort_ind_type = %s (0x%02X)\n", name_of(Abort_cause_names, abort_type), abort_type);
    r.print("call_type = %s (0x%02X)\n", name_of(Call_type_names, call_type), call_type);
    r.print("access_denial_cause = %s (0x%02X)\n", name_of(acc_denial_cause_names, denial), denial);
}

static void Prim_RrMm_ActiveCnf_Parser(Rec& r) {
    const unsigned trigger = r.u8(0);
    r.print("lu_trigger_type = %s (0x%02X)\n", name_of(Lu_trigger_names, trigger), trigger);
}

// Carries a downlink air-interface message, decoded with -p.
static void Prim_RrMm_DataInd_Parser(Rec& r) {
    print_and_decode_ie_l3_msg(r, 1);
}

// Decodes both RRMM_EST_CNF_PID and RRMM_EST_IND_PID, so both must keep this layout: registration
// need at byte 0, probability at 1, lac at 2-3, a 32-bit value at 4, lac_avail at 8, teleservice
// at 12 and denial cause at 13.
static void Prim_RrMm_EstCnf_Parser(Rec& r) {
    const unsigned registration = r.u8(0);
    r.print("registration_need = %s (0x%02X)\n", name_of(registration_names, registration),
            registration);
    r.print("attach_enabled_probability = 0x%02X\n", static_cast<unsigned>(r.u8(1)));
    // The two lac bytes are dumped in the order they arrive, not combined into a number.
    r.dump_hex(r.at(2), "lac = %s\n", 2);
    r.print("attach_enb_prob_avail = 0x%08X\n", r.le32(4));
    // Any nonzero byte counts as available, so 0x02 prints true.
    if (r.u8(8)) {
        r.print("lac_avail = true\n");
    } else {
        r.print("lac_avail = false\n");
    }
    const unsigned teleservice = r.u8(12);
    r.print("teleservice_type = %s (0x%02X)\n", name_of(teleservice_names, teleservice), teleservice);
    const unsigned denial = r.u8(13);
    switch (denial) {
        case 0: r.print("denial_cause = UTIL_ACC_DENY_CAUSE_NONE (0x%02X)\n", denial); break;
        case 9: r.print("denial_cause = UTIL_ACCESS_GUARD_TIMER_EXP (0x%02X)\n", denial); break;
        case 10: r.print("denial_cause = UTIL_PROTOCOL_ERROR (0x%02X)\n", denial); break;
        case 11: r.print("denial_cause = UTIL_INSUFFICIENT_RESOURCES (0x%02X)\n", denial); break;
        case 12: r.print("denial_cause = UTIL_SUBSCRIBER_PARAM_UNKNOWN (0x%02X)\n", denial); break;
        case 13: r.print("denial_cause = UTIL_INDETERMINABLE_LOCATION (0x%02X)\n", denial); break;
        case 14: r.print("denial_cause = UTIL_RESTRICTED_AREA (0x%02X)\n", denial); break;
        case 15: r.print("denial_cause = UTIL_CAUSE_UNKNOWN (0x%02X)\n", denial); break;
        default: r.print("denial_cause = ???? (0x%02X)\n", denial); break;
    }
}

static void Prim_RrMm_LocationUpdateTriggerInd_Parser(Rec& r) {
    // Same body as the activate confirmation: a single trigger byte named from Lu_trigger_names.
    Prim_RrMm_ActiveCnf_Parser(r);
}

static void Prim_RrMm_RelInd_Parser(Rec& r) {
    const unsigned rel_type = r.u8(0);
    r.print("rrmm_rel_ind_type = %s (0x%02X)\n", name_of(rel_ind_names, rel_type), rel_type);
}

static void Prim_RrMm_SyncInd_Parser(Rec& r) {
    const unsigned cause = r.u8(0);
    r.print("pp_sync_cause = %s (0x%02X)\n", name_of(sync_cause_names, cause), cause);
    // The channel mode byte has no name table and prints as raw hex.
    r.print("pp_channel_mode = 0x%02X\n", static_cast<unsigned>(r.u8(1)));
}

// Reads only the byte at offset 0 and the byte at offset 4, yet prints each as eight hex digits;
// any nonzero byte is TRUE, so 0x01 prints TRUE (0x00000001).
static void Prim_RrMm_ServStatusInd_Parser(Rec& r) {
    const unsigned beam_found = r.u8(0);
    if (beam_found) {
        r.print("beam_found = TRUE (0x%08X)\n", beam_found);
    } else {
        r.print("beam_found = FALSE (0x%08X)\n", beam_found);
    }
    const unsigned refresh = r.u8(4);
    if (refresh) {
        r.print("mandatory_sys_param_refresh = TRUE (0x%08X)\n", refresh);
    } else {
        r.print("mandatory_sys_param_refresh = FALSE (0x%08X)\n", refresh);
    }
}

// Row 3 has no body parser; rows 4 and 5 share one.
const PARSER_PRIM_T Prim_RrMm_Parsers[] = {
    /* 000 */ {"RRMM_ABORT_IND_PID", Prim_RrMm_AbortInd_Parser, 1},
    /* 001 */ {"RRMM_ACTIVATE_CNF_PID", Prim_RrMm_ActiveCnf_Parser, 1},
    /* 002 */ {"RRMM_DATA_IND_PID", Prim_RrMm_DataInd_Parser, 1},
    /* 003 */ {"RRMM_DEACTIVATE_CNF_PID", nullptr, 1},
    /* 004 */ {"RRMM_EST_CNF_PID", Prim_RrMm_EstCnf_Parser, 1},
    /* 005 */ {"RRMM_EST_IND_PID", Prim_RrMm_EstCnf_Parser, 1},
    /* 006 */ {"RRMM_LOCATION_UPDATE_TRIGGER_IND_PID", Prim_RrMm_LocationUpdateTriggerInd_Parser, 1},
    /* 007 */ {"RRMM_REL_IND_PID", Prim_RrMm_RelInd_Parser, 1},
    /* 008 */ {"RRMM_SYNC_IND_PID", Prim_RrMm_SyncInd_Parser, 1},
    /* 009 */ {"RRMM_SERVICE_AVAIL_STATUS_IND_PID", Prim_RrMm_ServStatusInd_Parser, 1},
    {"", nullptr, 0},
};
