// RR_MN_INTER (31): radio-resource -> MN primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "air/rr_mm_shared.h"

// Indexed by the drop-state byte: 0 names the ACT state and 1 the INACT state.
static constexpr const char* Mn_call_drop_states[] = {"PENDING_CALL_DROP_ACT", "PENDING_CALL_DROP_INACT"};

static void Prim_RrMn_AdjAntennaInd_Parser(Rec& r) {
    // Exactly 1 is ROTATE_ANT; every other value, including 0 and 2, prints ORIENT_ANT.
    r.print("ant_status = %s\n", r.u8(0) == 1 ? "ROTATE_ANT" : "ORIENT_ANT");
}

static void Prim_RrMn_PendingCallTermInd_Parser(Rec& r) {
    const unsigned drop_state = r.u8(0);
    r.print("state = %s (0x%02X)\n", name_of(Mn_call_drop_states, drop_state), drop_state);
}

static void Prim_RrMn_MtCallFailedInd_Parser(Rec& r) {
    const unsigned abort_type = r.u8(0);
    // Uses the same abort-type table and label as the RR to MM abort indication.
    r.print("rrmm_abort_ind_type = %s (0x%02X)\n", name_of(Abort_cause_names, abort_type), abort_type);
}

static void Prim_RrMn_SignalStrengthResp_Parser(Rec& r) {
    // Printed as raw hex here, while the RR_INTER signal strength indication prints its byte in
    // decimal.
    r.print("signal_strength = 0x%02X\n", static_cast<unsigned>(r.u8(0)));
}

// Rows 4 and 5 carry no body parser.
const PARSER_PRIM_T Prim_RrMn_Parsers[] = {
    /* 000 */ {"RRMN_ADJ_ANTENNA_IND_PID", Prim_RrMn_AdjAntennaInd_Parser, 1},
    /* 001 */ {"RRMN_PENDING_CALL_TERM_IND_PID", Prim_RrMn_PendingCallTermInd_Parser, 1},
    /* 002 */ {"RRMN_MT_CALL_FAILED_IND_PID", Prim_RrMn_MtCallFailedInd_Parser, 1},
    /* 003 */ {"RRMN_SIGNAL_STRENGTH_RESP_PID", Prim_RrMn_SignalStrengthResp_Parser, 1},
    /* 004 */ {"RRMN_MT_CALL_EST_IND_PID", nullptr, 1},
    /* 005 */ {"RRMN_STOP_ANTENNA_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
