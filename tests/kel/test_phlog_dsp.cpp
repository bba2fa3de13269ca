// Physical-layer log decoders: nested DSP messages, DSP test data with the transmit-bit repacking, the
// system time and its text, and records too short for what they claim.
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoder_harness.h"
#include "prim_tables.h"

using namespace kel_test;

namespace {

// Interface number looked up once by name; every decode in the outer namespace targets it.
const uint8_t L1I_DLOG = interface_id("L1I_DLOG_INTER");
// Primitive numbers as passed to decode and used to index Prim_L1Dlog_Parsers; 1, 6, 7, 10 and 19
// are not exercised here.
constexpr uint8_t UNUSED_MSG = 0, ALL_RX_BITS = 2, HCL_MSG = 3, PWR_MEAS = 4, SYSTEM_TIME = 5, DSP_TEST = 8,
                  HO_LCW_TX = 9, CRYSTAL_ADJ = 11, STATE_CHANGE = 12, RCH_DETECTED = 13, UPLINK_LCW = 14,
                  UPLINK_SYNC = 15, INIT_CHANNEL = 16, TCH_REASSIGN = 17, LINK_TRACKER = 18, MDM_ERROR = 20,
                  ACQ_BEAM = 21, DFAX_TX = 22, HO_BEAM = 23, INTERFERENCE = 24, UPDOWNLINK = 25;

// The decoder text of pieces, each as one print appends it (four blanks in front).
std::string pieces(std::initializer_list<std::string> list) {
    std::string text;
    // Each piece carries its own trailing newline, so the four blanks land at the start of every
    // printed line; an empty list gives an empty string.
    for (const auto& p : list) text += "    " + p;
    return text;
}

// Zone without daylight-saving time for the system-time texts.
void use_utc() {
    // Overwrite flag 1 replaces any TZ inherited from the environment, and tzset makes later
    // local-time conversions in this process see UTC, so the system-time rows print the same dates
    // on any host.
    setenv("TZ", "UTC", 1);
    tzset();
}

// One parameter row: name becomes the gtest name, prim picks the decoder, body is hex text for
// hex(), expected is the exact decoder text.
struct Case {
    const char* name;
    uint8_t prim;
    std::string body;      // hex
    std::string expected;  // decoder lines
};

// gtest requires each generated name to be unique and made of letters, digits or underscores, so
// every row name here is CamelCase.
std::string case_name(const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); }

std::string run_case(const Case& c) {
    // Keeps the DSP test primitive printing while this call decodes; the catalogue test below
    // shows it is off by default, and without this the DSP test rows would print nothing.
    PrimSwitchedOn on(L1I_DLOG, DSP_TEST);
    use_utc();
    // The time zone is fixed before decoding so the system-time rows do not depend on the host.
    return decoder_lines(decode(L1I_DLOG, c.prim, hex(c.body)));
}

// ---- DSP messages and their dispatch ----------------------------------------------------------

class DspMessages : public testing::TestWithParam<Case> {};
// The whole decoder text is compared, so an extra, missing or reordered line fails the row.
TEST_P(DspMessages, PrintFieldLines) { EXPECT_EQ(run_case(GetParam()), GetParam().expected); }

// Maintenance word 0x01EA7BFC: type 0, code 3, congestion 1, LQI 2, power 5, fine DTOA 0x1E, fine
// DFOA 0x7F (-1), volunteer 1.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, DspMessages,
    testing::Values(
        Case{"NoData", UNUSED_MSG, "00 03 00 81 12 34 56 78",
             pieces({"dsp_msg_length = 0x0003\n", "dsp_opcode = 0x0081\n", "data =12345678\n",
                     "BCCH_BURST_NOT_DECODED_CP\n"})},
        Case{"NoDataLastIndex", UNUSED_MSG, "00 01 00 A2",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x00A2\n", "data =\n", "TIMESLOT_MISMATCH_CP\n"})},
        Case{"Unexpected", UNUSED_MSG, "00 01 00 80",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x0080\n", "data =\n",
                     "Unexpected unused DSP message: 80\n"})},
        Case{"UnexpectedLastIndex", UNUSED_MSG, "00 01 00 A3",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x00A3\n", "data =\n",
                     "Unexpected unused DSP message: A3\n"})},
        Case{"BadOpcodeAboveTable", UNUSED_MSG, "00 01 00 A4",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x00A4\n", "data =\n", "DSP message Bad Opcode\n"})},
        Case{"BadOpcodeBelowTable", UNUSED_MSG, "00 01 00 7F",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x007F\n", "data =\n", "DSP message Bad Opcode\n"})},
        Case{"BadOpcodeHighByte", UNUSED_MSG, "00 01 01 98",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x0198\n", "data =\n", "DSP message Bad Opcode\n"})},
        Case{"ZeroLengthDumpsNothing", UNUSED_MSG, "00 00 00 98 AB CD",
             pieces({"dsp_msg_length = 0x0000\n", "dsp_opcode = 0x0098\n", "data =\n", "TCH_BURST_NOT_FOUND_CP\n"})},
        Case{"LengthPastRecord", UNUSED_MSG, "00 05 00 81 AB CD",
             pieces({"dsp_msg_length = 0x0005\n", "dsp_opcode = 0x0081\n",
                     "data =ABCD *** PRINT TERMINATED DUE TO BAD MSG ***\n", "BCCH_BURST_NOT_DECODED_CP\n"})},
        Case{"LinkError", UNUSED_MSG, "00 05 00 94 FF FF FF 9C 08 00 FF F6",
             pieces({"dsp_msg_length = 0x0005\n", "dsp_opcode = 0x0094\n", "data =FFFFFF9C0800FFF6\n",
                     "SYNC_LINK_ERROR_CP\n", "\tfreq_error = -100 Hz\n", "\tsqe = 0x0800 [9.041200 dB Eb/N0]\n",
                     "\tburst_loc = -10 us\n"})},
        Case{"LinkErrorNegativeSqe", UNUSED_MSG, "00 01 00 9A 00 00 01 F4 FF FB 00 0A",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x009A\n", "data =\n", "TCH_LINK_ERROR_CP\n",
                     "\tfreq_error = 500 Hz\n", "\tsqe = 0xFFFFFFFB\n", "\tburst_loc = 10 us\n"})},
        Case{"HeaderTrafficMaintenance", UNUSED_MSG, "00 03 00 99 01 EA 7B FC",
             pieces({"dsp_msg_length = 0x0003\n", "dsp_opcode = 0x0099\n", "data =01EA7BFC\n", "TCH_HEADER_CP\n",
                     "\tControl Type = LINK_MAINTENANCE (0)\n",
                     "\tControl Function Code = DOWNLINK_TCH_MAINT (0x3)\n", "\tCongestion Indicator = 1\n",
                     "\t\tLQI = GOOD (2)\n", "\t\tPower Level = -10 dB (5)\n", "\t\tFine DTOA = 60 us (0x1e)\n",
                     "\t\tFine DFOA = -9.7656 Hz (0x7f)\n", "\t\tVolunteer Indication = 1\n"})},
        Case{"HeaderOtherControl", UNUSED_MSG, "00 01 00 93 16 00 12 34",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x0093\n", "data =\n", "SYNC_HEADER_CP\n",
                     "\tControl Type = HANDOFF (2)\n", "\tControl Function Code = SINGLE_HO_CANDIDATE (0xc)\n",
                     "\tCongestion Indicator = 0\n", "\tControl Data = 0X16001234\n"})},
        Case{"HeaderZeroWord", UNUSED_MSG, "00 01 00 93 C0 00 00 00",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x0093\n", "data =\n", "SYNC_HEADER_CP\n",
                     "\tControl Type = LINK_MAINTENANCE (0)\n", "\tControl Function Code = DOWNLINK_SYNC (0)\n",
                     "\tCongestion Indicator = 0\n", "\tControl Data = 000000\n"})}),
    case_name);

