// DTMF_L1T_INTER (51): DTMF -> physical-layer primitives.
#include "dtmf_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_DtmfL1_PayloadTxReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_dtmf_payload(out, state, body_of(prim));
}

PARSER_PRIM_T Prim_DtmfL1_Parsers[] = {
    /* 000 */ {"DTMFPH_PAYLOAD_TX_REQ_PID", Prim_DtmfL1_PayloadTxReq_Parser, 1},
    {"", nullptr, 0},
};
