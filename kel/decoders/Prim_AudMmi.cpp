// AUD_MMI_INTER (33): audio -> user-interface primitives.
#include "aud_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Searched from the first row; ROTATE_ANTENNA_IN_CALL stands before 0x0024 and 0x0025.
static constexpr CodeName tone_to_name_table[] = {
    {0x0000, "AUD_TONE_HSC_WAKEUP"},
    {0x0001, "AUD_TONE_CC_DTMF_FBK_A"},
    {0x0002, "AUD_TONE_CC_DTMF_FBK_B"},
    {0x0003, "AUD_TONE_CC_DTMF_FBK_C"},
    {0x0004, "AUD_TONE_CC_DTMF_FBK_D"},
    {0x0005, "AUD_TONE_CC_DTMF_FBK_0"},
    {0x0006, "AUD_TONE_CC_DTMF_FBK_1"},
    {0x0007, "AUD_TONE_CC_DTMF_FBK_2"},
    {0x0008, "AUD_TONE_CC_DTMF_FBK_3"},
    {0x0009, "AUD_TONE_CC_DTMF_FBK_4"},
    {0x000A, "AUD_TONE_CC_DTMF_FBK_5"},
    {0x000B, "AUD_TONE_CC_DTMF_FBK_6"},
    {0x000C, "AUD_TONE_CC_DTMF_FBK_7"},
    {0x000D, "AUD_TONE_CC_DTMF_FBK_8"},
    {0x000E, "AUD_TONE_CC_DTMF_FBK_9"},
    {0x000F, "AUD_TONE_CC_DTMF_FBK_S"},
    {0x0010, "AUD_TONE_CC_DTMF_FBK_P"},
    {0x0011, "AUD_TONE_KEYPRESS"},
    {0x0012, "AUD_TONE_VOICE_VOLUME"},
    {0x0013, "AUD_TONE_GENERIC_STATUS_TONE"},
    {0x0014, "AUD_TONE_CC_CALL_WAITING_INIT"},
    {0x0015, "AUD_TONE_CC_CALL_WAITING_CONT"},
    {0x0016, "AUD_TONE_CC_CALL_DROPPED"},
    {0x0017, "AUD_TONE_AOC_TIMER_MINUTE"},
    {0x0018, "AUD_TONE_AOC_TIMER_PROGRAM"},
    {0x0019, "AUD_TONE_AOC_TIMER_ONE_SHOT"},
    {0x001A, "AUD_TONE_SWITCH_BATTERY"},
    {0x001B, "AUD_TONE_BAD_BATTERY"},
    {0x001C, "AUD_TONE_CC_ERROR_AUTH_FAIL"},
    {0x001D, "AUD_TONE_CC_CONGESTION"},
    {0x001E, "AUD_TONE_CC_BUSY"},
    {0x001F, "AUD_TONE_CC_RINGBACK"},
    {0x0020, "AUD_TONE_LOC_LOWBAT_IN_CALL"},
    {0x0021, "AUD_TONE_IN_CALL_SMS_MESSAGE_ALERT"},
    {0x0022, "AUD_TONE_SWITCH_BATTERY_IN_CALL"},
    {0x0023, "AUD_TONE_CALL_SETUP"},
    {0x0026, "AUD_TONE_ROTATE_ANTENNA_IN_CALL"},
    {0x0024, "AUD_TONE_PENDING_CALL_DROP"},
    {0x0025, "AUD_TONE_BAD_OR_MISSING_TRC"},
    {0x0027, "AUD_TONE_ISM_VOICE_PROMPT_STATUS_TONE"},
    {0x0028, "AUD_TONE_RINGER_VOLUME"},
    {0x0029, "AUD_TONE_BASE_RINGER_TONE/CC_VOICE_CALL_ALERT"},
    {0x002A, "AUD_TONE_ALERT_BRITISH"},
    {0x002B, "AUD_TONE_ALERT_FRENCH"},
    {0x002C, "AUD_TONE_ALERT_GERMAN"},
    {0x002D, "AUD_TONE_ALERT_BRAVO"},
    {0x002E, "AUD_TONE_ALERT_3TONE"},
    {0x002F, "AUD_TONE_ALERT_SIREN"},
    {0x0030, "AUD_TONE_ALERT_QUICK"},
    {0x0031, "AUD_TONE_ALERT_1RING"},
    {0x0032, "AUD_TONE_ALERT_HIGH"},
    {0x0033, "AUD_TONE_ALERT_SCALE"},
    {0x0034, "AUD_TONE_ALERT_BUSINESS"},
    {0x0035, "AUD_TONE_DELAYED_ORIGINATION"},
    {0x0036, "AUD_TONE_SAMPLE_RINGER_VOLUME"},
    {0x0037, "AUD_TONE_SAMPLE_ALERT_GSM"},
    {0x0038, "AUD_TONE_SAMPLE_ALERT_BRITISH"},
    {0x0039, "AUD_TONE_SAMPLE_ALERT_FRENCH"},
    {0x003A, "AUD_TONE_SAMPLE_ALERT_GERMAN"},
    {0x003B, "AUD_TONE_SAMPLE_ALERT_BRAVO"},
    {0x003C, "AUD_TONE_SAMPLE_ALERT_3TONE"},
    {0x003D, "AUD_TONE_SAMPLE_ALERT_SIREN"},
    {0x003E, "AUD_TONE_SAMPLE_ALERT_QUICK"},
    {0x003F, "AUD_TONE_SAMPLE_ALERT_1RING"},
    {0x0040, "AUD_TONE_SAMPLE_ALERT_HIGH"},
    {0x0041, "AUD_TONE_SAMPLE_ALERT_SCALE"},
    {0x0042, "AUD_TONE_SAMPLE_ALERT_BUSINESS"},
    {0x0043, "AUD_TONE_LOC_LOWBAT_NOT_IN_CALL"},
    {0x0044, "AUD_TONE_SMS_MESSAGE_ALERT"},
    {0x0045, "AUD_TONE_CC_DATA_CALL_ALERT"},
    {0x0046, "AUD_TONE_CC_FAX_CALL_ALERT"},
    {0x0047, "AUD_TONE_ROTATE_ANTENNA_ALERT"},
    {0x0048, "AUD_TONE_CC_CALL_WAITING"},
    {0x0049, "AUD_TONE_LOC_LOWBAT"},
    {0x004A, "AUD_TONE_CC_VIBRATOR_ALERT"},
    {0x004B, "AUD_TONE_SMS_VIBRATOR_ALERT"},
    {0x004C, "AUD_TONE_SAMPLE_ALERT_VIBRATOR"},
    {0x004D, "AUD_TONE_HSC_WAKEUP_VIBRATOR"},
    {0x004E, "AUD_TONE_VIB_THEN_RING"},
    {0x004F, "AUD_TONE_VIB_THEN_RING_RING"},
    {0x005A, "AUD_TONE_VIB"},
    {0x005C, "AUD_TONE_VOICE"},
    {0x005D, "AUD_TONE_DATA"},
    {0x005F, "AUD_TONE_CC_VOICE_CALL_ALERT_LINE_2"},
    {0x0060, "AUD_TONE_SAMPLE_ALERT_LOW_VOL"},
    {0x0061, "AUD_TONE_SAMPLE_ALERT_MED_VOL"},
    {0x0062, "AUD_TONE_SAMPLE_ALERT_HIGH_VOL"},
    {0x0063, "AUD_TONE_CONTINUOUS_FREQ"},
};
// 88 rows. Ids 0x50 to 0x59, 0x5B, 0x5E and those above 0x63 have no row, so tone_name hands
// code_name the text unknown tone type for them.
static_assert(sizeof tone_to_name_table / sizeof tone_to_name_table[0] == 88);

