// TRC_TPI_INTER (61): TRC -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_TrcTpi_Parsers[] = {
    /* 000 */ {"TRCTPI_RX_MSG_PID", nullptr, 1},
    {"", nullptr, 0},
};
