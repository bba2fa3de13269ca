// HSC_AUD_INTER (148): HSC -> audio primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by key code.
static constexpr const char* key_name[] = {
    "HSCK_KEY_CCITT_0",       "HSCK_KEY_CCITT_1",         "HSCK_KEY_CCITT_2",        "HSCK_KEY_CCITT_3",
    "HSCK_KEY_CCITT_4",       "HSCK_KEY_CCITT_5",         "HSCK_KEY_CCITT_6",        "HSCK_KEY_CCITT_7",
    "HSCK_KEY_CCITT_8",       "HSCK_KEY_CCITT_9",         "HSCK_KEY_CCITT_STAR",     "HSCK_KEY_CCITT_POUND",
    "HSCK_KEY_OTHER_NON_VOL", "HSCK_KEY_OTHER_VOLUME",    "HSCK_KEY_INVALID",        "HSCK_KEY_MENU_FORWARD",
    "HSCK_KEY_MENU_BACK",     "HSCK_KEY_PB_HOTKEY",       "HSCK_KEY_SMS_HOTKEY",     "HSCK_KEY_VOICEMAIL",
    "HSCK_KEY_SEND",          "HSCK_KEY_END",             "HSCK_KEY_MUTE",           "HSCK_KEY_VOL_UP",
    "HSCK_KEY_VOL_DOWN",      "HSCK_KEY_DIRECT_DIAL1",    "HSCK_KEY_DIRECT_DIAL2",   "HSCK_KEY_VOL_ONE_BUTTON",
    "HSCK_KEY_KNIFESWITCH",   "HSCK_KEY_HOOKSWITCH_OFF",  "HSCK_KEY_HOOKSWITCH_ON",  "HSCK_KEY_VA_RECORD",
    "HSCK_KEY_SHOW_SERVICES", "HSCK_KEY_MENU_HOTKEY",     "HSCK_KEY_OPTION",         "HSCK_KEY_FAST_ACCESS",
    "HSCK_KEY_CLEAR",         "HSCK_KEY_SOFTKEY_0",       "HSCK_KEY_UNUSED_SK_1",    "HSCK_KEY_UNUSED_SK_2",
    "HSCK_KEY_STORE",         "HSCK_KEY_RECALL",          "HSCK_KEY_SMART_BUTTON",   "HSCK_KEY_INFO_STATUS",
    "HSCK_KEY_SCROLL_BACK",   "HSCK_KEY_SCROLL_FORWARD",  "HSCK_KEY_NOSCROLL_STAR",  "HSCK_KEY_NOSCROLL_POUND",
    "HSCK_KEY_SMS",           "HSCK_KEY_PHONEBOOK",       "HSCK_KEY_INFORMATION",    "HSCK_KEY_KEYPAD_LOCK",
    "HSCK_KEY_FORWARD",       "HSCK_KEY_BACKWARD",
};
static_assert(sizeof key_name / sizeof key_name[0] == 54);

static constexpr const char* key_event_names[] = {"HSCK_KEY_RELEASE", "HSCK_KEY_PRESS"};
static constexpr const char* rx_audio_path_names[] = {"HSCAUD_RXPATH_EARPIECE", "HSCAUD_RXPATH_CP_SPEAKER"};
static constexpr const char* hookswitch_event_names[] = {"HSCAUD_HOOKSWITCH_ON_HOOK", "HSCAUD_HOOKSWITCH_OFF_HOOK"};

static void Prim_HscAud_RxAudioReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned path = body_le16(prim, state, 0);
    Kel_printf(state, out, "rx_audio_req_type = %s (0x%04X)\n", name_of(rx_audio_path_names, path), path);
}

static void print_key_feedback(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned event = body_u8(prim, state, 0);
    const unsigned key = body_u8(prim, state, 1);
    Kel_printf(state, out, "event_type = %s (0x%02X)\n", name_of(key_event_names, event), event);
    Kel_printf(state, out, "key = %s (0x%02X)\n", name_of(key_name, key), key);
}

static void Prim_HscAud_IpKeyFeedbackInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_key_feedback(prim, out, state);
}

static void Prim_HscAud_KeyFeedbackInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_key_feedback(prim, out, state);
    const unsigned value = body_u8(prim, state, 2);
    Kel_printf(state, out, "key_value = %s (0x%02X)\n", name_of(key_name, value), value);
}

static void Prim_HscAud_HookswitchInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned event = body_le16(prim, state, 0);
    Kel_printf(state, out, "event = %s (0x%04X)\n", name_of(hookswitch_event_names, event), event);
    Kel_printf(state, out, "address = 0x%04X\n", static_cast<unsigned>(body_le16(prim, state, 2)));
}

PARSER_PRIM_T Prim_HscAud_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"HSCAUD_RX_AUDIO_REQ_ID", Prim_HscAud_RxAudioReq_Parser, 1},
    /* 002 */ {"HSCAUD_TX_AUDIO_REQ_ID", nullptr, 1},
    /* 003 */ {"HSCAUD_VOLUME_REQ_ID", nullptr, 1},
    /* 004 */ {"Empty_id_04", nullptr, 1},
    /* 005 */ {"Empty_id_05", nullptr, 1},
    /* 006 */ {"Empty_id_06", nullptr, 1},
    /* 007 */ {"Empty_id_07", nullptr, 1},
    /* 008 */ {"Empty_id_08", nullptr, 1},
    /* 009 */ {"Empty_id_09", nullptr, 1},
    /* 010 */ {"Empty_id_0a", nullptr, 1},
    /* 011 */ {"HSCAUD_KEY_FEEDBACK_IND_ID", Prim_HscAud_KeyFeedbackInd_Parser, 1},
    /* 012 */ {"HSCAUD_HOOKSWITCH_IND_ID", Prim_HscAud_HookswitchInd_Parser, 1},
    /* 013 */ {"HSCAUD_DTMF_FBK_MUTE_IND_ID", nullptr, 1},
    /* 014 */ {"HSCAUD_IP_KEY_FEEDBACK_IND_ID", Prim_HscAud_IpKeyFeedbackInd_Parser, 1},
    {"", nullptr, 0},
};
