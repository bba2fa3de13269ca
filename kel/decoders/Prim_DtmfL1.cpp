// DTMF_L1T_INTER (51): DTMF -> physical-layer primitives.
#include "dtmf_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// The whole body goes to print_dtmf_payload from dtmf_shared.h.
static void Prim_DtmfL1_PayloadTxReq_Parser(Rec& r) {
    print_dtmf_payload(r, r.body());
}

const PARSER_PRIM_T Prim_DtmfL1_Parsers[] = {
    /* 000 */ {"DTMFPH_PAYLOAD_TX_REQ_PID", Prim_DtmfL1_PayloadTxReq_Parser, 1},
    {"", nullptr, 0},
};
