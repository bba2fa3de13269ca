// AUDI_DLOG_INTER (42): AUDI -> diagnostic-log primitives.
#include <iterator>

#include "aud_names.h"
#include "aud_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Control processor -> vocoder opcodes, index = opcode - 0x40.
static constexpr const char* Am_cp_to_voc_opcode_names[] = {
    "AUDIO_LOOPBACK_DISABLE_VOC",
    "AUDIO_LOOPBACK_ENABLE_VOC",
    "CHANNEL_LOOPBACK_DISABLE_VOC",
    "CHANNEL_LOOPBACK_ENABLE_VOC",
    "OPCODE_DEFUNCT_VOC",
    "OPCODE_DEFUNCT8_VOC",
    "OPCODE_DEFUNCT1_VOC",
    "OPCODE_DEFUNCT2_VOC",
    "OPCODE_DEFUNCT3_VOC",
    "OPCODE_DEFUNCT4_VOC",
    "OPCODE_DEFUNCT5_VOC",
    "OPCODE_DEFUNCT6_VOC",
    "OPCODE_DEFUNCT7_VOC",
    "DTX_DISABLE_VOC",
    "DTX_ENABLE_VOC",
    "ECHO_CANCEL_DISABLE_VOC",
    "ECHO_CANCEL_ENABLE_VOC",
    "ECHO_SUPPRESS_DISABLE_VOC",
    "ECHO_SUPPRESS_ENABLE_VOC",
    "HANDOFF_TIMING_CHANGE_VOC",
    "LOCAL_MIC_MUTE_VOC",
    "LOCAL_MIC_UNMUTE_VOC",
    "LOCAL_SPKR_MUTE_VOC",
    "LOCAL_SPKR_UNMUTE_VOC",
    "NOISE_SUPPRESS_DISABLE_VOC",
    "NOISE_SUPPRESS_ENABLE_VOC",
    "MIC_GAIN_VOC",
    "SIDETONE_DISABLE_VOC",
    "SIDETONE_ENABLE_VOC",
    "SPEECH_LOOPBACK_DISABLE_VOC",
    "SPEECH_LOOPBACK_ENABLE_VOC",
    "SPKR_GAIN_VOC",
    "TIME_SYNC_DISABLE_VOC",
    "TIME_SYNC_ENABLE_VOC",
    "TONE_GENERATOR_DISABLE_VOC",
    "TONE_GENERATOR_ENABLE_VOC",
    "VOCODER_DISABLE_VOC",
    "VOCODER_ENABLE_VOC",
    "SLEEP_MODE_DISABLE_VOC",
    "SLEEP_MODE_ENABLE_VOC",
    "VOCODER_SAMPLE_COUNT_DISABLE_VOC",
    "VOCODER_SAMPLE_COUNT_ENABLE_VOC",
    "RESERVED_OPCODE1",
    "PHONE_MODE_CHANGE_VOC_CP",
    "TEST_DATA_SETUP_VOC",
    "RANDOM_BIT_GEN_SEED_VOC",
    "VOCODER_TEST_FLAGS_VOC",
    "SECURE_STATE_CHG_VOC",
    "SECURE_MSG_PASS_THRU_VOC",
};
// 49 names cover opcodes 0x40 through 0x70, the last being the pass-through opcode. Adding or
// dropping a name breaks the build.
static_assert(std::size(Am_cp_to_voc_opcode_names) == 49);

// Vocoder -> control processor opcodes 0xC0-0xD4, index = (opcode + 0x40) & 0xFF.
static constexpr const char* Am_voc_to_cp_opcode_names[] = {
    "OPCODE_DEFUNCT1_CP",
    "OPCODE_DEFUNCT2_CP",
    "OPCODE_DEFUNCT3_CP",
    "OPCODE_DEFUNCT4_CP",
    "INVALID_VOCODER_TYPE",
    "TONE_GENERATOR_COMPLETE_CP",
    "VOICE_PAYLOAD_RECEIVED_CP",
    "DOWNLINK_COMFORT_NOISE_IND_CP",
    "OPCODE_DEFUNCT_CP",
    "UPLINK_VOCODER_PAYLOAD_TYPE_CP",
    "DECODER_SAMPLE_COUNT_CP",
    "ENCODER_SAMPLE_COUNT_CP",
    "RESERVED_OPCODE2",
    "PHONE_MODE_CHANGE_COMPLETE_CP",
    "ILLEGAL_PHONE_MODE_CHANGE_CP",
    "DSP_TEST_DATA_VOC_CP",
    "ERROR_DETECTED_VOC_CP",
    "TRC_HARDWARE_TEST_RESULT_CP",
    "SECURE_STATE_CHG_CNF_CP",
    "MVI_CONFIG_CP",
    "SECURE_STATE_FAIL_CP",
};
// 21 names cover opcodes 0xC0 through 0xD4; the assert keeps the table and that range in step.
static_assert(std::size(Am_voc_to_cp_opcode_names) == 21);