// Row for a TCH header whose only interest is the two fine-offset fields; the other fields of the
// word are left to the exact-text rows.
struct FineCase {
    const char* name;
    const char* word;  // hex, type 0 code 3
    const char* dtoa;
    const char* dfoa;
};

class FineOffsets : public testing::TestWithParam<FineCase> {};

// Only the two fine-offset lines are searched for, with their four blanks and two tabs, so the
// rest of the header text may vary between rows.
TEST_P(FineOffsets, NullRangeAndOutOfRange) {
    const auto& c = GetParam();
    // Length 1 and opcode 0x99 (TCH_HEADER_CP) put the maintenance word right after the opcode
    // with no data words dumped.
    const std::string text = run_case({c.name, UNUSED_MSG, std::string("00 01 00 99 ") + c.word, ""});
    // On failure the whole decoded text is streamed out, which shows which field line came out
    // different.
    EXPECT_NE(text.find(std::string("    \t\tFine DTOA = ") + c.dtoa + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("    \t\tFine DFOA = ") + c.dfoa + "\n"), std::string::npos) << text;
}

// Both fields are 7-bit two's complement: DTOA in 2 us steps, 0x62 (-30) gives -60 us while 0x61
// (-31) is out of range; DFOA in 9.7656 Hz steps, 0x42 (-62) gives -605.467 Hz while 0x41 (-63) is
// out of range. In both, 0x3F prints null and 0x40 out of range. In "01 80 FE 00" the DTOA bits
// 16-10 are 0111111 and the DFOA bits 9-3 are 1000000.
INSTANTIATE_TEST_SUITE_P(
    Header, FineOffsets,
    testing::Values(FineCase{"NullAndOutOfRange", "01 80 FE 00", "null (0x3f)", "out of range (0x40)"},
                    FineCase{"OutOfRangeAndNull", "01 81 01 F8", "out of range (0x40)", "null (0x3f)"},
                    FineCase{"LowestInRange", "01 81 8A 10", "-60 us (0x62)", "-605.467 Hz (0x42)"},
                    FineCase{"JustOutOfRange", "01 81 86 08", "out of range (0x61)", "out of range (0x41)"},
                    FineCase{"Zero", "01 80 00 00", "0 us (00)", "0 Hz (00)"}),
    [](const testing::TestParamInfo<FineCase>& i) { return std::string(i.param.name); });

// Link error with freq_error 0, sqe 0x0800 and burst_loc 0; only the stored state is checked, not
// the text.
TEST(DspLinkError, StoresTheLinkQuality) {
    run_case({"", UNUSED_MSG, "00 01 00 94 00 00 00 00 08 00 00 00", ""});
    // The stored quality is 10 log10(32768 / sqe) = 10 log10(16) = 12.0412 for sqe 2048, while the
    // printed Eb/N0 is that value less 3, the 9.041200 dB of the LinkError row.
    EXPECT_FLOAT_EQ(run_state().link_quality, 12.0411998f);
}

// Nine bytes end after the first sqe byte, so the sqe is not complete and must not be turned into
// a link quality.
TEST(DspLinkError, SqeCutOffLeavesTheLinkQuality) {
    // The setup lambda plants 7.5 in the run state before decoding, so any write by the decoder
    // would show.
    decode_with(L1I_DLOG, UNUSED_MSG, hex("00 01 00 94 00 00 00 00 08"),
                [](RunState& s) { s.link_quality = 7.5f; });
    // Exact float equality holds because the planted value is expected back untouched.
    EXPECT_EQ(run_state().link_quality, 7.5f);
}

// ---- DSP test data ----------------------------------------------------------------------------

