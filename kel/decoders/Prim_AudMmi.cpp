// AUD_MMI_INTER (33): audio -> user-interface primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_AudMmi_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"AUD_TONE_REQ_ID", nullptr, 1},
    /* 002 */ {"AUD_VOICE_REQ_ID", nullptr, 1},
    /* 003 */ {"AUDIO_DEACTIVATE_REQ_ID", nullptr, 1},
    /* 004 */ {"AUDIO_DEACTIVATE_CNF_ID", nullptr, 1},
    /* 005 */ {"AUD_HOOKSWITCH_IND_ID", nullptr, 1},
    /* 006 */ {"AUD_COMMAND_REQ_ID", nullptr, 1},
    /* 007 */ {"AUD_MANUAL_TEST_REQ_ID", nullptr, 1},
    /* 008 */ {"AUD_VALID_AUDIO_DEVS_REQ_ID", nullptr, 1},
    /* 009 */ {"AUD_SWITCH_MODE_REQ_ID", nullptr, 1},
    /* 010 */ {"AUD_SWITCH_MODE_CNF_ID", nullptr, 1},
    /* 011 */ {"AUD_STOP_ALL_TONES_ID", nullptr, 1},
    /* 012 */ {"AUD_SECURE_MODE_REQ_ID", nullptr, 1},
    /* 013 */ {"AUD_SECURE_MODE_CNF_ID", nullptr, 1},
    /* 014 */ {"AUD_DSP_RESET_IND_ID", nullptr, 1},
    /* 015 */ {"AUD_VOC_DOWNLINK_COMFORT_NOISE_IND_ID", nullptr, 1},
    /* 016 */ {"AUD_VOC_TONE_GEN_COMPLETE_IND_ID", nullptr, 1},
    /* 017 */ {"AUD_CALL_RELEASE_REQ_ID", nullptr, 1},
    /* 018 */ {"AUD_TREAT_VOICE_AS_DATA_REQ_ID", nullptr, 1},
    /* 019 */ {"AUD_TREAT_VOICE_AS_DATA_CNF_ID", nullptr, 1},
    {"", nullptr, 0},
};
