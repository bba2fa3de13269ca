// ATOD_WORLD_INTER (18): ATOD -> any task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_AtodWorld_Parsers[] = {
    /* 000 */ {"ATODWORLD_HEARING_AID_DETECT_PID", nullptr, 1},
    {"", nullptr, 0},
};
