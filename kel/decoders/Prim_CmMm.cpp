// CM_MM_INTER (24): connection-management -> mobility-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_CmMm_Parsers[] = {
    /* 000 */ {"CMMM_DATA_REQ_PID, MMCM_DATA_REQ_ID", nullptr, 1},
    /* 001 */ {"CMMM_EST_REQ_PID, MMCM_EST_REQ_ID", nullptr, 1},
    /* 002 */ {"CMMM_TRANS_ID_REL_REQ_PID, TMCM_TRANS_ID_REL_REQ_PRIM_ID", nullptr, 1},
    {"", nullptr, 0},
};
