// DL_RR_INTER (21): data-link -> radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DlRr_Parsers[] = {
    /* 000 */ {"DLRR_DATA_RX_IND_PID", nullptr, 1},
    /* 001 */ {"DLRR_DATA_TX_CNF_PID", nullptr, 1},
    {"", nullptr, 0},
};
