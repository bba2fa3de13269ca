// TRCIF_TRCTM_INTER (72): TRCIF -> TRCTM primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_TrcifTrctm_Parsers[] = {
    /* 000 */ {"TRCIFTRCTM_SIG_DEF_CNF_PID", nullptr, 1},
    /* 001 */ {"TRCIFTRCTM_ACTIVATE_CNF_PID (TRCIF_ACTIVATE_CNF_ID)", nullptr, 1},
    /* 002 */ {"TRCIFTRCTM_DEACTIVATE_CNF_PID (TRCIF_DEACTIVATE_CNF_ID)", nullptr, 1},
    /* 003 */ {"TRCIFTRCTM_OPEN_CNF_PID (TRCIF_OPEN_CNF_ID)", nullptr, 1},
    /* 004 */ {"TRCIFTRCTM_CLOSE_CNF_PID (TRCIF_CLOSE_CNF_ID)", nullptr, 1},
    /* 005 */ {"TRCIFTRCTM_DATA_IND_PID (TRCIF_DATA_IND_ID)", nullptr, 1},
    /* 006 */ {"TRCIFTRCTM_LINK_FAIL_IND_PID (TRCIF_LINK_FAIL_ID)", nullptr, 1},
    /* 007 */ {"TRCIFTRCTM_HP_READY_OFF_IND_PID", nullptr, 1},
    /* 008 */ {"TRCIFTRCTM_HP_POWER_DOWN_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
