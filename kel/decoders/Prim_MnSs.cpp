// MN_SS_INTER (100): MN -> supplementary-service primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Ten primitives, indices 0 to 9, all named only. Rows are indexed by position, so a new primitive
// goes just before the empty closing row and existing rows must not shift.
const PARSER_PRIM_T Prim_MnSs_Parsers[] = {
    /* 000 */ {"MNSS_BEGIN_IND_ID", nullptr, 1},
    /* 001 */ {"MNSS_FACILITY_IND_ID", nullptr, 1},
    /* 002 */ {"MNSS_REJ_IND_ID", nullptr, 1},
    /* 003 */ {"MNSS_END_IND_ID", nullptr, 1},
    /* 004 */ {"MNSS_BEGIN_REQ_ID", nullptr, 1},
    /* 005 */ {"MNSS_FACILITY_REQ_ID", nullptr, 1},
    /* 006 */ {"MNSS_ABORT_REQ_ID", nullptr, 1},
    /* 007 */ {"MNSS_END_REQ_ID", nullptr, 1},
    /* 008 */ {"MNSS_TRANS_ID_REQ_ID", nullptr, 1},
    /* 009 */ {"MNSS_TRANS_ID_CNF_ID", nullptr, 1},
    {"", nullptr, 0},
};
