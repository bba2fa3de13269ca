// TPIL3_DL_INTER (14): test-port -> data-link primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Two test-mode rows and no field parsers; the row with an empty name and a null parser closes the
// table.
const PARSER_PRIM_T Prim_TpiL3Dl_Parsers[] = {
    /* 000 */ {"TPIL3DL_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"TPIL3DL_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
