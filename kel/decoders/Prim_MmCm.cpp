// MM_CM_INTER (80): mobility-management -> connection-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_MmCm_Parsers[] = {
    /* 000 */ {"MMCM_CALL_REJECTED_IND_PID, MMCM_REL_IND_ID", nullptr, 1},
    /* 001 */ {"MMCM_DATA_IND_PID", nullptr, 1},
    /* 002 */ {"MMCM_EST_IND_PID", nullptr, 1},
    /* 003 */ {"MMCM_EST_CNF_PID", nullptr, 1},
    /* 004 */ {"MMCM_SYNC_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