class DspTestData : public testing::TestWithParam<Case> {};
// Same exact-text check as the DSP message rows, for opcode 0x9F records whose word after the
// opcode is 0x20nn, n being the test opcode.
TEST_P(DspTestData, PrintFieldLines) { EXPECT_EQ(run_case(GetParam()), GetParam().expected); }

// The length is given as the four hex digits the decoder prints, which can differ from the body's:
// a claimed 0x00FF is printed as 007A.
std::string test_head(const char* length, const char* test) {
    return pieces({std::string("dsp_msg_length = 0x") + length + "\n", "dsp_opcode = 0x009F\n",
                   std::string("test_opcode: ") + test + "\n"});
}

// Data after the test opcode for the missed-sync row; 0x40000000, 0x20000000 and 0xC0000000 print
// as 0.5, 0.25 and -0.5, so the powers read as signed 32-bit fractions of 2^31, and 0x3E8 gives
// the same differential-doppler text as the init-channel record's 0x3E8.
const std::string LINK_STATS_DATA =
    "40 00 00 00 20 00 00 00 C0 00 00 00 00 00 03 E8 7F FF FF FF 00 10 00 00 80 00 00 01 7F FF";

// Read memory dumps length less two words after the test opcode (length 4 gives 1234ABCD, length 1
// nothing); burst location is 5 us a unit (0x64 gives 500 usec) and rough frequency 6.10 Hz a unit
// (-2 gives -12.21 Hz); test opcodes 0x2008 and 0x1FFF print only the length and opcode lines.
INSTANTIATE_TEST_SUITE_P(
    Tests, DspTestData,
    testing::Values(
        Case{"Invalid", DSP_TEST, "00 03 00 9F 20 00 BE EF",
             test_head("0003", "INVALID_TEST_OPCODE_CP") + pieces({"invalid_test_opcode = 0xBEEF\n"})},
        Case{"ReadMemory", DSP_TEST, "00 04 00 9F 20 01 12 34 AB CD",
             test_head("0004", "TEST_READ_MEMORY_CP") + pieces({"read_data = 1234ABCD\n"})},
        Case{"ReadMemoryLengthOneDumpsNothing", DSP_TEST, "00 01 00 9F 20 01 12 34",
             test_head("0001", "TEST_READ_MEMORY_CP") + pieces({"read_data = \n"})},
        Case{"ReadMemoryLengthLimited", DSP_TEST, "00 FF 00 9F 20 01 12 34 AB CD",
             test_head("007A", "TEST_READ_MEMORY_CP") +
                 pieces({"read_data = 1234ABCD *** PRINT TERMINATED DUE TO BAD MSG ***\n"})},
        Case{"PayloadTypeBit13Clear", DSP_TEST, "00 02 00 9F 20 02 40 00",
             test_head("0002", "TEST_PAYLOAD_TYPE_CP") + pieces({"payload_type: UNKNOWN\n"})},
        Case{"PayloadTypeData", DSP_TEST, "00 02 00 9F 20 02 20 00",
             test_head("0002", "TEST_PAYLOAD_TYPE_CP") + pieces({"payload_type: Mission Data - DATA\n"})},
        Case{"PayloadTypeLBandNull", DSP_TEST, "00 02 00 9F 20 02 E0 00",
             test_head("0002", "TEST_PAYLOAD_TYPE_CP") + pieces({"payload_type: L-Band Null\n"})},
        Case{"PayloadTypeBad", DSP_TEST, "00 02 00 9F 20 02 FF FF",
             test_head("0002", "TEST_PAYLOAD_TYPE_CP") + pieces({"payload_type: BAD_PAYLOAD_TYPE\n"})},
        Case{"BurstDetect", DSP_TEST, "00 05 00 9F 20 03 00 00 00 64 FF FE",
             test_head("0005", "TEST_BURST_DETECT_CP") +
                 pieces({"burst_location: 500 usec\n", "rough_frequency_estimate:     -12.21 Hz\n"})},
        // Five times the largest location does not fit 32 bits; the full value is shown.
        Case{"BurstDetectLargestLocation", DSP_TEST, "00 05 00 9F 20 03 7F FF FF FF 00 01",
             test_head("0005", "TEST_BURST_DETECT_CP") +
                 pieces({"burst_location: 10737418235 usec\n", "rough_frequency_estimate:       6.10 Hz\n"})},
        Case{"LinkStatsMissedSync", DSP_TEST, "00 12 00 9F 20 04 " + LINK_STATS_DATA,
             test_head("0012", "TEST_LINK_STATS_CP") +
                 pieces({"average_power:  0.500000000000\n", "signal_power:  0.250000000000\n",
                         "noise_power: -0.500000000000\n",
                         "predicted_differential_doppler: 1.034803 Hz/sec  [ 0.093132 Hz/frame ]\n",
                         "frame_sync_offset: MISSED_SYNC\n", "timing_error: -5 usec\n",
                         "coarse_frequency_estimate:      97.66 Hz\n", "fine_frequency_estimate:       0.00 Hz\n",
                         "crystal_error_correction: -200000.00 Hz\n", "tx_frequency_setting_error:       6.10 Hz\n",
                         "rx_frequency_setting_error:  199993.90 Hz\n"})},
        Case{"LinkStatsSyncOffset", DSP_TEST,
             "00 12 00 9F 20 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 7F FE",
             test_head("0012", "TEST_LINK_STATS_CP") +
                 pieces({"average_power:  0.000000000000\n", "signal_power:  0.000000000000\n",
                         "noise_power:  0.000000000000\n",
                         "predicted_differential_doppler: 0.000000 Hz/sec  [ 0.000000 Hz/frame ]\n",
                         "frame_sync_offset: 1310640 usec\n", "timing_error: 0 usec\n",
                         "coarse_frequency_estimate:       0.00 Hz\n", "fine_frequency_estimate:       0.00 Hz\n",
                         "crystal_error_correction:       0.00 Hz\n", "tx_frequency_setting_error:       0.00 Hz\n",
                         "rx_frequency_setting_error:       0.00 Hz\n"})},
        Case{"FlagState", DSP_TEST,
             "00 0E 00 9F 20 05 0A 00 0A 01 0A 02 0A 03 0A 04 0A 05 0A 06 0A 07 0A 08 0A 09 0A 0A FF FF",
             test_head("000E", "TEST_FLAG_STATE_CP") +
                 pieces({"sending function: 0x0A00\n", "send_rand_bits: 0x0A01\n", "send_rx_bits: 0x0A02\n",
                         "header_valid: 0x0A03\n", "system_dynamic: 0x0A04\n", "loopback_enable: 0x0A05\n",
                         "test_payload_type: 0x0A06\n", "test_burst_detect: 0x0A07\n", "test_link_stats: 0x0A08\n",
                         "test_log_tx_bits: 0x0A09\n", "test_tx_payload_type: 0x0A0A\n",
                         "test_clockout: 0xFFFF\n"})},
        Case{"TchTxPayloadTypeLittleEndian", DSP_TEST, "00 02 00 9F 20 07 00 60",
             test_head("0002", "TEST_TCH_TX_PT_CP") +
                 pieces({"tx_payload_type: Mission Control Data - Inband Signaling\n"})},
        Case{"UnknownTestOpcode", DSP_TEST, "00 02 00 9F 20 08 12 34",
             pieces({"dsp_msg_length = 0x0002\n", "dsp_opcode = 0x009F\n"})},
        Case{"TestOpcodeBelowRange", DSP_TEST, "00 02 00 9F 1F FF 12 34",
             pieces({"dsp_msg_length = 0x0002\n", "dsp_opcode = 0x009F\n"})}),
    case_name);

