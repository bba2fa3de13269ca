// TPI_DPL_INTER (170): test-port -> DPL primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_TpiDpl_Parsers[] = {
    /* 000 */ {"TPI_DPL_TX_MSG_PID", nullptr, 1},
    {"", nullptr, 0},
};
