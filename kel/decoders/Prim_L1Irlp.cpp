// L1_IRLP_INTER (92): physical-layer -> radio-link-protocol primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_L1Irlp_Parsers[] = {
    /* 000 */ {"PHIRLP_IDT_START_CNF_PID", nullptr, 1},
    /* 001 */ {"PHIRLP_IDT_STOP_CNF_PID", nullptr, 1},
    /* 002 */ {"PHIRLP_TX_CNF_PID", nullptr, 1},
    /* 003 */ {"PHIRLP_SYNC_IND_PID", nullptr, 1},
    /* 004 */ {"PHIRLP_RX_PAYLOAD_IND_PID", nullptr, 1},
    /* 005 */ {"PHIRLP_IDT_STOP_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
