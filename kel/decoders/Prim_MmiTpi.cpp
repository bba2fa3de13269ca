// MMI_TPI_INTER (75): user-interface -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Both test-port primitives are named only; neither row supplies a body decoder.
const PARSER_PRIM_T Prim_MmiTpi_Parsers[] = {
    /* 000 */ {"TPI_NORMAL_MODE_IND_PID", nullptr, 1},
    /* 001 */ {"TPI_TEST_MODE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
