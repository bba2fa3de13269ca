// AUDI_DLOG_INTER (42): AUDI -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_AudLog_Parsers[] = {
    /* 000 */ {"AUDILOG_UNUSED_MSG_IND_PID", nullptr, 1},
    /* 001 */ {"AUDILOG_INVALID_DSP_MSG_IND_PID", nullptr, 1},
    /* 002 */ {"AUDILOG_ALL_TX_BITS_IND_PID", nullptr, 1},
    /* 003 */ {"AUDILOG_DECODER_SAMPLE_CNT_IND_PID", nullptr, 1},
    /* 004 */ {"AUDILOG_ENCODER_SAMPLE_CNT_IND_PID", nullptr, 1},
    /* 005 */ {"AUDILOG_UPLINK_VOC_PT_IND_PID", nullptr, 1},
    /* 006 */ {"AUDILOG_INVALID_VOC_MSG_IND_PID", nullptr, 1},
    /* 007 */ {"AUDILOG_NULL_DATAFAX_IND_PID", nullptr, 1},
    /* 008 */ {"AUDILOG_DSP_TEST_DATA_PID", nullptr, 1},
    /* 009 */ {"AUDILOG_VOC_ERROR_DETECTED_IND_PID", nullptr, 1},
    /* 010 */ {"AUDILOG_AUDIO_INFO_PID", nullptr, 1},
    /* 011 */ {"AUDILOG_MVI_CONFIG_PID", nullptr, 1},
    /* 012 */ {"AUDILOG_SECURE_STATE_FAIL_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
