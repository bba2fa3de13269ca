// HPI_TPI_INTER (22): HPI -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_HpiTpi_Parsers[] = {
    /* 000 */ {"HPI_MDMMSG_PID", nullptr, 1},
    /* 001 */ {"HPI_VOCMSG_PID", nullptr, 1},
    {"", nullptr, 0},
};
