// L1T_RR_INTER (4): physical-layer task -> radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_L1Rr_Parsers[] = {
    /* 000 */ {"PHRR_FADE_COUNTER_EXPIRED_IND_PID", nullptr, 1},
    /* 001 */ {"PHRR_RING_ALERT_IND_PID", nullptr, 1},
    /* 002 */ {"PHRR_ACQ_MODE_COMPLETE_CNF_PID", nullptr, 1},
    /* 003 */ {"PHRR_ACQ_MODE_ABORT_CNF_PID", nullptr, 1},
    /* 004 */ {"PHRR_ADJ_ANTENNA_IND_PID", nullptr, 1},
    /* 005 */ {"PHRR_LINK_OUTAGE_IND_PID", nullptr, 1},
    /* 006 */ {"PHRR_LINK_RESTORED_IND_PID", nullptr, 1},
    /* 007 */ {"PHRR_EMPTY_HCL_WARN_IND_PID", nullptr, 1},
    /* 008 */ {"PHRR_EMPTY_HCL_CANCEL_IND_PID", nullptr, 1},
    /* 009 */ {"PHRR_BCCH_SYS_PARAM_RESP_PID", nullptr, 1},
    /* 010 */ {"PHRR_GEOLOC_BURST_MEAS_RESP_PID", nullptr, 1},
    /* 011 */ {"PHRR_PASSIVE_GEO_INFO_IND_PID", nullptr, 1},
    /* 012 */ {"PHRR_BEAM_AVAILABLE_IND_PID", nullptr, 1},
    /* 013 */ {"PHRR_BEAM_NOT_AVAILABLE_IND_PID", nullptr, 1},
    /* 014 */ {"PHRR_SIGNAL_STRENGTH_RESP_PID", nullptr, 1},
    /* 015 */ {"PHRR_DEACTIVATE_CNF_PID", nullptr, 1},
    /* 016 */ {"PHRR_SBD_RING_ALERT_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
