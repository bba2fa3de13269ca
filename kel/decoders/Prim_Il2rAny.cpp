// IL2R_ANY_INTER (86): IL2R -> any task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_Il2rAny_Parsers[] = {
    /* 000 */ {"IL2RANY_DATA_IND_PID", nullptr, 1},
    /* 001 */ {"IL2RANY_DATA_CNF_PID", nullptr, 1},
    /* 002 */ {"IL2RANY_BREAK_IND_PID", nullptr, 1},
    /* 003 */ {"IL2RANY_BREAK_CNF_PID", nullptr, 1},
    /* 004 */ {"IL2RANY_OFFLINE_IND_PID", nullptr, 1},
    /* 005 */ {"IL2RANY_ONLINE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
