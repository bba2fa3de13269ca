// Audio, vocoder, tone, keypad, DTMF and data-over-voice primitives.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "decoder_harness.h"
#include "parse_interfaces.h"

using namespace kel_test;

namespace {

// Checks, through gtest parameter tables, that the decoders for the audio, vocoder, tone, keypad,
// DTMF and data-over-voice interfaces turn raw record bytes into the expected text. Each named
// interface byte is looked up once, during static initialization, before any test runs. Each case
// pairs an interface, a primitive id, a hex body and the exact field lines the decoder must print
// after its header. Hand-written tests build longer expectations with small line builders, such as
// the 32-code DTMF payload and the 65-entry tone buffer. A final sweep feeds every primitive of
// the listed interfaces short, saturated and oversized bodies and requires some text back each
// time.
const uint8_t HSC_TPIL3 = interface_id("HSC_TPIL3_INTER");
const uint8_t HPI_TPI = interface_id("HPI_TPI_INTER");
const uint8_t AUD_MMI = interface_id("AUD_MMI_INTER");
const uint8_t AUD_TPI = interface_id("AUD_TPI_INTER");
const uint8_t AUDI_DLOG = interface_id("AUDI_DLOG_INTER");
const uint8_t AUDI_AUDT = interface_id("AUDI_AUDT_INTER");
const uint8_t L1T_AUD = interface_id("L1T_AUD_INTER");
const uint8_t L1I_DTMF = interface_id("L1I_DTMF_INTER");
const uint8_t DTMF_L1T = interface_id("DTMF_L1T_INTER");
const uint8_t DTMF_MMI = interface_id("DTMF_MMI_INTER");
const uint8_t AUD_L1T = interface_id("AUD_L1T_INTER");
const uint8_t DAV_MMI = interface_id("DAV_MMI_INTER");
const uint8_t DTMF_DAV = interface_id("DTMF_DAV_INTER");
const uint8_t DAV_DTMF = interface_id("DAV_DTMF_INTER");
const uint8_t DAV_DLOG = interface_id("DAV_DLOG_INTER");
const uint8_t DTMF_DLOG = interface_id("DTMF_DLOG_INTER");
const uint8_t HSC_BASE = interface_id("HSC_BASE_INTER");
const uint8_t HSC_AUD = interface_id("HSC_AUD_INTER");


// Empty fixture: the three instantiations below supply DecoderCase values, and the single
// PrintFields test runs once per value under the name case_name gives it.
class AudioPrimitives : public testing::TestWithParam<DecoderCase> {};

TEST_P(AudioPrimitives, PrintFields) {
    // The expected strings in the tables hold field lines only, each indented four spaces and
    // ending in a newline, and an empty string where a primitive prints no fields at all.
    expect_decoder_case(GetParam());
}

// Expected straight after the partial value whenever a decoder runs out of record bytes in the
// middle of a field, before the line's newline: a 2-byte data tail under a length of 255 shows as
// "data = BBAA" followed by this text, and the decoder prints nothing further for that record.
const char* const TERMINATED = " *** PRINT TERMINATED DUE TO BAD MSG ***";

// Byte order differs by primitive and is pinned here. TxBits reads length and opcode big-endian
// and prints length - 1 data words byte-swapped (34 12 78 56 gives 12345678), shows length 0x00FF
// as 122, and cuts at the record end. The pass-through nests an inner message whose length is one
// less. InvalidVocMsg reads its length little-endian and dumps data bytes in order. DSP test
// records dump length - 1 words, then take a subtype from the second byte after the opcode: 00
// invalid, 01 read memory (length - 2 words), 02 voc state, 03 flag state; others add nothing.
INSTANTIATE_TEST_SUITE_P(
    Vocoder, AudioPrimitives,
    testing::Values(
        DecoderCase{"TxBits", AUDI_DLOG, 2, "00 03 00 41 34 12 78 56",
                 "    length = 3, opcode = AUDIO_LOOPBACK_ENABLE_VOC (0x0041)\n"
                 "    data = 12345678\n"},
        DecoderCase{"TxBitsSecurePassThrough", AUDI_DLOG, 2, "00 03 00 70 00 41 34 12 78 56",
                 "    length = 3, opcode = SECURE_MSG_PASS_THRU_VOC (0x0070)\n"
                 "    Encapsulated ISM message:\n"
                 "       length = 2, opcode = AUDIO_LOOPBACK_ENABLE_VOC (0x0041)\n"
                 "       data = 1234\n"},
        DecoderCase{"TxBitsSecureWithoutData", AUDI_DLOG, 2, "00 02 00 70 00 4C",
                 "    length = 2, opcode = SECURE_MSG_PASS_THRU_VOC (0x0070)\n"
                 "    Encapsulated ISM message:\n"
                 "       length = 1, opcode = OPCODE_DEFUNCT7_VOC (0x004C)\n"},
        DecoderCase{"TxBitsOneWordHasNoData", AUDI_DLOG, 2, "00 01 00 3F",
                 "    length = 1, opcode = UNKNOWN (0x003F)\n"},
        DecoderCase{"TxBitsOpcodeAboveTable", AUDI_DLOG, 2, "00 00 00 71", "    length = 0, opcode = UNKNOWN (0x0071)\n"},
        DecoderCase{"TxBitsLengthCappedAndCut", AUDI_DLOG, 2, "00 FF 00 40 AA BB",
                 std::string("    length = 122, opcode = AUDIO_LOOPBACK_DISABLE_VOC (0x0040)\n    data = BBAA") +
                     TERMINATED + "\n"},
        DecoderCase{"DecoderSampleCount", AUDI_DLOG, 3, "E8 03", "    sample count = 1000\n"},
        DecoderCase{"EncoderSampleCount", AUDI_DLOG, 4, "FF FF", "    sample count = 65535\n"},
        DecoderCase{"UplinkVoice", AUDI_DLOG, 5, "00 01", "    uplink_payload_type = UTIL_VOC_VOICE_PT\n"},
        DecoderCase{"UplinkComfortNoise", AUDI_DLOG, 5, "00 00", "    uplink_payload_type = UTIL_VOC_COMFORT_NOISE_PT\n"},
        DecoderCase{"InvalidVocMsg", AUDI_DLOG, 6, "03 00 00 C5 12 34 56 78",
                 "    Data/FAX Packet received from Vocoder but Data/FAX call not set up.\n"
                 "    length = 3 (0x0003)\n"
                 "    opcode = TONE_GENERATOR_COMPLETE_CP (0x00C5)\n"
                 "    message data = 12345678\n"},
        DecoderCase{"InvalidVocMsgZeroLength", AUDI_DLOG, 6, "00 00 00 D5",
                 "    Data/FAX Packet received from Vocoder but Data/FAX call not set up.\n"
                 "    length = 0 (0x0000)\n"
                 "    opcode = UNKNOWN (0x00D5)\n"
                 "    message data = \n"},
        DecoderCase{"InvalidVocMsgLyingLength", AUDI_DLOG, 6, "FF 00 00 D4 AB CD",
                 std::string("    Data/FAX Packet received from Vocoder but Data/FAX call not set up.\n"
                             "    length = 255 (0x00FF)\n"
                             "    opcode = SECURE_STATE_FAIL_CP (0x00D4)\n"
                             "    message data = ABCD") +
                     TERMINATED + "\n"},
        DecoderCase{"DspTestVocState", AUDI_DLOG, 8,
                 "00 0C 00 CF 30 02 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 09 00 0A 00",
                 "    dsp_msg_length = 0x000C\n"
                 "    dsp_opcode = 0x00CF\n"
                 "    data = 30020100020003000400050006000700080009000A00\n"
                 "    test_opcode: TEST_VOC_STATE_CP\n"
                 "    sending function: 0x0001\n"
                 "    input voice_encoder_enable: 0x0002\n"
                 "    input voice_decoder_enable: 0x0003\n"
                 "    input vocoder_enable: 0x0004\n"
                 "    input mvi_tx_allowed: 0x0005\n"
                 "    output voice_encoder_enable: 0x0006\n"
                 "    output voice_decoder_enable: 0x0007\n"
                 "    output vocoder_enable: 0x0008\n"
                 "    output mvi_tx_allowed: 0x0009\n"
                 "    tone_generator_enable: 0x000A\n"},
        DecoderCase{"DspTestInvalidOpcode", AUDI_DLOG, 8, "00 02 00 CF 30 00 34 12",
                 "    dsp_msg_length = 0x0002\n"
                 "    dsp_opcode = 0x00CF\n"
                 "    data = 3000\n"
                 "    test_opcode: INVALID_TEST_OPCODE_CP\n"
                 "    invalid_test_opcode = 0x1234\n"},
        DecoderCase{"DspTestReadMemory", AUDI_DLOG, 8, "00 03 00 CF 30 01 AB CD",
                 "    dsp_msg_length = 0x0003\n"
                 "    dsp_opcode = 0x00CF\n"
                 "    data = 3001ABCD\n"
                 "    test_opcode: TEST_READ_MEMORY_CP\n"
                 "    read_data = ABCD\n"},
        // A length of 1 leaves no word for the read data: its label stands alone.
        DecoderCase{"DspTestReadMemoryTooShort", AUDI_DLOG, 8, "00 01 00 CF 30 01",
                 "    dsp_msg_length = 0x0001\n"
                 "    dsp_opcode = 0x00CF\n"
                 "    data = \n"
                 "    test_opcode: TEST_READ_MEMORY_CP\n"
                 "    read_data = \n"},
        DecoderCase{"DspTestFlagState", AUDI_DLOG, 8, "00 03 00 CF 30 03 01 00 02 00",
                 "    dsp_msg_length = 0x0003\n"
                 "    dsp_opcode = 0x00CF\n"
                 "    data = 30030100\n"
                 "    test_opcode: TEST_FLAG_STATE_CP\n"
                 "    sending function: 0x0001\n"
                 "    test_clockout: 0x0002\n"},
        DecoderCase{"DspTestOtherOpcode", AUDI_DLOG, 8, "00 02 00 CF 30 04",
                 "    dsp_msg_length = 0x0002\n"
                 "    dsp_opcode = 0x00CF\n"
                 "    data = 3004\n"},
        DecoderCase{"DspTestZeroLength", AUDI_DLOG, 8, "00 00 00 CF 2F FF",
                 "    dsp_msg_length = 0x0000\n"
                 "    dsp_opcode = 0x00CF\n"
                 "    data = \n"},
        DecoderCase{"VocErrorDetected", AUDI_DLOG, 9, "00 04 00 D0 00 07 11 22 33 44",
                 "    dsp_msg_length = 0x0004\n"
                 "    dsp_opcode = 0x00D0\n"
                 "    dsp_error_code = 0x0007\n"
                 "    dsp_error_data = 11223344\n"},
        DecoderCase{"VocErrorDetectedShortLength", AUDI_DLOG, 9, "00 01 00 D0 00 07",
                 "    dsp_msg_length = 0x0001\n"
                 "    dsp_opcode = 0x00D0\n"
                 "    dsp_error_code = 0x0007\n"
                 "    dsp_error_data = \n"},
        DecoderCase{"AudioInfo", AUDI_DLOG, 10,
                 "00 00 00 00 29 00 01 02 03 04 05 06 78 56 34 12 07 08 09 0A 0B 0C",
                 "    tone_type = 0x0029\n"
                 "    path_type = 0x01\n"
                 "    phone_mode = 0x02\n"
                 "    spkr_gain = 0x03\n"
                 "    mic_gain = 0x04\n"
                 "    peripheral_mask = 0x05\n"
                 "    vocoder_type = 0x06\n"
                 "    instruction_mask = 0x12345678\n"
                 "    ext_spkr_state = 0x07\n"
                 "    spkr_phone_led_state = 0x08\n"
                 "    mute_led_state = 0x09\n"
                 "    dai_mode_selection = 0x0A\n"
                 "    vocoder_state = 0x0B\n"
                 "    hearing_aid_state = 0x0C\n"},
        DecoderCase{"LogMviConfig", AUDI_DLOG, 11, "02 00", "    mvi_config = MVI_CONFIG_CP_X_MVI (0x0002)\n"},
        DecoderCase{"LogMviConfigBeyondTable", AUDI_DLOG, 11, "03 00", "    mvi_config = UNKNOWN (0x0003)\n"},
        DecoderCase{"SecureStateFailFirstName", AUDI_DLOG, 12, "00 00", "    secure_state_failure = UNKNOWN (0x0000)\n"},
        DecoderCase{"SecureStateFail", AUDI_DLOG, 12, "03 00",
                 "    secure_state_failure = DSC_DEVICE_NOT_ALLOCATED (0x0003)\n"},
        DecoderCase{"SecureStateFailBeyondTable", AUDI_DLOG, 12, "04 00", "    secure_state_failure = UNKNOWN (0x0004)\n"},
        DecoderCase{"UnusedLogHasNoDecoder", AUDI_DLOG, 0, "01 02", ""},
        // AUDI -> AUDT
        DecoderCase{"ToneGenComplete", AUDI_AUDT, 0, "26 00", "    tone_type = 0x0026\n"},
        DecoderCase{"SwitchModeZenthar", AUDI_AUDT, 1, "01 FF", "    mode_type = AUD_ZENTHAR_MODE (0x0001)\n"},
        DecoderCase{"SwitchModeTrc", AUDI_AUDT, 1, "02", "    mode_type = AUD_TRC_MODE (0x0002)\n"},
        DecoderCase{"SwitchModeOther", AUDI_AUDT, 1, "03", "    mode_type = ??? (0x0003)\n"},
        DecoderCase{"SetMviConfig", AUDI_AUDT, 4, "00 00", "    mvi_config = MVI_CONFIG_CP_NULL_MVI (0x0000)\n"},
        DecoderCase{"SecureStateChgCnf", AUDI_AUDT, 6, "04 00", "    state = DSC_PASS_THRU_ON (0x0004)\n"},
        DecoderCase{"SecureStateChgCnfBeyondTable", AUDI_AUDT, 6, "05 00", "    state = UNKNOWN (0x0005)\n"},
        DecoderCase{"DownlinkComfortNoise", AUDI_AUDT, 7, "01 00",
                 "    cni_state_flag = CNI or VOICE_CNI decoder subframe (0x0001)\n"},
        // Audio <-> layer 1
        DecoderCase{"PhComfortNoiseByte", AUD_L1T, 0, "00", "    cni_state_flag = VOICE decoder subframe (0x0000)\n"},
        DecoderCase{"ModemConfigReq", AUD_L1T, 1, "01",
                 "    dav_data_modem_config = L1_MODEM_CONFIG_ENABLE_DAV_DATA (0x01)\n"},
        DecoderCase{"TimingChange", L1T_AUD, 0, "F6 FF 0A 00 00 80",
                 "    uplink time-slot change = -10 (us)\n"
                 "    downlink time-slot change = 10 (us)\n"
                 "    prop delay change = -32768 (us)\n"},
        DecoderCase{"ModemConfigCnfBeyondTable", L1T_AUD, 2, "02", "    dav_data_modem_config = UNKNOWN (0x02)\n"},
        DecoderCase{"HpiVocMsg", HPI_TPI, 1, "02 00 C5 00 12 34",
                 "    length = 2 (0x0002)\n"
                 "    opcode = 0xC5\n"
                 "    message data = 1234\n"},
        DecoderCase{"HpiVocMsgZeroLength", HPI_TPI, 1, "00 00 C5 00",
                 "    length = 0 (0x0000)\n"
                 "    opcode = 0xC5\n"
                 "    message data = \n"}),
    case_name);

// Tone requests read two little-endian words. req_type 3 has no name. Tone ids are looked up as
// full words, so a high byte of 0x01 keeps 0x015A unknown, and ids missing from the table print
// "unknown tone type". Indicators take the state from byte 2 alone and the value from byte 3, so
// 02 00 02 07 gives state 2 and value 7. A state byte of 5 prints FLASHING with two spaces and
// code 0x0002. Key feedback prints key_value while the IP variant stops after key. The product
// code prints in lower-case hex without padding, and call release prints an empty indented line.
INSTANTIATE_TEST_SUITE_P(
    AudioManager, AudioPrimitives,
    testing::Values(
        DecoderCase{"ToneReq", AUD_MMI, 1, "01 00 26 00",
                 "     req_type = AUD_TONE_START, tone_type = AUD_TONE_ROTATE_ANTENNA_IN_CALL (0x0026)\n"},
        DecoderCase{"ToneReqListedAfterRotate", AUD_MMI, 1, "00 00 24 00",
                 "     req_type = AUD_TONE_STOP, tone_type = AUD_TONE_PENDING_CALL_DROP (0x0024)\n"},
        DecoderCase{"ToneReqNotInTable", AUD_MMI, 1, "02 00 50 00",
                 "     req_type = AUD_TONE_UPDATE, tone_type = unknown tone type (0x0050)\n"},
        DecoderCase{"ToneReqLastRow", AUD_MMI, 1, "03 00 63 00",
                 "     req_type = UNKNOWN, tone_type = AUD_TONE_CONTINUOUS_FREQ (0x0063)\n"},
        DecoderCase{"ToneReqSlashName", AUD_MMI, 1, "01 00 29 00",
                 "     req_type = AUD_TONE_START, tone_type = AUD_TONE_BASE_RINGER_TONE/CC_VOICE_CALL_ALERT (0x0029)\n"},
        DecoderCase{"ToneReqGapAfterVibThenRing", AUD_MMI, 1, "01 00 5B 00",
                 "     req_type = AUD_TONE_START, tone_type = unknown tone type (0x005B)\n"},
        DecoderCase{"ToneReqHighId", AUD_MMI, 1, "01 00 5A 01",
                 "     req_type = AUD_TONE_START, tone_type = unknown tone type (0x015A)\n"},
        DecoderCase{"VoiceReq", AUD_MMI, 2, "01 00", "    req_type = AUD_VOICE_PATH_ENABLE (0x0001)\n"},
        DecoderCase{"DeactivateReqPrintsNothing", AUD_MMI, 3, "01 02", ""},
        DecoderCase{"HookswitchInd", AUD_MMI, 5, "02 00", "    hookswitch_state = AUD_HOOKS_LAST_ON_HOOK_HANDSET (0x0002)\n"},
        DecoderCase{"SwitchModeReq", AUD_MMI, 9, "00", "    request = AUD_SWITCH_TO_ZENTHAR_MODE (0x00)\n"},
        DecoderCase{"SwitchModeCnf", AUD_MMI, 10, "01", "    switch_status = AUD_SWITCH_MODE_SUCCESS (0x01)\n"},
        DecoderCase{"SwitchModeCnfBeyondTable", AUD_MMI, 10, "02", "    switch_status = UNKNOWN (0x02)\n"},
        DecoderCase{"SecureModeReq", AUD_MMI, 12, "03", "    request = TD_AUD_ENABLE_SECURE (0x03)\n"},
        DecoderCase{"SecureModeCnf", AUD_MMI, 13, "02", "    secure_cnf = TD_AUD_DISABLE_SECURE (0x02)\n"},
        DecoderCase{"DspResetPrintsNothing", AUD_MMI, 14, "05", ""},
        DecoderCase{"VocComfortNoiseBeyondTable", AUD_MMI, 15, "02 00", "    cni_state_flag = UNKNOWN (0x0002)\n"},
        DecoderCase{"VocToneGenComplete", AUD_MMI, 16, "5A 00", "    tone_type = 0x005A\n"},
        DecoderCase{"CallReleaseReqEmptyLine", AUD_MMI, 17, "00", "    \n"},
        DecoderCase{"ChgStatusReq", AUD_TPI, 0, "03", "    call_status_request = AUDTPI_VOICE_PATH_DISABLED (0x03)\n"},
        // Keypad and indicators
        DecoderCase{"IndicatorFlashingOddState", HSC_BASE, 0, "3A 00 05 00",
                 "    indicator id = HSCK_INDR_ID_7SEG_LEFT_T (0x003A)\n"
                 "    indicator state = FLASHING  (0x0002)\n"
                 "    indicator value = (0x00)\n"},
        DecoderCase{"IndicatorValueIsByte3", HSC_BASE, 0, "02 00 02 07",
                 "    indicator id = HSCK_INDR_ID_ZENTHAR (0x0002)\n"
                 "    indicator state = FLASHING  (0x0002)\n"
                 "    indicator value = (0x07)\n"},
        DecoderCase{"IndicatorOn", HSC_BASE, 0, "42 00 01 00",
                 "    indicator id = HSCK_INDR_ID_7SEG_LEFT_DIGIT (0x0042)\n"
                 "    indicator state = ON (0x0001)\n"
                 "    indicator value = (0x00)\n"},
        DecoderCase{"IndicatorOffBeyondTable", HSC_BASE, 0, "43 00 00 00",
                 "    indicator id = UNKNOWN (0x0043)\n"
                 "    indicator state = OFF (0x0000)\n"
                 "    indicator value = (0x00)\n"},
        DecoderCase{"IndicatorSegments", HSC_BASE, 0, "1F 00 00 00",
                 "    indicator id = HSCK_INDR_ID_7SEG_RIGHT_TL (0x001F)\n"
                 "    indicator state = OFF (0x0000)\n"
                 "    indicator value = (0x00)\n"},
        DecoderCase{"KeypressLastKey", HSC_BASE, 14, "01 35",
                 "    key_state = HSCK_KEY_PRESS (0x01)\n"
                 "    key_type = HSCK_KEY_BACKWARD (0x35)\n"},
        DecoderCase{"KeypressBeyondTables", HSC_BASE, 14, "02 36",
                 "    key_state = UNKNOWN (0x02)\n"
                 "    key_type = UNKNOWN (0x36)\n"},
        DecoderCase{"InterceptMode", HSC_BASE, 15, "01", "    intercept_mode = INTERCEPT_MODE_OFF (0x01)\n"},
        DecoderCase{"RxAudioReq", HSC_AUD, 1, "01 00", "    rx_audio_req_type = HSCAUD_RXPATH_CP_SPEAKER (0x0001)\n"},
        DecoderCase{"KeyFeedback", HSC_AUD, 11, "00 0A 14",
                 "    event_type = HSCK_KEY_RELEASE (0x00)\n"
                 "    key = HSCK_KEY_CCITT_STAR (0x0A)\n"
                 "    key_value = HSCK_KEY_SEND (0x14)\n"},
        DecoderCase{"IpKeyFeedback", HSC_AUD, 14, "01 0B 14",
                 "    event_type = HSCK_KEY_PRESS (0x01)\n"
                 "    key = HSCK_KEY_CCITT_POUND (0x0B)\n"},
        DecoderCase{"HscHookswitch", HSC_AUD, 12, "01 00 34 12",
                 "    event = HSCAUD_HOOKSWITCH_OFF_HOOK (0x0001)\n"
                 "    address = 0x1234\n"},
        DecoderCase{"Hsdi", HSC_TPIL3, 0, "2A", "    key_number = 0x2A\n"},
        DecoderCase{"HsConfigLowerCaseHex", HSC_TPIL3, 1, "AB 0C", "    hs_product_code = 0xcab\n"}),
    case_name);

// The transmit confirm reads only the second byte, so 00 01 means not sent. Tones for
// data-over-voice print by name, with 0x10 and 0x15 named and 0x20 unknown, and previous_duration
// comes from the third byte alone, widened to four digits. The MMI variant prints the code first
// and the name in brackets. Mode-control records give a command, a count byte, then that many
// parameters, stopping at the record end when the count claims more (0xC8 here). For open,
// open-ack and status-dat the first parameter is a data association type; for close and status-rc
// it is a reason code.
INSTANTIATE_TEST_SUITE_P(
    DtmfAndDav, AudioPrimitives,
    testing::Values(
        DecoderCase{"TxCnfSecondByte", L1I_DTMF, 1, "00 01", "    Dtmf_payload_sent = UTIL_DATA_NOT_SENT\n"},
        DecoderCase{"TxCnfBeyondTable", L1I_DTMF, 1, "02 03", "    Dtmf_payload_sent = UNKNOWN\n"},
        DecoderCase{"DavRxTone", DTMF_DAV, 0, "01 0F 20",
                 "    event_type = HSCK_KEY_PRESS (0x01)\n"
                 "    tone = DTMF_TONE_POUND (0x0F)\n"
                 "    previous_duration = 0x0020\n"},
        DecoderCase{"DavRxToneNoData", DTMF_DAV, 0, "00 15 00",
                 "    event_type = HSCK_KEY_RELEASE (0x00)\n"
                 "    tone = DTMF_TONE_NODATA (0x15)\n"
                 "    previous_duration = 0x0000\n"},
        DecoderCase{"DavRxToneInvalidGap", DTMF_DAV, 0, "02 10 00",
                 "    event_type = UNKNOWN (0x02)\n"
                 "    tone = DTMF_TONE_INVALID (0x10)\n"
                 "    previous_duration = 0x0000\n"},
        DecoderCase{"DavRxToneBeyondTable", DTMF_DAV, 0, "00 20 FF",
                 "    event_type = HSCK_KEY_RELEASE (0x00)\n"
                 "    tone = UNKNOWN (0x20)\n"
                 "    previous_duration = 0x00FF\n"},
        DecoderCase{"MmiRxToneRelease", DTMF_MMI, 0, "00 05 10",
                 "    event_type = 0x00 (HSCK_KEY_RELEASE)\n"
                 "    tone = 0x05\n"
                 "    previous_duration = 0x0010\n"},
        DecoderCase{"MmiRxTonePress", DTMF_MMI, 0, "01 0A 00",
                 "    event_type = 0x01 (HSCK_KEY_PRESS)\n"
                 "    tone = 0x0A\n"
                 "    previous_duration = 0x0000\n"},
        DecoderCase{"MmiRxToneOther", DTMF_MMI, 0, "07 00 00",
                 "    event_type = 0x07 (UNKNOWN_EVENT_TYPE)\n"
                 "    tone = 0x00\n"
                 "    previous_duration = 0x0000\n"},
        DecoderCase{"DavTxTone", DAV_DTMF, 0, "00 1F 00 00 78 56 34 12",
                 "    event_type = HSCK_KEY_RELEASE (0x00)\n"
                 "    tone = DTMF_TONE_PAUSE (0x1F)\n"
                 "    time_stamp = 0x12345678\n"},
        DecoderCase{"DavSequence", DAV_DTMF, 1, "01", "    mode = DAV_SEQUENCE_BEGIN (0x01)\n"},
        DecoderCase{"McCloseReasonOnly", DAV_DLOG, 0, "02 01 03",
                 "    mc_command = MC_CLOSE (0x02)\n"
                 "    Reason Code = DAVSS_IWF Requested Switch Out (0x03)\n"},
        DecoderCase{"McOpenWithParameters", DAV_DLOG, 0, "00 03 0A 11 22",
                 "    mc_command = MC_OPEN (0x00)\n"
                 "    Data Association Type = DAT_RS232 (0x0A)\n"
                 "    parameter = 0x11\n"
                 "    parameter = 0x22\n"},
        DecoderCase{"McOpenAckNone", DAV_DLOG, 0, "01 01 00",
                 "    mc_command = MC_OPEN_ACK (0x01)\n"
                 "    Data Association Type = None (0x00)\n"},
        DecoderCase{"McCloseAckPlainParameters", DAV_DLOG, 0, "03 02 AA BB",
                 "    mc_command = MC_CLOSE_ACK (0x03)\n"
                 "    parameter = 0xAA\n"
                 "    parameter = 0xBB\n"},
        DecoderCase{"McUnknownWithoutParameters", DAV_DLOG, 0, "06 00 05",
                 "    mc_command = UNKNOWN (0x06)\n"},
        DecoderCase{"McOpenWithoutParameters", DAV_DLOG, 0, "00 00 05",
                 "    mc_command = MC_OPEN (0x00)\n"},
        DecoderCase{"McLyingCountStopsAtRecordEnd", DAV_DLOG, 0, "04 C8 01 02",
                 "    mc_command = MC_STATUS_DAT (0x04)\n"
                 "    Data Association Type = DAT1 (0x01)\n"
                 "    parameter = 0x02\n"},
        DecoderCase{"McTxStatusRc", DAV_DLOG, 1, "05 01 07",
                 "    mc_command = MC_STATUS_RC (0x05)\n"
                 "    Reason Code = User terminated DAV session (0x07)\n"},
        DecoderCase{"DavStateLowerCaseHex", DAV_DLOG, 2, "03", "    state = DAV_MCE_STATE_DAV (0x03)\n"},
        DecoderCase{"DavStateBeyondTable", DAV_DLOG, 2, "0A", "    state = UNKNOWN (0x0a)\n"},
        DecoderCase{"DataReqOpenCnf", DAV_MMI, 0, "25 00",
                 "    prim_id = DA_OPEN_CNF\n"
                 "    Data Association Type = NONE (0x00)\n"},
        DecoderCase{"DataReqOpenDny", DAV_MMI, 0, "26 06",
                 "    prim_id = DA_OPEN_DNY\n"
                 "    Reason Code = Unsupported DAT (0x06)\n"},
        DecoderCase{"DataReqOpenInd", DAV_MMI, 0, "27 03",
                 "    prim_id = DA_OPEN_IND\n"
                 "    Data Association Type = DAT3 (0x03)\n"},
        DecoderCase{"DataReqRegisterCnf", DAV_MMI, 0, "22 09", "    prim_id = DA_REGISTER_CNF\n"},
        DecoderCase{"DataReqRegisterDny", DAV_MMI, 0, "23", "    prim_id = DA_REGISTER_DNY\n"},
        DecoderCase{"DataReqCloseInd", DAV_MMI, 0, "29 00",
                 "    prim_id = DA_CLOSE_IND\n"
                 "    Reason Code = Normal Close (0x00)\n"},
        DecoderCase{"DataReqCloseCnf", DAV_MMI, 0, "2A 01", "    prim_id = DA_CLOSE_CNF\n"},
        DecoderCase{"DataReqStatusRcBeyondTable", DAV_MMI, 0, "2B 08",
                 "    prim_id = DA_STATUS_RC\n"
                 "    Reason Code = UNKNOWN (0x08)\n"},
        DecoderCase{"DataReqStatusDatBeyondTable", DAV_MMI, 0, "2C 0B",
                 "    prim_id = DA_STATUS_DAT\n"
                 "    Data Association Type = UNKNOWN (0x0B)\n"},
        DecoderCase{"DataReqUnknown", DAV_MMI, 0, "21 00", "    prim_id = unknown (0x21)\n"},
        DecoderCase{"SupplementaryServiceChg", DAV_MMI, 2, "01", "    request = DAV_SS_ENABLED (0x01)\n"}),
    case_name);

// The DTMF payload lines with the given non-zero codes; every other code is 0.
std::string payload_lines(unsigned signal, unsigned vocoder, unsigned super_frame, const std::map<int, unsigned>& codes,
                          unsigned crc) {
    // One 64-byte line buffer is reused for every field; the longest line built here, a dtmf line
    // with a two-digit index, stays well inside it.
    char line[64];
    std::string text;
    // Header fields print as two upper-case hex digits after a four-space indent and a tab, the
    // layout shared by the transmit request and the receive indication.
    std::snprintf(line, sizeof line, "    \tsignal type = 0x%02X\n", signal);
    text += line;
    std::snprintf(line, sizeof line, "    \tvocoder_type = 0x%02X\n", vocoder);
    text += line;
    std::snprintf(line, sizeof line, "    \tsuper frame number = 0x%02X\n", super_frame);
    text += line;
    // All 32 code slots are printed, numbered from 1, so the block always has 36 lines whatever
    // codes are given; map keys outside 1..32 are never looked at.
    for (int k = 1; k <= 32; ++k) {
        auto it = codes.find(k);
        // A slot missing from the map prints 0, so an empty map describes an all-zero payload, as
        // the short-record test relies on.
        std::snprintf(line, sizeof line, "    \tdtmf #%d = 0x%02X\n", k, it == codes.end() ? 0u : it->second);
        text += line;
    }
    // The CRC is the only 16-bit field of the block and closes it with four hex digits; 0xABCD
    // prints as 0xABCD.
    std::snprintf(line, sizeof line, "    \tCRC = 0x%04X\n", crc);
    return text + line;
}

// Signal type 5, vocoder type 3, super frame 0x7E, code 1 = 1, code 2 = 0x10, code 32 = 0x15, CRC 0xABCD.
const char* const PAYLOAD = "AC 7E F0 C0 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 5A BC D0 00";

// The request primitive decodes the payload from its first byte, so the expected text is exactly
// the payload block built from the values listed above PAYLOAD.
TEST(DtmfPayload, TransmitRequest) {
    EXPECT_EQ(decoder_lines(decode(DTMF_L1T, 0, hex(PAYLOAD))),
              payload_lines(5, 3, 0x7E, {{1, 0x01}, {2, 0x10}, {32, 0x15}}, 0xABCD));
}

// The receive indication starts with a little-endian word, 34 12 giving 0x1234, and the payload
// after it decodes to the same lines as the transmit request.
TEST(DtmfPayload, ReceiveIndicationStartsAfterBadDecodeWord) {
    EXPECT_EQ(decoder_lines(decode(L1I_DTMF, 0, hex(std::string("34 12 ") + PAYLOAD))),
              "    \tbad decode indication = 0x1234\n" +
                  payload_lines(5, 3, 0x7E, {{1, 0x01}, {2, 0x10}, {32, 0x15}}, 0xABCD));
}

// Only two bytes are present, yet every field is still printed: bytes past the record read as
// zero, so all codes and the CRC show 0 and no termination marker appears.
TEST(DtmfPayload, ShortPayloadReadsZerosBeyondTheRecord) {
    EXPECT_EQ(decoder_lines(decode(DTMF_L1T, 0, hex("AC 7E"))), payload_lines(5, 3, 0x7E, {}, 0));
}

// One tone buffer line: the tone as two hex digits, then both counters right-aligned in
// three-character columns, so 1000 widens its column to four digits.
std::string tone_entry(unsigned tone, int num_rx, int total_rx) {
    char line[80];
    std::snprintf(line, sizeof line, "    \ttone = 0x%02X\tnum_rx = %3d\ttotal_rx = %3d\n", tone, num_rx, total_rx);
    return line;
}

// The record is built by offset: result at byte 0, a 32-bit little-endian time at 4..7, a 26-byte
// last frame at 8..33, head at 34, tail at 35, a little-endian count word at 36..37, then 65
// six-byte tone entries from byte 38.
TEST(DtmfDecoderInfo, FullRecord) {
    // 38 header bytes plus 65 entries of 6 bytes gives 428 bytes, exactly one full record, so no
    // field is cut and no termination marker is expected.
    std::vector<uint8_t> body(38 + 65 * 6, 0);
    body[0] = 2;
    body[6] = 0x01;                  // last_system_time 0x00010000
    body[8] = 0x34, body[9] = 0x12;  // first word of the last valid frame
    // Head and tail print as single bytes, while 02 01 at 36..37 forms the count 0x0102, printed
    // as 0x102 because its format pads to two digits only.
    body[34] = 0x05, body[35] = 0x06, body[36] = 0x02, body[37] = 0x01;
    // Entry 0: tone 0x0B. Byte 39 (0xEE) appears nowhere in the output. num_rx is the word at
    // 40..41, and total_rx is the word at 42..43, where 0x012C gives 300.
    body[38] = 0x0B, body[39] = 0xEE, body[40] = 5, body[42] = 0x2C, body[43] = 0x01;  // 5 and 300
    // The last entry starts at 38 + 64 * 6 = 422: tone 0x1F and num_rx 0x03E8 = 1000, with
    // total_rx left at 0.
    body[38 + 64 * 6] = 0x1F, body[38 + 64 * 6 + 2] = 0xE8, body[38 + 64 * 6 + 3] = 0x03;  // 1000
    // Result 2 maps to DTMF_VALID_BUT_IGNORE, and the last frame dump shows all 26 bytes: 1234
    // followed by 48 zero digits.
    std::string expected =
        "    result = DTMF_VALID_BUT_IGNORE\n"
        "    last_system_time = 65536\n"
        "    last_valid_frame[] = 1234000000000000000000000000000000000000000000000000\n"
        "    tone_buffer.head = 0x05\n"
        "    tone_buffer.tail = 0x06\n"
        "    tone_buffer.count = 0x102\n"
        "    tone_buffer.buffer[]: \n";
    expected += tone_entry(0x0B, 5, 300);
    // Entries 1 to 63 are zero but still printed, one line each, so the buffer always lists 65
    // lines.
    for (int i = 1; i < 64; ++i) expected += tone_entry(0, 0, 0);
    expected += tone_entry(0x1F, 1000, 0);
    EXPECT_EQ(decoder_lines(decode(DTMF_DLOG, 0, body)), expected);
}

// A one-byte record: result 3 has no name and prints as hex with UNKNOWN_RESULT. The frame dump
// stops at once with the termination marker, yet the later fields still print, reading zero past
// the record end.
TEST(DtmfDecoderInfo, ShortRecordCutsTheFrameAndReadsZeros) {
    std::string expected = std::string("    result = 0x03 (UNKNOWN_RESULT)\n"
                                       "    last_system_time = 0\n"
                                       "    last_valid_frame[] = ") +
                           TERMINATED +
                           "\n"
                           "    tone_buffer.head = 0x00\n"
                           "    tone_buffer.tail = 0x00\n"
                           "    tone_buffer.count = 0x00\n"
                           "    tone_buffer.buffer[]: \n";
    // Still 65 entries, the same count as the full record, each reading zero since no entry bytes
    // are present.
    for (int i = 0; i < 65; ++i) expected += tone_entry(0, 0, 0);
    EXPECT_EQ(decoder_lines(decode(DTMF_DLOG, 0, hex("03"))), expected);
}

// Only the first line is compared; the substr lengths 30 and 32 are exactly the lengths of the two
// expected result lines, newline included.
TEST(DtmfDecoderInfo, ResultNames) {
    EXPECT_EQ(decoder_lines(decode(DTMF_DLOG, 0, hex("00"))).substr(0, 30), "    result = DTMF_VALID_FRAME\n");
    EXPECT_EQ(decoder_lines(decode(DTMF_DLOG, 0, hex("01"))).substr(0, 32), "    result = DTMF_INVALID_FRAME\n");
}

// Every decoder of these interfaces, on bodies of every length up to 64 bytes filled with 0xFF (largest
// counts and lengths) and on the longest body: nothing is read past the record (the sanitizer build
// checks it) and the text stays within the output buffer.
TEST(AudioAndUserInterfaceDecoders, ShortAndLyingRecordsStayInside) {
    // The named interfaces plus ten given by raw id; each must report at least one primitive, or
    // the sweep fails before decoding anything for it.
    const uint8_t interfaces[] = {HSC_TPIL3, HPI_TPI, AUD_MMI, AUD_TPI, AUDI_DLOG, AUDI_AUDT, L1T_AUD, L1I_DTMF,
                                  DTMF_L1T,  52,      DTMF_MMI, AUD_L1T, 77,        81,        82,      DAV_MMI,
                                  DTMF_DAV,  DAV_DTMF, DAV_DLOG, 103,    108,       DTMF_DLOG, HSC_BASE, 144,
                                  145,       HSC_AUD, 167,      168};
    // Inside the loop interface_id names the current byte and hides the lookup function of the
    // same name.
    for (uint8_t interface_id : interfaces) {
        const int count = prim_count(interface_id);
        ASSERT_GT(count, 0) << int(interface_id);
        for (int prim_id = 0; prim_id < count; ++prim_id) {
            // Bodies of 1 to 64 bytes of 0xFF set every count and length field to its largest
            // value, so each decoder has to stop at the record end rather than follow those
            // fields.
            for (size_t size = 1; size <= 64; ++size) {
                // Only non-empty output is checked here; the exact lines are left to the tables
                // above.
                std::string text = decode(interface_id, static_cast<uint8_t>(prim_id), std::vector<uint8_t>(size, 0xFF));
                ASSERT_FALSE(text.empty()) << int(interface_id) << "/" << prim_id << " size " << size;
            }
            // A 2048-byte body of 0x21 reaches past every field layout, so dump loops print as
            // much as their length fields allow.
            std::string text = decode(interface_id, static_cast<uint8_t>(prim_id), std::vector<uint8_t>(2048, 0x21));
            ASSERT_FALSE(text.empty()) << int(interface_id) << "/" << prim_id;
        }
    }
}

namespace word_dump_edges {

// Looked up again here with the same names, hiding the outer constants inside this namespace.
const uint8_t HPI_TPI = interface_id("HPI_TPI_INTER");
const uint8_t AUDI_DLOG = interface_id("AUDI_DLOG_INTER");
// Primitive ids used below: VOC_MSG belongs to HPI_TPI and the other four to AUDI_DLOG, matching
// the ids in the Vocoder table.
constexpr uint8_t TX_BITS = 2, INVALID_VOC_MSG = 6, DSP_TEST_DATA = 8, VOC_ERROR = 9, VOC_MSG = 1;

// Like DecoderCase, but compared directly through decode and decoder_lines. name becomes the test
// name, so it must be a unique identifier.
struct Case {
    const char* name;
    uint8_t interface_id;
    uint8_t prim_id;
    const char* body;   // hex
    const char* lines;  // decoder lines after the header and the dump
};

class AudioWordDumpEdges : public testing::TestWithParam<Case> {};

TEST_P(AudioWordDumpEdges, PrintFieldLines) {
    const Case& c = GetParam();
    std::string text = decode(c.interface_id, c.prim_id, hex(c.body));
    // Asserting non-empty output first stops the case early, so the line comparison only runs on
    // text the decoder actually produced.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(decoder_lines(text), c.lines);
}

// Each dump here gets a length that leaves it no words. Its label is still printed with nothing
// after it, and no termination marker appears even though body bytes such as 11 22 remain unread.
INSTANTIATE_TEST_SUITE_P(
    EmptyWordDumps, AudioWordDumpEdges,
    testing::Values(
        // Length 0: the dump of length - 1 words is empty, its label is printed all the same.
        Case{"InvalidVocMsgLengthZero", AUDI_DLOG, INVALID_VOC_MSG, "00 00 00 C0 11 22",
             "    Data/FAX Packet received from Vocoder but Data/FAX call not set up.\n"
             "    length = 0 (0x0000)\n"
             "    opcode = OPCODE_DEFUNCT1_CP (0x00C0)\n"
             "    message data = \n"},
        // Length 1: only the opcode word, so no data words.
        Case{"InvalidVocMsgLengthOne", AUDI_DLOG, INVALID_VOC_MSG, "01 00 00 BF 11 22",
             "    Data/FAX Packet received from Vocoder but Data/FAX call not set up.\n"
             "    length = 1 (0x0001)\n"
             "    opcode = UNKNOWN (0x00BF)\n"
             "    message data = \n"},
        Case{"HpiVocMsgLengthZero", HPI_TPI, VOC_MSG, "00 00 41 00 11 22",
             "    length = 0 (0x0000)\n"
             "    opcode = 0x41\n"
             "    message data = \n"},
        Case{"DspTestReadMemoryLengthZero", AUDI_DLOG, DSP_TEST_DATA, "00 00 00 CF 30 01 AB CD",
             "    dsp_msg_length = 0x0000\n"
             "    dsp_opcode = 0x00CF\n"
             "    data = \n"
             "    test_opcode: TEST_READ_MEMORY_CP\n"
             "    read_data = \n"},
        Case{"DspTestReadMemoryLengthTwo", AUDI_DLOG, DSP_TEST_DATA, "00 02 00 CF 30 01 AB CD",
             "    dsp_msg_length = 0x0002\n"
             "    dsp_opcode = 0x00CF\n"
             "    data = 3001\n"
             "    test_opcode: TEST_READ_MEMORY_CP\n"
             "    read_data = \n"},
        Case{"DspTestInvalidOpcodeLengthZero", AUDI_DLOG, DSP_TEST_DATA, "00 00 00 CF 30 00 34 12",
             "    dsp_msg_length = 0x0000\n"
             "    dsp_opcode = 0x00CF\n"
             "    data = \n"
             "    test_opcode: INVALID_TEST_OPCODE_CP\n"
             "    invalid_test_opcode = 0x1234\n"},
        Case{"VocErrorLengthZero", AUDI_DLOG, VOC_ERROR, "00 00 00 D0 00 07 11 22",
             "    dsp_msg_length = 0x0000\n"
             "    dsp_opcode = 0x00D0\n"
             "    dsp_error_code = 0x0007\n"
             "    dsp_error_data = \n"},
        Case{"VocErrorLengthTwo", AUDI_DLOG, VOC_ERROR, "00 02 00 D0 00 07 11 22",
             "    dsp_msg_length = 0x0002\n"
             "    dsp_opcode = 0x00D0\n"
             "    dsp_error_code = 0x0007\n"
             "    dsp_error_data = \n"}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Edges of the TxBits pass-through. The inner length is the outer one minus one and can go
// negative, printing -1 with no data line. An inner opcode of 0x0070 is named like the outer one
// and its words are printed as data, not unwrapped again.
INSTANTIATE_TEST_SUITE_P(
    Edges, AudioWordDumpEdges,
    testing::Values(
        // The pass-through takes one word off the length even when there is none to take.
        Case{"TxBitsSecureLengthZero", AUDI_DLOG, TX_BITS, "00 00 00 70 00 41 34 12",
             "    length = 0, opcode = SECURE_MSG_PASS_THRU_VOC (0x0070)\n"
             "    Encapsulated ISM message:\n"
             "       length = -1, opcode = AUDIO_LOOPBACK_ENABLE_VOC (0x0041)\n"},
        // The last name of the control-to-vocoder table, reached from inside the pass-through.
        Case{"TxBitsSecureInnerLastName", AUDI_DLOG, TX_BITS, "00 03 00 70 00 70 CD AB",
             "    length = 3, opcode = SECURE_MSG_PASS_THRU_VOC (0x0070)\n"
             "    Encapsulated ISM message:\n"
             "       length = 2, opcode = SECURE_MSG_PASS_THRU_VOC (0x0070)\n"
             "       data = ABCD\n"}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace word_dump_edges

}  // namespace
