// Primitives between the user interface, call control, the AT-command task, the interface processor,
// data-over-voice and the text-message service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"

using namespace kel_test;

namespace {

// Feeds hand-built bodies to the message decoder for primitives between the user interface, call
// control, the AT-command task, the interface processor, data-over-voice, DTMF, the log and the
// text-message service, and compares what it prints. PrimCase rows also name the primitive; their
// shared test checks that name in the header line, then compares the decoder lines that
// decoder_lines cuts from the text. DecoderCase rows go through the harness's expect_decoder_case.
// Separate tests build long binary bodies to check the phone-book fixed fields and how two list
// decoders stop short of OUT_BUFR_SIZE on a 2048-byte record.
const uint8_t MMI_DTMF = interface_id("MMI_DTMF_INTER");
const uint8_t IP_AUD = interface_id("IP_AUD_INTER");
const uint8_t MMI_DLOG = interface_id("MMI_DLOG_INTER");
const uint8_t MMI_DAV = interface_id("MMI_DAV_INTER");
const uint8_t MMI = interface_id("MMI_INTER");
const uint8_t MMI_0705 = interface_id("MMI_0705_INTER");
const uint8_t IP_ZNTH = interface_id("IP_ZNTH_INTER");
const uint8_t IP = interface_id("IP_INTER");
// These two interfaces are given by number, while the others are looked up by catalogue name.
constexpr uint8_t ATC_CC = 81, CC_ATC = 82;

// A case for UserInterfacePrimitives; unlike DecoderCase it also carries the primitive's header
// name.
struct PrimCase {
    const char* name;
    // The interface number passed to decode.
    uint8_t interface_id;
    // The row within that interface.
    uint8_t prim_id;
    const char* prim;  // the primitive's name in the header line
    // The body as spaced hex text, turned into bytes by hex.
    const char* body;
    std::string lines;  // the decoder's lines, after the header and the dump
};

// Names each test after its case; the DecoderCase suites further down name kel_test::case_name
// explicitly instead.
std::string case_name(const testing::TestParamInfo<PrimCase>& info) { return info.param.name; }
// Lets googletest print a failing parameter by its case name rather than by its raw fields.
void PrintTo(const PrimCase& c, std::ostream* os) { *os << c.name; }

// Holds no state; the suites below instantiate it once for each area.
class UserInterfacePrimitives : public testing::TestWithParam<PrimCase> {};

// Each case checks that the header names the primitive and that the decoder's own lines match
// exactly.
TEST_P(UserInterfacePrimitives, PrintFields) {
    const auto& c = GetParam();
    // The full text: the header line, the dump, then the decoder's lines.
    std::string text = decode(c.interface_id, c.prim_id, hex(c.body));
    // Rows named HasNoDecoder still print a header and dump, and only their decoder lines are
    // empty. An empty text therefore means the primitive was not printed at all, and the checks
    // below would be meaningless, so the case stops here.
    ASSERT_FALSE(text.empty());
    // Looks for two blanks followed by the primitive name in the first line only. It is a
    // substring match, so a name followed by more text, such as a bracketed alias, still passes.
    // With no newline, find gives npos and substr keeps the whole text.
    EXPECT_NE(text.substr(0, text.find('\n')).find(std::string("  ") + c.prim), std::string::npos) << text;
    // decoder_lines drops the header and dump; an empty expectation means the row has no decoder.
    EXPECT_EQ(decoder_lines(text), c.lines);
}

// ServiceReq prints the number as text up to its first zero byte, so "2B 31 32 33 00 39 39" gives
// +123; with no zero byte the number runs to the record end. A one-byte record reads every later
// field as 0. In the confirmations the user_rate names start one value higher than in the request:
// 0x01 prints UNDEFINED RATE there and 0x07 prints USER_RATE_12000, while 0x00 and 0x08 print
// UNKNOWN. Other unlisted values print UNKNOWN with their number, and the fields of the
// confirmations come in a different order from the request's.
INSTANTIATE_TEST_SUITE_P(
    AtCommandAndCallControl, UserInterfacePrimitives,
    testing::Values(
        PrimCase{"ServiceReq", ATC_CC, 0, "ATCCC_SERVICE_REQ_PID(ATC_MMICC_SERVICE_REQ)",
                 "01 01 01 01 01 03 01 08 2B 31 32 33 00 39 39",
                 "    call_type = UNRES_DIGITAL_INFO (0x01)\n"
                 "    ton_info = BCD_TYPE_INTERNATIONAL_NUM (0x01)\n"
                 "    npi_info = BCD_PLAN_ISDN (TELEPHONY) (0x01)\n"
                 "    stop_bit = NUM_STOP_BITS_2 (0x01)\n"
                 "    data_bit = NUM_DATA_BITS_8 (0x01)\n"
                 "    parity = NO_PARITY (0x03)\n"
                 "    user_rate = USER_RATE_300 (0x01)\n"
                 "    modem_type = MODEM_TYPE_AUTOBAUDING_TYPE_1 (0x08)\n"
                 "    number[] = +123\n"},
        PrimCase{"ServiceReqBeyondTablesNumberToRecordEnd", ATC_CC, 0, "ATCCC_SERVICE_REQ_PID", "08 05 06 02 02 08 08 09 31 32",
                 "    call_type = UNKNOWN (0x08)\n"
                 "    ton_info = UNKNOWN (0x05)\n"
                 "    npi_info = UNKNOWN (0x06)\n"
                 "    stop_bit = UNKNOWN (0x02)\n"
                 "    data_bit = UNKNOWN (0x02)\n"
                 "    parity = UNKNOWN (0x08)\n"
                 "    user_rate = UNKNOWN (0x08)\n"
                 "    modem_type = UNKNOWN (0x09)\n"
                 "    number[] = 12\n"},
        PrimCase{"ServiceReqShortRecord", ATC_CC, 0, "ATCCC_SERVICE_REQ_PID", "07",
                 "    call_type = SPEECH_FAX (0x07)\n"
                 "    ton_info = BCD_TYPE_UNKNOWN (0x00)\n"
                 "    npi_info = BCD_PLAN_UNKNOWN (0x00)\n"
                 "    stop_bit = NUM_STOP_BITS_1 (0x00)\n"
                 "    data_bit = NUM_DATA_BITS_7 (0x00)\n"
                 "    parity = ODD_PARITY (0x00)\n"
                 "    user_rate = UNDEFINED RATE (0x00)\n"
                 "    modem_type = MODEM_TYPE_NONE (0x00)\n"
                 "    number[] = \n"},
        PrimCase{"ConnectReqHasNoDecoder", ATC_CC, 1, "ATCCC_CONNECT_REQ_PID", "01 02", ""},
        PrimCase{"DpRegInd", ATC_CC, 3, "ATCCC_DP_REG_IND_PID", "02 5A",
                 "    client_type = ATC_CLIENT_TYPE_WAP (0x02)\n"
                 "    encryption_type = 0x5A\n"},
        PrimCase{"DpRegIndBeyondTable", ATC_CC, 3, "ATCCC_DP_REG_IND_PID", "03 00",
                 "    client_type = UNKNOWN (0x03)\n"
                 "    encryption_type = 0x00\n"},
        PrimCase{"ServiceCnfRateCountsFromOne", CC_ATC, 0, "CCATC_SERVICE_CNF_PID", "00 05 1F EE 07 01 01 00 01 02",
                 "    result = UTIL_DFAX_SUCCESS (0x00)\n"
                 "    cause_class = UTIL_DAV_CLASS (0x05)\n"
                 "    cause_value = 0x1F\n"
                 "    call_type = SPEECH_FAX (0x07)\n"
                 "    user_rate = UNDEFINED RATE (0x01)\n"
                 "    modem_type = MODEM_TYPE_V_21 (TELEPHONY) (0x01)\n"
                 "    stop_bit = NUM_STOP_BITS_1 (0x00)\n"
                 "    data_bit = NUM_DATA_BITS_8 (0x01)\n"
                 "    parity = EVEN_PARITY (0x02)\n"},
        PrimCase{"ConnectCnfRateSevenAndUnknowns", CC_ATC, 3, "CCATC_CONNECT_CNF_PID", "01 06 00 00 08 07 09 02 02 08",
                 "    result = UTIL_DFAX_FAILED (0x01)\n"
                 "    cause_class = UNKNOWN (0x06)\n"
                 "    cause_value = 0x00\n"
                 "    call_type = UNKNOWN (0x08)\n"
                 "    user_rate = USER_RATE_12000 (0x07)\n"
                 "    modem_type = UNKNOWN (0x09)\n"
                 "    stop_bit = UNKNOWN (0x02)\n"
                 "    data_bit = UNKNOWN (0x02)\n"
                 "    parity = UNKNOWN (0x08)\n"},
        PrimCase{"ServiceCnfRateZero", CC_ATC, 0, "CCATC_SERVICE_CNF_PID", "00 00 00 00 00 00 00 00 00 00",
                 "    result = UTIL_DFAX_SUCCESS (0x00)\n"
                 "    cause_class = UTIL_LOCAL_CLASS (0x00)\n"
                 "    cause_value = 0x00\n"
                 "    call_type = SPEECH (0x00)\n"
                 "    user_rate = UNKNOWN (0x00)\n"
                 "    modem_type = MODEM_TYPE_NONE (0x00)\n"
                 "    stop_bit = NUM_STOP_BITS_1 (0x00)\n"
                 "    data_bit = NUM_DATA_BITS_7 (0x00)\n"
                 "    parity = ODD_PARITY (0x00)\n"},
        PrimCase{"ServiceCnfRateEight", CC_ATC, 0, "CCATC_SERVICE_CNF_PID", "00 00 00 00 00 08 00 00 00 00",
                 "    result = UTIL_DFAX_SUCCESS (0x00)\n"
                 "    cause_class = UTIL_LOCAL_CLASS (0x00)\n"
                 "    cause_value = 0x00\n"
                 "    call_type = SPEECH (0x00)\n"
                 "    user_rate = UNKNOWN (0x08)\n"
                 "    modem_type = MODEM_TYPE_NONE (0x00)\n"
                 "    stop_bit = NUM_STOP_BITS_1 (0x00)\n"
                 "    data_bit = NUM_DATA_BITS_7 (0x00)\n"
                 "    parity = ODD_PARITY (0x00)\n"},
        PrimCase{"ReleaseInd", CC_ATC, 2, "CCATC_RELEASE_IND_PID", "02 10",
                 "    cause_class = UTIL_NET_CLASS (0x02)\n"
                 "    cause_value = 0x10\n"},
        PrimCase{"AlertIndHasNoDecoder", CC_ATC, 1, "CCATC_ALERT_IND_PID", "02", ""}),
    case_name);

// Multi-byte fields are little-endian: GenPinStatCnf bytes 0C 00 34 12 07 00 give response 0x000C,
// reserved 0x1234 and status 0x0007. A body shorter than the fixed part prints the part present
// and no dump line, as GenPinSetReq "05" shows. An unknown mute state prints lower-case hex. Voice
// data from the interface processor names only 0xC5 and 0xC7, while 0x3F and 0x71 fall outside the
// table for voice data towards it. DAV opcodes outside 0x21 to 0x2C print as invalid. In SS status
// the spacing around "Operation" differs by value, and the length byte does not bound the dump:
// length 2 with one byte prints 0x41.
INSTANTIATE_TEST_SUITE_P(
    InterfaceProcessor, UserInterfacePrimitives,
    testing::Values(
        PrimCase{"CallStatusInd", IP, 39, "IP_CALL_STATUS_IND_ID", "01 02 03 0A FF 00",
                 "    expansion_byte_1 = 1 (0x01)\n"
                 "    expansion_byte_2 = 2 (0x02)\n"
                 "    expansion_byte_3 = 3 (0x03)\n"
                 "    call_state = 10 (0x0A)\n"
                 "    prev_call_state = 255 (0xFF)\n"
                 "    current_call_type = 0 (0x00)\n"},
        PrimCase{"MuteInd", IP, 8, "IP_MUTE_IND_ID", "01", "    mute_state = TD_MMILOC_FEATURE_STATE_ON (0x01)\n"},
        PrimCase{"MuteIndLowerCaseHex", IP, 8, "IP_MUTE_IND_ID", "0B", "    mute_state = UNKNOWN (0x0b)\n"},
        PrimCase{"GenPinStatCnf", IP, 57, "IP_GEN_PIN_STAT_CNF_ID", "0C 00 34 12 07 00",
                 "    response_code =IP_RESPONSE_NETWORK_TIMEOUT (0x000C)\n"
                 "    reserved = (0x1234)\n"
                 "    status =IP_GEN_PIN_SIM_PUK_PENDING (0x0007)\n"},
        PrimCase{"GenPinStatCnfBeyondTables", IP, 57, "IP_GEN_PIN_STAT_CNF_ID", "0D 00 00 00 08 00",
                 "    response_code =UNKNOWN (0x000D)\n"
                 "    reserved = (0x0000)\n"
                 "    status =UNKNOWN (0x0008)\n"},
        PrimCase{"GenPinSetReq", IP, 58, "IP_GEN_PIN_SET_REQ_ID", "00 00 31 32 33 34",
                 "    reserved = (0x0000)\n"
                 "    pin_code[] = 0x31323334\n"},
        PrimCase{"GenPinSetReqEmptyPin", IP, 58, "IP_GEN_PIN_SET_REQ_ID", "00 00",
                 "    reserved = (0x0000)\n"
                 "    pin_code[] = 0x\n"},
        PrimCase{"GenPinSetReqShorterThanFixedPart", IP, 58, "IP_GEN_PIN_SET_REQ_ID", "05",
                 "    reserved = (0x0005)\n"},
        PrimCase{"GenPinSetCnf", IP, 59, "IP_GEN_PIN_SET_CNF_ID", "05 00 FF FF",
                 "    response_code =IP_RESPONSE_INCORRECT_PASSWORD (0x0005)\n"
                 "    reserved =(0xFFFF)\n"},
        PrimCase{"EmptyRowHasNoDecoder", IP, 0, "Empty_id_00", "01", ""},
        PrimCase{"ToneReqDocking", IP_AUD, 0, "IPAUD_TONE_REQ_PID", "05 01",
                 "    tone_type = IP_AUD_DOCKING_TONE (0x05) \n"
                 "    request = IP_AUD_TONE_START (0x01)\n"},
        PrimCase{"ToneReqLowBattery", IP_AUD, 0, "IPAUD_TONE_REQ_PID", "00 00",
                 "    tone_type = IP_AUD_LOW_BATTERY_TONE (0x00)\n"
                 "    request = IP_AUD_TONE_STOP (0x00)\n"},
        PrimCase{"RoutingReq", IP_AUD, 1, "IPAUD_ROUTING_REQ_PID", "02", "    route = 0x02 (DIGITAL)\n"},
        PrimCase{"RoutingReqBeyondTable", IP_AUD, 1, "IPAUD_ROUTING_REQ_PID", "0A", "    route = 0x0a (UNKNOWN)\n"},
        PrimCase{"DtmfReceiveInd", IP_ZNTH, 0, "IP_ZENTHAR_DTMF_RECEIVE_IND_ID", "01 02 37",
                 "    Signalling  =Started (0x01)\n"
                 "    Character_Set =(0x02)\n"
                 "    DTMF_Digit = 7\n"},
        PrimCase{"MuteDtmfFbkReq", IP_ZNTH, 1, "IP_MUTE_DTMF_FBK_REQ_ID", "01",
                 "    Direction  =Outboud_and_Inbound_Mute (0x01)\n"},
        PrimCase{"ChangePinReq", IP_ZNTH, 2, "IP_CHANGE_PIN_REQ_ID", "00 00 0A 04 31 32 33 34",
                 "    reserved = (0x0000)\n"
                 "    facility =TD_FACILITY_TYPE_AC (0x0A)\n"
                 "    pin size = (0x04)\n"
                 "    pin_code[] = 0x31323334\n"},
        PrimCase{"ChangePinReqShort", IP_ZNTH, 2, "IP_CHANGE_PIN_REQ_ID", "01 00 0B",
                 "    reserved = (0x0001)\n"
                 "    facility =UNKNOWN (0x0B)\n"
                 "    pin size = (0x00)\n"},
        PrimCase{"ChangePinCnf", IP_ZNTH, 3, "IP_CHANGE_PIN_CNF_ID", "0B 00 00 00",
                 "    response_code =IP_RESPONSE_OPERATION_NOT_ALLOWED (0x000B)\n"
                 "    reserved =(0x0000)\n"},
        PrimCase{"ChangePinStateCnf", IP_ZNTH, 5, "IP_CHANGE_PIN_STATE_CNF", "00 00 01 00",
                 "    response_code =IP_RESPONSE_NO_ERROR (0x0000)\n"
                 "    reserved =(0x0001)\n"},
        PrimCase{"ManRegCnfBeyondTable", IP_ZNTH, 7, "IP_MAN_REG_CNF_ID", "0D 00 00 00",
                 "    response_code =UNKNOWN (0x000D)\n"
                 "    reserved =(0x0000)\n"},
        PrimCase{"ChangePinStateReq", IP_ZNTH, 4, "IP_CHANGE_PIN_STATE_REQ_ID", "34 12 01 02 04 31 32 33 34",
                 "    reserved = (0x1234)\n"
                 "    facility =TD_FACILITY_TYPE_SC (0x01)\n"
                 "    mode =TD_PIN_MODE_QUERY (0x02)\n"
                 "    pin size = (0x04)\n"
                 "    pin_code[] = 0x31323334\n"},
        PrimCase{"ChangePinStateReqNoPin", IP_ZNTH, 4, "IP_CHANGE_PIN_STATE_REQ_ID", "00 00 00 03 00",
                 "    reserved = (0x0000)\n"
                 "    facility =TD_FACILITY_TYPE_CS (0x00)\n"
                 "    mode =UNKNOWN (0x03)\n"
                 "    pin size = (0x00)\n"
                 "    pin_code[] = 0x\n"},
        PrimCase{"ManRegReq", IP_ZNTH, 6, "IP_MAN_REG_REQ_ID", "00 00 01 02 03 AA BB",
                 "    reserved = (0x0000)\n"
                 "    mode = (0x01)\n"
                 "    operator_mode = (0x02)\n"
                 "    reserved = (0x03)\n"
                 "    reserved = 0xAABB\n"},
        PrimCase{"VocDataFromIpComfortNoise", IP_ZNTH, 8, "IP_VOC_DATA_FROM_IP_IND", "C7",
                 "    Message name = DOWNLINK_COMFORT_NOISE_IND_CP (0xC7)\n"},
        PrimCase{"VocDataFromIpToneComplete", IP_ZNTH, 8, "IP_VOC_DATA_FROM_IP_IND", "C5",
                 "    Message name = TONE_GENERATOR_COMPLETE_CP (0xC5)\n"},
        PrimCase{"VocDataFromIpOther", IP_ZNTH, 8, "IP_VOC_DATA_FROM_IP_IND", "C6", "    invalid opcode = 0xC6\n"},
        PrimCase{"VocDataToIp", IP_ZNTH, 9, "IP_VOC_DATA_TO_IP_IND", "55",
                 "    Message name = LOCAL_MIC_UNMUTE_VOC (0x55)\n"},
        PrimCase{"VocDataToIpLastName", IP_ZNTH, 9, "IP_VOC_DATA_TO_IP_IND", "70",
                 "    Message name = SECURE_MSG_PASS_THRU_VOC (0x70)\n"},
        PrimCase{"VocDataToIpAboveTable", IP_ZNTH, 9, "IP_VOC_DATA_TO_IP_IND", "71", "    Message name = UNKNOWN (0x71)\n"},
        PrimCase{"VocDataToIpBelowTable", IP_ZNTH, 9, "IP_VOC_DATA_TO_IP_IND", "3F", "    Message name = UNKNOWN (0x3F)\n"},
        PrimCase{"DavDataFirst", IP_ZNTH, 10, "IP_DAV_DATA_FROM_IP_MSG", "21", "    Message name = DA_REGISTER_REQ (0x21)\n"},
        PrimCase{"DavDataLast", IP_ZNTH, 11, "IP_DAV_DATA_TO_IP_MSG", "2C",
                 "    Message name = DA_STATUS_DAT_IND (0x2C)\n"},
        PrimCase{"DavDataBelow", IP_ZNTH, 10, "IP_DAV_DATA_FROM_IP_MSG", "20", "    invalid opcode = 0x20\n"},
        PrimCase{"DavDataAbove", IP_ZNTH, 11, "IP_DAV_DATA_TO_IP_MSG", "2D", "    invalid opcode = 0x2D\n"},
        PrimCase{"SsStatusDeactivateHasNoBlank", IP_ZNTH, 12, "IP_SS_STATUS_IND_ID", "00 0D 21 03 41 42 43",
                 "    Status  =TD_SS_IP_STATUS_SUCCESS (0x00)\n"
                 "    Operation= TD_SS_OPERATION_DEACTIVATE(0x0D)\n"
                 "    SS Code = TD_SS_CODE_CFU(0x21)\n"
                 "    String Length = (0x03)\n"
                 "    Display String[] = 0x414243\n"},
        PrimCase{"SsStatusRegisterEmptyString", IP_ZNTH, 12, "IP_SS_STATUS_IND_ID", "02 0A 00 00",
                 "    Status  =TD_SS_IP_STATUS_REJECT (0x02)\n"
                 "    Operation = TD_SS_OPERATION_REGISTER(0x0A)\n"
                 "    SS Code = TD_SS_CODE_ALL_SS(0x00)\n"
                 "    String Length = (0x00)\n"
                 "    Display String[] = 0x\n"},
        PrimCase{"SsStatusUnknownsAndLyingLength", IP_ZNTH, 12, "IP_SS_STATUS_IND_ID", "03 14 15 02 41",
                 "    Status  =UNKNOWN (0x03)\n"
                 "    Operation = Unknown Value(0x14)\n"
                 "    SS Code = Unknown Code(0x15)\n"
                 "    String Length = (0x02)\n"
                 "    Display String[] = 0x41\n"},
        PrimCase{"SsStatusRetrieveMpty", IP_ZNTH, 12, "IP_SS_STATUS_IND_ID", "01 7A FF 00",
                 "    Status  =TD_SS_IP_STATUS_ERROR (0x01)\n"
                 "    Operation= TD_SS_OPERATION_RETRIEVE_MPTY(0x7A)\n"
                 "    SS Code = TD_SS_CODE_INVALID(0xFF)\n"
                 "    String Length = (0x00)\n"
                 "    Display String[] = 0x\n"},
        PrimCase{"SsStatusNotPresent", IP_ZNTH, 12, "IP_SS_STATUS_IND_ID", "01 FE 9B 00",
                 "    Status  =TD_SS_IP_STATUS_ERROR (0x01)\n"
                 "    Operation= TD_SS_OPERATION_NOT_PRESENT(0xFE)\n"
                 "    SS Code = TD_SS_CODE_BAICR(0x9B)\n"
                 "    String Length = (0x00)\n"
                 "    Display String[] = 0x\n"},
        PrimCase{"SsStatusCallTransfer", IP_ZNTH, 12, "IP_SS_STATUS_IND_ID", "01 7E FE 00",
                 "    Status  =TD_SS_IP_STATUS_ERROR (0x01)\n"
                 "    Operation = TD_SS_OPERATION_EXPLICIT_CALL_TRANSFER(0x7E)\n"
                 "    SS Code = TD_SS_CODE_ABSENT(0xFE)\n"
                 "    String Length = (0x00)\n"
                 "    Display String[] = 0x\n"},
        PrimCase{"SsStatusForwardCheck", IP_ZNTH, 12, "IP_SS_STATUS_IND_ID", "00 26 41 00",
                 "    Status  =TD_SS_IP_STATUS_SUCCESS (0x00)\n"
                 "    Operation = TD_SS_OPERATION_FORWARD_CHECK_INDICATION(0x26)\n"
                 "    SS Code = TD_SS_CODE_CW(0x41)\n"
                 "    String Length = (0x00)\n"
                 "    Display String[] = 0x\n"},
        PrimCase{"DscPassthroughReq", IP_ZNTH, 13, "IP_DSC_PASSTHROUGH_MODE_REQ", "02", "    Mode = ON\n"},
        PrimCase{"DscPassthroughCnfBeyondTable", IP_ZNTH, 15, "IP_DSC_PASSTHROUGH_MODE_CNF", "03", "    Mode = UNKNOWN\n"},
        PrimCase{"AudToneInd", IP_ZNTH, 14, "IP_AUD_TONE_IND", "01 0C",
                 "    Request Type = Tone Stop (0x01), Tone Type = 0C\n"},
        PrimCase{"RelaySecureStatusTo", IP_ZNTH, 16, "IP_RELAY_SECURE_STATUS_TO_LBT_IND", "E8 03",
                 "    Status = 1000 (0x03E8)\n"},
        PrimCase{"RelaySecureStatusFrom", IP_ZNTH, 17, "IP_RELAY_SECURE_STATUS_FROM_LBT_IND", "FF FF",
                 "    Status = 65535 (0xFFFF)\n"}),
    case_name);

// Hex digits of n zero bytes with no blanks, matching the unspaced phone-book dumps; zeros(60) is
// 120 characters.
const std::string zeros(size_t n) { return std::string(2 * n, '0'); }

// CallStateInd reads two 16-bit states, three 7-byte arrays and, after one byte that is not
// printed, a 16-bit tone: byte 25 (EE) is skipped and 34 12 prints 0x1234. A short record cuts the
// arrays to the bytes present and reads later fixed fields as 0. The stop mask, power-off cause
// and terminal response are matched on the whole 16-bit value, so 0x0003 and 0xFFFB print UNKNOWN.
// PbFindIndShort's nlength of 3 with one number byte prints only 0x12. The facility list prints
// one pair for every two trailing bytes, and an odd last byte opens a pair whose length reads 0.
INSTANTIATE_TEST_SUITE_P(
    UserInterface, UserInterfacePrimitives,
    testing::Values(
        PrimCase{"CallStateInd", MMI, 18, "MMICC_CALL_STATE_IND_ID",
                 "01 00 10 00 01 02 03 04 05 06 07 11 12 13 14 15 16 17 80 81 82 83 84 85 86 EE 34 12",
                 "    overall_call_state = TD_MMICC_OVERALL_C_S_SINGLE_ACTIVE (0x0001)\n"
                 "    prev_overall_call_state = TD_MMICC_OVERALL_C_S_CC_BUSY (0x0010)\n"
                 "    new_states[] = 0x01020304050607\n"
                 "    prev_states[] = 0x11121314151617\n"
                 "    transaction_ids[] = 80818283848586\n"
                 "    mmicc_tone = 0x1234\n"},
        PrimCase{"CallStateIndShort", MMI, 18, "MMICC_CALL_STATE_IND_ID", "11 00 00 00 01 02",
                 "    overall_call_state = UNKNOWN (0x0011)\n"
                 "    prev_overall_call_state = TD_MMICC_OVERALL_C_S_CALLS_IDLE (0x0000)\n"
                 "    new_states[] = 0x0102\n"
                 "    prev_states[] = 0x\n"
                 "    transaction_ids[] = \n"
                 "    mmicc_tone = 0x0000\n"},
        PrimCase{"SsServiceCnf", MMI, 59, "MMISS_SERVICE_CNF_ID", "0A 01 34 12 7F",
                 "    result_type = (0A)\n"
                 "    ss_state = (01)\n"
                 "    error_text_handle = UNKNOWN (0x1234)\n"
                 "    sequence_number = (7F)\n"},
        PrimCase{"CallForwardReq", MMI, 175, "MMISS_CALL_FORWARD_REQ_ID", "01 02 03 04 91 21 43",
                 "    mode = (01)\n"
                 "    reason = (02)\n"
                 "    ss_class = (03)\n"
                 "    type = (04)\n"
                 "    call_forward_num[] = 0x912143\n"},
        PrimCase{"CallForwardReqNoNumber", MMI, 175, "MMISS_CALL_FORWARD_REQ_ID", "01 02 03 04",
                 "    mode = (01)\n"
                 "    reason = (02)\n"
                 "    ss_class = (03)\n"
                 "    type = (04)\n"
                 "    call_forward_num[] = 0x\n"},
        PrimCase{"CallForwardReqShorterThanFixedPart", MMI, 175, "MMISS_CALL_FORWARD_REQ_ID", "01 02",
                 "    mode = (01)\n"
                 "    reason = (02)\n"
                 "    ss_class = (00)\n"
                 "    type = (00)\n"},
        PrimCase{"CurrCallStatusCnf", MMI, 177, "MMICC_CURR_CALL_STATUS_CNF_ID", "0B", "    state = (0B)\n"},
        PrimCase{"StopCnf", MMI, 3, "MMIREG_STS_STOP_CNF_ID", "00 01", "    stopped = STS_ENTITY_MASK_MMIISM (0x0100)\n"},
        PrimCase{"StopCnfFirst", MMI, 3, "MMIREG_STS_STOP_CNF_ID", "01 00",
                 "    stopped = STS_ENTITY_MASK_MMI_CALL_CONTROL (0x0001)\n"},
        PrimCase{"StopCnfUnlisted", MMI, 3, "MMIREG_STS_STOP_CNF_ID", "03 00", "    stopped = UNKNOWN (0x0003)\n"},
        PrimCase{"PowerOffUnlisted", MMI, 5, "MMIREG_STS_POWER_OFF_REQ_ID", "44 00",
                 "    power_off_cause = UNKNOWN (0x0044)\n"},
        PrimCase{"PowerOffLast", MMI, 5, "MMIREG_STS_POWER_OFF_REQ_ID", "61 00",
                 "    power_off_cause = PWR_OFF_CAUSE_DSC_BUS_TOO_MANY_ECRS (0x0061)\n"},
        PrimCase{"PowerOffModeSwitch", MMI, 5, "MMIREG_STS_POWER_OFF_REQ_ID", "0A 00",
                 "    power_off_cause = PWR_OFF_CAUSE_MODE_SWITCH (0x000A)\n"},
        PrimCase{"ChargeOnly", MMI, 94, "MMIREG_STS_CHARGE_ONLY_IND_ID", "03 00",
                 "    charge_mode = MMIREG_CHARGE_MODE_STOP (0x0003)\n"},
        PrimCase{"ChargeOnlyBeyondTable", MMI, 94, "MMIREG_STS_CHARGE_ONLY_IND_ID", "04 00",
                 "    charge_mode = UNKNOWN (0x0004)\n"},
        PrimCase{"ModeInd", MMI, 116, "MMIMSW_MODE_IND_ID", "02 00 05",
                 "    Power On Mode = Satellite Mode Only (0x0002)\n"
                 "    Restart Reason = UNKNOWN REASON (0x05)\n"},
        PrimCase{"ControlSwitchReq", MMI, 117, "MMIMSW_CONTROL_SWITCH_REQ_ID", "01 00",
                 "    Switch Reason = Power Off (0x01)\n"
                 "    Switch Command = Sender ends control (0x00)\n"},
        PrimCase{"ControlSwitchReqBeyondTables", MMI, 117, "MMIMSW_CONTROL_SWITCH_REQ_ID", "02 02",
                 "    Switch Reason = UNKNOWN (0x02)\n"
                 "    Switch Command = UNKNOWN (0x02)\n"},
        PrimCase{"IdleSecurityMenu", MMI, 125, "MMIISM_IDLE_SECURITY_MENU_IND_ID", "01",
                 "    menu_action = TD_MMIREG_EXIT_SECURITY_MENU (0x01)\n"},
        PrimCase{"MuteChg", MMI, 123, "MMIISM_MUTE_CHG_IND_ID", "00",
                 "    mute_state = TD_MMILOC_FEATURE_STATE_OFF (0x00)\n"},
        PrimCase{"VolumeChg", MMI, 124, "MMIISM_VOLUME_CHG_IND_ID", "01", "    step_direction = VOLUME_DECREMENT (0x01)\n"},
        PrimCase{"StorageLocationsReq", MMI, 130, "MMITNO_PB_GET_STORAGE_TYPE_LOCATIONS_REQ_ID", "00 00 05 00",
                 "    reserved = (0x0000)\n"
                 "    storage_type = TD_PB_STORAGE_SM (0x0005)\n"},
        PrimCase{"StorageInfoReqBeyondTable", MMI, 137, "MMITNO_PB_READ_STORAGE_INFO_REQ_ID", "01 00 06 00",
                 "    reserved = (0x0001)\n"
                 "    storage_type = UNKNOWN (0x0006)\n"},
        PrimCase{"StorageLocationsCnf", MMI, 131, "MMITNO_PB_GET_STORAGE_TYPE_LOCATIONS_CNF_ID",
                 "FF FF 00 00 03 00 0A 00 FA 00",
                 "    response = TD_STATUS_NO_ERROR (0xFFFF)\n"
                 "    reserved = (0x0000)\n"
                 "    storage_type =TD_PB_STORAGE_ME (0x0003)\n"
                 "    used_locations = (0x000A)\n"
                 "    total_locations = (0x00FA)\n"},
        PrimCase{"StorageLocationsCnfUnlistedResponse", MMI, 131, "MMITNO_PB_GET_STORAGE_TYPE_LOCATIONS_CNF_ID",
                 "1C 00 00 00 00 00 00 00 00 00",
                 "    response = UNKNOWN (0x001C)\n"
                 "    reserved = (0x0000)\n"
                 "    storage_type =TD_PB_STORAGE_NONE (0x0000)\n"
                 "    used_locations = (0x0000)\n"
                 "    total_locations = (0x0000)\n"},
        PrimCase{"AvailStorageTypesCnf", MMI, 133, "MMITNO_PB_GET_AVAIL_STORAGE_TYPES_CNF_ID",
                 "FE FF 00 00 02 00 01 00 05 00 07",
                 "    response = TD_STATUS_NO_ERROR_MORE_DATA (0xFFFE)\n"
                 "    reserved = (0x0000)\n"
                 "    total_storage_type = (0x0002)\n"
                 "    valid_storage_type[] = 0x00010005\n"},
        PrimCase{"AvailStorageTypesCnfNoWords", MMI, 133, "MMITNO_PB_GET_AVAIL_STORAGE_TYPES_CNF_ID", "00 00 00 00 00 00",
                 "    response = TD_STATUS_PHONE_FAILURE (0x0000)\n"
                 "    reserved = (0x0000)\n"
                 "    total_storage_type = (0x0000)\n"
                 "    valid_storage_type[] = 0x\n"},
        PrimCase{"AvailStorageTypesCnfShorterThanFixedPart", MMI, 133, "MMITNO_PB_GET_AVAIL_STORAGE_TYPES_CNF_ID",
                 "1F 00 00 00 01",
                 "    response = TD_STATUS_NETWORK_TIMEOUT (0x001F)\n"
                 "    reserved = (0x0000)\n"
                 "    total_storage_type = (0x0001)\n"},
        PrimCase{"PbReadReq", MMI, 134, "MMITNO_PB_READ_REQ_ID", "00 00 01 00 02 00 03 00",
                 "    reserved = (0x0000)\n"
                 "    storage_type = TD_PB_STORAGE_FD (0x0001)\n"
                 "    index1 = (0x0002)\n"
                 "    index2 = (0x0003)\n"},
        PrimCase{"PbFindIndShort", MMI, 140, "MMITNO_PB_FIND_IND_ID", "05 00 03 12",
                 "    index = (0x0005)\n"
                 "    nlength = (0x03)\n"
                 "    phone_number[] = 0x12\n"
                 "    ton_npi = (0x00)\n"
                 "    tlength = (0x00)\n"},
        PrimCase{"PbReadCnf", MMI, 136, "MMITNO_PB_READ_CNF_ID", "16 00 00 00 02 00",
                 "    response =TD_STATUS_NOT_FOUND (0x0016)\n"
                 "    reserved =(0x0000)\n"
                 "    no_record_accessed =(0x0002)\n"},
        PrimCase{"PbFindCnf", MMI, 141, "MMITNO_PB_FIND_CNF_ID", "1B 00 01 00 00 00",
                 "    response =TD_STATUS_INVALID_CHAR_IN_DIAL (0x001B)\n"
                 "    reserved =(0x0001)\n"
                 "    no_record_accessed =(0x0000)\n"},
        PrimCase{"PbStorageInfoCnf", MMI, 138, "MMITNO_PB_READ_STORAGE_INFO_CNF_ID", "FF FF 00 00 01 00 FA 00 14 1E",
                 "    response =TD_STATUS_NO_ERROR (0xFFFF)\n"
                 "    reserved =(0x0000)\n"
                 "    index1 =(0x0001)\n"
                 "    index2 =(0x00FA)\n"
                 "    nlength =(0x14)\n"
                 "    index2 =(0x1E)\n"},
        PrimCase{"PbFindReq", MMI, 139, "MMITNO_PB_FIND_REQ_ID", "00 00 05 00 03 41 42 43",
                 "    reserved = (0x0000)\n"
                 "    storage_type =TD_PB_STORAGE_SM (0x0005)\n"
                 "    find_tlength = (0x03)\n"
                 "    find_text[] = 0x414243\n"},
        PrimCase{"PbWriteCnf", MMI, 143, "MMITNO_PB_WRITE_CNF_ID", "14 00 01 00",
                 "    response =TD_STATUS_MEMORY_FULL (0x0014)\n"
                 "    reserved =(0x0001)\n"},
        PrimCase{"SetRegIndCnf", MMI, 149, "MMIREG_SET_REG_IND_CNF_ID", "FC FF 00 00",
                 "    response =TD_STATUS_MODE_ERROR (0xFFFC)\n"
                 "    reserved =(0x0000)\n"},
        PrimCase{"ManRegCnfUnlistedResponse", MMI, 152, "MMIREG_MAN_REG_CNF_ID", "FB FF 00 00",
                 "    response =UNKNOWN (0xFFFB)\n"
                 "    reserved =(0x0000)\n"},
        PrimCase{"ManRegCnfResponse17", MMI, 152, "MMIREG_MAN_REG_CNF_ID", "11 00 00 00",
                 "    response =UNKNOWN (0x0011)\n"
                 "    reserved =(0x0000)\n"},
        PrimCase{"BatteryChargeLevelCnf", MMI, 145, "MMILOC_GET_BATTERY_CHARGE_LEVEL_CNF_ID", "FF FF 00 00 02 00 50 00",
                 "    response =TD_STATUS_NO_ERROR (0xFFFF)\n"
                 "    reserved =(0x0000)\n"
                 "    storage_type =TD_BATT_STATUS_NO_BATTERY (0x0002)\n"
                 "    charge_level =(0x0050)\n"},
        PrimCase{"RegStatusCnf", MMI, 147, "MMIREG_GET_REG_STATUS_CNF_ID", "FF FF 00 00 02 05 34 12 78 56",
                 "    response =TD_STATUS_NO_ERROR (0xFFFF)\n"
                 "    reserved =(0x0000)\n"
                 "    td_mmireg_ind_status =TD_MMIREG_IND_EXTENDED (0x02)\n"
                 "    td_mmireg_reg_status =TD_MMIREG_REGISTERED_ROAMING (0x05)\n"
                 "    location_area_code =(0x1234)\n"
                 "    cell_identifier =(0x5678)\n"},
        PrimCase{"SetRegIndReq", MMI, 148, "MMIREG_SET_REG_IND_REQ_ID", "00 00 01",
                 "    reserved =(0x0000)\n"
                 "    td_mmireg_ind_status =TD_MMIREG_IND_ENABLED (0x01)\n"},
        PrimCase{"RegInd", MMI, 150, "MMIREG_REG_IND_ID", "01 EE 00 00 34 12 78 56",
                 "    td_mmireg_reg_status =TD_MMIREG_REGISTERED_NOT_ROAMING (0x01)\n"
                 "    reserved =(0x0000)\n"
                 "    location_area_code =(0x1234)\n"
                 "    cell_identifier =(0x5678)\n"},
        PrimCase{"ManRegReq", MMI, 151, "MMIREG_MAN_REG_REQ_ID", "00 00 01 01 03 41 42 43",
                 "    reserved = (0x0000)\n"
                 "    mode =TD_REG_MODE_MANUAL (0x01)\n"
                 "    op_mode =TD_OP_MODE_CELLULAR (0x01)\n"
                 "    op_length = (0x03)\n"
                 "    op_name[] = 0x414243\n"},
        PrimCase{"FacilityTypesOddByteOpensAPair", MMI, 154, "MMIREG_GET_AVAILABLE_FACILITY_TYPES_CNF_ID",
                 "FF FF 00 00 01 00 0A",
                 "    response = TD_STATUS_NO_ERROR (0xFFFF)\n"
                 "    reserved = (0x0000)\n"
                 "    facility_num = (0x0001)\n"
                 "    facility.facility[0] = (0x0A)\n"
                 "    facility.facility_length[0] = (0x00)\n"},
        PrimCase{"FacilityTypesNone", MMI, 154, "MMIREG_GET_AVAILABLE_FACILITY_TYPES_CNF_ID", "FF FF 00 00 00 00",
                 "    response = TD_STATUS_NO_ERROR (0xFFFF)\n"
                 "    reserved = (0x0000)\n"
                 "    facility_num = (0x0000)\n"},
        PrimCase{"FacilityTypesTwoPairs", MMI, 154, "MMIREG_GET_AVAILABLE_FACILITY_TYPES_CNF_ID",
                 "FF FF 00 00 02 00 0A 04 0B 06",
                 "    response = TD_STATUS_NO_ERROR (0xFFFF)\n"
                 "    reserved = (0x0000)\n"
                 "    facility_num = (0x0002)\n"
                 "    facility.facility[0] = (0x0A)\n"
                 "    facility.facility_length[0] = (0x04)\n"
                 "    facility.facility[1] = (0x0B)\n"
                 "    facility.facility_length[1] = (0x06)\n"},
        PrimCase{"MuteDtmfFbkQueryCnf", MMI, 174, "MMI_MUTE_DTMF_FBK_QUERY_CNF_PID", "01",
                 "    Current DTMF FeedBack Mode = DTMF_FBK_MUTE_ENABLED (0x01) \n"},
        PrimCase{"MuteDtmfFbkReq", MMI, 172, "MMI_MUTE_DTMF_FBK_REQ_PID", "00",
                 "    Current DTMF FeedBack Mode = DTMF_FBK_MUTE_DISABLED (0x00) \n"},
        PrimCase{"MuteDtmfFbkReqBeyondTable", MMI, 172, "MMI_MUTE_DTMF_FBK_REQ_PID", "02",
                 "    Current DTMF FeedBack Mode = UNKNOWN (0x02) \n"},
        PrimCase{"ServiceReqHasNoDecoder", MMI, 0, "TNOMMICC_SERVICE_REQ_ID", "01", ""}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    DataOverVoiceDtmfAndLog, UserInterfacePrimitives,
    testing::Values(
        PrimCase{"CallStateInd", MMI_DAV, 1, "MMIDAV_CALL_STATE_IND_PID", "01 00 00 00 00 00 00 00",
                 "    in_mpty_call = TRUE (0x00000001)\n"
                 "    voice_call_active = FALSE (0x00000000)\n"},
        PrimCase{"CallStateIndOtherValues", MMI_DAV, 1, "MMIDAV_CALL_STATE_IND_PID", "02 00 00 00 01 00 00 00",
                 "    in_mpty_call = ??? (0x00000002)\n"
                 "    voice_call_active = TRUE (0x00000001)\n"},
        PrimCase{"CallStateIndHighByte", MMI_DAV, 1, "MMIDAV_CALL_STATE_IND_PID", "00 00 00 01 00 00 00 02",
                 "    in_mpty_call = ??? (0x01000000)\n"
                 "    voice_call_active = ??? (0x02000000)\n"},
        PrimCase{"MptyCallChg", MMI_DAV, 3, "MMIDAV_MPTY_CALL_CHG_IND_PID", "00 00 00 00",
                 "    in_mpty_call = FALSE (0x00000000)\n"},
        PrimCase{"DataIndOpenReq", MMI_DAV, 0, "MMIDAV_DATA_IND_PID", "24 1E 0A",
                 "    prim_id = DA_OPEN_REQ\n"
                 "    Open DAV Time Limit = 30 sec\n"
                 "    Data Association Type = DAT_RS232 (0x0A)\n"},
        PrimCase{"DataIndCloseReq", MMI_DAV, 0, "MMIDAV_DATA_IND_PID", "28 05 07",
                 "    prim_id = DA_CLOSE_REQ\n"
                 "    Close DAV Time Limit = 5 sec\n"
                 "    Reason Code = User terminated DAV session (0x07)\n"},
        PrimCase{"DataIndRegisterReqThreeTypes", MMI_DAV, 0, "MMIDAV_DATA_IND_PID", "21 00 01 0B",
                 "    prim_id = DA_REGISTER_REQ\n"
                 "        Data Association Type:\n"
                 "            NONE (0x00)\n"
                 "            DAT1 (0x01)\n"
                 "            UNKNOWN (0x0B)\n"},
        PrimCase{"DataIndRegisterReqNoTypes", MMI_DAV, 0, "MMIDAV_DATA_IND_PID", "21",
                 "    prim_id = DA_REGISTER_REQ\n"
                 "        Data Association Type:\n"},
        PrimCase{"DataIndUnknown", MMI_DAV, 0, "MMIDAV_DATA_IND_PID", "22 01", "    prim_id = unknown (0x22)\n"},
        PrimCase{"UnregisterIndHasNoDecoder", MMI_DAV, 2, "MMIDAV_UNREGISTER_IND_PID", "01", ""},
        PrimCase{"TxTonePressHasTwoBlanks", MMI_DTMF, 0, "MMIDTMF_TX_TONE_IND_PID", "01 05 7F",
                 "    event_type = 0x01  (HSCK_KEY_PRESS)\n"
                 "    tone = 0x05\n"
                 "    time_stamp = 0x0000007F\n"},
        PrimCase{"TxToneRelease", MMI_DTMF, 0, "MMIDTMF_TX_TONE_IND_PID", "00 0C FF 12",
                 "    event_type = 0x00 (HSCK_KEY_RELEASE)\n"
                 "    tone = 0x0C\n"
                 "    time_stamp = 0x000000FF\n"},
        PrimCase{"TxToneOther", MMI_DTMF, 0, "MMIDTMF_TX_TONE_IND_PID", "02",
                 "    event_type = 0x02 (UNKNOWN_EVENT_TYPE)\n"
                 "    tone = 0x00\n"
                 "    time_stamp = 0x00000000\n"},
        PrimCase{"IsmStateChg", MMI_DLOG, 0, "MMILOG_MMIISM_STATE_CHG_IND_PID", "0A",
                 "    state = MMIISM_SM_STATE_DISABLING_SECURE (0x0a)\n"},
        PrimCase{"IsmStateChgBeyondTable", MMI_DLOG, 0, "MMILOG_MMIISM_STATE_CHG_IND_PID", "0B",
                 "    state = UNKNOWN (0x0b)\n"}),
    case_name);

// These decoders print one-byte fixed fields as (0xNN), then dump the rest of the body as one run
// of hex: InsertSmsReq "01 02 03 AA BB" gives three fields and 0xAABB. When the body is shorter
// than the fixed part, the missing fields read 0 and no dump line prints; a body exactly as long
// as the fixed part prints the dump label with 0x alone. DeleteCompleteCnf "05" prints
// msg_reference 0x00. GetScAddrCnf has no fixed part, so the whole body is its dump.
INSTANTIATE_TEST_SUITE_P(
    TextMessages, UserInterfacePrimitives,
    testing::Values(
        PrimCase{"GetMessageReq", MMI_0705, 1, "MMISMS_GET_MESSAGE_REQ_ID", "01 02",
                 "    msg_type = (0x01)\n"
                 "    msg_reference = (0x02)\n"},
        PrimCase{"DeleteMessageReq", MMI_0705, 8, "MMISMS_DELETE_MESSAGE_REQ_ID", "03 04",
                 "    msg_type = (0x03)\n"
                 "    msg_reference = (0x04)\n"},
        PrimCase{"DeleteCompleteCnf", MMI_0705, 39, "MMISMS_DELETE_SMS_COMPLETE_CNF_ID", "05",
                 "    msg_type = (0x05)\n"
                 "    msg_reference = (0x00)\n"},
        PrimCase{"TransferIncSmsReq", MMI_0705, 4, "MMISMS_TRANSFER_INC_SMS_REQ_ID", "03 04",
                 "    msg_type = (0x03)\n"
                 "    sms_transfer_type = (0x04)\n"},
        PrimCase{"IndicateIncSmsReq", MMI_0705, 5, "MMISMS_INDICATE_INC_SMS_REQ_ID", "03 04",
                 "    msg_type = (0x03)\n"
                 "    sms_indicate_type = (0x04)\n"},
        PrimCase{"InsertSmsReq", MMI_0705, 7, "MMISMS_INSERT_SMS_REQ_ID", "01 02 03 AA BB",
                 "    msg_type = (0x01)\n"
                 "    insert_type = (0x02)\n"
                 "    msg_status = (0x03)\n"
                 "    rp_destination_address_and_sms_tpdu[] = 0xAABB\n"},
        PrimCase{"InsertSmsReqShorterThanFixedPart", MMI_0705, 7, "MMISMS_INSERT_SMS_REQ_ID", "01 02",
                 "    msg_type = (0x01)\n"
                 "    insert_type = (0x02)\n"
                 "    msg_status = (0x00)\n"},
        PrimCase{"TeUnableToProcess", MMI_0705, 9, "MMISMS_TE_UNABLE_TO_PROCESS_IND_ID", "01 05",
                 "    msg_type = (0x01)\n"
                 "    cause = (0x05)\n"},
        PrimCase{"SelectServiceFailure", MMI_0705, 77, "MMISMS_SELECT_MSG_SERVICE_FAILURE_CNF_ID", "02 06",
                 "    msg_type = (0x02)\n"
                 "    cause = (0x06)\n"},
        PrimCase{"MessageCnf", MMI_0705, 33, "MMISMS_MESSAGE_CNF_ID", "01 02 03 04 05 06 91 11",
                 "    msg_type = (0x01)\n"
                 "    iei = (0x02)\n"
                 "    length = (0x03)\n"
                 "    msg_reference = (0x04)\n"
                 "    msg_status = (0x05)\n"
                 "    sc_addr_len = (0x06)\n"
                 "    sc_addr_and_sms_tpdu[] = 0x9111\n"},
        PrimCase{"MessageArrivedInd", MMI_0705, 36, "MMISMS_MESSAGE_ARRIVED_IND_ID", "01 02 03 04 05 06",
                 "    msg_type = (0x01)\n"
                 "    iei = (0x02)\n"
                 "    length = (0x03)\n"
                 "    msg_reference = (0x04)\n"
                 "    msg_status = (0x05)\n"
                 "    sc_addr_len = (0x06)\n"
                 "    sc_addr_and_sms_tpdu[] = 0x\n"},
        PrimCase{"GetMessageFailureCnf", MMI_0705, 34, "MMISMS_GET_MESSAGE_FAILURE_CNF_ID", "01 02 03",
                 "    msg_type = (0x01)\n"
                 "    last_msg_reference = (0x02)\n"
                 "    cause = (0x03)\n"},
        PrimCase{"IncMessageInd", MMI_0705, 35, "MMISMS_INC_MESSAGE_IND_ID", "00 01 02 03 04 05 AB",
                 "    msg_type = (0x00)\n"
                 "    info_element_id = (0x01)\n"
                 "    length = (0x02)\n"
                 "    short_msg_reference = (0x03)\n"
                 "    short_msg_status = (0x04)\n"
                 "    service_center_address_length = (0x05)\n"
                 "    service_center_address_and_sms_tpdu[] = 0xAB\n"},
        PrimCase{"InsertCompleteCnf", MMI_0705, 37, "MMISMS_INSERT_SMS_COMPLETE_CNF_ID", "01 02 03 04",
                 "    msg_type = (0x01)\n"
                 "    short_msg_reference = (0x02)\n"
                 "    tp_msg_reference[] = 0x0304\n"},
        PrimCase{"InsertFailureCnf", MMI_0705, 38, "MMISMS_INSERT_SMS_FAILURE_CNF_ID", "01 FF",
                 "    msg_type = (0x01)\n"
                 "    cause[] = 0xFF\n"},
        PrimCase{"DeleteFailureCnf", MMI_0705, 40, "MMISMS_DELETE_SMS_FAILURE_CNF_ID", "01 02 03",
                 "    msg_type = (0x01)\n"
                 "    msg_reference = (0x02)\n"
                 "    cause = (0x03)\n"},
        PrimCase{"RequestCnf", MMI_0705, 42, "MMISMS_REQUEST_CNF_ID", "01 02",
                 "    msg_type = (0x01)\n"
                 "    confirm_type = (0x02)\n"},
        PrimCase{"RequestFailedCnf", MMI_0705, 64, "MMISMS_REQUEST_FAILED_CNF_ID", "34 12", "    reserved = (0x1234)\n"},
        PrimCase{"GetStorageInfoCnf", MMI_0705, 66, "MMISMS_GET_STORAGE_INFO_CNF_ID", "01 02 03 04 05 06 07 08 09",
                 "    read_and_delete_mem_type = (0x01)\n"
                 "    read_and_delete_mem_used = (0x02)\n"
                 "    read_and_delete_mem_total = (0x03)\n"
                 "    write_and_send_mem_type = (0x04)\n"
                 "    write_and_send_mem_used = (0x05)\n"
                 "    write_and_send_mem_total = (0x06)\n"
                 "    receive_mem_type = (0x07)\n"
                 "    receive_mem_used = (0x08)\n"
                 "    receive_mem_total = (0x09)\n"},
        PrimCase{"GetScAddrCnf", MMI_0705, 72, "MMISMS_GET_SC_ADDR_CNF_ID", "91 44 77", "    sc_addr[] = 0x914477\n"},
        PrimCase{"SetScAddrReq", MMI_0705, 73, "MMISMS_SET_SC_ADDR_REQ_ID", "01 91 44",
                 "    msg_type = (0x01)\n"
                 "    sc_addr_type = (0x91)\n"
                 "    sc_addr[] = 0x44\n"},
        PrimCase{"SelectMsgServiceReq", MMI_0705, 75, "MMISMS_SELECT_MSG_SERVICE_REQ_ID", "01 02",
                 "    msg_type = (0x01)\n"
                 "    service = (0x02)\n"},
        PrimCase{"SelectMsgServiceCnf", MMI_0705, 76, "MMISMS_SELECT_MSG_SERVICE_REQ_CNF_ID", "01 02 03 04 05",
                 "    msg_type = (0x01)\n"
                 "    service = (0x02)\n"
                 "    mt = (0x03)\n"
                 "    mo = (0x04)\n"
                 "    bm = (0x05)\n"},
        PrimCase{"ListReqHasNoDecoder", MMI_0705, 0, "MMISMS_LIST_REQ_ID", "01", ""}),
    case_name);

// The phone-book entries carry a 63-byte number field at a fixed place.
TEST(PhoneBook, ReadIndication) {
    // Read-indication body: a 16-bit index of 5, nlength 3, then the number field from byte 3.
    std::vector<uint8_t> body = {0x05, 0x00, 0x03, 0x12, 0x34, 0x56};
    // Pads to 66 bytes so the number field spans bytes 3 to 65, 63 bytes, whatever nlength says.
    body.resize(66, 0);
    // ton_npi 0x91 at byte 66, tlength 3 at byte 67, then three text bytes.
    for (uint8_t b : {0x91, 0x03, 0x41, 0x42, 0x43}) body.push_back(b);
    // The whole 63-byte field is dumped, three given bytes plus 60 zeros, and the read indication
    // prints its text without the 0x prefix.
    EXPECT_EQ(decoder_lines(decode(MMI, 135, body)),
              "    index = (0x0005)\n"
              "    nlength = (0x03)\n"
              "    phone_number[] = 0x123456" + zeros(60) + "\n"
              "    ton_npi = (0x91)\n"
              "    tlength = (0x03)\n"
              "    text[] = 414243\n");
}

TEST(PhoneBook, WriteRequest) {
    // Write request: 16-bit reserved, storage type 3 and index 7, then nlength 2 at byte 6 and the
    // number field from byte 7.
    std::vector<uint8_t> body = {0x00, 0x00, 0x03, 0x00, 0x07, 0x00, 0x02, 0x21, 0x43};
    // Pads to 70 bytes so the number field spans bytes 7 to 69, again 63 bytes.
    body.resize(70, 0);
    // ton_npi 0x81 at byte 70, tlength 2 at byte 71, then two text bytes.
    for (uint8_t b : {0x81, 0x02, 0x48, 0x49}) body.push_back(b);
    // The number dump is the two given bytes plus 61 zeros; here the text takes the 0x prefix,
    // unlike the read indication.
    EXPECT_EQ(decoder_lines(decode(MMI, 142, body)),
              "    reserved = (0x0000)\n"
              "    storage_type =TD_PB_STORAGE_ME (0x0003)\n"
              "    index = (0x0007)\n"
              "    nlength = (0x02)\n"
              "    phone_number[] = 0x2143" + zeros(61) + "\n"
              "    ton_npi = (0x81)\n"
              "    tlength = (0x02)\n"
              "    text[] = 0x4849\n");
}

TEST(PhoneBook, WriteRequestWithoutTextHasEmptyTextLine) {
    // Seventy-two zero bytes end right after tlength, so the text dump has no bytes and prints its
    // label with 0x alone.
    std::vector<uint8_t> body(72, 0);
    const std::string lines = decoder_lines(decode(MMI, 142, body));
    // Only the tail is checked, since every field before it is zero.
    EXPECT_NE(lines.find("    tlength = (0x00)\n    text[] = 0x\n"), std::string::npos) << lines;
}

// A register request lists one association type per byte. A record of 2048 bytes would list more than
// the primitive's text can hold: the list stops at a whole line before the text is full, and the run
// goes on.
TEST(DataOverVoice, RegisterRequestListStopsWhenTheTextIsFull) {
    // Builds 2048 bytes of 0x0A; byte 0 is then set to 0x21, leaving 2047 DAT_RS232 association
    // types.
    std::vector<uint8_t> body(2048, 0x0A);
    // 0x21 in byte 0 selects the register request.
    body[0] = 0x21;
    const std::string text = decode(MMI_DAV, 0, body);
    // A non-empty text shows that the oversized record is still printed, not dropped.
    ASSERT_FALSE(text.empty());
    // The whole text, header and dump included, stays below the output buffer size.
    EXPECT_LT(text.size(), OUT_BUFR_SIZE);
    const std::string entry = "            DAT_RS232 (0x0A)\n";
    size_t count = 0;
    // Counts entry lines, restarting each search one past the last match so every line is counted
    // once.
    for (size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at + 1)) ++count;
    // Between 1001 and 2046 entry lines: many types print, yet fewer than the 2047 present, so the
    // list was cut.
    EXPECT_GT(count, 1000u);
    EXPECT_LT(count, 2047u);
    // The text ends on a complete entry line, so the cut falls between lines and never inside an
    // entry.
    EXPECT_EQ(text.substr(text.size() - entry.size()), entry);
}

TEST(DataOverVoice, ShortRegisterRequestListsEveryByte) {
    // Three type bytes give three lines; 0x07 prints as unused_DAT_7.
    EXPECT_EQ(decoder_lines(decode(MMI_DAV, 0, hex("21 0A 0A 07"))),
              "    prim_id = DA_REGISTER_REQ\n"
              "        Data Association Type:\n"
              "            DAT_RS232 (0x0A)\n"
              "            DAT_RS232 (0x0A)\n"
              "            unused_DAT_7 (0x07)\n");
}

// Pairs fill the rest of the body; on the longest body the list stops at a whole pair before the text
// is full.
TEST(FacilityTypes, LongestBodyStopsWhenTheTextIsFull) {
    // 2048 bytes of 0x01 make response and facility_num both 0x0101, that is 257. The 2042 bytes
    // after the 6-byte fixed part would make 1021 pairs, indices 0 to 1020.
    std::vector<uint8_t> body(2048, 0x01);
    // MMI row 154 is the available-facility-types confirmation.
    const std::string text = decode(MMI, 154, body);
    ASSERT_FALSE(text.empty());
    // The list is cut so the text stays below the output buffer size.
    EXPECT_LT(text.size(), OUT_BUFR_SIZE);
    // Pair 400 prints although facility_num is 257, so the pairs follow the body length, not the
    // count.
    EXPECT_NE(text.find("    facility.facility[400] = (0x01)\n    facility.facility_length[400] = (0x01)\n"),
              std::string::npos);
    // Pair 1020, the last one the body holds, is absent, which shows the list was cut.
    EXPECT_EQ(text.find("facility.facility[1020]"), std::string::npos);
    // The text ends with a newline, so no partial line is left.
    EXPECT_EQ(text.back(), '\n');
    // The last facility line is a length line, so the cut falls after a whole pair.
    EXPECT_NE(text.substr(text.rfind("    facility.")).find("facility_length"), std::string::npos);
}

// ---- Name-table ends, translations around their gaps, dumps sized by the body ---------------------

class CallControlDecoderCases : public testing::TestWithParam<DecoderCase> {};

// The three suites below run through this test. The response table names 0x0000, 0x0005, 0x001F,
// 0xFFFC and 0xFFFF, while 0x0006, 0x0011, 0x001C, 0x0020, 0xFFFB and 0xFF00 print UNKNOWN.
// Power-off causes 0x40, 0x43, 0x46 and 0x60 are named, but 0x0B, 0x44 and 0x0101 are not. The
// stop mask names single bits such as 0x0002 and 0x0080 but not 0x0004, 0x0081 or 0x0200. In the
// dumps, storage types drop an odd trailing byte (03 00 05 00 01 gives 0x00030005), while facility
// pairs keep it with a zero length.
TEST_P(CallControlDecoderCases, DecoderLines) { expect_decoder_case(GetParam()); }

// The terminal-driver response, the power-off cause and the status entity mask are looked up by their
// whole 16-bit value; values between and beyond the listed ones have no name.
INSTANTIATE_TEST_SUITE_P(
    TranslationFunctions, CallControlDecoderCases,
    testing::Values(
        DecoderCase{"Response0", MMI, 143, "00 00 00 00",
             "    response =TD_STATUS_PHONE_FAILURE (0x0000)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"Response5", MMI, 143, "05 00 00 00",
             "    response =TD_STATUS_PH_SIM_PIN_REQUIRED (0x0005)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"Response6InGap", MMI, 143, "06 00 00 00",
             "    response =UNKNOWN (0x0006)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"Response17InGap", MMI, 149, "11 00 01 00",
             "    response =UNKNOWN (0x0011)\n"
             "    reserved =(0x0001)\n"},
        DecoderCase{"Response28InGap", MMI, 152, "1C 00 00 00",
             "    response =UNKNOWN (0x001C)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"Response31", MMI, 143, "1F 00 00 00",
             "    response =TD_STATUS_NETWORK_TIMEOUT (0x001F)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"Response32", MMI, 143, "20 00 00 00",
             "    response =UNKNOWN (0x0020)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"Response65531", MMI, 143, "FB FF 00 00",
             "    response =UNKNOWN (0xFFFB)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"Response65532", MMI, 143, "FC FF 00 00",
             "    response =TD_STATUS_MODE_ERROR (0xFFFC)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"Response65535", MMI, 143, "FF FF 00 00",
             "    response =TD_STATUS_NO_ERROR (0xFFFF)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"ResponseHighByteOnly", MMI, 143, "00 FF 00 00",
             "    response =UNKNOWN (0xFF00)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"CauseZero", MMI, 5, "00 00", "    power_off_cause = UNKNOWN (0x0000)\n"},
        DecoderCase{"Cause11InGap", MMI, 5, "0B 00", "    power_off_cause = UNKNOWN (0x000B)\n"},
        DecoderCase{"Cause64", MMI, 5, "40 00", "    power_off_cause = PWR_OFF_BIC_CAUSE (0x0040)\n"},
        DecoderCase{"Cause67", MMI, 5, "43 00", "    power_off_cause = PWR_OFF_CAUSE_UNUSED (0x0043)\n"},
        DecoderCase{"Cause68InGap", MMI, 5, "44 00", "    power_off_cause = UNKNOWN (0x0044)\n"},
        DecoderCase{"Cause70", MMI, 5, "46 00", "    power_off_cause = PWR_OFF_CAUSE_DSC_BUS_PERIPH_NMB_THRESHOLD (0x0046)\n"},
        DecoderCase{"Cause96", MMI, 5, "60 00", "    power_off_cause = PWR_OFF_SEEM_CAUSE (0x0060)\n"},
        DecoderCase{"CauseLowByteListedHighByteSet", MMI, 5, "01 01", "    power_off_cause = UNKNOWN (0x0101)\n"},
        DecoderCase{"MaskZero", MMI, 3, "00 00", "    stopped = UNKNOWN (0x0000)\n"},
        DecoderCase{"MaskSimAndSig", MMI, 3, "02 00", "    stopped = STS_ENTITY_MASK_MMI_SIM_AND_SIG (0x0002)\n"},
        DecoderCase{"MaskFourInGap", MMI, 3, "04 00", "    stopped = UNKNOWN (0x0004)\n"},
        DecoderCase{"MaskAdviceOfCharge", MMI, 3, "10 00", "    stopped = STS_ENTITY_MASK_MMI_ADVICE_OF_CHARGE (0x0010)\n"},
        DecoderCase{"MaskHandsetControl", MMI, 3, "20 00", "    stopped = STS_ENTITY_MASK_HANDSET_CONTROL (0x0020)\n"},
        DecoderCase{"MaskIps", MMI, 3, "40 00", "    stopped = STS_ENTITY_MASK_MMIIPS (0x0040)\n"},
        DecoderCase{"MaskMsw", MMI, 3, "80 00", "    stopped = STS_ENTITY_MASK_MMIMSW (0x0080)\n"},
        DecoderCase{"MaskTwoBitsSet", MMI, 3, "81 00", "    stopped = UNKNOWN (0x0081)\n"},
        DecoderCase{"MaskAboveLast", MMI, 3, "00 02", "    stopped = UNKNOWN (0x0200)\n"}),
    kel_test::case_name);

// Every table ends at its last name; the next value prints "UNKNOWN". 16-bit fields are looked up by
// both bytes.
INSTANTIATE_TEST_SUITE_P(
    TableEnds, CallControlDecoderCases,
    testing::Values(
        DecoderCase{"OverallCallStateLastAndPast", MMI, 18,
             "10 00 11 00 01 02 03 04 05 06 07 11 12 13 14 15 16 17 21 22 23 24 25 26 27 FF 34 12",
             "    overall_call_state = TD_MMICC_OVERALL_C_S_CC_BUSY (0x0010)\n"
             "    prev_overall_call_state = UNKNOWN (0x0011)\n"
             "    new_states[] = 0x01020304050607\n"
             "    prev_states[] = 0x11121314151617\n"
             "    transaction_ids[] = 21222324252627\n"
             "    mmicc_tone = 0x1234\n"},
        DecoderCase{"OverallCallStateHighByte", MMI, 18,
             "00 01 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
             "    overall_call_state = UNKNOWN (0x0100)\n"
             "    prev_overall_call_state = TD_MMICC_OVERALL_C_S_DUAL_MPTY_HELD_PLUS_WAITING (0x000F)\n"
             "    new_states[] = 0x00000000000000\n"
             "    prev_states[] = 0x00000000000000\n"
             "    transaction_ids[] = 00000000000000\n"
             "    mmicc_tone = 0x0000\n"},
        DecoderCase{"ChargeModeHighByte", MMI, 94, "00 01", "    charge_mode = UNKNOWN (0x0100)\n"},
        DecoderCase{"PowerOnModeLast", MMI, 116, "02 00 07",
             "    Power On Mode = Satellite Mode Only (0x0002)\n"
             "    Restart Reason = UNKNOWN REASON (0x07)\n"},
        DecoderCase{"PowerOnModePast", MMI, 116, "03 00 00",
             "    Power On Mode = UNKNOWN (0x0003)\n"
             "    Restart Reason = UNKNOWN REASON (0x00)\n"},
        DecoderCase{"MenuActionPast", MMI, 125, "02", "    menu_action = UNKNOWN (0x02)\n"},
        DecoderCase{"MuteStatePast", MMI, 123, "02", "    mute_state = UNKNOWN (0x02)\n"},
        DecoderCase{"StepDirectionLast", MMI, 124, "01", "    step_direction = VOLUME_DECREMENT (0x01)\n"},
        DecoderCase{"StepDirectionPast", MMI, 124, "02", "    step_direction = UNKNOWN (0x02)\n"},
        DecoderCase{"StorageTypeLast", MMI, 130, "00 00 05 00",
             "    reserved = (0x0000)\n"
             "    storage_type = TD_PB_STORAGE_SM (0x0005)\n"},
        DecoderCase{"StorageTypeHighByte", MMI, 130, "00 00 00 01",
             "    reserved = (0x0000)\n"
             "    storage_type = UNKNOWN (0x0100)\n"},
        DecoderCase{"BatteryStatusPast", MMI, 145, "00 00 00 00 03 00 64 00",
             "    response =TD_STATUS_PHONE_FAILURE (0x0000)\n"
             "    reserved =(0x0000)\n"
             "    storage_type =UNKNOWN (0x0003)\n"
             "    charge_level =(0x0064)\n"},
        DecoderCase{"RegStatusLastIndStatusPast", MMI, 147, "FF FF 00 00 03 05 01 00 02 00",
             "    response =TD_STATUS_NO_ERROR (0xFFFF)\n"
             "    reserved =(0x0000)\n"
             "    td_mmireg_ind_status =UNKNOWN (0x03)\n"
             "    td_mmireg_reg_status =TD_MMIREG_REGISTERED_ROAMING (0x05)\n"
             "    location_area_code =(0x0001)\n"
             "    cell_identifier =(0x0002)\n"},
        DecoderCase{"RegStatusPast", MMI, 150, "06 00 00 00 34 12 78 56",
             "    td_mmireg_reg_status =UNKNOWN (0x06)\n"
             "    reserved =(0x0000)\n"
             "    location_area_code =(0x1234)\n"
             "    cell_identifier =(0x5678)\n"},
        DecoderCase{"IndStatusLast", MMI, 148, "00 00 02",
             "    reserved =(0x0000)\n"
             "    td_mmireg_ind_status =TD_MMIREG_IND_EXTENDED (0x02)\n"},
        DecoderCase{"RegModePastOpModeLast", MMI, 151, "00 00 02 01 03 41 42 43",
             "    reserved = (0x0000)\n"
             "    mode =UNKNOWN (0x02)\n"
             "    op_mode =TD_OP_MODE_CELLULAR (0x01)\n"
             "    op_length = (0x03)\n"
             "    op_name[] = 0x414243\n"},
        DecoderCase{"DtmfFeedbackModePast", MMI, 174, "02", "    Current DTMF FeedBack Mode = UNKNOWN (0x02) \n"},
        DecoderCase{"IsmStateLast", MMI_DLOG, 0, "0A", "    state = MMIISM_SM_STATE_DISABLING_SECURE (0x0a)\n"},
        DecoderCase{"DataAssociationTypePast", MMI_DAV, 0, "24 3C 0B",
             "    prim_id = DA_OPEN_REQ\n"
             "    Open DAV Time Limit = 60 sec\n"
             "    Data Association Type = UNKNOWN (0x0B)\n"},
        DecoderCase{"DataAssociationTypeLast", MMI_DAV, 0, "24 00 0A",
             "    prim_id = DA_OPEN_REQ\n"
             "    Open DAV Time Limit = 0 sec\n"
             "    Data Association Type = DAT_RS232 (0x0A)\n"},
        DecoderCase{"ReasonCodeLast", MMI_DAV, 0, "28 FF 07",
             "    prim_id = DA_CLOSE_REQ\n"
             "    Close DAV Time Limit = 255 sec\n"
             "    Reason Code = User terminated DAV session (0x07)\n"},
        DecoderCase{"ReasonCodePast", MMI_DAV, 0, "28 05 08",
             "    prim_id = DA_CLOSE_REQ\n"
             "    Close DAV Time Limit = 5 sec\n"
             "    Reason Code = UNKNOWN (0x08)\n"},
        DecoderCase{"CauseClassLast", CC_ATC, 2, "05 10",
             "    cause_class = UTIL_DAV_CLASS (0x05)\n"
             "    cause_value = 0x10\n"},
        DecoderCase{"CauseClassPast", CC_ATC, 2, "06 00",
             "    cause_class = UNKNOWN (0x06)\n"
             "    cause_value = 0x00\n"},
        DecoderCase{"IpResponseLastPinStatusPast", IP, 57, "0C 00 00 00 08 00",
             "    response_code =IP_RESPONSE_NETWORK_TIMEOUT (0x000C)\n"
             "    reserved = (0x0000)\n"
             "    status =UNKNOWN (0x0008)\n"},
        DecoderCase{"IpResponsePastPinStatusLast", IP, 57, "0D 00 00 00 07 00",
             "    response_code =UNKNOWN (0x000D)\n"
             "    reserved = (0x0000)\n"
             "    status =IP_GEN_PIN_SIM_PUK_PENDING (0x0007)\n"},
        DecoderCase{"IpResponseHighByte", IP_ZNTH, 3, "00 01 00 00",
             "    response_code =UNKNOWN (0x0100)\n"
             "    reserved =(0x0000)\n"},
        DecoderCase{"FacilityPast", IP_ZNTH, 2, "00 00 0B 00",
             "    reserved = (0x0000)\n"
             "    facility =UNKNOWN (0x0B)\n"
             "    pin size = (0x00)\n"
             "    pin_code[] = 0x\n"},
        DecoderCase{"FacilityLastPinModePast", IP_ZNTH, 4, "00 00 0A 03 00",
             "    reserved = (0x0000)\n"
             "    facility =TD_FACILITY_TYPE_AC (0x0A)\n"
             "    mode =UNKNOWN (0x03)\n"
             "    pin size = (0x00)\n"
             "    pin_code[] = 0x\n"},
        DecoderCase{"DtmfSignallingPast", IP_ZNTH, 0, "02 00 23",
             "    Signalling  =UNKNOWN (0x02)\n"
             "    Character_Set =(0x00)\n"
             "    DTMF_Digit = #\n"},
        DecoderCase{"MuteTonesPast", IP_ZNTH, 1, "02", "    Direction  =UNKNOWN (0x02)\n"},
        DecoderCase{"PassthroughLast", IP_ZNTH, 13, "02", "    Mode = ON\n"},
        DecoderCase{"ToneRequestPast", IP_ZNTH, 14, "02 0A", "    Request Type = UNKNOWN (0x02), Tone Type = 0A\n"},
        DecoderCase{"ToneRequestStop", IP_ZNTH, 14, "01 FF", "    Request Type = Tone Stop (0x01), Tone Type = FF\n"},
        DecoderCase{"RouteAnalogue", IP_AUD, 1, "01", "    route = 0x01 (ANALOGUE)\n"},
        DecoderCase{"SsStatusLastInvalidBoth", IP_ZNTH, 12, "02 FF FF 00",
             "    Status  =TD_SS_IP_STATUS_REJECT (0x02)\n"
             "    Operation = TD_SS_OPERATION_INVALID(0xFF)\n"
             "    SS Code = TD_SS_CODE_INVALID(0xFF)\n"
             "    String Length = (0x00)\n"
             "    Display String[] = 0x\n"},
        DecoderCase{"SsStatusPastUnlistedBoth", IP_ZNTH, 12, "03 14 15 02 AB CD",
             "    Status  =UNKNOWN (0x03)\n"
             "    Operation = Unknown Value(0x14)\n"
             "    SS Code = Unknown Code(0x15)\n"
             "    String Length = (0x02)\n"
             "    Display String[] = 0xABCD\n"},
        DecoderCase{"SsStatusActivateAllSs", IP_ZNTH, 12, "00 0C 00 00",
             "    Status  =TD_SS_IP_STATUS_SUCCESS (0x00)\n"
             "    Operation = TD_SS_OPERATION_ACTIVATE(0x0C)\n"
             "    SS Code = TD_SS_CODE_ALL_SS(0x00)\n"
             "    String Length = (0x00)\n"
             "    Display String[] = 0x\n"},
        DecoderCase{"SsStatusHoldMptyBaicr", IP_ZNTH, 12, "01 7B 9B 01 41",
             "    Status  =TD_SS_IP_STATUS_ERROR (0x01)\n"
             "    Operation = TD_SS_OPERATION_HOLD_MPTY(0x7B)\n"
             "    SS Code = TD_SS_CODE_BAICR(0x9B)\n"
             "    String Length = (0x01)\n"
             "    Display String[] = 0x41\n"}),
    kel_test::case_name);

// A dump whose length is the body size minus the fixed part: an empty tail prints the label alone, a
// body shorter than the fixed part prints no dump line, and the fixed fields past the record read 0.
INSTANTIATE_TEST_SUITE_P(
    BodySizeDumps, CallControlDecoderCases,
    testing::Values(
        DecoderCase{"MessageCnfEmptyTail", MMI_0705, 33, "01 02 03 04 05 06",
             "    msg_type = (0x01)\n"
             "    iei = (0x02)\n"
             "    length = (0x03)\n"
             "    msg_reference = (0x04)\n"
             "    msg_status = (0x05)\n"
             "    sc_addr_len = (0x06)\n"
             "    sc_addr_and_sms_tpdu[] = 0x\n"},
        DecoderCase{"IncMessageIndShort", MMI_0705, 35, "01 02 03",
             "    msg_type = (0x01)\n"
             "    info_element_id = (0x02)\n"
             "    length = (0x03)\n"
             "    short_msg_reference = (0x00)\n"
             "    short_msg_status = (0x00)\n"
             "    service_center_address_length = (0x00)\n"},
        DecoderCase{"InsertCompleteCnfTail", MMI_0705, 37, "01 02 AA BB",
             "    msg_type = (0x01)\n"
             "    short_msg_reference = (0x02)\n"
             "    tp_msg_reference[] = 0xAABB\n"},
        DecoderCase{"InsertFailureCnfOneByte", MMI_0705, 38, "07",
             "    msg_type = (0x07)\n"
             "    cause[] = 0x\n"},
        DecoderCase{"SetScAddrReqShort", MMI_0705, 73, "01",
             "    msg_type = (0x01)\n"
             "    sc_addr_type = (0x00)\n"},
        DecoderCase{"GetScAddrCnfWholeBody", MMI_0705, 72, "91 44 77", "    sc_addr[] = 0x914477\n"},
        DecoderCase{"ManRegReqShort", IP_ZNTH, 6, "01 00 02 03",
             "    reserved = (0x0001)\n"
             "    mode = (0x02)\n"
             "    operator_mode = (0x03)\n"
             "    reserved = (0x00)\n"},
        DecoderCase{"ManRegReqTail", IP_ZNTH, 6, "00 00 01 00 FF 12 34",
             "    reserved = (0x0000)\n"
             "    mode = (0x01)\n"
             "    operator_mode = (0x00)\n"
             "    reserved = (0xFF)\n"
             "    reserved = 0x1234\n"},
        DecoderCase{"ChangePinStateReqShort", IP_ZNTH, 4, "00 00 01",
             "    reserved = (0x0000)\n"
             "    facility =TD_FACILITY_TYPE_SC (0x01)\n"
             "    mode =TD_PIN_MODE_DISABLE (0x00)\n"
             "    pin size = (0x00)\n"},
        DecoderCase{"FindReqTail", MMI, 139, "00 00 02 00 02 4A 4B",
             "    reserved = (0x0000)\n"
             "    storage_type =TD_PB_STORAGE_LD (0x0002)\n"
             "    find_tlength = (0x02)\n"
             "    find_text[] = 0x4A4B\n"},
        DecoderCase{"FindReqShort", MMI, 139, "00 00",
             "    reserved = (0x0000)\n"
             "    storage_type =TD_PB_STORAGE_NONE (0x0000)\n"
             "    find_tlength = (0x00)\n"},
        DecoderCase{"StorageTypesOddTailDropsHalfWord", MMI, 133, "FF FF 00 00 02 00 03 00 05 00 01",
             "    response = TD_STATUS_NO_ERROR (0xFFFF)\n"
             "    reserved = (0x0000)\n"
             "    total_storage_type = (0x0002)\n"
             "    valid_storage_type[] = 0x00030005\n"},
        DecoderCase{"FacilityTypesFullPairThenHalf", MMI, 154, "00 00 00 00 02 00 01 04 02",
             "    response = TD_STATUS_PHONE_FAILURE (0x0000)\n"
             "    reserved = (0x0000)\n"
             "    facility_num = (0x0002)\n"
             "    facility.facility[0] = (0x01)\n"
             "    facility.facility_length[0] = (0x04)\n"
             "    facility.facility[1] = (0x02)\n"
             "    facility.facility_length[1] = (0x00)\n"},
        DecoderCase{"CallForwardReqTail", MMI, 175, "01 02 03 04 21 43",
             "    mode = (01)\n"
             "    reason = (02)\n"
             "    ss_class = (03)\n"
             "    type = (04)\n"
             "    call_forward_num[] = 0x2143\n"},
        DecoderCase{"SsServiceCnfHexDigits", MMI, 59, "AB 0C 34 12 FE",
             "    result_type = (AB)\n"
             "    ss_state = (0C)\n"
             "    error_text_handle = UNKNOWN (0x1234)\n"
             "    sequence_number = (FE)\n"}),
    kel_test::case_name);

}  // namespace