// Test opcodes 0x3000-0x3003 of the vocoder test data.
static constexpr const char* Aud_voc_test_opcodes[] = {"INVALID_TEST_OPCODE_CP", "TEST_READ_MEMORY_CP",
                                                       "TEST_VOC_STATE_CP", "TEST_FLAG_STATE_CP"};
// Indexed by the 16-bit failure word of a secure-state failure indication.
static constexpr const char* Aud_secure_state_fail_data[] = {"UNKNOWN", "SECURE_PASS_THRU_NOT_ENABLED",
                                                             "ILLEGAL_SECURE_MODE_CHANGE", "DSC_DEVICE_NOT_ALLOCATED"};

// The longest vocoder message the transmit log carries, in words.
static constexpr int MAX_TX_BITS_WORDS = 122;
// Opcode of a secure message passed through the vocoder: the real opcode follows it.
static constexpr unsigned SECURE_MSG_PASS_THRU = 0x70;

// The subtraction is done in 8 bits. So 0x43 gives index 3 (CHANNEL_LOOPBACK_ENABLE_VOC), while
// 0x3F wraps to 255, beyond the 49 names. Unlike the other helpers here, this function has
// external linkage.
const char* Prim_AudLog_GetCpToVocString(uint8_t opcode) {
    return name_of(Am_cp_to_voc_opcode_names, static_cast<uint8_t>(opcode - 0x40));
}

// Adding 0x40 and keeping the low byte maps 0xC0 to 0 and 0xD4 to 20. For example, 0xC5 gives
// index 5, TONE_GENERATOR_COMPLETE_CP.
static const char* voc_to_cp_name(unsigned opcode) {
    return name_of(Am_voc_to_cp_opcode_names, (opcode + 0x40) & 0xFF);
}

// A word count taken from the body; a count of zero or less still prints the label, with no words.
KEL_DUMP_FORMAT(3)
static void print_dsp_words(Rec& r, size_t offset, const char* format,
                            int words) {
    // Dumps the words big-endian, whereas the transmit-bits parser dumps little-endian.
    r.dump_be_words(r.at(offset), format, words);
}

// Word 0 is the length in words and word 1 the opcode, both read big-endian. The length counts the
// opcode word, so length - 1 data words follow. Only the opcode's low byte selects its name.
static void Prim_AudLog_AllTxBitsInd_Parser(Rec& r) {
    int length = r.be16(0);
    // The clamp caps the data dump at 121 words, however large the logged length is.
    if (length > MAX_TX_BITS_WORDS) length = MAX_TX_BITS_WORDS;
    unsigned opcode = r.be16(2);
    r.print("length = %d, opcode = %s (0x%04X)\n", length,
            Prim_AudLog_GetCpToVocString(static_cast<uint8_t>(opcode)), opcode);
    const char* prefix = "";
    size_t data = 4;
    // A pass-through message carries a second opcode at offset 4: one word fewer remains, the data
    // starts at 6, and the inner header is indented. For example, length 5 with opcode 0x70 gives
    // inner length 4 and 3 data words.
    if (opcode == SECURE_MSG_PASS_THRU) {
        length -= 1;
        opcode = r.be16(4);
        prefix = "   ";
        data = 6;
        r.print("Encapsulated ISM message:\n");
        r.print("%slength = %d, opcode = %s (0x%04X)\n", prefix, length,
                Prim_AudLog_GetCpToVocString(static_cast<uint8_t>(opcode)), opcode);
    }
    // With a length of 1 or less there is only the opcode word, so no data line is printed.
    if (length > 1) {
        const uint8_t* words = r.at(data);
        // data == 6 marks the pass-through case, whose data line keeps the three-space indent.
        if (data == 6) {
            r.dump_le_words(words, "   data = %s\n", length - 1);
        } else {
            r.dump_le_words(words, "data = %s\n", length - 1);
        }
    }
}