// ---- Transmit-bit repacking -------------------------------------------------------------------

// Short form (length 22): words 14-19 give samples 0x3FF (low 2 bits kept), 0x001 (low bits of the
// word are not part of it), 0x200, 0x3FF, 0x000, 0x155: 11 0000000001 1000000000 1111111111 0000000000
// 0101010101 = C018 03FF 0015 5(000).
const std::string SHORT_WORDS = repeat("FF FF ", 14) + "FF C0 00 7F 80 00 FF C0 00 00 55 40";
// Long form (length 44): words 0-4 skipped, sample 0 = 0x009 (low 4 bits 1001), sample 1 = 0x3FF,
// samples 2-35 zero, sample 36 = 0x3FF of which only its top 4 bits reach the 358th bit.
const std::string LONG_WORDS = repeat("FF FF ", 5) + "02 40 FF C0 " + repeat("00 00 ", 34) + "FF C0";

// A second instantiation of the DspTestData suite under its own prefix; the form is picked by the
// claimed length, and samples are the top 10 bits of each word, 0x0240 giving 0x009 and 0xFFC0
// giving 0x3FF. A length 1 record still prints the long form's 23 zero words, and a cut-off length
// 22 record prints the short form's four zero words.
INSTANTIATE_TEST_SUITE_P(
    Repacking, DspTestData,
    testing::Values(
        Case{"ShortForm", DSP_TEST, "00 16 00 9F 20 06 " + SHORT_WORDS,
             test_head("0016", "TEST_LOG_TX_BITS_CP") +
                 pieces({"tx_modulator_data: " + repeat("FFFF", 14) + "FFC0007F8000FFC000005540\n",
                         "tx_data: C01803FF00155000\n"})},
        Case{"LongForm", DSP_TEST, "00 2C 00 9F 20 06 " + LONG_WORDS,
             test_head("002C", "TEST_LOG_TX_BITS_CP") +
                 pieces({"tx_modulator_data: " + repeat("FFFF", 5) + "0240FFC0" + repeat("0000", 34) + "FFC0\n",
                         "tx_data: 9FFC" + repeat("0000", 21) + "3C00\n"})},
        Case{"LongFormFewSamples", DSP_TEST, "00 08 00 9F 20 06 " + repeat("00 00 ", 5) + "FF FF",
             test_head("0008", "TEST_LOG_TX_BITS_CP") +
                 pieces({"tx_modulator_data: " + repeat("0000", 5) + "FFFF\n",
                         "tx_data: F000" + repeat("0000", 22) + "\n"})},
        Case{"LengthOneDumpsNothing", DSP_TEST, "00 01 00 9F 20 06 FF FF",
             test_head("0001", "TEST_LOG_TX_BITS_CP") +
                 pieces({"tx_modulator_data: \n", "tx_data: " + repeat("0000", 23) + "\n"})},
        Case{"ShortFormCutOff", DSP_TEST, "00 16 00 9F 20 06 " + repeat("FF FF ", 3),
             test_head("0016", "TEST_LOG_TX_BITS_CP") +
                 pieces({"tx_modulator_data: " + repeat("FFFF", 3) + " *** PRINT TERMINATED DUE TO BAD MSG ***\n",
                         "tx_data: 0000000000000000\n"})}),
    case_name);

// Runs with no PrimSwitchedOn guard, so the parser table's default applies.
TEST(DspTestDataCatalogue, NotPrintedUnlessTurnedOn) {
    // ASSERT rather than EXPECT: if the default were on, the empty-output check below would be
    // testing nothing.
    ASSERT_EQ(Prim_L1Dlog_Parsers[DSP_TEST].on_by_default, 0);
    // The raw decode result is compared, not decoder_lines, so the switched-off primitive must
    // produce no output at all.
    EXPECT_EQ(decode(L1I_DLOG, DSP_TEST, hex("00 03 00 9F 20 00 BE EF")), "");
}

// ---- System time --------------------------------------------------------------------------------

struct TimeCase {
    const char* name;
    const char* body;
    const char* lines;
    const char* time_string;
};

class SystemTime : public testing::TestWithParam<TimeCase> {};

