// DAV_DLOG_INTER (102): data-over-voice -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DavLog_Parsers[] = {
    /* 000 */ {"DAVLOG_MC_MSG_RX_IND_PID", nullptr, 1},
    /* 001 */ {"DAVLOG_MC_MSG_TX_IND_PID", nullptr, 1},
    /* 002 */ {"DAVLOG_STATE_CHG_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
