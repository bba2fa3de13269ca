// AUDI_AUDT_INTER (43): AUDI -> AUDT primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_AudiAudt_Parsers[] = {
    /* 000 */ {"AUDIAUDT_TONE_GEN_COMPLETE_IND_PID", nullptr, 1},
    /* 001 */ {"AUDIAUDT_VOC_SWITCH_MODE_CNF_PID", nullptr, 1},
    /* 002 */ {"AUDIAUDT_SWITCH_MODE_FAIL_IND_PID", nullptr, 1},
    /* 003 */ {"AUDIAUDT_RESET_AUDIO_IND_PID", nullptr, 1},
    /* 004 */ {"AUDIAUDT_SET_MVI_CONFIG_PID", nullptr, 1},
    /* 005 */ {"AUDIAUDT_MVI_CONNECT_FAIL_PID", nullptr, 1},
    /* 006 */ {"AUDIAUDT_VOC_SECURE_STATE_CHG_CNF_PID", nullptr, 1},
    /* 007 */ {"AUDAUDT_DOWNLINK_COMFORT_NOISE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
