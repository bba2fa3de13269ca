// RAT_INTER (58): RAT -> any task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Every row has a name and no body parser, so none of these primitives has its body decoded here;
// rows follow their index comments and the empty row closes the table.
const PARSER_PRIM_T Prim_Rat_Parsers[] = {
    /* 000 */ {"OBSOLETE_RAT_COMMAND_REQ_ID", nullptr, 1},
    /* 001 */ {"OBSOLETE_RAT_BOOM_MONITOR_IND_ID", nullptr, 1},
    /* 002 */ {"OBSOLETE_RAT_CRADLE_DETECT_IND_ID", nullptr, 1},
    /* 003 */ {"OBSOLETE_RAT_OUT_OF_RANGE_VOLTAGE_IND_ID", nullptr, 1},
    /* 004 */ {"OBSOLETE_RAT_REAL_IGNITION_SENSE_IND_ID", nullptr, 1},
    /* 005 */ {"OBSOLETE_RAT_FAKE_IGNITION_SENSE_IND_ID", nullptr, 1},
    {"", nullptr, 0},
};
