// MN_MM_INTER (76): MN -> mobility-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_MnMm_Parsers[] = {
    /* 000 */ {"MNMM_ACTIVATE_REQ_PID,   MNMM_REG_REQ_ID", nullptr, 1},
    /* 001 */ {"MNMM_DEACTIVATE_REQ_PID, MNMM_NREG_REQ_ID", nullptr, 1},
    /* 002 */ {"MNMM_MANUAL_REG_REQ_PID, MNMM_MAN_REG_REQ_ID", nullptr, 1},
    /* 003 */ {"MNMM_TRANS_ID_REQ_PID,   TMCM_TRANS_ID_REQ_PRIM_ID", nullptr, 1},
    {"", nullptr, 0},
};
