// TRCIF_TRCIF_INTER (74): TRCIF primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_TrcifTrcif_Parsers[] = {
    /* 000 */ {"TRCIFTRCIF_TX_DATA_COMP_PID", nullptr, 1},
    /* 001 */ {"TRCIFTRCIF_TIMER_START_REQ_PID", nullptr, 1},
    /* 002 */ {"TRCIFTRCIF_TIMER_STOP_REQ_PID", nullptr, 1},
    /* 003 */ {"TRCIFTRCIF_ATR_IND_PID", nullptr, 1},
    /* 004 */ {"TRCIFTRCIF_WAKEUP_IND_PID", nullptr, 1},
    /* 005 */ {"TPITRCIF_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
