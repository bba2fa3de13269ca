// DTMF_L1T_INTER (51): DTMF -> physical-layer primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DtmfL1_Parsers[] = {
    /* 000 */ {"DTMFPH_PAYLOAD_TX_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
