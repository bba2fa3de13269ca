// HSC_AUD_INTER (148): HSC -> audio primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_HscAud_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"HSCAUD_RX_AUDIO_REQ_ID", nullptr, 1},
    /* 002 */ {"HSCAUD_TX_AUDIO_REQ_ID", nullptr, 1},
    /* 003 */ {"HSCAUD_VOLUME_REQ_ID", nullptr, 1},
    /* 004 */ {"Empty_id_04", nullptr, 1},
    /* 005 */ {"Empty_id_05", nullptr, 1},
    /* 006 */ {"Empty_id_06", nullptr, 1},
    /* 007 */ {"Empty_id_07", nullptr, 1},
    /* 008 */ {"Empty_id_08", nullptr, 1},
    /* 009 */ {"Empty_id_09", nullptr, 1},
    /* 010 */ {"Empty_id_0a", nullptr, 1},
    /* 011 */ {"HSCAUD_KEY_FEEDBACK_IND_ID", nullptr, 1},
    /* 012 */ {"HSCAUD_HOOKSWITCH_IND_ID", nullptr, 1},
    /* 013 */ {"HSCAUD_DTMF_FBK_MUTE_IND_ID", nullptr, 1},
    /* 014 */ {"HSCAUD_IP_KEY_FEEDBACK_IND_ID", nullptr, 1},
    {"", nullptr, 0},
};
