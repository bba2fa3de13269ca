// Second look at the call-control, user-interface, interface-processor and text-message decoders:
// the ends of every name table (last name, first value past it), the translation functions around
// their gaps and at 16 bits, and the dumps whose length comes from the body size.
#include <gtest/gtest.h>

#include <string>

#include "decoder_harness.h"

using namespace kel_test;

namespace {

// Each constant holds the identifier that the harness's interface_id returns for the quoted
// interface name. They sit at namespace scope, so every lookup runs during static initialization,
// before any test case is built from them.
const uint8_t IP_AUD = interface_id("IP_AUD_INTER");
const uint8_t MMI_DLOG = interface_id("MMI_DLOG_INTER");
const uint8_t MMI_DAV = interface_id("MMI_DAV_INTER");
const uint8_t MMI = interface_id("MMI_INTER");
const uint8_t MMI_0705 = interface_id("MMI_0705_INTER");
const uint8_t IP_ZNTH = interface_id("IP_ZNTH_INTER");
const uint8_t IP = interface_id("IP_INTER");
// Given as a plain number rather than looked up by name like the constants above. Only the
// CauseClassLast and CauseClassPast cases use it, both with primitive 2.
constexpr uint8_t CC_ATC = 82;

// One decoder input and the text it must produce. The cases fill it by position, so the field
// order (name, interface, primitive, body, expected lines) must match every initializer in the
// three instantiations.
struct Case {
    // Becomes the test's parameter name through case_name. Google Test needs it to be unique
    // within an instantiation and made only of letters, digits and underscores.
    const char* name;
    uint8_t interface_id;
    uint8_t prim_id;
    // Space-separated hex bytes, turned into raw bytes by hex() before decoding. Multi-byte fields
    // are written low byte first, so "FB FF" in Response65531 is read as 0xFFFB and "00 01" in
    // ResponseHighByteOnly as 0xFF00.
    const char* body;
    // Compared as one whole string, so every expected line needs its trailing newline. Spacing
    // must also match the decoder exactly, for instance "response =" against "reserved = (0x0000)"
    // in the storage cases.
    const char* lines;  // the decoder's lines, after the header and the dump
};

// Google Test finds this overload by argument-dependent lookup in the same namespace. A failing
// case then prints as its name instead of a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Carries no state or setup of its own; it only binds Case as the parameter type shared by TEST_P
// and the three INSTANTIATE_TEST_SUITE_P calls below.
class ReviewCallControl : public testing::TestWithParam<Case> {};

// Runs once for every Case in every instantiation, decoding the body under the given interface and
// primitive and checking the field lines.
TEST_P(ReviewCallControl, DecoderLines) {
    const Case& c = GetParam();
    // decode returns the full printed message, including the header and the byte dump that
    // decoder_lines strips below.
    const std::string text = decode(c.interface_id, c.prim_id, hex(c.body));
    // An empty result means the decoder printed nothing for this interface and primitive. ASSERT
    // stops the case here, so the line comparison is not run against an empty string and the
    // failure points at the missing decode instead.
    ASSERT_FALSE(text.empty());
    // Only the field lines after the header and dump are compared. For example, Response6InGap
    // expects "UNKNOWN (0x0006)" because 6 falls between the listed response values 5 and 31.
    EXPECT_EQ(decoder_lines(text), c.lines);
}

// Turns each case's name into the suffix Google Test appends to the test name, for example
// TranslationFunctions/ReviewCallControl.DecoderLines/Response6InGap. Without it the suffix would
// be the case's index within its instantiation.
const auto case_name = [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); };

