// MM_CM_INTER (80): mobility-management -> connection-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "air/rr_mm_shared.h"

// Indexed by the channel byte: 0 names non-voice, 1 half-rate voice and 2 full-rate voice.
static constexpr const char* channel_type_t_names[] = {"UTIL_NON_VOICE_RATE", "UTIL_VOICE_HALF_RATE",
                                                       "UTIL_VOICE_FULL_RATE"};
static constexpr const char* teleservice_type_t_names[] = {"UTIL_TELESERVICE_11", "UTIL_TELESERVICE_12"};
static constexpr const char* pp_sync_cause_names[] = {
    "UTIL_SYNC_CAUSE_MM_ESTABLISHED", "UTIL_SYNC_CAUSE_VOICE_CH_ASSIGNED", "UTIL_SYNC_CAUSE_CHANNEL_MODE_MODIFY",
    "UTIL_SYNC_CAUSE_INVALID_CH_TYPE"};

// Every caller's body keeps the channel type at offset 2, so the offset is fixed here rather than
// passed in.
static void print_channel_type(Rec& r) {
    const unsigned channel = r.u8(2);
    r.print("pp_channel_type = %s (0x%02X)\n", name_of(channel_type_t_names, channel), channel);
}

static void Prim_MmCm_CallRejectedInd_Parser(Rec& r) {
    const unsigned pd = r.u8(0);
    // When the shared printer does not handle the discriminator it returns false, and the switch
    // names the values 5, 6 and 128 itself; any other byte prints with an empty name, for example
    // 7 gives "pp_reference_id.protocol_discriminator = (0x07)".
    if (!print_pp_protocol_discriminator(r, static_cast<uint8_t>(pd))) {
        switch (pd) {
            case 5:
                r.print("pp_reference_id.protocol_discriminator = UTIL_MM_PROTOCOL_DISCRIMINATOR (0x%02X)\n", pd);
                break;
            case 6:
                r.print("pp_reference_id.protocol_discriminator = UTIL_RR_PROTOCOL_DISCRIMINATOR (0x%02X)\n", pd);
                break;
            case 128:
                r.print("pp_reference_id.protocol_discriminator = UTIL_WILDCARD_PROTOCOL_DISCRIMINATOR (0x%02X)\n", pd);
                break;
            default:
                r.print("pp_reference_id.protocol_discriminator = (0x%02X)\n", pd);
                break;
        }
    }
    // The abort cause at byte 2 is named from the shared abort table, while the reject cause at
    // byte 3 prints only as hex.
    const unsigned abort_cause = r.u8(2);
    r.print("pp_abort_cause = %s (0x%02X)\n", name_of(abort_ind_t_names, abort_cause), abort_cause);
    r.print("pp_mm_reject_cause = 0x%02X\n", static_cast<unsigned>(r.u8(3)));
}

// Carries a downlink message for connection management; it is only named.
static void Prim_MmCm_DataInd_Parser(Rec& r) {
    print_pp_reference_id_hex(r);
    print_channel_type(r);
    print_pp_l3_msg(r, 6, 1);
}

// The establishment indication has the data indication's layout, so it reuses that decoder
// unchanged.
static void Prim_MmCm_EstInd_Parser(Rec& r) {
    Prim_MmCm_DataInd_Parser(r);
}

static void Prim_MmCm_EstCnf_Parser(Rec& r) {
    print_pp_reference_id_hex(r);
    print_channel_type(r);
    // The teleservice byte follows the channel type, at byte 3: 0 is teleservice 11 and 1 is
    // teleservice 12.
    const unsigned teleservice = r.u8(3);
    r.print("teleservice_type = %s (0x%02X)\n", name_of(teleservice_type_t_names, teleservice),
            teleservice);
}

static void Prim_MmCm_SyncInd_Parser(Rec& r) {
    print_pp_reference_id_hex(r);
    // Only the sync cause, 0 to 3, is named; the channel mode at byte 3 prints as bare hex.
    const unsigned cause = r.u8(2);
    r.print("pp_sync_cause = %s (0x%02X)\n", name_of(pp_sync_cause_names, cause), cause);
    r.print("pp_channel_mode = 0x%02X\n", static_cast<unsigned>(r.u8(3)));
}

// Each row names a primitive and gives its decoder. The first row carries two names for one
// decoder, and the empty row ends the table.
const PARSER_PRIM_T Prim_MmCm_Parsers[] = {
    /* 000 */ {"MMCM_CALL_REJECTED_IND_PID, MMCM_REL_IND_ID", Prim_MmCm_CallRejectedInd_Parser, 1},
    /* 001 */ {"MMCM_DATA_IND_PID", Prim_MmCm_DataInd_Parser, 1},
    /* 002 */ {"MMCM_EST_IND_PID", Prim_MmCm_EstInd_Parser, 1},
    /* 003 */ {"MMCM_EST_CNF_PID", Prim_MmCm_EstCnf_Parser, 1},
    /* 004 */ {"MMCM_SYNC_IND_PID", Prim_MmCm_SyncInd_Parser, 1},
    {"", nullptr, 0},
};
