// MM_RR_INTER (25): mobility-management -> radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_MmRr_Parsers[] = {
    /* 000 */ {"MMRR_ACTIVATE_REQ_PID", nullptr, 1},
    /* 001 */ {"MMRR_CH_OPTIONS_REQ_PID", nullptr, 1},
    /* 002 */ {"MMRR_DATA_REQ_PID", nullptr, 1},
    /* 003 */ {"MMRR_DEACTIVATE_REQ_PID", nullptr, 1},
    /* 004 */ {"MMRR_EST_REQ_PID", nullptr, 1},
    /* 005 */ {"MMRR_REL_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
