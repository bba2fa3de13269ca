// IL2R_ATC_INTER (79): IL2R -> AT-command primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_Il2rAtc_Parsers[] = {
    /* 000 */ {"IL2RATC_IRLP_PARAM_IND_PID", nullptr, 1},
    /* 001 */ {"IL2RATC_DCMP_PARAM_IND_PID", nullptr, 1},
    /* 002 */ {"IL2RATC_CLIENT_REG_CNF_PID", nullptr, 1},
    /* 003 */ {"IL2RATC_CLIENT_REG_REJ_PID", nullptr, 1},
    {"", nullptr, 0},
};
