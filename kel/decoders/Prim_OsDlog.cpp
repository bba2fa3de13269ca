// OS_DLOG_INTER (47): operating-system -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_OsDlog_Parsers[] = {
    /* 000 */ {"OSLOG_LOG_ERROR_IND_PID", nullptr, 1},
    /* 001 */ {"OSLOG_CORE_DUMP_IND_PID", nullptr, 1},
    /* 002 */ {"OSLOG_STACK_DUMP_IND_PID", nullptr, 1},
    /* 003 */ {"OSLOG_FAIL_INFO_IND_PID", nullptr, 1},
    /* 004 */ {"OSLOG_PHONE_INFO_IND_PID", nullptr, 1},
    /* 005 */ {"OSLOG_DLOG_INFO_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
