// TPI_MM_INTER (23): test-port -> mobility-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_TpiMm_Parsers[] = {
    /* 000 */ {"TPIMM_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"TPIMM_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    /* 002 */ {"TPIMM_TEST_SETUP_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
