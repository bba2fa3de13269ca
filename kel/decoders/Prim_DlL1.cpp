// DL_L1T_INTER (8): data-link -> physical-layer task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DlL1_Parsers[] = {
    /* 000 */ {"DLPH_LCW_TX_REQ_PID", nullptr, 1},
    /* 001 */ {"DLPH_PAYLOAD_TX_REQ_PID", nullptr, 1},
    /* 002 */ {"DLPH_ABORT_PAYLOAD_TX_PID", nullptr, 1},
    {"", nullptr, 0},
};
