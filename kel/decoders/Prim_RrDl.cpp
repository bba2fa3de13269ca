// RR_DL_INTER (13): radio-resource -> data-link primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_RrDl_Parsers[] = {
    /* 000 */ {"RRDL_OPEN_REQ_PID", nullptr, 1},
    /* 001 */ {"RRDL_CLOSE_REQ_PID", nullptr, 1},
    /* 002 */ {"RRDL_DATA_TX_REQ_PID", nullptr, 1},
    /* 003 */ {"RRDL_RESET_LINK_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
