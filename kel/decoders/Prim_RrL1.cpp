// RR_L1T_INTER (5): radio-resource -> physical-layer task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_RrL1_Parsers[] = {
    /* 000 */ {"RRPH_ACQ_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"RRPH_IDLE_MODE_REQ_PID", nullptr, 1},
    /* 002 */ {"RRPH_BCCH_SYS_PARAM_REQ_PID", nullptr, 1},
    /* 003 */ {"RRPH_RATE_CHANGE_REQ_PID", nullptr, 1},
    /* 004 */ {"RRPH_ACCESS_COMPLETE_IND_PID", nullptr, 1},
    /* 005 */ {"RRPH_CHANNEL_REUSE_REL_IND_PID", nullptr, 1},
    /* 006 */ {"RRPH_DEACTIVATE_REQ_PID", nullptr, 1},
    /* 007 */ {"RRPH_GEOLOC_BURST_MEAS_REQ_PID", nullptr, 1},
    /* 008 */ {"RRPH_PASSIVE_GEO_INFO_REQ_PID", nullptr, 1},
    /* 009 */ {"RRPH_SIGNAL_STRENGTH_REQ_PID", nullptr, 1},
    /* 010 */ {"RRPH_ZTU_LOCATION_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
