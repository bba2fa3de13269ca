// L1I_DL_INTER (6): physical-layer interrupt -> data-link primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_L1Dl_Parsers[] = {
    /* 000 */ {"PHDL_PAYLOAD_RX_IND_PID", nullptr, 1},
    /* 001 */ {"PHDL_LCW_RX_IND_PID", nullptr, 1},
    /* 002 */ {"PHDL_TX_CNF_PID", nullptr, 1},
    /* 003 */ {"PHDL_SUSPEND_REQ_PID", nullptr, 1},
    /* 004 */ {"PHDL_RESUME_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
