// Field texts of the physical-layer log, bus-controller and RR/L1 decoders checked line by line: the
// signed sqe of the DSP link-error message in hexadecimal, and the name tables both directions of the
// bus controller share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"

using namespace kel_test;

namespace {

const uint8_t L1I_DLOG = interface_id("L1I_DLOG_INTER");
constexpr uint8_t UNUSED_MSG = 0;
const uint8_t WORLD_BIC = interface_id("WORLD_BIC_INTER");
const uint8_t BIC_WORLD = interface_id("BIC_WORLD_INTER");

// ---- DSP link error: the sqe line ----------------------------------------------------------------

struct SqeCase {
    const char* name;
    const char* sqe;   // the two sqe bytes at body offset 8, big-endian
    const char* line;  // the sqe line as printed, tab included
};

class DspLinkErrorSqe : public testing::TestWithParam<SqeCase> {};

// SYNC_LINK_ERROR_CP (0x94) with length 1 (no data words), freq_error 500, burst_loc -2.
TEST_P(DspLinkErrorSqe, PrintsTheSignedSqe) {
    const auto& c = GetParam();
    const std::string text =
        decoder_lines(decode(L1I_DLOG, UNUSED_MSG, hex(std::string("00 01 00 94 00 00 01 F4 ") + c.sqe + " FF FE")));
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

// ---- Bus controller: the name tables of both directions ----------------------------------------------

struct NameCase {
    const char* name;
    uint8_t value;
    const char* text;
};

std::string name_case(const testing::TestParamInfo<NameCase>& i) { return std::string(i.param.name); }

// Timeslot names: 0-2 named, 3-6 the invalid entry, 7 and 8 named, 9 beyond the table.
const auto TIMESLOTS = testing::Values(
    NameCase{"Companded", 0, "COMPANDED"}, NameCase{"Linear", 1, "LINEAR"}, NameCase{"ThirteenKbit", 2, "13_KBIT"},
    NameCase{"InvalidFirst", 3, "INVALID_TS_ENTRY"}, NameCase{"InvalidLast", 6, "INVALID_TS_ENTRY"},
    NameCase{"NoAudio", 7, "NO_AUDIO"}, NameCase{"Data", 8, "DATA"}, NameCase{"Beyond", 9, "UNKNOWN"});

class TimeslotNames : public testing::TestWithParam<NameCase> {};

TEST_P(TimeslotNames, SameInBothDirections) {
    const auto& c = GetParam();
    const std::string name = c.text;
    // Towards the controller: timeslot assignment request, DSC peripheral 1.
    EXPECT_EQ(decoder_lines(decode(WORLD_BIC, 5, {0x01, c.value})),
              "    DSC peripheral = 01\n    TS allocation type = " + name + "\n");
    // From the controller: timeslot assignment confirmation and timeslot release request.
    EXPECT_EQ(decoder_lines(decode(BIC_WORLD, 2, {0x01, c.value, 0x00})),
              "    TS assigned to DSC peripheral = 01\n    TS allocation type = " + name + "\n    success = FALSE\n");
    EXPECT_EQ(decoder_lines(decode(BIC_WORLD, 9, {0x02, c.value})),
              "    DSC address = 02\n    timeslot type = " + name + "\n");
}

INSTANTIATE_TEST_SUITE_P(Review, TimeslotNames, TIMESLOTS, name_case);

const auto AUDIO_TYPES = testing::Values(
    NameCase{"Inactive", 0, "INACTIVE"}, NameCase{"Alaw", 1, "64K_ALAW"}, NameCase{"Linear", 2, "128K_LINEAR"},
    NameCase{"ThirteenK", 3, "13K"}, NameCase{"SixPointFiveK", 4, "6p5K"}, NameCase{"Loopback", 5, "LOOPBACK"},
    NameCase{"DigitalAudio", 6, "DIGITAL_AUDIO_INTERFACE"}, NameCase{"DataServices", 7, "DATA_SERVICES"},
    NameCase{"Beyond", 8, "UNKNOWN"});

class AudioTypeNames : public testing::TestWithParam<NameCase> {};

TEST_P(AudioTypeNames, SameInBothDirections) {
    const auto& c = GetParam();
    const std::string name = c.text;
    // From the controller: audio-type confirmation, first record DSC address 4, product 0x0102.
    std::vector<uint8_t> body = {0x01, 0x00, 0x04, c.value, 0x02, 0x01};
    body.resize(2 + 7 * 4);
    std::string text = decoder_lines(decode(BIC_WORLD, 8, body));
    EXPECT_EQ(text.substr(0, text.find("    DSC address = 00\n")),
              "    # of audio peripherals = 01\n    DSC address = 04\n    audio type = " + name +
                  "\n    product ID = 0x0102\n");
    // Towards the controller: smart-peripherals confirmation, first record DSC address 4.
    body.assign(4 + 7 * 18 + 9, 0);
    body[4] = 0x04;
    body[5] = c.value;
    text = decoder_lines(decode(WORLD_BIC, 16, body));
    EXPECT_EQ(text.substr(0, text.find("    BIC serial # =")),
              "    Peripheral Info List:\n    DSC address = 04\n    audio type = " + name + "\n");
}

INSTANTIATE_TEST_SUITE_P(Review, AudioTypeNames, AUDIO_TYPES, name_case);

}  // namespace
