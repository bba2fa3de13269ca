// L1I_DLOG_INTER (11): physical-layer interrupt -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_L1Dlog_Parsers[] = {
    /* 000 */ {"PHLOG_UNUSED_MSG_IND_PID", nullptr, 1},
    /* 001 */ {"PHLOG_INVALID_DSP_MSG_IND_PID", nullptr, 1},
    /* 002 */ {"PHLOG_ALL_RX_BITS_IND_PID", nullptr, 1},
    /* 003 */ {"PHLOG_HCL_MSG_IND_PID", nullptr, 1},
    /* 004 */ {"PHLOG_PWR_MEAS_DATA_MSG_IND_PID", nullptr, 1},
    /* 005 */ {"PHLOG_SYSTEM_TIME_PID", nullptr, 1},
    /* 006 */ {"PHLOG_DOWNLINK_ABORTED_PID", nullptr, 1},
    /* 007 */ {"PHLOG_NO_BURST_AVAIL_PID", nullptr, 1},
    /* 008 */ {"PHLOG_DSP_TEST_DATA_PID", nullptr, 0},
    /* 009 */ {"PHLOG_HO_LCW_TX_IND_PID", nullptr, 1},
    /* 010 */ {"PHLOG_UNEXPECTED_IRLP_PAYLOAD_IND_PID", nullptr, 1},
    /* 011 */ {"PHLOG_CRYSTAL_ADJ_IND_PID", nullptr, 1},
    /* 012 */ {"PHLOG_STATE_CHANGE_IND_PID", nullptr, 1},
    /* 013 */ {"PHLOG_RCH_DETECTED_IND_PID", nullptr, 1},
    /* 014 */ {"PHLOG_UPLINK_LCW_SENT_PID", nullptr, 1},
    /* 015 */ {"PHLOG_UPLINK_SYNC_CHECK_PID", nullptr, 1},
    /* 016 */ {"PHLOG_INIT_CHANNEL_PARAMETERS_DSP_IND_PID", nullptr, 1},
    /* 017 */ {"PHLOG_TCH_REASSIGNMENT_DSP_IND_PID", nullptr, 1},
    /* 018 */ {"PHLOG_LINK_TRACKER_STATE_DSP_IND_PID", nullptr, 1},
    /* 019 */ {"PHLOG_SLEEP_IND_PID", nullptr, 1},
    /* 020 */ {"PHLOG_MDM_ERROR_DETECTED_IND_PID", nullptr, 1},
    /* 021 */ {"PHLOG_ACQ_BEAM_IND_PID", nullptr, 1},
    /* 022 */ {"PHLOG_DFAX_TX_CNF_PID", nullptr, 1},
    /* 023 */ {"PHLOG_HO_BEAM_IND_PID", nullptr, 1},
    /* 024 */ {"PHLOG_INTERFERENCE_STATE_IND_PID", nullptr, 1},
    /* 025 */ {"PHLOG_UPDOWNLINK_PARAMS_PID", nullptr, 1},
    {"", nullptr, 0},
};
