// DPL_TPI_INTER (171): DPL -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DplTpi_Parsers[] = {
    /* 000 */ {"DPL_TPI_RX_MSG_PID", nullptr, 1},
    /* 001 */ {"DPL_TPI_CONNECTED_PID", nullptr, 1},
    {"", nullptr, 0},
};