// One decode is checked twice: its printed lines and the time text it leaves in the run state.
TEST_P(SystemTime, PrintsAndKeepsTheTime) {
    const auto& c = GetParam();
    EXPECT_EQ(run_case({c.name, SYSTEM_TIME, c.body, ""}), c.lines);
    // EXPECT_STREQ compares the characters, as time_string is C-string text.
    EXPECT_STREQ(run_state().time_string, c.time_string);
}

// The count is four little-endian bytes, and each frame is 90 ms: 11 frames give 0.99 s and 20
// give 1.80 s, counted from 19960601 00-00-00.00. The kept time text drops the hundredths, so 11
// frames still reads 01Jun1996 00:00:00.
INSTANTIATE_TEST_SUITE_P(
    Frames, SystemTime,
    testing::Values(TimeCase{"Zero", "00 00 00 00", "    system_time = 0\n    UTC_time = 19960601 00-00-00.00\n",
                             "01Jun1996 00:00:00"},
                    TimeCase{"ElevenFrames", "0B 00 00 00", "    system_time = 11\n    UTC_time = 19960601 00-00-00.99\n",
                             "01Jun1996 00:00:00"},
                    TimeCase{"TwentyFrames", "14 00 00 00", "    system_time = 20\n    UTC_time = 19960601 00-00-01.80\n",
                             "01Jun1996 00:00:01"},
                    // 1000001 frames = 90000.09 s = one day, one hour and 9 hundredths.
                    TimeCase{"NextDay", "41 42 0F 00",
                             "    system_time = 1000001\n    UTC_time = 19960602 01-00-00.09\n", "02Jun1996 01:00:00"}),
    [](const testing::TestParamInfo<TimeCase>& i) { return std::string(i.param.name); });

// Little-endian "41 42 0F 00" is 0x000F4241, that is 1000001 frames.
TEST(SystemTimeState, StoresTheFrameCount) {
    run_case({"", SYSTEM_TIME, "41 42 0F 00", ""});
    // The u suffix keeps the comparison unsigned, matching the stored frame count.
    EXPECT_EQ(run_state().system_time, 1000001u);
}

// Two bytes cannot hold the four-byte count, so the planted 7 must survive the decode.
TEST(SystemTimeState, CutOffTimeKeepsTheLastTime) {
    use_utc();
    // use_utc is called directly because decode_with is not routed through run_case.
    decode_with(L1I_DLOG, SYSTEM_TIME, hex("41 42"), [](RunState& s) { s.system_time = 7; });
    EXPECT_EQ(run_state().system_time, 7u);
    // A count of 7 would give 01Jun1996 00:00:00, so this text shows the time string was not
    // rebuilt from the cut-off record either.
    EXPECT_STREQ(run_state().time_string, "01Jan1996 00:00:00");
}

// ---- The other physical-layer log records ---------------------------------------------------------

class PhysicalLayerLog : public testing::TestWithParam<Case> {};
// Exact-text check for the remaining record types, each row selecting its decoder through prim.
TEST_P(PhysicalLayerLog, PrintFieldLines) { EXPECT_EQ(run_case(GetParam()), GetParam().expected); }

// Builds the expected text for a body of bytes 1 to 14: the first seven are the even-frame
// candidates, the next seven the odd-frame ones.
std::string pwr_meas_lines() {
    std::string text = pieces({"\tL1_pwr_meas_list:\n", "\t\tTimeslot: L1_BCCH_EVEN_FRAME\n"});
    // Opportunity i of the even frame holds byte i, whose value in the body is i + 1.
    for (int i = 0; i < 7; ++i)
        text += pieces({"\t\t\t\tOpportunity " + std::to_string(i) + ": cand: " + std::to_string(i + 1) + "\n"});
    // The odd-frame heading sits between the two loops, exactly as the decoder prints it after the
    // seventh opportunity.
    text += pieces({"\t\tTimeslot: L1_BCCH_ODD_FRAME\n"});
    for (int i = 0; i < 7; ++i)
        text += pieces({"\t\t\t\tOpportunity " + std::to_string(i) + ": cand: " + std::to_string(i + 8) + "\n"});
    return text;
}