// The terminal-driver response, the power-off cause and the status entity mask are looked up by their
// whole 16-bit value; values between and beyond the listed ones have no name.
INSTANTIATE_TEST_SUITE_P(
    TranslationFunctions, ReviewCallControl,
    testing::Values(
        Case{"Response0", MMI, 143, "00 00 00 00",
             "    response =TD_STATUS_PHONE_FAILURE (0x0000)\n"
             "    reserved =(0x0000)\n"},
        Case{"Response5", MMI, 143, "05 00 00 00",
             "    response =TD_STATUS_PH_SIM_PIN_REQUIRED (0x0005)\n"
             "    reserved =(0x0000)\n"},
        Case{"Response6InGap", MMI, 143, "06 00 00 00",
             "    response =UNKNOWN (0x0006)\n"
             "    reserved =(0x0000)\n"},
        Case{"Response17InGap", MMI, 149, "11 00 01 00",
             "    response =UNKNOWN (0x0011)\n"
             "    reserved =(0x0001)\n"},
        Case{"Response28InGap", MMI, 152, "1C 00 00 00",
             "    response =UNKNOWN (0x001C)\n"
             "    reserved =(0x0000)\n"},
        Case{"Response31", MMI, 143, "1F 00 00 00",
             "    response =TD_STATUS_NETWORK_TIMEOUT (0x001F)\n"
             "    reserved =(0x0000)\n"},
        Case{"Response32", MMI, 143, "20 00 00 00",
             "    response =UNKNOWN (0x0020)\n"
             "    reserved =(0x0000)\n"},
        Case{"Response65531", MMI, 143, "FB FF 00 00",
             "    response =UNKNOWN (0xFFFB)\n"
             "    reserved =(0x0000)\n"},
        Case{"Response65532", MMI, 143, "FC FF 00 00",
             "    response =TD_STATUS_MODE_ERROR (0xFFFC)\n"
             "    reserved =(0x0000)\n"},
        Case{"Response65535", MMI, 143, "FF FF 00 00",
             "    response =TD_STATUS_NO_ERROR (0xFFFF)\n"
             "    reserved =(0x0000)\n"},
        Case{"ResponseHighByteOnly", MMI, 143, "00 FF 00 00",
             "    response =UNKNOWN (0xFF00)\n"
             "    reserved =(0x0000)\n"},
        Case{"CauseZero", MMI, 5, "00 00", "    power_off_cause = UNKNOWN (0x0000)\n"},
        Case{"Cause11InGap", MMI, 5, "0B 00", "    power_off_cause = UNKNOWN (0x000B)\n"},
        Case{"Cause64", MMI, 5, "40 00", "    power_off_cause = PWR_OFF_BIC_CAUSE (0x0040)\n"},
        Case{"Cause67", MMI, 5, "43 00", "    power_off_cause = PWR_OFF_CAUSE_UNUSED (0x0043)\n"},
        Case{"Cause68InGap", MMI, 5, "44 00", "    power_off_cause = UNKNOWN (0x0044)\n"},
        Case{"Cause70", MMI, 5, "46 00", "    power_off_cause = PWR_OFF_CAUSE_DSC_BUS_PERIPH_NMB_THRESHOLD (0x0046)\n"},
        Case{"Cause96", MMI, 5, "60 00", "    power_off_cause = PWR_OFF_SEEM_CAUSE (0x0060)\n"},
        Case{"CauseLowByteListedHighByteSet", MMI, 5, "01 01", "    power_off_cause = UNKNOWN (0x0101)\n"},
        Case{"MaskZero", MMI, 3, "00 00", "    stopped = UNKNOWN (0x0000)\n"},
        Case{"MaskSimAndSig", MMI, 3, "02 00", "    stopped = STS_ENTITY_MASK_MMI_SIM_AND_SIG (0x0002)\n"},
        Case{"MaskFourInGap", MMI, 3, "04 00", "    stopped = UNKNOWN (0x0004)\n"},
        Case{"MaskAdviceOfCharge", MMI, 3, "10 00", "    stopped = STS_ENTITY_MASK_MMI_ADVICE_OF_CHARGE (0x0010)\n"},
        Case{"MaskHandsetControl", MMI, 3, "20 00", "    stopped = STS_ENTITY_MASK_HANDSET_CONTROL (0x0020)\n"},
        Case{"MaskIps", MMI, 3, "40 00", "    stopped = STS_ENTITY_MASK_MMIIPS (0x0040)\n"},
        Case{"MaskMsw", MMI, 3, "80 00", "    stopped = STS_ENTITY_MASK_MMIMSW (0x0080)\n"},
        Case{"MaskTwoBitsSet", MMI, 3, "81 00", "    stopped = UNKNOWN (0x0081)\n"},
        Case{"MaskAboveLast", MMI, 3, "00 02", "    stopped = UNKNOWN (0x0200)\n"}),
    case_name);

