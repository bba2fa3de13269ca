// MTST_INTER (132): MTST primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Row 0 holds a filler name so that the two real primitives keep indices 1 and 2.
const PARSER_PRIM_T Prim_Mtst_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"MTST_REQ_ID", nullptr, 1},
    /* 002 */ {"MTST_ETST_ID", nullptr, 1},
    {"", nullptr, 0},
};
