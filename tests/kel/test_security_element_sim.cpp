// Security-element manager, EEPROM write and SIM driver primitives: field lines, element identifiers,
// counted values, answer to reset, the instruction source from the header, and short or lying records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "decoder_harness.h"

using namespace kel_test;

namespace {

// Interface numbers are looked up by name, not written as literals; these three constants serve
// every table outside the nested namespace, which declares its own copies.
const uint8_t SEEM = interface_id("SEEM_INTER");
// Used here only with primitive id 0, the EEPROM write record.
const uint8_t SEEM_EEP = interface_id("SEEM_EEP_INTER");
// The SIM activate confirm and the SEEM historical data confirm print the same layout: a status
// byte, num_hist_char, hist_char_offset, then atr[] with every byte from offset 3 to the end.
// num_hist_char does not limit atr[]: '03 02 05 3B 9F 11' lists three bytes against a count of 2.
// A body cut after byte 1 prints the offset as 0x00, and a body cut after byte 0 prints only the
// status.
const uint8_t SIM = interface_id("SIM_INTER");


// Each DecoderCase holds a case name, an interface, a primitive id, the body as spaced hex and the
// exact field lines expected after the header. An empty expectation belongs to a primitive id with
// no field decoder, such as SEEM 1 or SIM 96, whose output stops at the common header.
class SecurityElementPrimitives : public testing::TestWithParam<DecoderCase> {};

// Status and result fields are two little-endian bytes looked up in a name table. '01 00' is
// 0x0001, SEEM_NO_SIM. '00 01' is 0x0100 and '0A 00' lies past the last name, so both print
// UNKNOWN with the raw value. The PIN confirms add an options word in which 0x0100 is OPTION_PIN1
// and 0x0200 is OPTION_PIN2, so 0x0300 prints both names. 0x0000 and 0x0001 print UNKNOWN.
TEST_P(SecurityElementPrimitives, PrintFields) {
    // PIN fields are eight raw bytes printed as hex with nothing stripped, so '31 32 33 34 FF FF
    // FF FF' keeps its FF padding. Change and unblock requests carry two such fields and then a
    // CHV type byte at offset 16. Verify has its type byte at offset 8, where 0x32 prints UNKNOWN.
    expect_decoder_case(GetParam());
}

// Element identifiers are four little-endian bytes whose top byte names the device: '04 03 02 01'
// is 0x01020304 on SEEM_SIM, and a top byte of 0x03 or 0xFF is UNKNOWN. In a store request a
// two-byte count follows the record number and race tag, one unprinted byte comes next, and the
// value is cut to what remains. Count 3 over 'FF AA BB CC' prints AABBCC, count 0x0100 over 'FF 11
// 22' prints 1122, and count 0 prints no element_value line. Requests with no count, such as
// sub-field stores and operation requests, print the rest of the body.
INSTANTIATE_TEST_SUITE_P(
    Kel, SecurityElementPrimitives,
    testing::Values(
        // Activation and status
        DecoderCase{"ActivateCnf", SEEM, 2, "01 00", "    pp_seem_sim_status = SEEM_NO_SIM (0x0001)\n"},
        DecoderCase{"ActivateIndLastName", SEEM, 3, "09 00",
                 "    pp_seem_sim_status = SEEM_ACTIVE_CLONE_SIM_UNUSED (0x0009)\n"},
        DecoderCase{"DeactivateIndBeyondTable", SEEM, 6, "0A 00", "    pp_seem_sim_status = UNKNOWN (0x000A)\n"},
        DecoderCase{"StatusHighByteCounts", SEEM, 2, "00 01", "    pp_seem_sim_status = UNKNOWN (0x0100)\n"},
        DecoderCase{"DeactivateReq", SEEM, 4, "01 00", "    pp_deactivate_type = DEACT_BAD_SIM (0x0001)\n"},
        DecoderCase{"SelfTestCnf", SEEM, 13, "02 00", "    pp_self_test_type = SELF_TEST_AUTO_CYCLE (0x0002)\n"},
        DecoderCase{"StatusCnfPin1", SEEM, 15, "02 00 00 01",
                 "    pp_seem_pin_result = SEEM_PIN_ENABLED (0x0002)\n"
                 "    seem_sim_options = OPTION_PIN1 (0x0100)\n"},
        DecoderCase{"StatusCnfBothPins", SEEM, 15, "08 00 00 03",
                 "    pp_seem_pin_result = SEEM_OTHER_TECHNICAL_PROBLEM (0x0008)\n"
                 "    seem_sim_options = OPTION_PIN2 | OPTION_PIN1 (0x0300)\n"},
        DecoderCase{"StatusCnfUnknownOptions", SEEM, 15, "09 00 01 00",
                 "    pp_seem_pin_result = UNKNOWN (0x0009)\n"
                 "    seem_sim_options = UNKNOWN (0x0001)\n"},
        DecoderCase{"ChangeChvCnfPin2", SEEM, 17, "05 00 00 02",
                 "    pp_seem_pin_result = SEEM_BLOCKED (0x0005)\n"
                 "    seem_sim_options = OPTION_PIN2 (0x0200)\n"},
        DecoderCase{"DisableChvCnf", SEEM, 19, "03 00 00 01",
                 "    pp_seem_pin_result = SEEM_PIN_DISABLED (0x0003)\n"
                 "    seem_sim_options = OPTION_PIN1 (0x0100)\n"},
        DecoderCase{"EnableChvCnf", SEEM, 21, "00 00 00 00",
                 "    pp_seem_pin_result = SEEM_SUCCESS (0x0000)\n"
                 "    seem_sim_options = UNKNOWN (0x0000)\n"},
        DecoderCase{"VerifyChvCnf", SEEM, 23, "01 00 00 03",
                 "    pp_seem_pin_result = SEEM_BAD_CODE (0x0001)\n"
                 "    seem_sim_options = OPTION_PIN2 | OPTION_PIN1 (0x0300)\n"},
        DecoderCase{"UnblockChvCnf", SEEM, 25, "06 00 00 02",
                 "    pp_seem_pin_result = SEEM_PERM_BLOCKED (0x0006)\n"
                 "    seem_sim_options = OPTION_PIN2 (0x0200)\n"},
        DecoderCase{"MasterResetCnf", SEEM, 40, "06 00",
                 "    pp_seem_write_status = SEEM_WRITE_DATA_ELEMENT_UNAVAILABLE (0x0006)\n"},
        DecoderCase{"MasterResetCnfBeyondTable", SEEM, 40, "07 00", "    pp_seem_write_status = UNKNOWN (0x0007)\n"},
        // PIN (CHV) requests: eight bytes each in hex, zero bytes and all
        DecoderCase{"EnableChvReq", SEEM, 20, "31 32 33 34 00 00 00 00", "    pp_seem_sim_pin = 3132333400000000\n"},
        DecoderCase{"EnableChvReqPaddedWithFF", SEEM, 20, "31 32 33 34 FF FF FF FF",
                 "    pp_seem_sim_pin = 31323334FFFFFFFF\n"},
        DecoderCase{"DisableChvReqEightDigits", SEEM, 18, "31 32 33 34 35 36 37 38",
                 "    pp_seem_sim_pin = 3132333435363738\n"},
        DecoderCase{"VerifyChvReq", SEEM, 22, "31 32 33 34 00 00 00 00 01",
                 "    pp_seem_sim_pin = 3132333400000000\n"
                 "    seem_chv_type = SIM_CHV1 (0x01)\n"},
        DecoderCase{"VerifyChvReqEightBytesThenType", SEEM, 22, "38 37 36 35 34 33 32 31 32",
                 "    pp_seem_sim_pin = 3837363534333231\n"
                 "    seem_chv_type = UNKNOWN (0x32)\n"},
        DecoderCase{"ChangeChvReq", SEEM, 16, "31 31 31 31 00 00 00 00 32 32 32 32 00 00 00 00 00",
                 "    pp_seem_old_sim_pin = 3131313100000000\n"
                 "    pp_seem_new_sim_pin = 3232323200000000\n"
                 "    seem_chv_type = SIM_CHV0 (0x00)\n"},
        DecoderCase{"UnblockChvReq", SEEM, 24, "31 32 33 34 35 36 37 38 39 39 39 39 00 00 00 00 02",
                 "    pp_seem_unblock_key = 3132333435363738\n"
                 "    pp_seem_new_sim_pin = 3939393900000000\n"
                 "    seem_chv_type = SIM_CHV2 (0x02)\n"},
        // Authentication
        DecoderCase{"AuthenticationReq", SEEM, 7, "01 02 03 04 A5", "    rand = 01020304A5\n"},
        DecoderCase{"AuthenticationCnf", SEEM, 8, "01 00 AA BB CC",
                 "    result = SEEM_COMMON_SUCCESS (0x0001)\n"
                 "    sres_kc = AABBCC\n"},
        DecoderCase{"AuthenticationCnfWithoutResult", SEEM, 8, "02 00", "    result = SEEM_COMMON_NOT_ALLOWED (0x0002)\n"},
        // Elements
        DecoderCase{"StoreElementReq", SEEM, 9, "04 03 02 01 05 06 03 00 FF AA BB CC",
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01020304\n"
                 "    record_number = 0x05\n"
                 "    race_tag = 0x06\n"
                 "    element_value = AABBCC\n"},
        DecoderCase{"StoreElementReqEmptyValue", SEEM, 9, "78 56 34 02 01 00 00 00 EE",
                 "    DEVICE TYPE = SEEM_FLOPPY_SIM (0x02)\n"
                 "    element_id = 0x02345678\n"
                 "    record_number = 0x01\n"
                 "    race_tag = 0x00\n"},
        DecoderCase{"StoreElementReqCountAboveBody", SEEM, 9, "00 00 00 00 01 02 00 01 FF 11 22",
                 "    DEVICE TYPE = SEEM_EEPROM (0x00)\n"
                 "    element_id = 0x00000000\n"
                 "    record_number = 0x01\n"
                 "    race_tag = 0x02\n"
                 "    element_value = 1122\n"},
        DecoderCase{"StoreElementCnfUnknownDevice", SEEM, 10, "00 00 00 00 44 33 22 03 07 08",
                 "    write_status = SEEM_WRITE_SUCCESS (0x0000)\n"
                 "    DEVICE TYPE = UNKNOWN (0x03)\n"
                 "    element_id = 0x03223344\n"
                 "    record_number = 0x07\n"
                 "    race_tag = 0x08\n"},
        DecoderCase{"ReadElementReq", SEEM, 11, "10 00 00 01 02 03",
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01000010\n"
                 "    record_number = 0x02\n"
                 "    race_tag = 0x03\n"},
        DecoderCase{"ReadElementCnf", SEEM, 12, "03 00 00 00 01 00 00 FF 09 0A 02 00 DE AD",
                 "    read_status = SEEM_READ_BAD_PIN (0x0003)\n"
                 "    DEVICE TYPE = UNKNOWN (0xFF)\n"
                 "    element_id = 0xFF000001\n"
                 "    record_number = 0x09\n"
                 "    race_tag = 0x0A\n"
                 "    element_value = DEAD\n"},
        DecoderCase{"ReadElementCnfEmptyValue", SEEM, 12, "06 00 00 00 01 00 00 00 09 0A 00 00 DE AD",
                 "    read_status = UNKNOWN (0x0006)\n"
                 "    DEVICE TYPE = SEEM_EEPROM (0x00)\n"
                 "    element_id = 0x00000001\n"
                 "    record_number = 0x09\n"
                 "    race_tag = 0x0A\n"},
        // Sub-fields
        DecoderCase{"ReadSubFieldReq", SEEM, 30, "01 00 00 00 04 00 10 00 08 00",
                 "    DEVICE TYPE = SEEM_EEPROM (0x00)\n"
                 "    element_id = 0x00000001\n"
                 "    record_number = 0x04\n"
                 "    bit_offset = 0x0010\n"
                 "    bit_length= 0x0008\n"},
        DecoderCase{"ReadSubFieldCnf", SEEM, 31, "00 00 00 00 02 00 00 01 01 00 7F",
                 "    read_status = SEEM_READ_SUCCESS (0x0000)\n"
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01000002\n"
                 "    element_value = 7F\n"},
        DecoderCase{"StoreSubFieldReq", SEEM, 28, "03 00 00 02 01 00 04 00 04 00 0F",
                 "    DEVICE TYPE = SEEM_FLOPPY_SIM (0x02)\n"
                 "    element_id = 0x02000003\n"
                 "    record_number = 0x01\n"
                 "    bit_offset = 0x0004\n"
                 "    bit_length= 0x0004\n"
                 "    element_value = 0F\n"},
        DecoderCase{"StoreSubFieldReqWithoutValue", SEEM, 28, "03 00 00 02 01 00 04 00 04 00",
                 "    DEVICE TYPE = SEEM_FLOPPY_SIM (0x02)\n"
                 "    element_id = 0x02000003\n"
                 "    record_number = 0x01\n"
                 "    bit_offset = 0x0004\n"
                 "    bit_length= 0x0004\n"},
        DecoderCase{"StoreSubFieldCnf", SEEM, 29, "01 00 00 00 03 00 00 01",
                 "    write_status = SEEM_WRITE_NOT_ALLOWED (0x0001)\n"
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01000003\n"},
        // Searches
        DecoderCase{"SeekReq", SEEM, 26, "04 00 00 01 02 00 02 00 41 42",
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01000004\n"
                 "    record_number = 0x02\n"
                 "    pattern = 4142\n"},
        DecoderCase{"SeekCnf", SEEM, 27, "01 00 00 00 05 00 00 01 0C 00",
                 "    seek_status = SEEM_PATTERN_NOT_FOUND (0x0001)\n"
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01000005\n"
                 "    record_number = 0x000C\n"},
        DecoderCase{"SeekCnfBeyondTable", SEEM, 27, "07 00 00 00 05 00 00 01 0C 01",
                 "    seek_status = UNKNOWN (0x0007)\n"
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01000005\n"
                 "    record_number = 0x010C\n"},
        // Operations
        DecoderCase{"OperationReq", SEEM, 41, "06 00 00 01 04 00 03 00 08 00 01 00 09 00 55",
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01000006\n"
                 "    operation_type = SEEM_OPERATION_INCREASE (0x0004)\n"
                 "    record_number = 0x03\n"
                 "    bit_offset = 0x0008\n"
                 "    bit_length= 0x0001\n"
                 "    race_tag = 0x09\n"
                 "    element_value = 55\n"},
        DecoderCase{"OperationReqUnknownTypeWithoutValue", SEEM, 41, "06 00 00 01 05 00 03 00 08 00 01 00 09 00",
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01000006\n"
                 "    operation_type = UNKNOWN (0x0005)\n"
                 "    record_number = 0x03\n"
                 "    bit_offset = 0x0008\n"
                 "    bit_length= 0x0001\n"
                 "    race_tag = 0x09\n"},
        DecoderCase{"OperationCnf", SEEM, 42, "07 00 00 00 01 00 02 00 03 00 04 00 02 00 A1 B2",
                 "    DEVICE TYPE = SEEM_EEPROM (0x00)\n"
                 "    element_id = 0x00000007\n"
                 "    operation_status = SEEM_RESULT_FAILURE (0x0001)\n"
                 "    operation_type = SEEM_OPERATION_GET_STATE (0x0002)\n"
                 "    record_number = 0x0003\n"
                 "    race_tag = 0x0004\n"
                 "    element_value = A1B2\n"},
        // Cache and element status
        DecoderCase{"DumpCacheCnf", SEEM, 33, "00 00", "    result = SEEM_COMMON_FAILURE (0x0000)\n"},
        DecoderCase{"LoadCacheCnfBeyondTable", SEEM, 45, "03 00", "    result = UNKNOWN (0x0003)\n"},
        DecoderCase{"ElementStatusInfoReq", SEEM, 34, "08 00 00 02",
                 "    DEVICE TYPE = SEEM_FLOPPY_SIM (0x02)\n"
                 "    element_id = 0x02000008\n"},
        DecoderCase{"ElementStatusInfoCnf", SEEM, 35, "01 00 00 00 09 00 00 01 0A 0B",
                 "    get_info_status = SEEM_COMMON_SUCCESS (0x0001)\n"
                 "    DEVICE TYPE = SEEM_SIM (0x01)\n"
                 "    element_id = 0x01000009\n"
                 "    status_info = 0A0B\n"},
        // Answer to reset
        DecoderCase{"HistoricalDataCnf", SEEM, 47, "03 02 05 3B 9F 11",
                 "    activate_status = SIM_ACTIVATE_SUCCESS_AT_3V (0x03)\n"
                 "    num_hist_char = 0x02\n"
                 "    hist_char_offset = 0x05\n"
                 "    atr[] = 3B9F11\n"},
        DecoderCase{"HistoricalDataCnfStatusOnly", SEEM, 47, "04", "    activate_status = UNKNOWN (0x04)\n"},
        // Rows that print only their header
        DecoderCase{"ActivateReqHasNoDecoder", SEEM, 1, "01 00", ""},
        DecoderCase{"DeactivateCnfHasNoDecoder", SEEM, 5, "01 00", ""},
        DecoderCase{"DumpCacheReqHasNoDecoder", SEEM, 32, "01", ""},
        DecoderCase{"InstructionEndCnfHasNoDecoder", SEEM, 49, "01", ""},
        // SIM driver
        DecoderCase{"SwitchActVoltReq", SIM, 1, "02", "    activate_voltage = SIM_ACTIVATE_AT_5V (0x02)\n"},
        DecoderCase{"SwitchActVoltReqBeyondTable", SIM, 1, "03", "    activate_voltage = UNKNOWN (0x03)\n"},
        DecoderCase{"SleepConfigReq", SIM, 16, "04",
                 "    sim_clock_turn_off = SIM_SLEEP_CONFIG_SLEEP_LOW_PHASE2 (0x04)\n"},
        DecoderCase{"SimActivateCnf", SIM, 32, "00 03 02 3B 16 94",
                 "    activate_status = SIM_ACTIVATE_SUCCESS_AT_5V (0x00)\n"
                 "    num_hist_char = 0x03\n"
                 "    hist_char_offset = 0x02\n"
                 "    atr[] = 3B1694\n"},
        DecoderCase{"SimActivateCnfStatusOnly", SIM, 32, "02", "    activate_status = SIM_ACTIVATE_NO_SIM_PRESENT (0x02)\n"},
        DecoderCase{"SimActivateCnfWithoutAtr", SIM, 32, "01 04 00",
                 "    activate_status = SIM_ACTIVATE_FAILED (0x01)\n"
                 "    num_hist_char = 0x04\n"
                 "    hist_char_offset = 0x00\n"},
        DecoderCase{"CardDetectInd", SIM, 64, "01", "    card_detect = SIM_REMOVED (0x01)\n"},
        DecoderCase{"CardDetectIndBeyondTable", SIM, 64, "02", "    card_detect = UNKNOWN (0x02)\n"},
        DecoderCase{"SimActivateReqHasNoDecoder", SIM, 0, "01", ""},
        DecoderCase{"SimDeactivateCnfHasNoDecoder", SIM, 33, "01", ""},
        DecoderCase{"UndefinedSimRowHasNoDecoder", SIM, 2, "01", ""},
        DecoderCase{"CardInsertedIndHasNoDecoder", SIM, 96, "01", ""}),
    case_name);

// ---- EEPROM write: one output piece per byte, eight bytes to a line -------------------------

struct EepCase {
    // Case label, returned as the test name by the lambda at the end of the instantiation.
    const char* name;
    // Record body in spaced hex; hex() turns it into bytes before decoding.
    const char* body;
    // Exact field lines. Each listed byte appears as 0xNN set off by five spaces, and a line ends
    // after every eighth byte.
    std::string lines;
};

class EepromWrite : public testing::TestWithParam<EepCase> {};

TEST_P(EepromWrite, ListsTheBytes) {
    const auto& c = GetParam();
    // decoder_lines keeps only the field lines, so the expectations hold no header text; every
    // case uses primitive id 0.
    EXPECT_EQ(decoder_lines(decode(SEEM_EEP, 0, hex(c.body))), c.lines);
}

// As the cases show, element_id and offset are four little-endian bytes each, and byte_count is
// two bytes printed as 32-bit, with the data starting at offset 10. The listing stops at whichever
// comes first, the count or the end of the body. A count of 0xFFFF over '0A 0B 0C' lists three
// bytes, a count of 0 ignores the trailing 0x55, and a four-byte record reads offset and count as
// zero but still prints the empty info line.
INSTANTIATE_TEST_SUITE_P(
    Kel, EepromWrite,
    testing::Values(
        EepCase{"NineBytesBreakBeforeTheNinth", "01 00 00 00 00 10 00 00 09 00 01 02 03 04 05 06 07 08 09",
                "    element_id = 0x00000001\n"
                "    offset = 0x00001000\n"
                "    byte_count = 0x00000009\n"
                "    info =     0x01     0x02     0x03     0x04     0x05     0x06     0x07     0x08     \n"
                "          0x09     \n"},
        EepCase{"EightBytesOnOneLine", "78 56 34 12 FF FF FF FF 08 00 A0 A1 A2 A3 A4 A5 A6 A7",
                "    element_id = 0x12345678\n"
                "    offset = 0xFFFFFFFF\n"
                "    byte_count = 0x00000008\n"
                "    info =     0xA0     0xA1     0xA2     0xA3     0xA4     0xA5     0xA6     0xA7     \n"},
        EepCase{"NoBytes", "01 00 00 00 02 00 00 00 00 00 55",
                "    element_id = 0x00000001\n"
                "    offset = 0x00000002\n"
                "    byte_count = 0x00000000\n"
                "    info =     \n"},
        EepCase{"CountAboveBodyListsOnlyWhatIsThere", "01 00 00 00 02 00 00 00 FF FF 0A 0B 0C",
                "    element_id = 0x00000001\n"
                "    offset = 0x00000002\n"
                "    byte_count = 0x0000FFFF\n"
                "    info =     0x0A     0x0B     0x0C     \n"},
        EepCase{"ShortRecord", "01 02 03 04",
                "    element_id = 0x04030201\n"
                "    offset = 0x00000000\n"
                "    byte_count = 0x00000000\n"
                "    info =     \n"}),
    [](const testing::TestParamInfo<EepCase>& i) { return std::string(i.param.name); });

// A count of 0xFFFF on a full-size body lists the body's bytes and still fits the output text.
TEST(EepromWriteLimits, HugeCountOnFullBody) {
    // Filling with 0x5A makes element_id and offset 0x5A5A5A5A, which contains no '0x5A ' with a
    // trailing space, so the search below counts only listed bytes.
    std::vector<uint8_t> body(2048, 0x5A);
    // Bytes 8 and 9 hold the little-endian count, set to 0xFFFF, far above the 2038 data bytes
    // that follow.
    body[8] = 0xFF;
    body[9] = 0xFF;
    std::string lines = decoder_lines(decode(SEEM_EEP, 0, body));
    size_t listed = 0;
    // Restarting one character past each hit finds every occurrence, including adjacent ones.
    for (size_t at = lines.find("0x5A "); at != std::string::npos; at = lines.find("0x5A ", at + 1)) ++listed;
    // Every byte from offset 10 on is listed: 2048 - 10 = 2038.
    EXPECT_EQ(listed, 2048u - 10u);
    // 2038 = 254 * 8 + 6, so the last line holds six bytes; its closing five spaces and newline
    // show the final piece was written in full.
    EXPECT_EQ(lines.substr(lines.size() - 6), "     \n");
}

// ---- SIM instructions: the sender comes from the header's queue identifier --------------------

struct InstructionCase {
    const char* name;
    // Only 3 (instruction request) and 35 (instruction confirm) occur in the cases.
    uint8_t prim_id;
    // Written into header bytes 6, 7 and 8. qid selects the printed source, and only the low four
    // bits of ev are printed: 0x15 shows 0x05, 0xF0 shows 0x00, and 0x0A stays 0x0A.
    uint8_t qid, fid, ev;
    const char* body;
    std::string lines;
};

// Like decode(), with header bytes 6 to 8 (queue, function, event) set.
std::string decode_from(uint8_t interface_id, uint8_t prim_id, uint8_t qid, uint8_t fid, uint8_t ev,
                        const std::vector<uint8_t>& body) {
    fresh_session();
    // Indexing prim[8] needs make_prim to return at least nine bytes.
    std::vector<uint8_t> prim = make_prim(interface_id, prim_id, body);
    // The three header bytes are overwritten after make_prim has built the record, so whatever it
    // put there is replaced by the case's values.
    prim[6] = qid;
    prim[7] = fid;
    prim[8] = ev;
    // The patched record goes to decode_prim unchanged, so the chosen qid, fid and event reach the
    // source line.
    return decode_prim(prim);
}

class SimInstructions : public testing::TestWithParam<InstructionCase> {};

TEST_P(SimInstructions, PrintSourceAndFields) {
    const auto& c = GetParam();
    // Same comparison as the EEPROM test but through decode_from, so the source line and the qid
    // line appear among the field lines.
    EXPECT_EQ(decoder_lines(decode_from(SIM, c.prim_id, c.qid, c.fid, c.ev, hex(c.body))), c.lines);
}

// For request 3, qid 20 and 21 print SEEM, and 19, 22 and 0x30 print MMI-TRC. For confirm 35, qid
// 20 and 21 print SEEM and 5 prints SIM. A request body is a five-byte command header named by its
// second byte, one data_direction byte, then command_data for any bytes left, so a six-byte body
// has no command_data line. A confirm body is comm_status, two status-word bytes, then resp_data;
// a one-byte body still prints an empty status_words[] line.
INSTANTIATE_TEST_SUITE_P(
    Kel, SimInstructions,
    testing::Values(
        InstructionCase{"RequestFromSecurityModule", 3, 21, 0x33, 0x15, "A0 A4 00 00 02 01 3F 00",
                        "    PRIMITIVE SOURCE: SEEM\n"
                        "    \tqid = 0x15 fid = 0x33 event_id = 0x05\n"
                        "    command_header[] = A0A4000002    (SELECT)\n"
                        "    data_direction = SIM_SEEM_TO_SIM (0x01)\n"
                        "    command_data[] = 3F00\n"},
        InstructionCase{"RequestFromQueue20", 3, 20, 0x01, 0xF0, "A0 12 00 00 00 03",
                        "    PRIMITIVE SOURCE: SEEM\n"
                        "    \tqid = 0x14 fid = 0x01 event_id = 0x00\n"
                        "    command_header[] = A012000000    (UNKNOWN INSTRUCTION)\n"
                        "    data_direction = UNKNOWN (0x03)\n"},
        InstructionCase{"RequestFromElsewhere", 3, 0x30, 0x02, 0x0A, "A0 C0 00 00 0F 00",
                        "    PRIMITIVE SOURCE: MMI-TRC\n"
                        "    \tqid = 0x30 fid = 0x02 event_id = 0x0A\n"
                        "    command_header[] = A0C000000F    (GET RESPONSE)\n"
                        "    data_direction = SIM_SIM_TO_SEEM (0x00)\n"},
        InstructionCase{"RequestRunGsmAlgorithm", 3, 22, 0x00, 0x00, "A0 88 00 00 10 02",
                        "    PRIMITIVE SOURCE: MMI-TRC\n"
                        "    \tqid = 0x16 fid = 0x00 event_id = 0x00\n"
                        "    command_header[] = A088000010    (RUN GSM ALGORITHM)\n"
                        "    data_direction = SIM_NO_DATA (0x02)\n"},
        InstructionCase{"ConfirmToSecurityModule", 35, 20, 0x44, 0x03, "00 90 00 01 02",
                        "    PRIMITIVE SOURCE: SEEM\n"
                        "    \tqid = 0x14 fid = 0x44 event_id = 0x03\n"
                        "    comm_status = SIM_COMM_SUCCESS (0x00)\n"
                        "    status_words[] = 9000\n"
                        "    resp_data[] = 0102\n"},
        InstructionCase{"ConfirmFromSim", 35, 5, 0x00, 0x21, "02 6F 00",
                        "    PRIMITIVE SOURCE: SIM\n"
                        "    \tqid = 0x05 fid = 0x00 event_id = 0x01\n"
                        "    comm_status = SIM_COMM_CARD_REMOVED (0x02)\n"
                        "    status_words[] = 6F00\n"},
        InstructionCase{"ConfirmShort", 35, 5, 0x00, 0x00, "03",
                        "    PRIMITIVE SOURCE: SIM\n"
                        "    \tqid = 0x05 fid = 0x00 event_id = 0x00\n"
                        "    comm_status = UNKNOWN (0x03)\n"
                        "    status_words[] = \n"}),
    [](const testing::TestParamInfo<InstructionCase>& i) { return std::string(i.param.name); });

// Every instruction byte of the command header by name.
TEST(SimInstructionNames, EveryListedInstruction) {
    // Each entry pairs an instruction byte with the text expected after the header. 0x00 and 0xFF
    // are bytes with no name and expect (UNKNOWN INSTRUCTION).
    const struct {
        uint8_t code;
        const char* text;
    } names[] = {{0x04, "(INVALIDATE)"},     {0x20, "(VERIFY CHV)"},        {0x24, "(CHANGE CHV)"},
                 {0x26, "(DISABLE CHV)"},    {0x28, "(ENABLE CHV)"},        {0x2C, "(UNBLOCK CHV)"},
                 {0x32, "(INCREASE)"},       {0x44, "(REHABILITATE)"},      {0x88, "(RUN GSM ALGORITHM)"},
                 {0xA2, "(SEEK)"},           {0xA4, "(SELECT)"},            {0xB0, "(READ BINARY)"},
                 {0xB2, "(READ RECORD)"},    {0xC0, "(GET RESPONSE)"},      {0xD6, "(UPDATE BINARY)"},
                 {0xDC, "(UPDATE RECORD)"},  {0xF2, "(STATUS)"},            {0xFA, "(SLEEP)"},
                 {0x00, "(UNKNOWN INSTRUCTION)"}, {0xFF, "(UNKNOWN INSTRUCTION)"}};
    for (const auto& n : names) {
        // The code sits at offset 1 behind class byte 0xA0, with direction byte 0x02 and no
        // command data.
        std::vector<uint8_t> body = {0xA0, n.code, 0x00, 0x00, 0x00, 0x02};
        // Every body goes out as request 3 from qid 20, so the source line is the same for each
        // entry.
        std::string lines = decoder_lines(decode_from(SIM, 3, 20, 0, 0, body));
        char header[64];
        // %02X prints the code in upper case to match the decoder's hex. The 64-byte buffer holds
        // the longest line, the one ending in (UNKNOWN INSTRUCTION).
        std::snprintf(header, sizeof header, "    command_header[] = A0%02X000000    %s\n", n.code, n.text);
        // find is used rather than equality because the source and direction lines surround the
        // header line; the streamed header names the failing code.
        EXPECT_NE(lines.find(header), std::string::npos) << header;
    }
}

// ---- Short and lying records ----------------------------------------------------------------

// Every decoder fed every prefix of a full record: nothing is read outside the record (the sanitizer
// build proves it) and every prefix still prints its header and dump.
TEST(SecurityElementShortRecords, EveryPrefixIsSafe) {
    // One complete body per decoder. Several bodies carry counts of 0xFF or 0xFFFF that claim more
    // bytes than follow, so each cut also meets a count larger than the remaining data.
    struct Full {
        uint8_t interface_id, prim_id;
        const char* body;
    };
    const Full records[] = {
        {SEEM, 2, "01 00"},
        {SEEM, 3, "01 00"},
        {SEEM, 4, "01 00"},
        {SEEM, 6, "01 00"},
        {SEEM, 7, "01 02 03 04"},
        {SEEM, 8, "01 00 AA BB CC"},
        {SEEM, 9, "04 03 02 01 05 06 FF FF FF AA BB CC"},
        {SEEM, 10, "00 00 00 00 44 33 22 03 07 08"},
        {SEEM, 11, "10 00 00 01 02 03"},
        {SEEM, 12, "03 00 00 00 01 00 00 FF 09 0A FF FF DE AD"},
        {SEEM, 13, "02 00"},
        {SEEM, 15, "02 00 00 01"},
        {SEEM, 16, "31 31 31 31 31 31 31 31 32 32 32 32 32 32 32 32 01"},
        {SEEM, 17, "05 00 00 02"},
        {SEEM, 18, "31 32 33 34 35 36 37 38"},
        {SEEM, 19, "05 00 00 02"},
        {SEEM, 20, "31 32 33 34 35 36 37 38"},
        {SEEM, 21, "05 00 00 02"},
        {SEEM, 22, "31 32 33 34 35 36 37 38 01"},
        {SEEM, 23, "05 00 00 02"},
        {SEEM, 24, "31 32 33 34 35 36 37 38 39 39 39 39 39 39 39 39 02"},
        {SEEM, 25, "05 00 00 02"},
        {SEEM, 26, "04 00 00 01 02 00 FF FF 41 42"},
        {SEEM, 27, "01 00 00 00 05 00 00 01 0C 00"},
        {SEEM, 28, "03 00 00 02 01 00 04 00 04 00 0F"},
        {SEEM, 29, "01 00 00 00 03 00 00 01"},
        {SEEM, 30, "01 00 00 00 04 00 10 00 08 00"},
        {SEEM, 31, "00 00 00 00 02 00 00 01 FF FF 7F"},
        {SEEM, 33, "00 00"},
        {SEEM, 34, "08 00 00 02"},
        {SEEM, 35, "01 00 00 00 09 00 00 01 0A 0B"},
        {SEEM, 40, "06 00"},
        {SEEM, 41, "06 00 00 01 04 00 03 00 08 00 01 00 09 00 55"},
        {SEEM, 42, "07 00 00 00 01 00 02 00 03 00 04 00 FF FF A1 B2"},
        {SEEM, 45, "03 00"},
        {SEEM, 47, "03 02 05 3B 9F 11"},
        {SEEM_EEP, 0, "01 00 00 00 00 10 00 00 FF FF 01 02 03 04 05 06 07 08 09"},
        {SIM, 1, "02"},
        {SIM, 3, "A0 A4 00 00 02 01 3F 00"},
        {SIM, 16, "04"},
        {SIM, 32, "00 03 02 3B 16 94"},
        {SIM, 35, "00 90 00 01 02"},
        {SIM, 64, "01"},
    };
    for (const auto& r : records) {
        auto full = hex(r.body);
        // Every length from 1 up to the full size is tried, so each field boundary gets cut
        // somewhere.
        for (size_t n = 1; n <= full.size(); ++n) {
            // The cast gives the iterator offset a signed type.
            std::vector<uint8_t> body(full.begin(), full.begin() + static_cast<long>(n));
            std::string text = decode(r.interface_id, r.prim_id, body);
            // The full text, header included, must report the cut length as 'Size:n'; the failure
            // message names the interface, the primitive and the cut.
            EXPECT_NE(text.find("Size:" + std::to_string(n) + "\n"), std::string::npos)
                << int(r.interface_id) << "/" << int(r.prim_id) << " cut at " << n;
        }
    }
}

// Fields past the end of a short record read as zero; counted values show only what is there.
TEST(SecurityElementShortRecords, MissingBytesReadAsZero) {
    // Five bytes of a read confirm hold the status 0x0001 and one identifier byte, giving
    // element_id 0x00000005 with top byte 0, SEEM_EEPROM. Record, race tag and count all read
    // zero, and a zero count drops the element_value line.
    EXPECT_EQ(decoder_lines(decode(SEEM, 12, hex("01 00 00 00 05"))),
              "    read_status = SEEM_READ_NOT_ALLOWED (0x0001)\n"
              "    DEVICE TYPE = SEEM_EEPROM (0x00)\n"
              "    element_id = 0x00000005\n"
              "    record_number = 0x00\n"
              "    race_tag = 0x00\n");
    // The operation confirm claims 0x40 value bytes but carries one, and only A1 is printed.
    EXPECT_EQ(decoder_lines(decode(SEEM, 42, hex("07 00 00 00 01 00 02 00 03 00 04 00 40 00 A1"))),
              "    DEVICE TYPE = SEEM_EEPROM (0x00)\n"
              "    element_id = 0x00000007\n"
              "    operation_status = SEEM_RESULT_FAILURE (0x0001)\n"
              "    operation_type = SEEM_OPERATION_GET_STATE (0x0002)\n"
              "    record_number = 0x0003\n"
              "    race_tag = 0x0004\n"
              "    element_value = A1\n");
    // A two-byte PIN prints just 3132, not padded to eight bytes, and the missing type byte reads
    // 0, SIM_CHV0.
    EXPECT_EQ(decoder_lines(decode(SEEM, 22, hex("31 32"))),
              "    pp_seem_sim_pin = 3132\n"
              "    seem_chv_type = SIM_CHV0 (0x00)\n");
}

namespace header_and_mode_lines {

// These copies shadow the outer constants inside this namespace; the added names cover the trace,
// TPI and UART interfaces.
const uint8_t SEEM = interface_id("SEEM_INTER");
const uint8_t SEEM_EEP = interface_id("SEEM_EEP_INTER");
const uint8_t SIM = interface_id("SIM_INTER");
const uint8_t TRC = interface_id("TRC_INTER");
const uint8_t TRC_TPI = interface_id("TRC_TPI_INTER");
const uint8_t ATC_UART = interface_id("ATC_UART_INTER");
const uint8_t UART_ATC = interface_id("UART_ATC_INTER");
const uint8_t TRCTM_TRCIF = interface_id("TRCTM_TRCIF_INTER");

struct Case {
    const char* name;
    uint8_t interface_id;
    uint8_t prim_id;
    const char* body;
    // Header queue, function and event bytes; only the SIM instruction cases set them, and the
    // rest pass zeros.
    uint8_t qid, fid, ev;
    // Passed to decoder_lines_with_header. Only the RSLIP data request cases vary it: true decodes
    // the ISM payload, false dumps it as OutGoing_Data_To_TRC.
    bool ism;
    std::string lines;
};
// A failing case is reported by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SeemSimTrcLines : public testing::TestWithParam<Case> {};

TEST_P(SeemSimTrcLines, PrintsTheLines) {
    const auto& c = GetParam();
    // decoder_lines_with_header takes the header bytes and the ism flag together, so one table
    // holds both plain decodes and header-dependent ones.
    EXPECT_EQ(decoder_lines_with_header(c.interface_id, c.prim_id, hex(c.body), c.qid, c.fid, c.ev, c.ism), c.lines);
}

// TRC_TPI prints its four-byte count in full but lists only as many bytes as its low sixteen bits
// give: 0x7FFF0001 over '5A 5B' lists only 5A. RSLIP msg_length equals the body size, 4 for '05 02
// 31 01'. With ism set, the first byte names the ISM primitive and the second gives the payload
// length. The modem-line value and the DTR status print from one table, where 0x02 lies past the
// end.
INSTANTIATE_TEST_SUITE_P(
    Kel, SeemSimTrcLines,
    testing::Values(
        // Element identifiers: device type from the top byte, then all eight digits.
        Case{"ElementIdOfSimDevice", SEEM, 34, "EF BE AD 01", 0, 0, 0, false,
             "    DEVICE TYPE = SEEM_SIM (0x01)\n"
             "    element_id = 0x01ADBEEF\n"},
        Case{"ElementIdTopByteThreeIsUnknown", SEEM, 34, "00 00 00 03", 0, 0, 0, false,
             "    DEVICE TYPE = UNKNOWN (0x03)\n"
             "    element_id = 0x03000000\n"},
        // PIN options of the status confirm.
        Case{"StatusCnfBothPins", SEEM, 15, "00 00 00 03", 0, 0, 0, false,
             "    pp_seem_pin_result = SEEM_SUCCESS (0x0000)\n"
             "    seem_sim_options = OPTION_PIN2 | OPTION_PIN1 (0x0300)\n"},
        Case{"StatusCnfOptionOneIsUnknown", SEEM, 15, "07 00 01 00", 0, 0, 0, false,
             "    pp_seem_pin_result = SEEM_NO_SECRET_CODE (0x0007)\n"
             "    seem_sim_options = UNKNOWN (0x0001)\n"},
        // EEPROM write: a line break before the 9th and the 17th byte, each byte its own piece.
        Case{"EepromWriteSeventeenBytes", SEEM_EEP, 0,
             "00 00 00 00 00 00 00 00 11 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11", 0, 0, 0, false,
             "    element_id = 0x00000000\n"
             "    offset = 0x00000000\n"
             "    byte_count = 0x00000011\n"
             "    info =     0x01     0x02     0x03     0x04     0x05     0x06     0x07     0x08     \n"
             "          0x09     0x0A     0x0B     0x0C     0x0D     0x0E     0x0F     0x10     \n"
             "          0x11     \n"},
        Case{"EepromWriteNoBytes", SEEM_EEP, 0, "04 03 02 01 08 07 06 05 00 00", 0, 0, 0, false,
             "    element_id = 0x01020304\n"
             "    offset = 0x05060708\n"
             "    byte_count = 0x00000000\n"
             "    info =     \n"},
        // SIM instructions: the sender from the queue identifier of the header.
        Case{"InstructionReqFromQueue21", SIM, 3, "A0 F2 00 00 16 00", 21, 0x7F, 0x3C, false,
             "    PRIMITIVE SOURCE: SEEM\n"
             "    \tqid = 0x15 fid = 0x7F event_id = 0x0C\n"
             "    command_header[] = A0F2000016    (STATUS)\n"
             "    data_direction = SIM_SIM_TO_SEEM (0x00)\n"},
        Case{"InstructionReqFromQueue19", SIM, 3, "A0 FA 00 00 00 02 01", 19, 0x01, 0x02, false,
             "    PRIMITIVE SOURCE: MMI-TRC\n"
             "    \tqid = 0x13 fid = 0x01 event_id = 0x02\n"
             "    command_header[] = A0FA000000    (SLEEP)\n"
             "    data_direction = SIM_NO_DATA (0x02)\n"
             "    command_data[] = 01\n"},
        Case{"InstructionCnfToQueue21", SIM, 35, "01 98 04", 21, 0x00, 0x0F, false,
             "    PRIMITIVE SOURCE: SEEM\n"
             "    \tqid = 0x15 fid = 0x00 event_id = 0x0F\n"
             "    comm_status = SIM_COMM_FATAL_ERROR (0x01)\n"
             "    status_words[] = 9804\n"},
        // Answer to reset, the same layout on both interfaces.
        Case{"SimActivateCnfTwoBytes", SIM, 32, "03 07", 0, 0, 0, false,
             "    activate_status = SIM_ACTIVATE_SUCCESS_AT_3V (0x03)\n"
             "    num_hist_char = 0x07\n"
             "    hist_char_offset = 0x00\n"},
        Case{"SimActivateCnfOneAtrByte", SIM, 32, "01 02 03 3B", 0, 0, 0, false,
             "    activate_status = SIM_ACTIVATE_FAILED (0x01)\n"
             "    num_hist_char = 0x02\n"
             "    hist_char_offset = 0x03\n"
             "    atr[] = 3B\n"},
        Case{"HistoricalDataCnfStatusOnly", SEEM, 47, "00", 0, 0, 0, false,
             "    activate_status = SIM_ACTIVATE_SUCCESS_AT_5V (0x00)\n"},
        Case{"HistoricalDataCnfTwoBytes", SEEM, 47, "03 07", 0, 0, 0, false,
             "    activate_status = SIM_ACTIVATE_SUCCESS_AT_3V (0x03)\n"
             "    num_hist_char = 0x07\n"
             "    hist_char_offset = 0x00\n"},
        Case{"HistoricalDataCnfOneAtrByte", SEEM, 47, "02 02 03 3B", 0, 0, 0, false,
             "    activate_status = SIM_ACTIVATE_NO_SIM_PRESENT (0x02)\n"
             "    num_hist_char = 0x02\n"
             "    hist_char_offset = 0x03\n"
             "    atr[] = 3B\n"},
        // Counted dumps and the rest of the body after the status.
        Case{"ElementStatusInfoCnfWithoutInfo", SEEM, 35, "00 00 00 00 01 00 00 02", 0, 0, 0, false,
             "    get_info_status = SEEM_COMMON_FAILURE (0x0000)\n"
             "    DEVICE TYPE = SEEM_FLOPPY_SIM (0x02)\n"
             "    element_id = 0x02000001\n"},
        // Modem-line states, the same table on both directions.
        Case{"SetModemLinesBeyondTables", ATC_UART, 4, "02 02", 0, 0, 0, false,
             "    line = UNKNOWN (0x02)\n"
             "    value = UNKNOWN (0x02)\n"},
        Case{"SetModemLinesRiOff", ATC_UART, 4, "00 01", 0, 0, 0, false,
             "    line = UART_RI_LINE (0x00)\n"
             "    value = UART_LINE_STATUS_OFF (0x01)\n"},
        Case{"DtrChangeStateOn", UART_ATC, 5, "00", 0, 0, 0, false, "    status = UART_LINE_STATUS_ON (0x00)\n"},
        Case{"DtrChangeStateBeyondTable", UART_ATC, 5, "02", 0, 0, 0, false, "    status = UNKNOWN (0x02)\n"},
        // Received TRC messages on both interfaces; a count of 0 still prints the empty dump.
        Case{"TrcRxMsgCountZero", TRC, 1, "00 00 00 00 AA", 0, 0, 0, false,
             "    byte_count = 0x00000000\n"
             "    info = \n"},
        Case{"TrcTpiRxMsgCountZero", TRC_TPI, 0, "00 00 00 00 AA", 0, 0, 0, false,
             "    byte_count = 0x00000000\n"
             "    info = \n"},
        Case{"TrcTpiRxMsgLowSixteenBits", TRC_TPI, 0, "01 00 FF 7F 5A 5B", 0, 0, 0, false,
             "    byte_count = 0x7FFF0001\n"
             "    info = 5A\n"},
        // RSLIP packets: with -ism decoded in both directions, without it dumped.
        Case{"DataReqKeypressWithIsm", TRCTM_TRCIF, 6, "05 02 31 01", 0, 0, 0, true,
             "    msg_length = 4 \n"
             "    ism_prim_id = ISM_KEYPRESS_IND  (0x05)\n"
             "    length = 2\n"
             "    key_value = 0x31\n"
             "    key_state = DEPRESSED (0x01)\n"},
        Case{"DataReqKeypressWithoutIsm", TRCTM_TRCIF, 6, "05 02 31 01", 0, 0, 0, false,
             "    msg_length = 4 \n"
             "    OutGoing_Data_To_TRC = 05023101\n"},
        Case{"DataReqStatusActiveAndFirstDetect", TRCTM_TRCIF, 6, "0D 01 03", 0, 0, 0, true,
             "    msg_length = 3 \n"
             "    ism_prim_id = ISM_STATUS_IND  (0x0D)\n"
             "    length = 1\n"
             "    call_state = active\n"
             "    first_ISM_detect = TRUE\n"}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace header_and_mode_lines

}  // namespace
