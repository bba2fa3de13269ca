// MM_INTER (176): mobility-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Both rows only name their primitive and give no body decoder; the empty row ends the table.
const PARSER_PRIM_T Prim_Mm_Parsers[] = {
    /* 000 */ {"MM_SERVICE_AVAIL_IND_PID", nullptr, 1},
    /* 001 */ {"MM_SERVICE_NOT_AVAIL_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
