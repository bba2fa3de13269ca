// MN_SMS_INTER (104): MN -> text-message primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Seven primitives, indices 0 to 6, all named only with no body parser. Keep the marked order and
// keep the empty row last.
const PARSER_PRIM_T Prim_MnSms_Parsers[] = {
    /* 000 */ {"MNSMS_DATA_IND_ID", nullptr, 1},
    /* 001 */ {"MNSMS_EST_IND_ID", nullptr, 1},
    /* 002 */ {"MNSMS_ERR_IND_ID", nullptr, 1},
    /* 003 */ {"MNSMS_ABORT_REQ_ID", nullptr, 1},
    /* 004 */ {"MNSMS_DATA_REQ_ID", nullptr, 1},
    /* 005 */ {"MNSMS_EST_REQ_ID", nullptr, 1},
    /* 006 */ {"MNSMS_REL_REQ_ID", nullptr, 1},
    {"", nullptr, 0},
};