// Shared by the decoder and encoder sample-count indications. The count is one little-endian word
// printed in decimal.
static void Prim_AudLog_SampleCntInd_Parser(Rec& r) {
    r.print("sample count = %d\n", static_cast<int>(r.le16(0)));
}

static void Prim_AudLog_UplinkVocPtInd_Parser(Rec& r) {
    // Any non-zero word means voice; only zero means comfort noise.
    if (r.le16(0)) {
        r.print("uplink_payload_type = UTIL_VOC_VOICE_PT\n");
    } else {
        r.print("uplink_payload_type = UTIL_VOC_COMFORT_NOISE_PT\n");
    }
}

// The length counts the opcode word, so length - 1 big-endian words of message data follow from
// offset 4. For example, length 3 dumps 2 words.
static void Prim_AudLog_InvalidVocMsgInd_Parser(Rec& r) {
    const unsigned length = r.le16(0);
    const unsigned opcode = r.u8(3);
    r.print("Data/FAX Packet received from Vocoder but Data/FAX call not set up.\n");
    r.print("length = %d (0x%04X)\n", static_cast<int>(length), length);
    r.print("opcode = %s (0x%04X)\n", voc_to_cp_name(opcode), opcode);
    print_dsp_words(r, 4, "message data = %s\n", static_cast<int>(length) - 1);
}

// Words 0, 1 and 2 are the length, the DSP opcode and the test opcode, all big-endian. The whole
// message is dumped first. Test opcodes 0x3000 to 0x3003 then add a decoded view; any other value
// stops after the dump.
static void Prim_AudLog_DspTestData_Parser(Rec& r) {
    const unsigned msg_length = r.be16(0);
    const unsigned test_opcode = r.be16(4);
    r.print("dsp_msg_length = 0x%04X\n", msg_length);
    r.print("dsp_opcode = 0x%04X\n", static_cast<unsigned>(r.be16(2)));
    print_dsp_words(r, 4, "data = %s\n", static_cast<int>(msg_length) - 1);
    // The range check keeps the index into Aud_voc_test_opcodes within its four entries.
    if (test_opcode < 0x3000 || test_opcode > 0x3003) return;
    r.print("test_opcode: %s\n", Aud_voc_test_opcodes[test_opcode - 0x3000]);
    switch (test_opcode) {
        case 0x3000:
            r.print("invalid_test_opcode = 0x%04X\n", static_cast<unsigned>(r.le16(6)));
            break;
        case 0x3001:
            // Read data starts after the test opcode, so it is one word shorter than the dump
            // above. For example, length 5 gives 4 dumped words and 3 read words.
            print_dsp_words(r, 6, "read_data = %s\n", static_cast<int>(msg_length) - 2);
            break;
        case 0x3002: {
            // Ten little-endian words from offset 6, one per field in this order, so the loop
            // reads offsets 6 through 24.
            static constexpr const char* voc_state_fields[] = {
                "sending function",           "input voice_encoder_enable",  "input voice_decoder_enable",
                "input vocoder_enable",       "input mvi_tx_allowed",        "output voice_encoder_enable",
                "output voice_decoder_enable", "output vocoder_enable",      "output mvi_tx_allowed",
                "tone_generator_enable",
            };
            size_t offset = 6;
            for (const char* field : voc_state_fields) {
                r.print("%s: 0x%04X\n", field, static_cast<unsigned>(r.le16(offset)));
                offset += 2;
            }
            break;
        }
        // After the range check and the cases above, only 0x3003 reaches here.
        default:
            r.print("sending function: 0x%04X\n", static_cast<unsigned>(r.le16(6)));
            r.print("test_clockout: 0x%04X\n", static_cast<unsigned>(r.le16(8)));
            break;
    }
}

// After the length, the DSP opcode and the error code, length - 2 words of error data follow from
// offset 6, since the length counts the opcode and error-code words.
static void Prim_AudLog_VocErrorDetectedInd_Parser(Rec& r) {
    const unsigned length = r.be16(0);
    r.print("dsp_msg_length = 0x%04X\n", length);
    r.print("dsp_opcode = 0x%04X\n", static_cast<unsigned>(r.be16(2)));
    r.print("dsp_error_code = 0x%04X\n", static_cast<unsigned>(r.be16(4)));
    print_dsp_words(r, 6, "dsp_error_data = %s\n", static_cast<int>(length) - 2);
}

