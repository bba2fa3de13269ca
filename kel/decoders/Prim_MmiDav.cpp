// MMI_DAV_INTER (108): user-interface -> data-over-voice primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_MmiDav_Parsers[] = {
    /* 000 */ {"MMIDAV_DATA_IND_PID", nullptr, 1},
    /* 001 */ {"MMIDAV_CALL_STATE_IND_PID", nullptr, 1},
    /* 002 */ {"MMIDAV_UNREGISTER_IND_PID", nullptr, 1},
    /* 003 */ {"MMIDAV_MPTY_CALL_CHG_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
