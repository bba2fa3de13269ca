// ANT_INTER (68): ANT -> MMICM primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Rows are indexed by primitive id. No row has a body decoder, so these records print by name
// only. The final empty-named row with zero ends the table.
const PARSER_PRIM_T Prim_Ant_Parsers[] = {
    /* 000 */ {"ANT_RAISE_ANTENNA_REQ_ID", nullptr, 1},
    /* 001 */ {"ANT_RAISE_ANTENNA_CNF_ID", nullptr, 1},
    /* 002 */ {"ANT_UP_IND_ID", nullptr, 1},
    /* 003 */ {"ANT_DOWN_IND_ID", nullptr, 1},
    /* 004 */ {"ANT_REMOVE_LISTENER_REQ_ID", nullptr, 1},
    /* 005 */ {"ANT_RAISE_ANTENNA_TEXT_REQ_ID", nullptr, 1},
    /* 006 */ {"ANT_STATUS_IND_ID", nullptr, 1},
    {"", nullptr, 0},
};