// Layouts shown by these rows: the uplink LCW is a little-endian word with the TCH header's bit
// layout ("34 00 40 06" is 0x06400034, type 0, code 0xC, congestion 1); init channel reads 32-bit
// doppler 0xFFFFFC18 (-1000) and 16-bit crystal and delay; crystal adjust, handoff beam and
// up/downlink are little-endian, 90 EE FE FF being -70000; the acquisition sqe "00 08" is 2048 and
// prints the same 9.041200 dB as the link error, while sqe 0 prints no dB part.
INSTANTIATE_TEST_SUITE_P(
    Records, PhysicalLayerLog,
    testing::Values(
        Case{"AllRxBits", ALL_RX_BITS, "00 03 00 80 AB CD EF 01",
             pieces({"dsp_msg_length = 0x0003\n", "dsp_opcode = 0x0080\n", "data =ABCDEF01\n"})},
        Case{"AllRxBitsZeroLength", ALL_RX_BITS, "00 00 00 80 AB CD",
             pieces({"dsp_msg_length = 0x0000\n", "dsp_opcode = 0x0080\n", "data =\n"})},
        Case{"MdmError", MDM_ERROR, "00 04 00 9D 00 42 11 22 33 44",
             pieces({"dsp_msg_length = 0x0004\n", "dsp_opcode = 0x009D\n", "dsp_error_code = 0x0042\n",
                     "dsp_error_data = 11223344\n"})},
        Case{"MdmErrorLengthOne", MDM_ERROR, "00 01 00 9D 00 42 11 22",
             pieces({"dsp_msg_length = 0x0001\n", "dsp_opcode = 0x009D\n", "dsp_error_code = 0x0042\n",
                     "dsp_error_data = \n"})},
        Case{"PwrMeasData", PWR_MEAS, "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E", pwr_meas_lines()},
        Case{"DfaxTxCnf", DFAX_TX, "01 03",
             pieces({"L2_lcw_sent = UTIL_DATA_NOT_SENT\n", "L2_payload_sent = UNKNOWN\n"})},
        Case{"StateChangeLast", STATE_CHANGE, "13", pieces({"state = L1_TEST_MODE\n"})},
        Case{"StateChangeUnknown", STATE_CHANGE, "14", pieces({"state = UNKNOWN\n"})},
        Case{"RchDetected", RCH_DETECTED, "34 12", pieces({"frame_count = 4660\n"})},
        Case{"UplinkSyncOk", UPLINK_SYNC, "A5 5A", pieces({"random_id = 0x95\n", "sync_ack  = SYNC OK (1)\n"})},
        Case{"UplinkSyncNotOk", UPLINK_SYNC, "00 10", pieces({"random_id = 0x01\n", "sync_ack  = SYNC not OK (0)\n"})},
        Case{"HoLcwNotHandoff", HO_LCW_TX, "0A 34 56 78 00 00 00 00",
             pieces({"lcw_data = 0A345678\n", "inter_sv_ind = FALSE\n"})},
        Case{"HoLcwHandoffRequest", HO_LCW_TX, "10 3B 9E FC 01 00 00 00",
             pieces({"control_type = HANDOFF\n", "control_func_code = HANDOFF REQUEST\n", "\tho_ref_num = 1\n",
                     "\tinter_sv_ind = 1\n", "\tPrimary Requested Cand:\n", "\t\tcand_pos = 5\n",
                     "\t\tbeam_id = 51\n", "\tSecondary Requested Cand:\n", "\t\tcand_pos = 6\n",
                     "\t\tbeam_id = 63\n", "inter_sv_ind = TRUE\n"})},
        // The function code's last bit is the top bit of the second byte.
        Case{"HoLcwVolunteer", HO_LCW_TX, "10 80 08 00 00 00 00 80",
             pieces({"control_type = HANDOFF\n", "control_func_code = VOLUNTEER HANDOFF REQUEST\n",
                     "\tho_ref_num = 0\n", "\tinter_sv_ind = 0\n", "\tPrimary Requested Cand:\n",
                     "\t\tcand_pos = 0\n", "\t\tbeam_id = 1\n", "\tSecondary Requested Cand:\n",
                     "\t\tcand_pos = 0\n", "\t\tbeam_id = 0\n", "inter_sv_ind = TRUE\n"})},
        Case{"UplinkLcwTrafficMaintenance", UPLINK_LCW, "34 00 40 06",
             pieces({"control_type = LINK_MAINTENANCE (0)\n", "control_function_code = UPLINK_TCH_MAINT (0xc)\n",
                     "power_level = -6 dB (3)\n", "LQI = ADEQUATE (1)\n", "congestion_indicator = 1\n"})},
        Case{"UplinkLcwSignalling", UPLINK_LCW, "00 00 80 08",
             pieces({"control_type = SIGNALLING (1)\n", "control_function_code = ACCHL (0x1)\n",
                     "congestion_indicator = 0\n"})},
        Case{"UplinkLcwHandoff", UPLINK_LCW, "1C 53 2B 13",
             pieces({"control_type = HANDOFF (2)\n", "control_function_code = VOL_HANDOFF_REQUEST (0x6)\n",
                     "\tho_ref_num = 1\n", "\tinter_sv_ind = 0\n", "\tPrimary Requested Cand:\n",
                     "\t\tcand_pos = 5\n", "\t\tbeam_id = 42\n", "\tSecondary Requested Cand:\n",
                     "\t\tcand_pos = 3\n", "\t\tbeam_id = 7\n", "congestion_indicator = 0\n"})},
        Case{"UplinkLcwReserved", UPLINK_LCW, "00 00 00 18",
             pieces({"control_type = RESERVED (3)\n", "congestion_indicator = 0\n"})},
        Case{"InitChannelParameters", INIT_CHANNEL, "00 07 00 A0 FF FF FC 18 00 64 13 88 00 00 03 E8",
             pieces({"initial doppler = -1000 Hz\n", "initial crystal = 100 Hz\n",
                     "initial prop delay = 5000 microseconds\n",
                     "initial differential doppler: 1.034803 Hz/sec  [ 0.093132 Hz/frame ]\n"})},
        Case{"TchReassignment", TCH_REASSIGN, "00 02 00 A1 FF 38", pieces({"offset doppler = -200 Hz\n"})},
        Case{"LinkTrackerInitialCharge", LINK_TRACKER, "00 02 00 A2 00 02",
             pieces({"link tracker state = INITIAL_CHARGE_STATE\n"})},
        Case{"LinkTrackerZero", LINK_TRACKER, "00 02 00 A2 00 00", pieces({"link tracker state = UNKNOWN\n"})},
        Case{"LinkTrackerThree", LINK_TRACKER, "00 02 00 A2 00 03", pieces({"link tracker state = UNKNOWN\n"})},
        Case{"AcqBeam", ACQ_BEAM, "05 2A 01 07 00 08",
             pieces({"sv_id = 5\n", "beam_id = 42\n", "bcch_timeslot = 1\n", "bcch_subband = 7\n",
                     "sqe =   2048 [9.041200 dB Eb/N0]\n"})},
        Case{"AcqBeamNoSqe", ACQ_BEAM, "05 2A 01 07 00 00",
             pieces({"sv_id = 5\n", "beam_id = 42\n", "bcch_timeslot = 1\n", "bcch_subband = 7\n",
                     "sqe =      0\n"})},
        Case{"CrystalAdj", CRYSTAL_ADJ, "FB FF 64 00 9C FF 00 00 01 00 02 00 03 00 00 00 90 EE FE FF 03",
             pieces({"crystal adjust = -5 Hz\n", "sv old x coord = 100 (4km)\n", "sv old y coord = -100 (4km)\n",
                     "sv old z coord = 0 (4km)\n", "sv cur x coord = 1 (4km)\n", "sv cur y coord = 2 (4km)\n",
                     "sv cur z coord = 3 (4km)\n", "sv cur doppler = -70000 Hz\n", "num of sv = 3\n"})},
        Case{"HoBeam", HO_BEAM,
             "01 02 03 04 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 "
             "64 00 00 00 FF FF 00 00 00 00 00 00 00 00 00 00 "
             "00 00 1F 00 CD AB 00 00 00 00 00 00 00 00 00 00 " +
                 repeat("FF FF ", 8),
             pieces({"cand = 1\n", "beam_id = 2\n", "bcch_timeslot = 3\n", "bcch_subband = 4\n",
                     "normal counters:            1     2     3     4     5     6     7     8 \n",
                     "volunteer counters:       100     0 65535     0     0     0     0     0 \n",
                     "normal handoff rank:        0    1F  ABCD     0     0     0     0     0 \n",
                     "volunteer handoff rank:  FFFF  FFFF  FFFF  FFFF  FFFF  FFFF  FFFF  FFFF \n"})},
        Case{"InterferenceValidated", INTERFERENCE, "02", pieces({"mode = INTERFERENCE VALIDATED\n"})},
        Case{"InterferenceUnknown", INTERFERENCE, "03", pieces({"mode = UNKNOWN\n"})},
        Case{"UpdownlinkUplink", UPDOWNLINK,
             "01 00 00 00 A0 86 01 00 3C F6 FF FF 00 00 00 00 23 01 67 45 AB 89 EF CD 00 00 FF FF",
             pieces({"Uplink settings\n", "    Fm=100000\tDoppler=-2500\tUncorrected=0\n",
                     "DAC: OSC     TX_PWR  PA_BIAS PA_V    VGC(m)  VGC(a)\n",
                     "     0x0123  0x4567  0x89ab  0xcdef  0x0000  0xffff\n"})},
        Case{"UpdownlinkDownlink", UPDOWNLINK, "00 00 00 00 01 00 00 00",
             pieces({"Downlink settings\n", "    Fm=1\tDoppler=0\tUncorrected=0\n",
                     "DAC: OSC     TX_PWR  PA_BIAS PA_V    VGC(m)  VGC(a)\n",
                     "     0x0000  0x0000  0x0000  0x0000  0x0000  0x0000\n"})}),
    case_name);

