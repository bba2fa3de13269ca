// TPI_TRCTM_INTER (157): test-port -> TRCTM primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Three debug targets each have a set row followed by an unset row at the next index. No row
// decodes fields.
const PARSER_PRIM_T Prim_TpiTrctm_Parsers[] = {
    /* 000 */ {"TPITRCTM_SET_TRCIF_DEBUG_REQ_PID", nullptr, 1},
    /* 001 */ {"TPITRCTM_UNSET_TRCIF_DEBUG_REQ_PID", nullptr, 1},
    /* 002 */ {"TPITRCTM_SET_TRCUI_DEBUG_REQ_PID", nullptr, 1},
    /* 003 */ {"TPITRCTM_UNSET_TRCUI_DEBUG_REQ_PID", nullptr, 1},
    /* 004 */ {"TPITRCTM_SET_SEEM_DEBUG_REQ_PID", nullptr, 1},
    /* 005 */ {"TPITRCTM_UNSET_SEEM_DEBUG_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
