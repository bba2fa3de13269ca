// SBM_MM_INTER (161), MM_SBM_INTER (162), SBM_ATC_INTER (163), ATC_SBM_INTER (164), RR_SBM_INTER (165): short-burst messaging primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_Sbm_SbmMmParsers[] = {
    /* 000 */ {"SBM_MM_evActivateReq_PID", nullptr, 1},
    /* 001 */ {"SBM_MM_evReleaseLinkConf_PID", nullptr, 1},
    {"", nullptr, 0},
};

PARSER_PRIM_T Prim_Sbm_MmParsers[] = {
    /* 000 */ {"MM_SBM_evActiveConf_PID", nullptr, 1},
    /* 001 */ {"MM_SBM_evReleaseLinkReq_PID", nullptr, 1},
    /* 002 */ {"MM_SBM_evIdleReq_PID", nullptr, 1},
    {"", nullptr, 0},
};

PARSER_PRIM_T Prim_Sbm_SbmAtcParsers[] = {
    /* 000 */ {"SBM_ATC_evActivateResp_PID", nullptr, 1},
    /* 001 */ {"SBM_ATC_RING_ALERT_IND_PID", nullptr, 1},
    /* 002 */ {"SBM_ATC_AUTO_REG_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};

PARSER_PRIM_T Prim_Sbm_AtcParsers[] = {
    /* 000 */ {"ATC_SBM_evActiveReq_PID", nullptr, 1},
    {"", nullptr, 0},
};

PARSER_PRIM_T Prim_Sbm_RrParsers[] = {
    /* 000 */ {"RR_SBM_evSendFirstArmReq_PID", nullptr, 1},
    /* 001 */ {"RR_SBM_evExchangePtmReq_PID", nullptr, 1},
    /* 002 */ {"RR_SBM_evParseAdnmReq_PID", nullptr, 1},
    /* 003 */ {"RR_SBM_evSendAnotherArmReq_PID", nullptr, 1},
    /* 004 */ {"RR_SBM_RING_ALERT_IND_PID", nullptr, 1},
    /* 005 */ {"RR_SBM_LOC_UPDATE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
