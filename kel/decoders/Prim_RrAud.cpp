// RR_AUD_INTER (32): radio-resource -> audio primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_RrAud_Parsers[] = {
    /* 000 */ {"RRAUD_CHANNEL_TYPE_CHANGE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
