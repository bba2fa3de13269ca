// MM_RR_INTER (25): mobility-management -> radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "air/rr_mm_shared.h"

// Indexed by the reason byte at offset 0: 0 is normal and 1 is start-up.
static constexpr const char* Rr_activation_names[] = {"MMRR_ACTIVATION_REASON_NORMAL",
                                                      "MMRR_ACTIVATION_REASON_STARTUP"};
// Indexed by the establishment type byte at offset 0, from 0 (normal) to 7 (short message).
static constexpr const char* est_req_names[] = {
    "UTIL_EST_REQ_TYPE_NORMAL",          "UTIL_EST_REQ_TYPE_UNIV_EMERGENCY", "UTIL_EST_REQ_TYPE_MULT_EMERGENCY",
    "UTIL_EST_REQ_TYPE_ALT_EMERGENCY",   "UTIL_EST_REQ_TYPE_LOCATION_UPDATE", "UTIL_EST_REQ_TYPE_DETACH",
    "UTIL_EST_REQ_TYPE_SS",              "UTIL_EST_REQ_TYPE_SMS"};

// A 32-bit flag counts as set when any of its bytes is.
static const char* true_false(uint32_t value) { return value ? "true" : "false"; }

// The reason is one byte at 0, but the four 32-bit little-endian flags start at 4, 8, 12 and 16,
// so bytes 1 to 3 are never printed.
static void Prim_MmRr_ActivateReq_Parser(Rec& r) {
    const unsigned reason = r.u8(0);
    r.print("activation_reason = %s (0x%02X)\n", name_of(Rr_activation_names, reason), reason);
    r.print("mt_allowed = %s\n", true_false(r.le32(4)));
    r.print("tmsi_exp_chk_enb = %s\n", true_false(r.le32(8)));
    r.print("tmsi_lai_chk_enb = %s\n", true_false(r.le32(12)));
    r.print("valid_sim_inserted = %s\n", true_false(r.le32(16)));
}

static void Prim_MmRr_ChOptionsReq_Parser(Rec& r) {
    uint16_t length = 0;
    print_ie_l3_msg(r, length);
}

// Carries an uplink air-interface message, decoded with -p.
static void Prim_MmRr_DataReq_Parser(Rec& r) {
    print_and_decode_ie_l3_msg(r, 0);
}

// This has the same shape as the activation request: a type byte at 0 and one 32-bit flag at 4.
static void Prim_MmRr_EstReq_Parser(Rec& r) {
    const unsigned est_type = r.u8(0);
    r.print("pp_est_req_type = %s (0x%02X)\n", name_of(est_req_names, est_type), est_type);
    r.print("use_register_location = %s\n", true_false(r.le32(4)));
}

// The deactivation and release requests have no decoder in their rows; the empty row ends the
// table.
const PARSER_PRIM_T Prim_MmRr_Parsers[] = {
    /* 000 */ {"MMRR_ACTIVATE_REQ_PID", Prim_MmRr_ActivateReq_Parser, 1},
    /* 001 */ {"MMRR_CH_OPTIONS_REQ_PID", Prim_MmRr_ChOptionsReq_Parser, 1},
    /* 002 */ {"MMRR_DATA_REQ_PID", Prim_MmRr_DataReq_Parser, 1},
    /* 003 */ {"MMRR_DEACTIVATE_REQ_PID", nullptr, 1},
    /* 004 */ {"MMRR_EST_REQ_PID", Prim_MmRr_EstReq_Parser, 1},
    /* 005 */ {"MMRR_REL_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