// Request word: 0 stop, 1 start, 2 update.
static constexpr const char* am_tone_req_type[] = {"AUD_TONE_STOP", "AUD_TONE_START", "AUD_TONE_UPDATE"};
static constexpr const char* voice_req_names[] = {"AUD_VOICE_PATH_DISABLE", "AUD_VOICE_PATH_ENABLE"};
// Indexed by the 16-bit hookswitch word.
static constexpr const char* hookswitch_state_names[] = {"AUD_HOOKS_ANY_OFF_HOOK", "AUD_HOOKS_LAST_ON_HOOK_HANDSFREE",
                                                         "AUD_HOOKS_LAST_ON_HOOK_HANDSET"};
// Indexed by the one-byte switch-mode request.
static constexpr const char* switch_mode_names[] = {"AUD_SWITCH_TO_ZENTHAR_MODE", "AUD_SWITCH_TO_TRC_MODE"};
// Indexed by the one-byte switch-mode confirmation status: 0 failure, 1 success.
static constexpr const char* switch_status_names[] = {"AUD_SWITCH_MODE_FAILURE", "AUD_SWITCH_MODE_SUCCESS"};
// The secure-mode request and its confirmation both index this table, so both print the same four
// names.
static constexpr const char* secure_mode_names[] = {"TD_AUD_DISABLE_CLEAR", "TD_AUD_ENABLE_CLEAR",
                                                    "TD_AUD_DISABLE_SECURE", "TD_AUD_ENABLE_SECURE"};

// Looks the id up by value rather than by index, because the ids have gaps and one row stands out
// of order.
static const char* tone_name(unsigned id) { return code_name(tone_to_name_table, id, "unknown tone type"); }

// Two little-endian words: the request at 0 and the tone id at 2. For example, bytes 01 00 11 00
// print AUD_TONE_START and AUD_TONE_KEYPRESS (0x0011). This line begins with a space, unlike the
// others.
static void Prim_AudMmi_ToneReq_Parser(Rec& r) {
    const unsigned request = r.le16(0);
    const unsigned tone = r.le16(2);
    r.print(" req_type = %s, tone_type = %s (0x%04X)\n", name_of(am_tone_req_type, request),
            tone_name(tone), tone);
}

// One little-endian request word: 0 disables the voice path and 1 enables it.
static void Prim_AudMmi_VoiceReq_Parser(Rec& r) {
    const unsigned request = r.le16(0);
    r.print("req_type = %s (0x%04X)\n", name_of(voice_req_names, request), request);
}

