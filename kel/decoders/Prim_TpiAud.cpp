// TPI_AUD_INTER (39): test-port -> audio primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_TpiAud_Parsers[] = {
    /* 000 */ {"TPIAUD_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"TPIAUD_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    /* 002 */ {"TPIAUD_DSP_RX_TEST_MSG_IND_PID", nullptr, 1},
    /* 003 */ {"TPIAUD_MANUAL_TEST_REQ_PID", nullptr, 1},
    /* 004 */ {"TPIAUD_SET_DAI_MODE_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
