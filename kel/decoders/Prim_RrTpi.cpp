// RR_TPI_INTER (40): radio-resource -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_RrTpi_Parsers[] = {
    /* 000 */ {"RRTPI_CHG_STATUS_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