static void Prim_AudMmi_HookswitchInd_Parser(Rec& r) {
    const unsigned hookswitch = r.le16(0);
    r.print("hookswitch_state = %s (0x%04X)\n", name_of(hookswitch_state_names, hookswitch),
            hookswitch);
}

// One byte: 0 is the ZENTHAR switch and 1 the TRC switch.
static void Prim_AudMmi_SwitchModeReq_Parser(Rec& r) {
    const unsigned request = r.u8(0);
    r.print("request = %s (0x%02X)\n", name_of(switch_mode_names, request), request);
}

static void Prim_AudMmi_SwitchModeCnf_Parser(Rec& r) {
    const unsigned status = r.u8(0);
    r.print("switch_status = %s (0x%02X)\n", name_of(switch_status_names, status), status);
}

// One byte naming the requested secure mode.
static void Prim_AudMmi_SecureModeReq_Parser(Rec& r) {
    const unsigned request = r.u8(0);
    r.print("request = %s (0x%02X)\n", name_of(secure_mode_names, request), request);
}

static void Prim_AudMmi_SecureModeCnf_Parser(Rec& r) {
    const unsigned cnf = r.u8(0);
    r.print("secure_cnf = %s (0x%02X)\n", name_of(secure_mode_names, cnf), cnf);
}

// Uses the same comfort-noise names as the one-byte audio-to-layer-1 indication, but reads a
// 16-bit word.
static void Prim_AudMmi_VocDownlinkComfortNoiseInd_Parser(Rec& r) {
    const unsigned flag = r.le16(0);
    r.print("cni_state_flag = %s (0x%04X)\n", name_of(comfort_noise_names, flag), flag);
}

// Prints the tone id as hex only, without looking it up through tone_name.
static void Prim_AudMmi_VocToneGenCompleteInd_Parser(Rec& r) {
    r.print("tone_type = 0x%04X\n", static_cast<unsigned>(r.le16(0)));
}

// Prints an empty line, whereas the no-body parser prints nothing.
static void Prim_AudMmi_CallReleaseReq_Parser(Rec& r) {
    r.print("\n");
}

// Primitives whose body carries nothing worth a line.
static void Prim_AudMmi_NoBody_Parser(Rec& /*r*/) {}

// Row 0 is an empty placeholder, so real ids begin at 1. Six primitives share the no-body parser,
// and rows 18 and 19 print their names only.
const PARSER_PRIM_T Prim_AudMmi_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"AUD_TONE_REQ_ID", Prim_AudMmi_ToneReq_Parser, 1},
    /* 002 */ {"AUD_VOICE_REQ_ID", Prim_AudMmi_VoiceReq_Parser, 1},
    /* 003 */ {"AUDIO_DEACTIVATE_REQ_ID", Prim_AudMmi_NoBody_Parser, 1},
    /* 004 */ {"AUDIO_DEACTIVATE_CNF_ID", Prim_AudMmi_NoBody_Parser, 1},
    /* 005 */ {"AUD_HOOKSWITCH_IND_ID", Prim_AudMmi_HookswitchInd_Parser, 1},
    /* 006 */ {"AUD_COMMAND_REQ_ID", Prim_AudMmi_NoBody_Parser, 1},
    /* 007 */ {"AUD_MANUAL_TEST_REQ_ID", Prim_AudMmi_NoBody_Parser, 1},
    /* 008 */ {"AUD_VALID_AUDIO_DEVS_REQ_ID", Prim_AudMmi_NoBody_Parser, 1},
    /* 009 */ {"AUD_SWITCH_MODE_REQ_ID", Prim_AudMmi_SwitchModeReq_Parser, 1},
    /* 010 */ {"AUD_SWITCH_MODE_CNF_ID", Prim_AudMmi_SwitchModeCnf_Parser, 1},
    /* 011 */ {"AUD_STOP_ALL_TONES_ID", Prim_AudMmi_NoBody_Parser, 1},
    /* 012 */ {"AUD_SECURE_MODE_REQ_ID", Prim_AudMmi_SecureModeReq_Parser, 1},
    /* 013 */ {"AUD_SECURE_MODE_CNF_ID", Prim_AudMmi_SecureModeCnf_Parser, 1},
    /* 014 */ {"AUD_DSP_RESET_IND_ID", Prim_AudMmi_NoBody_Parser, 1},
    /* 015 */ {"AUD_VOC_DOWNLINK_COMFORT_NOISE_IND_ID", Prim_AudMmi_VocDownlinkComfortNoiseInd_Parser, 1},
    /* 016 */ {"AUD_VOC_TONE_GEN_COMPLETE_IND_ID", Prim_AudMmi_VocToneGenCompleteInd_Parser, 1},
    /* 017 */ {"AUD_CALL_RELEASE_REQ_ID", Prim_AudMmi_CallReleaseReq_Parser, 1},
    /* 018 */ {"AUD_TREAT_VOICE_AS_DATA_REQ_ID", nullptr, 1},
    /* 019 */ {"AUD_TREAT_VOICE_AS_DATA_CNF_ID", nullptr, 1},
    {"", nullptr, 0},
};
