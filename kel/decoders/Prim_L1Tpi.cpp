// L1T_TPI_INTER (45): physical-layer -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_L1Tpi_Parsers[] = {
    /* 000 */ {"PHTPI_HO_RESPONSE_PID", nullptr, 1},
    /* 001 */ {"PHTPI_REPORTED_POWER_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
