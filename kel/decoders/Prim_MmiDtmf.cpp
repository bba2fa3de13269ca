// MMI_DTMF_INTER (52): user-interface call-control -> DTMF primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_MmiDtmf_Parsers[] = {
    /* 000 */ {"MMIDTMF_TX_TONE_IND_PID", nullptr, 1},
    /* 001 */ {"MMIDTMF_CALL_IDLE_IND_PID", nullptr, 1},
    /* 002 */ {"MMIDTMF_CALL_ACTIVE_IND_PID", nullptr, 1},
    /* 003 */ {"MMIDTMF_CALL_SWITCH_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
