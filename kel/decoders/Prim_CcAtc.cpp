// (MMI)CC_ATC_INTER (82): call-control -> AT-command primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_CcAtc_Parsers[] = {
    /* 000 */ {"CCATC_SERVICE_CNF_PID(MMICC_ATC_SERVICE_CNF)", nullptr, 1},
    /* 001 */ {"CCATC_ALERT_IND_PID(MMICC_ATC_ALERT_IND)", nullptr, 1},
    /* 002 */ {"CCATC_RELEASE_IND_PID(MMICC_ATC_RELEASE_IND)", nullptr, 1},
    /* 003 */ {"CCATC_CONNECT_CNF_PID(MMICC_ATC_CONNECT_CNF)", nullptr, 1},
    /* 004 */ {"CCATC_CALL_ANSWERED_IND_PID(MMICC_ATC_CALL_ANSWERED_IND)", nullptr, 1},
    /* 005 */ {"CCATC_CONNECT_IND_PID(MMICC_ATC_CONNECT_IND)", nullptr, 1},
    /* 006 */ {"CCATC_CLIP_IND_PID(MMICC_ATC_CLIP_IND)", nullptr, 1},
    /* 007 */ {"CCATC_CALL_WAITING_IND_PID(MMICC_ATC_CALL_WAITING_IND)", nullptr, 1},
    {"", nullptr, 0},
};
