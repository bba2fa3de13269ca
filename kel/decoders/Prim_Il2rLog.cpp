// IL2R_DLOG_INTER (106): IL2R -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_Il2rLog_Parsers[] = {
    /* 000 */ {"IL2RLOG_INVALID_FRAME_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
