// DCMP_DLOG_INTER (107): DCMP -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DcmpLog_Parsers[] = {
    /* 000 */ {"DCMPLOG_ERROR_EVENT_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
