// RR_INTER (175): radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_Rr_Parsers[] = {
    /* 000 */ {"RR_SIGNAL_STRENGTH_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
