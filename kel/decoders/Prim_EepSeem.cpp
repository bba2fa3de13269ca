// EEP_SEEM_INTER (55): EEP -> security-element primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_EepSeem_Parsers[] = {
    /* 000 */ {"EEPSEEM_WRITE_COMPLETE_PID", nullptr, 1},
    {"", nullptr, 0},
};