// Offsets 0 to 3 are not printed; the fields start with the tone type at 4. Multi-byte fields are
// little-endian: a word at 4 and a 32-bit mask at 12.
static void Prim_AudLog_AudioInfo_Parser(Rec& r) {
    auto byte = [&](size_t offset) { return static_cast<unsigned>(r.u8(offset)); };
    r.print("tone_type = 0x%04X\n", static_cast<unsigned>(r.le16(4)));
    r.print("path_type = 0x%02X\n", byte(6));
    r.print("phone_mode = 0x%02X\n", byte(7));
    r.print("spkr_gain = 0x%02X\n", byte(8));
    r.print("mic_gain = 0x%02X\n", byte(9));
    r.print("peripheral_mask = 0x%02X\n", byte(10));
    r.print("vocoder_type = 0x%02X\n", byte(11));
    r.print("instruction_mask = 0x%08X\n", r.le32(12));
    r.print("ext_spkr_state = 0x%02X\n", byte(16));
    r.print("spkr_phone_led_state = 0x%02X\n", byte(17));
    r.print("mute_led_state = 0x%02X\n", byte(18));
    r.print("dai_mode_selection = 0x%02X\n", byte(19));
    r.print("vocoder_state = 0x%02X\n", byte(20));
    r.print("hearing_aid_state = 0x%02X\n", byte(21));
}

// The AUDT set-config parser reads the same little-endian word and uses the same mvi_config_names
// table.
static void Prim_AudLog_MviConfig_Parser(Rec& r) {
    const unsigned config = r.le16(0);
    r.print("mvi_config = %s (0x%04X)\n", name_of(mvi_config_names, config), config);
}

static void Prim_AudLog_SecureStateFailInd_Parser(Rec& r) {
    const unsigned failure = r.le16(0);
    r.print("secure_state_failure = %s (0x%04X)\n", name_of(Aud_secure_state_fail_data, failure),
            failure);
}

// Rows 3 and 4 share one parser because both carry only a sample count. Rows 0, 1 and 7 print
// their names alone.
const PARSER_PRIM_T Prim_AudLog_Parsers[] = {
    /* 000 */ {"AUDILOG_UNUSED_MSG_IND_PID", nullptr, 1},
    /* 001 */ {"AUDILOG_INVALID_DSP_MSG_IND_PID", nullptr, 1},
    /* 002 */ {"AUDILOG_ALL_TX_BITS_IND_PID", Prim_AudLog_AllTxBitsInd_Parser, 1},
    /* 003 */ {"AUDILOG_DECODER_SAMPLE_CNT_IND_PID", Prim_AudLog_SampleCntInd_Parser, 1},
    /* 004 */ {"AUDILOG_ENCODER_SAMPLE_CNT_IND_PID", Prim_AudLog_SampleCntInd_Parser, 1},
    /* 005 */ {"AUDILOG_UPLINK_VOC_PT_IND_PID", Prim_AudLog_UplinkVocPtInd_Parser, 1},
    /* 006 */ {"AUDILOG_INVALID_VOC_MSG_IND_PID", Prim_AudLog_InvalidVocMsgInd_Parser, 1},
    /* 007 */ {"AUDILOG_NULL_DATAFAX_IND_PID", nullptr, 1},
    /* 008 */ {"AUDILOG_DSP_TEST_DATA_PID", Prim_AudLog_DspTestData_Parser, 1},
    /* 009 */ {"AUDILOG_VOC_ERROR_DETECTED_IND_PID", Prim_AudLog_VocErrorDetectedInd_Parser, 1},
    /* 010 */ {"AUDILOG_AUDIO_INFO_PID", Prim_AudLog_AudioInfo_Parser, 1},
    /* 011 */ {"AUDILOG_MVI_CONFIG_PID", Prim_AudLog_MviConfig_Parser, 1},
    /* 012 */ {"AUDILOG_SECURE_STATE_FAIL_IND_PID", Prim_AudLog_SecureStateFailInd_Parser, 1},
    {"", nullptr, 0},
};
