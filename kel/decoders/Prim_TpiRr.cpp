// TPIL3_RR_INTER (15): test-port -> radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_TpiRr_Parsers[] = {
    /* 000 */ {"TPIRR_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"TPIRR_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    /* 002 */ {"TPIRR_DATA_TX_REQ_PID", nullptr, 1},
    /* 003 */ {"TPIRR_TEST_SETUP_REQ_PID", nullptr, 1},
    /* 004 */ {"TPIRR_SET_TMSI_EXP_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