// Every table ends at its last name; the next value prints "UNKNOWN". 16-bit fields are looked up by
// both bytes.
INSTANTIATE_TEST_SUITE_P(
    TableEnds, ReviewCallControl,
    testing::Values(
        Case{"OverallCallStateLastAndPast", MMI, 18,
             "10 00 11 00 01 02 03 04 05 06 07 11 12 13 14 15 16 17 21 22 23 24 25 26 27 FF 34 12",
             "    overall_call_state = TD_MMICC_OVERALL_C_S_CC_BUSY (0x0010)\n"
             "    prev_overall_call_state = UNKNOWN (0x0011)\n"
             "    new_states[] = 0x01020304050607\n"
             "    prev_states[] = 0x11121314151617\n"
             "    transaction_ids[] = 21222324252627\n"
             "    mmicc_tone = 0x1234\n"},
        Case{"OverallCallStateHighByte", MMI, 18,
             "00 01 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
             "    overall_call_state = UNKNOWN (0x0100)\n"
             "    prev_overall_call_state = TD_MMICC_OVERALL_C_S_DUAL_MPTY_HELD_PLUS_WAITING (0x000F)\n"
             "    new_states[] = 0x00000000000000\n"
             "    prev_states[] = 0x00000000000000\n"
             "    transaction_ids[] = 00000000000000\n"
             "    mmicc_tone = 0x0000\n"},
        Case{"ChargeModeHighByte", MMI, 94, "00 01", "    charge_mode = UNKNOWN (0x0100)\n"},
        Case{"PowerOnModeLast", MMI, 116, "02 00 07",
             "    Power On Mode = Satellite Mode Only (0x0002)\n"
             "    Restart Reason = UNKNOWN REASON (0x07)\n"},
        Case{"PowerOnModePast", MMI, 116, "03 00 00",
             "    Power On Mode = UNKNOWN (0x0003)\n"
             "    Restart Reason = UNKNOWN REASON (0x00)\n"},
        Case{"MenuActionPast", MMI, 125, "02", "    menu_action = UNKNOWN (0x02)\n"},
        Case{"MuteStatePast", MMI, 123, "02", "    mute_state = UNKNOWN (0x02)\n"},
        Case{"StepDirectionLast", MMI, 124, "01", "    step_direction = VOLUME_DECREMENT (0x01)\n"},
        Case{"StepDirectionPast", MMI, 124, "02", "    step_direction = UNKNOWN (0x02)\n"},
        Case{"StorageTypeLast", MMI, 130, "00 00 05 00",
             "    reserved = (0x0000)\n"
             "    storage_type = TD_PB_STORAGE_SM (0x0005)\n"},
        Case{"StorageTypeHighByte", MMI, 130, "00 00 00 01",
             "    reserved = (0x0000)\n"
             "    storage_type = UNKNOWN (0x0100)\n"},
        Case{"BatteryStatusPast", MMI, 145, "00 00 00 00 03 00 64 00",
             "    response =TD_STATUS_PHONE_FAILURE (0x0000)\n"
             "    reserved =(0x0000)\n"
             "    storage_type =UNKNOWN (0x0003)\n"
             "    charge_level =(0x0064)\n"},
        Case{"RegStatusLastIndStatusPast", MMI, 147, "FF FF 00 00 03 05 01 00 02 00",
             "    response =TD_STATUS_NO_ERROR (0xFFFF)\n"
             "    reserved =(0x0000)\n"
             "    td_mmireg_ind_status =UNKNOWN (0x03)\n"
             "    td_mmireg_reg_status =TD_MMIREG_REGISTERED_ROAMING (0x05)\n"
             "    location_area_code =(0x0001)\n"
             "    cell_identifier =(0x0002)\n"},
        Case{"RegStatusPast", MMI, 150, "06 00 00 00 34 12 78 56",
             "    td_mmireg_reg_status =UNKNOWN (0x06)\n"
             "    reserved =(0x0000)\n"
             "    location_area_code =(0x1234)\n"
             "    cell_identifier =(0x5678)\n"},
        Case{"IndStatusLast", MMI, 148, "00 00 02",
             "    reserved =(0x0000)\n"
             "    td_mmireg_ind_status =TD_MMIREG_IND_EXTENDED (0x02)\n"},
        Case{"RegModePastOpModeLast", MMI, 151, "00 00 02 01 03 41 42 43",
             "    reserved = (0x0000)\n"
             "    mode =UNKNOWN (0x02)\n"
             "    op_mode =TD_OP_MODE_CELLULAR (0x01)\n"
             "    op_length = (0x03)\n"
             "    op_name[] = 0x414243\n"},
        Case{"DtmfFeedbackModePast", MMI, 174, "02", "    Current DTMF FeedBack Mode = UNKNOWN (0x02) \n"},
        Case{"IsmStateLast", MMI_DLOG, 0, "0A", "    state = MMIISM_SM_STATE_DISABLING_SECURE (0x0a)\n"},
        Case{"DataAssociationTypePast", MMI_DAV, 0, "24 3C 0B",
             "    prim_id = DA_OPEN_REQ\n"
             "    Open DAV Time Limit = 60 sec\n"
             "    Data Association Type = UNKNOWN (0x0B)\n"},
        Case{"DataAssociationTypeLast", MMI_DAV, 0, "24 00 0A",
             "    prim_id = DA_OPEN_REQ\n"
             "    Open DAV Time Limit = 0 sec\n"
             "    Data Association Type = DAT_RS232 (0x0A)\n"},
        Case{"ReasonCodeLast", MMI_DAV, 0, "28 FF 07",
             "    prim_id = DA_CLOSE_REQ\n"
             "    Close DAV Time Limit = 255 sec\n"
             "    Reason Code = User terminated DAV session (0x07)\n"},
        Case{"ReasonCodePast", MMI_DAV, 0, "28 05 08",
             "    prim_id = DA_CLOSE_REQ\n"
             "    Close DAV Time Limit = 5 sec\n"
             "    Reason Code = UNKNOWN (0x08)\n"},
        Case{"CauseClassLast", CC_ATC, 2, "05 10",
             "    cause_class = UTIL_DAV_CLASS (0x05)\n"
             "    cause_value = 0x10\n"},
        Case{"CauseClassPast", CC_ATC, 2, "06 00",
             "    cause_class = UNKNOWN (0x06)\n"
             "    cause_value = 0x00\n"},
        Case{"IpResponseLastPinStatusPast", IP, 57, "0C 00 00 00 08 00",
             "    response_code =IP_RESPONSE_NETWORK_TIMEOUT (0x000C)\n"
             "    reserved = (0x0000)\n"
             "    status =UNKNOWN (0x0008)\n"},
        Case{"IpResponsePastPinStatusLast", IP, 57, "0D 00 00 00 07 00",
             "    response_code =UNKNOWN (0x000D)\n"
             "    reserved = (0x0000)\n"
             "    status =IP_GEN_PIN_SIM_PUK_PENDING (0x0007)\n"},
        Case{"IpResponseHighByte", IP_ZNTH, 3, "00 01 00 00",
             "    response_code =UNKNOWN (0x0100)\n"
             "    reserved =(0x0000)\n"},
        Case{"FacilityPast", IP_ZNTH, 2, "00 00 0B 00",
             "    reserved = (0x0000)\n"
             "    facility =UNKNOWN (0x0B)\n"
             "    pin size = (0x00)\n"
             "    pin_code[] = 0x\n"},
        Case{"FacilityLastPinModePast", IP_ZNTH, 4, "00 00 0A 03 00",
             "    reserved = (0x0000)\n"
             "    facility =TD_FACILITY_TYPE_AC (0x0A)\n"
             "    mode =UNKNOWN (0x03)\n"
             "    pin size = (0x00)\n"
             "    pin_code[] = 0x\n"},
        Case{"DtmfSignallingPast", IP_ZNTH, 0, "02 00 23",
             "    Signalling  =UNKNOWN (0x02)\n"
             "    Character_Set =(0x00)\n"
             "    DTMF_Digit = #\n"},
        Case{"MuteTonesPast", IP_ZNTH, 1, "02", "    Direction  =UNKNOWN (0x02)\n"},
        Case{"PassthroughLast", IP_ZNTH, 13, "02", "    Mode = ON\n"},
        Case{"ToneRequestPast", IP_ZNTH, 14, "02 0A", "    Request Type = UNKNOWN (0x02), Tone Type = 0A\n"},
        Case{"ToneRequestStop", IP_ZNTH, 14, "01 FF", "    Request Type = Tone Stop (0x01), Tone Type = FF\n"},
        Case{"RouteAnalogue", IP_AUD, 1, "01", "    route = 0x01 (ANALOGUE)\n"},
        Case{"SsStatusLastInvalidBoth", IP_ZNTH, 12, "02 FF FF 00",
             "    Status  =TD_SS_IP_STATUS_REJECT (0x02)\n"
             "    Operation = TD_SS_OPERATION_INVALID(0xFF)\n"
             "    SS Code = TD_SS_CODE_INVALID(0xFF)\n"
             "    String Length = (0x00)\n"
             "    Display String[] = 0x\n"},
        Case{"SsStatusPastUnlistedBoth", IP_ZNTH, 12, "03 14 15 02 AB CD",
             "    Status  =UNKNOWN (0x03)\n"
             "    Operation = Unknown Value(0x14)\n"
             "    SS Code = Unknown Code(0x15)\n"
             "    String Length = (0x02)\n"
             "    Display String[] = 0xABCD\n"},
        Case{"SsStatusActivateAllSs", IP_ZNTH, 12, "00 0C 00 00",
             "    Status  =TD_SS_IP_STATUS_SUCCESS (0x00)\n"
             "    Operation = TD_SS_OPERATION_ACTIVATE(0x0C)\n"
             "    SS Code = TD_SS_CODE_ALL_SS(0x00)\n"
             "    String Length = (0x00)\n"
             "    Display String[] = 0x\n"},
        Case{"SsStatusHoldMptyBaicr", IP_ZNTH, 12, "01 7B 9B 01 41",
             "    Status  =TD_SS_IP_STATUS_ERROR (0x01)\n"
             "    Operation = TD_SS_OPERATION_HOLD_MPTY(0x7B)\n"
             "    SS Code = TD_SS_CODE_BAICR(0x9B)\n"
             "    String Length = (0x01)\n"
             "    Display String[] = 0x41\n"}),
    case_name);

