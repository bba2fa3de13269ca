// Vocoder word dumps whose length word leaves no words (the label still stands, with an empty dump),
// the secure pass-through header with a length that drops below zero, and the 1-Wire write of no bytes.
#include <gtest/gtest.h>

#include <string>

#include "decoder_harness.h"

using namespace kel_test;

namespace {

const uint8_t HPI_TPI = interface_id("HPI_TPI_INTER");
const uint8_t AUDI_DLOG = interface_id("AUDI_DLOG_INTER");
const uint8_t WORLD_SBCM = interface_id("WORLD_SBCM_INTER");
constexpr uint8_t TX_BITS = 2, INVALID_VOC_MSG = 6, DSP_TEST_DATA = 8, VOC_ERROR = 9, VOC_MSG = 1, ONE_WIRE_REQ = 10;

struct Case {
    const char* name;
    uint8_t interface_id;
    uint8_t prim_id;
    const char* body;   // hex
    const char* lines;  // decoder lines after the header and the dump
};

class ReviewedAudioBattery : public testing::TestWithParam<Case> {};

TEST_P(ReviewedAudioBattery, PrintFieldLines) {
    const Case& c = GetParam();
    std::string text = decode(c.interface_id, c.prim_id, hex(c.body));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(decoder_lines(text), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    EmptyWordDumps, ReviewedAudioBattery,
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

INSTANTIATE_TEST_SUITE_P(
    Edges, ReviewedAudioBattery,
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
             "       data = ABCD\n"},
        // A write of no bytes still prints its (empty) data dump, without a line end.
        Case{"OneWireWriteOfNothing", WORLD_SBCM, ONE_WIRE_REQ, "02 20 00 AA",
             "    Request = WRITE\n Address = 0x20\n Length = 0x00\n"
             "    Data = 0x"}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
