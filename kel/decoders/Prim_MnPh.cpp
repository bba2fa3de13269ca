// MNPH_INTER (36): MN -> physical-layer primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Rows 0 to 12 carry names only, with no body parser, so these primitives print no fields. A row's
// position is its number, so existing rows must keep their marked order and the empty row must
// stay last.
const PARSER_PRIM_T Prim_MnPh_Parsers[] = {
    /* 000 */ {"MNPH_PWR_LEV_CNF_ID", nullptr, 1},
    /* 001 */ {"MNPH_SERVICE", nullptr, 1},
    /* 002 */ {"MNPH_NO_SERVICE", nullptr, 1},
    /* 003 */ {"MNPH_SS_MEAS_REQ_ID", nullptr, 1},
    /* 004 */ {"MNPH_SS_MEAS_CNF_ID", nullptr, 1},
    /* 005 */ {"MNPH_MIN_BATT_IND_ID", nullptr, 1},
    /* 006 */ {"MNPH_LOW_BATT_IND_ID", nullptr, 1},
    /* 007 */ {"MNPH_MED_BATT_IND_ID", nullptr, 1},
    /* 008 */ {"MNPH_NORM_BATT_IND_ID", nullptr, 1},
    /* 009 */ {"MNPH_AUX_MIN_BATT_IND_ID", nullptr, 1},
    /* 010 */ {"MNPH_AUX_LOW_BATT_IND_ID", nullptr, 1},
    /* 011 */ {"MNPH_AUX_MED_BATT_IND_ID", nullptr, 1},
    /* 012 */ {"MNPH_AUX_NORM_BATT_IND_ID", nullptr, 1},
    {"", nullptr, 0},
};
