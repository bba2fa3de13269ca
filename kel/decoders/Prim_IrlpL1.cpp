// IRLP_L1_INTER (93): radio-link-protocol -> physical-layer primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_IrlpL1_Parsers[] = {
    /* 000 */ {"IRLPPH_IDT_START_REQ_PID", nullptr, 1},
    /* 001 */ {"IRLPPH_IDT_STOP_REQ_PID", nullptr, 1},
    /* 002 */ {"IRLPPH_PAYLOAD_TX_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
