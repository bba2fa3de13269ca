// MMI_DLOG_INTER (103): user-interface -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_MmiLog_Parsers[] = {
    /* 000 */ {"MMILOG_MMIISM_STATE_CHG_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
