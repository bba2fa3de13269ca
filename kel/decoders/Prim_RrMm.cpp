// RR_MM_INTER (26): radio-resource -> mobility-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_RrMm_Parsers[] = {
    /* 000 */ {"RRMM_ABORT_IND_PID", nullptr, 1},
    /* 001 */ {"RRMM_ACTIVATE_CNF_PID", nullptr, 1},
    /* 002 */ {"RRMM_DATA_IND_PID", nullptr, 1},
    /* 003 */ {"RRMM_DEACTIVATE_CNF_PID", nullptr, 1},
    /* 004 */ {"RRMM_EST_CNF_PID", nullptr, 1},
    /* 005 */ {"RRMM_EST_IND_PID", nullptr, 1},
    /* 006 */ {"RRMM_LOCATION_UPDATE_TRIGGER_IND_PID", nullptr, 1},
    /* 007 */ {"RRMM_REL_IND_PID", nullptr, 1},
    /* 008 */ {"RRMM_SYNC_IND_PID", nullptr, 1},
    /* 009 */ {"RRMM_SERVICE_AVAIL_STATUS_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