// A dump whose length is the body size minus the fixed part: an empty tail prints the label alone, a
// body shorter than the fixed part prints no dump line, and the fixed fields past the record read 0.
INSTANTIATE_TEST_SUITE_P(
    BodySizeDumps, ReviewCallControl,
    testing::Values(
        Case{"MessageCnfEmptyTail", MMI_0705, 33, "01 02 03 04 05 06",
             "    msg_type = (0x01)\n"
             "    iei = (0x02)\n"
             "    length = (0x03)\n"
             "    msg_reference = (0x04)\n"
             "    msg_status = (0x05)\n"
             "    sc_addr_len = (0x06)\n"
             "    sc_addr_and_sms_tpdu[] = 0x\n"},
        Case{"IncMessageIndShort", MMI_0705, 35, "01 02 03",
             "    msg_type = (0x01)\n"
             "    info_element_id = (0x02)\n"
             "    length = (0x03)\n"
             "    short_msg_reference = (0x00)\n"
             "    short_msg_status = (0x00)\n"
             "    service_center_address_length = (0x00)\n"},
        Case{"InsertCompleteCnfTail", MMI_0705, 37, "01 02 AA BB",
             "    msg_type = (0x01)\n"
             "    short_msg_reference = (0x02)\n"
             "    tp_msg_reference[] = 0xAABB\n"},
        Case{"InsertFailureCnfOneByte", MMI_0705, 38, "07",
             "    msg_type = (0x07)\n"
             "    cause[] = 0x\n"},
        Case{"SetScAddrReqShort", MMI_0705, 73, "01",
             "    msg_type = (0x01)\n"
             "    sc_addr_type = (0x00)\n"},
        Case{"GetScAddrCnfWholeBody", MMI_0705, 72, "91 44 77", "    sc_addr[] = 0x914477\n"},
        Case{"ManRegReqShort", IP_ZNTH, 6, "01 00 02 03",
             "    reserved = (0x0001)\n"
             "    mode = (0x02)\n"
             "    operator_mode = (0x03)\n"
             "    reserved = (0x00)\n"},
        Case{"ManRegReqTail", IP_ZNTH, 6, "00 00 01 00 FF 12 34",
             "    reserved = (0x0000)\n"
             "    mode = (0x01)\n"
             "    operator_mode = (0x00)\n"
             "    reserved = (0xFF)\n"
             "    reserved = 0x1234\n"},
        Case{"ChangePinStateReqShort", IP_ZNTH, 4, "00 00 01",
             "    reserved = (0x0000)\n"
             "    facility =TD_FACILITY_TYPE_SC (0x01)\n"
             "    mode =TD_PIN_MODE_DISABLE (0x00)\n"
             "    pin size = (0x00)\n"},
        Case{"FindReqTail", MMI, 139, "00 00 02 00 02 4A 4B",
             "    reserved = (0x0000)\n"
             "    storage_type =TD_PB_STORAGE_LD (0x0002)\n"
             "    find_tlength = (0x02)\n"
             "    find_text[] = 0x4A4B\n"},
        Case{"FindReqShort", MMI, 139, "00 00",
             "    reserved = (0x0000)\n"
             "    storage_type =TD_PB_STORAGE_NONE (0x0000)\n"
             "    find_tlength = (0x00)\n"},
        Case{"StorageTypesOddTailDropsHalfWord", MMI, 133, "FF FF 00 00 02 00 03 00 05 00 01",
             "    response = TD_STATUS_NO_ERROR (0xFFFF)\n"
             "    reserved = (0x0000)\n"
             "    total_storage_type = (0x0002)\n"
             "    valid_storage_type[] = 0x00030005\n"},
        Case{"FacilityTypesFullPairThenHalf", MMI, 154, "00 00 00 00 02 00 01 04 02",
             "    response = TD_STATUS_PHONE_FAILURE (0x0000)\n"
             "    reserved = (0x0000)\n"
             "    facility_num = (0x0002)\n"
             "    facility.facility[0] = (0x01)\n"
             "    facility.facility_length[0] = (0x04)\n"
             "    facility.facility[1] = (0x02)\n"
             "    facility.facility_length[1] = (0x00)\n"},
        Case{"CallForwardReqTail", MMI, 175, "01 02 03 04 21 43",
             "    mode = (01)\n"
             "    reason = (02)\n"
             "    ss_class = (03)\n"
             "    type = (04)\n"
             "    call_forward_num[] = 0x2143\n"},
        Case{"SsServiceCnfHexDigits", MMI, 59, "AB 0C 34 12 FE",
             "    result_type = (AB)\n"
             "    ss_state = (0C)\n"
             "    error_text_handle = UNKNOWN (0x1234)\n"
             "    sequence_number = (FE)\n"}),
    case_name);

}  // namespace
