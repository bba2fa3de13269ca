// MN_RR_INTER (59): MN -> radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// A single named primitive with no body parser, then the closing row.
const PARSER_PRIM_T Prim_MnRr_Parsers[] = {
    /* 000 */ {"MNRR_SIGNAL_STRENGTH_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
