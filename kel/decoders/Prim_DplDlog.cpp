// DPL_DLOG_INTER (172): DPL -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// One primitive, named only.
const PARSER_PRIM_T Prim_DplDlog_Parsers[] = {
    /* 000 */ {"DPL_DLOG_RTI_INIT_PID", nullptr, 1},
    {"", nullptr, 0},
};