// Candidate k of the handoff candidate list: beam 10+k, timeslot k&1, subband 20+k, location k,
// for-handoff k, denied 2, timer k, race 0, queue 0xAB, flag 5, event 0x1234, priority 300,
// metric 0xBEEF, time 4000000000.
TEST(HandoffCandidateList, EightCandidates) {
    // All eight candidates go into one body, and the expected text is built in the same loop so
    // row k's bytes and lines stay paired.
    std::vector<uint8_t> body;
    std::string expected;
    for (int k = 0; k < 8; ++k) {
        // 28 bytes a candidate; the multi-byte fields are little-endian: 34 12 00 00 is event
        // 0x1234, 2C 01 is priority 300, EF BE is metric 0xBEEF and 00 28 6B EE is 0xEE6B2800 =
        // 4000000000, above the signed 32-bit range.
        const std::vector<uint8_t> c = {
            static_cast<uint8_t>(10 + k), static_cast<uint8_t>(k & 1), static_cast<uint8_t>(20 + k),
            static_cast<uint8_t>(k), static_cast<uint8_t>(k), 0, 0, 0, 2, 0, 0, 0, static_cast<uint8_t>(k), 0, 0xAB,
            5, 0x34, 0x12, 0, 0, 0x2C, 0x01, 0xEF, 0xBE, 0x00, 0x28, 0x6B, 0xEE};
        // Appended in order, so candidate k starts at byte 28 k.
        body.insert(body.end(), c.begin(), c.end());
        const std::string n = std::to_string(k);
        expected += pieces({"\tCandidate " + n + "\n", "\t\tBeam Id: " + std::to_string(10 + k) + "\n",
                            "\t\tBCCH Timeslot: " + std::to_string(k & 1) + "\n",
                            "\t\tBCCH Subband: " + std::to_string(20 + k) + "\n", "\t\tSV Location: " + n + "\n",
                            "\t\tCand for Ho: " + n + "\n", "\t\tCand Denied: 2\n", "\t\tTimer Info\n",
                            "\t\t\tTimer Id: " + n + "\n", "\t\t\tRace Flag: 00\n", "\t\t\tQueue Id: 0XAB\n",
                            "\t\t\tFlag Id: 0X05\n", "\t\t\tEvent Id / SubAddress: 0X00001234\n", "\t\tPower Info\n",
                            "\t\t\tPriority: 300\n", "\t\t\tMetric: 0XBEEF\n", "\t\t\tTime: 4000000000\n"});
    }
    // 8 candidates of 28 bytes give 224; ASSERT stops a miscounted row before its text is
    // compared.
    ASSERT_EQ(body.size(), 224u);
    // The body is already bytes, so no hex() parse is needed here.
    EXPECT_EQ(decoder_lines(decode(L1I_DLOG, HCL_MSG, body)), expected);
}

// ---- Short records --------------------------------------------------------------------------------

