// RR_MN_INTER (31): radio-resource -> MN primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_RrMn_Parsers[] = {
    /* 000 */ {"RRMN_ADJ_ANTENNA_IND_PID", nullptr, 1},
    /* 001 */ {"RRMN_PENDING_CALL_TERM_IND_PID", nullptr, 1},
    /* 002 */ {"RRMN_MT_CALL_FAILED_IND_PID", nullptr, 1},
    /* 003 */ {"RRMN_SIGNAL_STRENGTH_RESP_PID", nullptr, 1},
    /* 004 */ {"RRMN_MT_CALL_EST_IND_PID", nullptr, 1},
    /* 005 */ {"RRMN_STOP_ANTENNA_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
