// L1I_DTMF_INTER (50): physical-layer -> DTMF primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_L1Dtmf_Parsers[] = {
    /* 000 */ {"PHDTMF_PAYLOAD_RX_IND_PID", nullptr, 1},
    /* 001 */ {"PHDTMF_TX_CNF_PID", nullptr, 1},
    {"", nullptr, 0},
};