// Every decoder on bodies cut short at each length up to its layout; the ASan build proves nothing is
// read past the record, and the decoder must still print its lines.
TEST(ShortRecords, EveryDecoderReadsNothingPastTheEnd) {
    // All 21 primitive numbers declared above, each run against every fill.
    const uint8_t prims[] = {UNUSED_MSG,  ALL_RX_BITS,  HCL_MSG,      PWR_MEAS,   SYSTEM_TIME, DSP_TEST,
                             HO_LCW_TX,   CRYSTAL_ADJ,  STATE_CHANGE, RCH_DETECTED, UPLINK_LCW, UPLINK_SYNC,
                             INIT_CHANNEL, TCH_REASSIGN, LINK_TRACKER, MDM_ERROR,  ACQ_BEAM,    DFAX_TX,
                             HO_BEAM,     INTERFERENCE, UPDOWNLINK};
    // Lengths that claim the most, opcodes that reach every nested decoder, test opcodes 0 to 7.
    const std::vector<std::string> fills = {"00 FF 00 94 20 ", "FF FF 00 99 20 06 ", "00 16 00 9F 20 06 ",
                                            "00 7A 00 9A 20 04 ", "FF FF FF FF FF FF FF FF "};
    // One guard for the whole loop keeps DSP test records printing, so their short bodies are
    // decoded and not skipped.
    PrimSwitchedOn on(L1I_DLOG, DSP_TEST);
    use_utc();
    for (uint8_t prim : prims) {
        for (const auto& fill : fills) {
            // Each fill's claimed length and opcodes are followed by 40 bytes of 0xFF, so every
            // nested decoder meets nonzero data up to where the body is cut.
            const std::vector<uint8_t> full = hex(fill + repeat("FF ", 40));
            // Starts at 1: every prefix from one byte to the full body is tried, but never an
            // empty body.
            for (size_t n = 1; n <= full.size(); ++n) {
                // The long cast gives the iterator offset a signed type for the arithmetic on
                // begin().
                const std::vector<uint8_t> body(full.begin(), full.begin() + static_cast<long>(n));
                // The message names the primitive and size, so a failing prefix can be replayed by
                // hand.
                EXPECT_FALSE(decoder_lines(decode(L1I_DLOG, prim, body)).empty())
                    << "primitive " << int(prim) << " size " << n;
            }
        }
    }
}

// A three-byte crystal adjust record stops after the first byte of the old x coordinate.
TEST(ShortRecords, FieldsPastTheEndReadAsZero) {
    // The lone byte 0x64 still gives 100, so a partial little-endian field keeps the byte that is
    // there and reads the missing high byte as zero; every later field reads 0.
    EXPECT_EQ(decoder_lines(decode(L1I_DLOG, CRYSTAL_ADJ, hex("FB FF 64"))),
              pieces({"crystal adjust = -5 Hz\n", "sv old x coord = 100 (4km)\n", "sv old y coord = 0 (4km)\n",
                      "sv old z coord = 0 (4km)\n", "sv cur x coord = 0 (4km)\n", "sv cur y coord = 0 (4km)\n",
                      "sv cur z coord = 0 (4km)\n", "sv cur doppler = 0 Hz\n", "num of sv = 0\n"}));
}

namespace dsp_link_error_sqe {

// These redeclare the outer constants with the same values inside this namespace, which shadows
// the outer ones.
const uint8_t L1I_DLOG = interface_id("L1I_DLOG_INTER");
constexpr uint8_t UNUSED_MSG = 0;

// ---- DSP link error: the sqe line ----------------------------------------------------------------

struct SqeCase {
    const char* name;
    const char* sqe;   // the two sqe bytes at body offset 8, big-endian
    const char* line;  // the sqe line as printed, tab included
};

// Each row varies only the two sqe bytes of an otherwise fixed link error record.
class DspLinkErrorSqe : public testing::TestWithParam<SqeCase> {};

// SYNC_LINK_ERROR_CP (0x94) with length 1 (no data words), freq_error 500, burst_loc -2.
TEST_P(DspLinkErrorSqe, PrintsTheSignedSqe) {
    // Bytes after the opcode: freq_error 0x000001F4 (500), then the row's sqe, then burst_loc
    // 0xFFFE (-2).
    const auto& c = GetParam();
    // String concatenation places the row's two bytes at body offsets 8 and 9, between freq_error
    // and burst_loc.
    const std::string text =
        decoder_lines(decode(L1I_DLOG, UNUSED_MSG, hex(std::string("00 01 00 94 00 00 01 F4 ") + c.sqe + " FF FE")));
    // Exact text: length 1 leaves the data dump empty, and only the sqe line changes between rows;
    // zero and negative values print no dB part, while for 0x7FFF, 10 log10(32768 / 32767) is
    // about 0.000133, less 3.
    EXPECT_EQ(text, std::string("    dsp_msg_length = 0x0001\n"
                                "    dsp_opcode = 0x0094\n"
                                "    data =\n"
                                "    SYNC_LINK_ERROR_CP\n"
                                "    \tfreq_error = 500 Hz\n") +
                        "    " + c.line +
                        "    \tburst_loc = -2 us\n");
}

// A negative sqe is a negative int to "%04X": all eight hex digits of its 32 bits show. For sqe 1 the
// Eb/N0 value is 10 log10(32768) = 45.1544993 dB, held as the float 45.1544991 (steps of 2^-18), less 3.
INSTANTIATE_TEST_SUITE_P(
    Review, DspLinkErrorSqe,
    testing::Values(SqeCase{"MinusFive", "FF FB", "\tsqe = 0xFFFFFFFB\n"},
                    SqeCase{"MostNegative", "80 00", "\tsqe = 0xFFFF8000\n"},
                    SqeCase{"MinusOne", "FF FF", "\tsqe = 0xFFFFFFFF\n"},
                    SqeCase{"Zero", "00 00", "\tsqe = 0x0000\n"},
                    SqeCase{"One", "00 01", "\tsqe = 0x0001 [42.154499 dB Eb/N0]\n"},
                    SqeCase{"Largest", "7F FF", "\tsqe = 0x7FFF [-2.999867 dB Eb/N0]\n"}),
    [](const testing::TestParamInfo<SqeCase>& i) { return std::string(i.param.name); });

}  // namespace dsp_link_error_sqe

}  // namespace
