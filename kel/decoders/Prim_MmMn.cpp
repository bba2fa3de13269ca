// MM_MN_INTER (27): mobility-management -> MN primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_MmMn_Parsers[] = {
    /* 000 */ {"MMMN_CM_ACTIVE_IND_PID, MNTM_CM_ACTIVE_IND_PRIM_ID", nullptr, 1},
    /* 001 */ {"MMMN_CM_IDLE_IND_PID, MNTM_CM_IDLE_IND_PRIM_ID", nullptr, 1},
    /* 002 */ {"MMMN_DEACTIVATE_CNF_PID, MNMM_NREG_CNF_ID", nullptr, 1},
    /* 003 */ {"MMMN_NOT_REGISTERED_IND_PID, MNMM_NREG_IND_ID", nullptr, 1},
    /* 004 */ {"MMMN_REGISTERED_IND_PID, MNMM_REG_IND_ID", nullptr, 1},
    /* 005 */ {"MMMN_TRANS_ID_CNF_PID, TMCM_TRANS_ID_CNF_PRIM_ID", nullptr, 1},
    /* 006 */ {"MMMN_CC_ACTIVE_IND_PID, MNMM_CMCC_ACTIVE_IND_ID", nullptr, 1},
    /* 007 */ {"MMMN_CC_IDLE_IND_PID, MMMN_CC_IDLE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
