// TPI_AUD_INTER (39): test-port -> audio primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

// Manual-test command names, indexed by the 16-bit command word at offset 0; the position is the
// command number, so 0 enters manual test and 14 exits it.
static constexpr const char* Am_manual_test_names[] = {
    "AUD_MTEST_ENTER_MANUAL_TEST",          "AUD_MTEST_MUTE_SPEAKER",
    "AUD_MTEST_UNMUTE_SPEAKER",             "AUD_MTEST_MUTE_MIC",
    "AUD_MTEST_UNMUTE_MIC",                 "AUD_MTEST_GENERATE_TONE",
    "AUD_MTEST_MUTE_TONE_GENERATOR",        "AUD_MTEST_CHANGE_AUDIO_PATH",
    "AUD_MTEST_SET_AUDIO_VOLUME",           "AUD_MTEST_ENABLE_SIDETONE",
    "AUD_MTEST_DISABLE_SIDETONE",           "AUD_MTEST_INITIATE_AUDIO_LOOPBACK",
    "AUD_MTEST_STOP_SC_LOOPBACK",           "AUD_MTEST_DISABLE_ECHO_PROCESSING",
    "AUD_MTEST_EXIT_MANUAL_TEST",           "AUD_MTEST_GEN_CONTINUOUS_FREQUENCY",
    "AUD_MTEST_INITIATE_VOICE_LOOPBACK",    "AUD_MTEST_INITIATE_RND_BITS_LOOPBACK",
    "AUD_MTEST_A_TO_D_LOOPBACK",            "AUD_MTEST_ALERT_TEST_PATH",
    "AUD_MTEST_BOOSTED_GAIN_SELECT",        "AUD_MTEST_ACCESSORY_TEST_PATH",
    "AUD_MTEST_LOCAL_LOOPBACK",             "AUD_MTEST_UPLINK_DOWNLINK_PATH",
    "AUD_MTEST_NEAR_END_CHN_LOOPBACK",      "AUD_MTEST_FAR_END_CHN_LOOPBACK",
    "AUD_MTEST_BIT_EXACT_LOOPBACK",         "AUD_MTEST_GAIN_TABLE_SELECT"};
// DAI mode names, indexed by the single byte of the set-DAI-mode request.
static constexpr const char* Am_DAI_mode_names[] = {"AUD_DAI_MODE_NONE", "AUD_NORMAL_DAI_MODE",
                                                    "AUD_ACOUSTIC_DAI_MODE", "AUD_HOMING_DAI_MODE",
                                                    "AUD_MAX_DAI_MODE"};

static void TpiAud_ManualTestCmd_Parser(Rec& r) {
    // Prints the body size, the command name and the 16-bit argument at offset 2 together on one
    // line.
    const unsigned cmd = r.le16(0);
    r.print("length = %d, manual_test_cmd = %s, data = 0x%04X\n", static_cast<int>(r.size()),
            name_of(Am_manual_test_names, cmd), static_cast<unsigned>(r.le16(2)));
}

static void TpiAud_SetDaiMode_Parser(Rec& r) {
    // The mode is one byte at offset 0.
    r.print("DAI Mode = %s\n", name_of(Am_DAI_mode_names, r.u8(0)));
}

// Only the manual-test and DAI-mode requests have body decoders; the mode-change and DSP entries
// print just their names.
const PARSER_PRIM_T Prim_TpiAud_Parsers[] = {
    /* 000 */ {"TPIAUD_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"TPIAUD_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    /* 002 */ {"TPIAUD_DSP_RX_TEST_MSG_IND_PID", nullptr, 1},
    /* 003 */ {"TPIAUD_MANUAL_TEST_REQ_PID", TpiAud_ManualTestCmd_Parser, 1},
    /* 004 */ {"TPIAUD_SET_DAI_MODE_REQ_PID", TpiAud_SetDaiMode_Parser, 1},
    {"", nullptr, 0},
};
