// Test-port, serial-port, AT-command and security-module link primitives: field lines, opcode
// mnemonics, the key text, RSLIP packets with and without -ism, and short or lying records.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "decoder_harness.h"
#include "kel_run.h"

using namespace kel_test;

namespace {

// Each interface number is looked up once, by its name, when the test binary starts. Every suite
// in this file uses them as the first key of a decoder, and the prim_id selects the primitive
// within that interface.
const uint8_t TPI_MM = interface_id("TPI_MM_INTER");
const uint8_t TPI_AUD = interface_id("TPI_AUD_INTER");
const uint8_t TRC = interface_id("TRC_INTER");
const uint8_t TRC_TPI = interface_id("TRC_TPI_INTER");
const uint8_t ATC_UART = interface_id("ATC_UART_INTER");
const uint8_t UART_ATC = interface_id("UART_ATC_INTER");
const uint8_t TPI_UART = interface_id("TPI_UART_INTER");
const uint8_t UART_TPI = interface_id("UART_TPI_INTER");
const uint8_t TRCIF_TRCTM = interface_id("TRCIF_TRCTM_INTER");
const uint8_t TRCTM_TRCIF = interface_id("TRCTM_TRCIF_INTER");
const uint8_t TRCIF_TRCIF = interface_id("TRCIF_TRCIF_INTER");
const uint8_t TPI_DPL = interface_id("TPI_DPL_INTER");
const uint8_t DPL_TPI = interface_id("DPL_TPI_INTER");
constexpr uint8_t TPI_L1 = 9, TPI_RR = 15;


// Same call as the plain decode, except that ism_mode is set to 1 first. With -ism on, the two
// data primitives of the security-module link decode their bytes as RSLIP packets instead of
// dumping them as hex.
std::string decode_ism(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body) {
    return decode_with(interface_id, prim_id, body, [](Options& s) { s.ism_mode = 1; });
}

// ---- Every decoder on a representative record (no -ism) -------------------------------------

class TestPortSerialPrimitives : public testing::TestWithParam<DecoderCase> {};

// Each DecoderCase row below runs as its own test, named by case_name. A row with empty expected
// lines marks a primitive that prints no field lines of its own.
TEST_P(TestPortSerialPrimitives, PrintFields) {
    expect_decoder_case(GetParam());
}

// Shared by SwitchTchReq, TchProcedureReq and SwitchTchWpmReq, which all begin with the same 13
// bytes "0A 0B 0C 0D 02 00 00 00 9C FF FF FF 05". That is four single-byte fields, then prop_delay
// as little-endian 32 bits (2, printed in four hex digits as 0x0002), then doppler as signed 32
// bits (0xFFFFFF9C = -100), then rate 5.
const std::string SWITCH_TCH_LINES =
    "    up_subband = 0x0A\n"
    "    time_slot = 0x0B\n"
    "    down_subband = 0x0C\n"
    "    freq_access = 0x0D\n"
    "    temp_info.prop_delay = 0x0002\n"
    "    temp_info.doppler = -100\n"
    "    temp_info.rate = 0x05\n";

// Expected text for the three ring requests (0, 1 and 2), which share the body "02 00 34 12 00 01
// 00 00 FE FF FF FF 07". time_slot is byte 0 and byte 1 prints nothing. frame_tick_pos is 0x1234 =
// 4660, prop_delay is 00 01 00 00 = 0x0100, doppler is FE FF FF FF = -2, and rate is 7.
const std::string RING_LINES =
    "    time_slot = 0x02\n"
    "    frame_tick_pos = 4660\n"
    "    temp_info.prop_delay = 0x0100\n"
    "    temp_info.doppler = -2\n"
    "    temp_info.rate = 0x07\n";

// Builds the lines for candidates `from` through 7 with every field zero; the loop stops at index
// 8, so from 8 or more gives an empty string. SwitchTchWpmReq fills only candidates 0 and 1, and
// its remaining 24 zero bytes print as empty_candidates(2).
std::string empty_candidates(int from) {
    std::string text;
    for (int i = from; i < 8; ++i) {
        text += "    candidate " + std::to_string(i) + " info\n";
        text += "      beam_id = 0\n";
        text += "      BCCH timeslot = 0 (0=TS1/1=TS4)\n";
        text += "      BCCH subband = 0\n";
        text += "      SV status = 0 (0=Intra/1=Inter)\n";
    }
    return text;
}

// Worked cases from the rows below. WriteCnf prints true only for the exact 32-bit value 1: "01 00
// 00 01" is 0x01000001 and prints false. TrcRxMsg uses only the low 16 bits of byte_count:
// 0x00010002 prints two info bytes. A count of 0xFFFF stops at the body's end. DspMsgReq prints
// whole 16-bit words: length 3 still shows four bytes, and length 8 over three bytes prints 1234
// and then the terminated marker. A zero byte in InfoRespTxReq adds nothing, but the bytes after
// it still print.
INSTANTIATE_TEST_SUITE_P(
    Kel, TestPortSerialPrimitives,
    testing::Values(
        // Security-module link, TRCIF -> TRCTM
        DecoderCase{"SigDefCnf", TRCIF_TRCTM, 0, "05 00 FE FF FF FF",
                 "    msg_length = 6 \n"
                 "    Signal Number = 5 \n"
                 "    Status = -2 \n"},
        DecoderCase{"ActivateCnf", TRCIF_TRCTM, 1, "00 00 00 00 11 22 33 44 55 02",
                 "    msg_length = 10 \n"
                 "    Status = 0 \n"
                 "    Trc_Type in ATR = 2 \n"},
        DecoderCase{"DeactivateCnf", TRCIF_TRCTM, 2, "03 00 00 00", "    Status/Reason = 3 \n"},
        DecoderCase{"OpenCnf", TRCIF_TRCTM, 3, "00 01 00 00", "    Status/Reason = 256 \n"},
        DecoderCase{"CloseCnf", TRCIF_TRCTM, 4, "FF FF FF FF", "    Status/Reason = -1 \n"},
        DecoderCase{"LinkFailInd", TRCIF_TRCTM, 6, "07 00 00 00", "    Status/Reason = 7 \n"},
        DecoderCase{"DataIndWithoutIsmIsDumped", TRCIF_TRCTM, 5, "05 02 31 01",
                 "    Incoming_Data_From_Trc = 05023101\n"},
        DecoderCase{"HpReadyOffIndHasNoDecoder", TRCIF_TRCTM, 7, "01", ""},
        // TRCTM -> TRCIF
        DecoderCase{"SigDefReq", TRCTM_TRCIF, 0, "34 12 07 00 00 00 CD AB",
                 "    msg_length = 8 \n"
                 "    Signal Number = 0x1234 \n"
                 "    Forward_address Qid = 0x07 \n"
                 "    forward_primitive_type = 0xABCD \n"},
        DecoderCase{"SendSigReq", TRCTM_TRCIF, 1, "02 00 FF 00",
                 "    msg_length = 4 \n"
                 "    Signal Number = 0x0002 \n"
                 "    Optional Data = 0x00FF \n"},
        DecoderCase{"OpenReq", TRCTM_TRCIF, 4, "09",
                 "    msg_length = 1 \n"
                 "    Forward_address Qid = 0x09 \n"},
        DecoderCase{"DataReqWithoutIsmIsDumped", TRCTM_TRCIF, 6, "0B 01 01",
                 "    msg_length = 3 \n"
                 "    OutGoing_Data_To_TRC = 0B0101\n"},
        DecoderCase{"ActivateReqHasNoDecoder", TRCTM_TRCIF, 2, "01", ""},
        // TRCIF -> TRCIF, SCI -> TRC, TRC -> TPI
        DecoderCase{"WakeupInd", TRCIF_TRCIF, 4, "01", "    wakeup_type = TRCIF_WAKEUP_ON (0x01)\n"},
        DecoderCase{"WakeupIndBeyondTable", TRCIF_TRCIF, 4, "2A", "    wakeup_type = UNKNOWN (0x2a)\n"},
        DecoderCase{"WriteCnfTrue", TRC, 0, "01 00 00 00", "    result = true\n"},
        DecoderCase{"WriteCnfOnlyOneIsTrue", TRC, 0, "01 00 00 01", "    result = false\n"},
        DecoderCase{"WriteCnfFalse", TRC, 0, "00 00 00 00", "    result = false\n"},
        DecoderCase{"TrcRxMsg", TRC, 1, "03 00 00 00 AA BB CC DD",
                 "    byte_count = 0x00000003\n"
                 "    info = AABBCC\n"},
        DecoderCase{"TrcRxMsgLowSixteenBits", TRC, 1, "02 00 01 00 11 22 33",
                 "    byte_count = 0x00010002\n"
                 "    info = 1122\n"},
        DecoderCase{"TrcRxMsgCountAboveBody", TRC, 1, "FF FF 00 00 11 22",
                 "    byte_count = 0x0000FFFF\n"
                 "    info = 1122\n"},
        DecoderCase{"TrcTpiRxMsg", TRC_TPI, 0, "01 00 00 00 7E",
                 "    byte_count = 0x00000001\n"
                 "    info = 7E\n"},
        // AT-command task <-> serial port
        DecoderCase{"ResultCodeTxReq", ATC_UART, 0, "0D 0A 4F 4B 0D 0A", "    data = \r\nOK\r\n\n"},
        DecoderCase{"InfoRespTxReqZeroAddsNothing", ATC_UART, 1, "45 52 00 52", "    data = ERR\n"},
        DecoderCase{"SetModeReq", ATC_UART, 2, "05 01",
                 "    new state = UART_DF_ONLINE_STATE (0x05)\n"
                 "    reason = UART_NORMAL (0x01)\n"},
        DecoderCase{"SetModeReqBeyondTables", ATC_UART, 2, "0B 02",
                 "    new state = UNKNOWN (0x0B)\n"
                 "    reason = UNKNOWN (0x02)\n"},
        DecoderCase{"SetConfigReq", ATC_UART, 3, "0D", "    new speed = BAUD_115200 (0x0D)\n"},
        DecoderCase{"SetConfigReqLastRate", ATC_UART, 3, "0F", "    new speed = BAUD_460800(UNSUPPORTED) (0x0F)\n"},
        DecoderCase{"SetConfigReqBeyondTable", ATC_UART, 3, "10", "    new speed = UNKNOWN (0x10)\n"},
        DecoderCase{"SetConfigReqAutobaud", ATC_UART, 3, "FF", "    new speed = BAUD_AUTOBAUD (0xFF)\n"},
        DecoderCase{"SetModemLinesReq", ATC_UART, 4, "01 00",
                 "    line = UART_DCD_LINE (0x01)\n"
                 "    value = UART_LINE_STATUS_ON (0x00)\n"},
        DecoderCase{"CmdRxInd", UART_ATC, 0, "41 54 0D", "    data = AT\r\n"},
        DecoderCase{"ErrorInd", UART_ATC, 4, "07", "    error = 0x07)\n"},
        DecoderCase{"DtrChangeStateInd", UART_ATC, 5, "01", "    status = UART_LINE_STATUS_OFF (0x01)\n"},
        DecoderCase{"ChgModeInd", UART_ATC, 6, "01", "    mode = UART_TEST_MODE (0x01)\n"},
        DecoderCase{"ChgModeIndBeyondTable", UART_ATC, 6, "02", "    mode = UNKNOWN (0x02)\n"},
        DecoderCase{"AbortRxIndHasNoDecoder", UART_ATC, 1, "01", ""},
        // Serial port <-> test port
        DecoderCase{"UartTpiMsgInd", UART_TPI, 0, "AB CD", "    data = ABCD\n"},
        DecoderCase{"UartTpiMsgErrorInd", UART_TPI, 1, "01 80", "    error flag = 0x8001\n"},
        DecoderCase{"UartTpiModemStatusInd", UART_TPI, 2, "01 00 01 00 01 00 01",
                 "    dsr = 1\n"
                 "    ri  = 0\n"
                 "    dcd = 1\n"
                 "    cts = 0\n"
                 "    dtr = 1\n"
                 "    rts = 0\n"
                 "    ZtuWakeUp = 1\n"},
        DecoderCase{"TpiUartMsgInd", TPI_UART, 0, "01 02 FF", "    msg  = 0102FF\n"},
        DecoderCase{"TpiUartSetModeIndPrintsNothing", TPI_UART, 1, "01", ""},
        DecoderCase{"TpiUartEndModeIndPrintsNothing", TPI_UART, 2, "01", ""},
        // Test port -> audio
        DecoderCase{"ManualTestReq", TPI_AUD, 3, "1B 00 34 12",
                 "    length = 4, manual_test_cmd = AUD_MTEST_GAIN_TABLE_SELECT, data = 0x1234\n"},
        DecoderCase{"ManualTestReqFirstName", TPI_AUD, 3, "00 00 01 00 FF",
                 "    length = 5, manual_test_cmd = AUD_MTEST_ENTER_MANUAL_TEST, data = 0x0001\n"},
        DecoderCase{"ManualTestReqBeyondTable", TPI_AUD, 3, "1C 00 00 00",
                 "    length = 4, manual_test_cmd = UNKNOWN, data = 0x0000\n"},
        DecoderCase{"SetDaiModeReq", TPI_AUD, 4, "02", "    DAI Mode = AUD_ACOUSTIC_DAI_MODE\n"},
        DecoderCase{"SetDaiModeReqBeyondTable", TPI_AUD, 4, "05", "    DAI Mode = UNKNOWN\n"},
        // Test port -> mobility management and radio resource
        DecoderCase{"TpiMmTestSetupReq", TPI_MM, 2, "01 00 00 00 02 00 00 00 00 00 00 80 12 34",
                 "    ztu_is_detached = 0x00000001\n"
                 "    update_status = 0x02\n"
                 "    update_status = MM_UPDATE_STATUS_PLMN_NOT_ALLOWED\n"
                 "    manual_reg_enabled = 0x80000000\n"
                 "    lac = 0x1234\n"},
        DecoderCase{"TpiMmTestSetupReqBeyondTable", TPI_MM, 2, "00 00 00 00 04 00 00 00 00 00 00 00 AB CD",
                 "    ztu_is_detached = 0x00000000\n"
                 "    update_status = 0x04\n"
                 "    update_status = UNKNOWN\n"
                 "    manual_reg_enabled = 0x00000000\n"
                 "    lac = 0xABCD\n"},
        DecoderCase{"TpiRrDataTxReq", TPI_RR, 2, "E8 03 00 00 01 00 00 00 03 00 02 00 05 24 EE",
                 "    timeout = 0x000003E8\n"
                 "    del_cnf = 0x00000001\n"
                 "    sapi = 0x03\n"
                 "    sdu_size = 0x0002\n"
                 "    inc_start = 0524\n"},
        DecoderCase{"TpiRrDataTxReqSizeAboveBody", TPI_RR, 2, "00 00 00 00 00 00 00 00 00 00 00 01 05",
                 "    timeout = 0x00000000\n"
                 "    del_cnf = 0x00000000\n"
                 "    sapi = 0x00\n"
                 "    sdu_size = 0x0100\n"
                 "    inc_start = 05\n"},
        DecoderCase{"TpiRrSetTmsiExpReq", TPI_RR, 4, "3C 00 00 00", "    tmsi_exp= 60 \n"},
        DecoderCase{"TpiRrSetTmsiExpReqNegative", TPI_RR, 4, "FF FF FF FF", "    tmsi_exp= -1 \n"},
        DecoderCase{"TpiRrTestSetupReq", TPI_RR, 3,
                 "78 56 34 12 10 00 FF FF 00 01 05 00 13 F0 21 12 34 A1 A2 A3 A4 00 00 00 "
                 "01 00 00 00 02 00 00 00 03 00 00 00 FF FF FF FF 0A 00 00 00",
                 "    param_timestamp = 305419896 \n"
                 "    grid_code.x_coord = 16 km.\n"
                 "    grid_code.y_coord = 65535 km.\n"
                 "    grid_code.z_coord = 256 km.\n"
                 "    acq_class = 5 \n"
                 "    lai.mcc = 0x13  lai.mcc = 0xF0\n"
                 "    lai.mnc = 0x21\n"
                 "    lai.lac = 0x12  lai.lac = 0x34\n"
                 "    tmsi = 0xA1  tmsi = 0xA2\n"
                 "    tmsi = 0xA3  tmsi = 0xA4\n"
                 "    tmsi_timestamp = 1 \n"
                 "    sys_refresh_timer = 2 \n"
                 "    access_timer = 3 \n"
                 "    param_download_timer = -1 \n"
                 "    tmsi_random_wait_max = 10 \n"},
        // Test port -> physical layer
        DecoderCase{"RingSearchReq", TPI_L1, 0, "02 00 34 12 00 01 00 00 FE FF FF FF 07", RING_LINES},
        DecoderCase{"RingScanReq", TPI_L1, 1, "02 00 34 12 00 01 00 00 FE FF FF FF 07", RING_LINES},
        DecoderCase{"RingMonitorReq", TPI_L1, 2, "02 00 34 12 00 01 00 00 FE FF FF FF 07", RING_LINES},
        DecoderCase{"UndirectedBcchReq", TPI_L1, 3, "05 01 00 00 10 00 00 00 64 00 00 00 01",
                 "    down_subband = 0x05\n"
                 "    time_slot = 0x01\n"
                 "    temp_info.prop_delay = 0x0010\n"
                 "    temp_info.doppler = 100\n"
                 "    temp_info.rate = 0x01\n"},
        DecoderCase{"AcqReq", TPI_L1, 4, "01 02 03 04 05 06 00 00 20 00 00 00 00 00 00 80 03",
                 "    sv_id = 0x01\n"
                 "    time_slot = 0x02\n"
                 "    beam_id = 0x03\n"
                 "    up_subband = 0x04\n"
                 "    freq_access = 0x05\n"
                 "    random_id = 0x06\n"
                 "    temp_info.prop_delay = 0x0020\n"
                 "    temp_info.doppler = -2147483648\n"
                 "    temp_info.rate = 0x03\n"},
        DecoderCase{"DirectedBcchReq", TPI_L1, 5, "07 08 09 00 01 00 00 00 00 00 00 00 00",
                 "    down_subband = 0x07\n"
                 "    time_slot = 0x08\n"
                 "    random_id = 0x09\n"
                 "    temp_info.prop_delay = 0x0001\n"
                 "    temp_info.doppler = 0\n"
                 "    temp_info.rate = 0x00\n"},
        DecoderCase{"SwitchTchReq", TPI_L1, 7, "0A 0B 0C 0D 02 00 00 00 9C FF FF FF 05", SWITCH_TCH_LINES},
        DecoderCase{"TchProcedureReq", TPI_L1, 17, "0A 0B 0C 0D 02 00 00 00 9C FF FF FF 05 00 00 00 00 2A",
                 SWITCH_TCH_LINES + "    beam_id = 42\n"},
        DecoderCase{"SwitchTchWpmReq", TPI_L1, 6,
                 "0A 0B 0C 0D 02 00 00 00 9C FF FF FF 05 00 00 00 "
                 "01 00 03 00 02 01 04 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
                 SWITCH_TCH_LINES +
                     "    candidate 0 info\n"
                     "      beam_id = 1\n"
                     "      BCCH timeslot = 0 (0=TS1/1=TS4)\n"
                     "      BCCH subband = 3\n"
                     "      SV status = 0 (0=Intra/1=Inter)\n"
                     "    candidate 1 info\n"
                     "      beam_id = 2\n"
                     "      BCCH timeslot = 1 (0=TS1/1=TS4)\n"
                     "      BCCH subband = 4\n"
                     "      SV status = 1 (0=Intra/1=Inter)\n" +
                     empty_candidates(2)},
        DecoderCase{"InterSvBcchReq", TPI_L1, 8, "01 02 03",
                 "    down_subband = 0x01\n"
                 "    time_slot = 0x02\n"
                 "    beam_id = 0x03\n"},
        DecoderCase{"OpenRxPathReq", TPI_L1, 19, "03", "    PRIMARY/AUXILIARY RECEIVE ON\n"},
        DecoderCase{"OpenRxPathReqLast", TPI_L1, 19, "05", "    BURSTED TRANSMIT ON\n"},
        DecoderCase{"OpenRxPathReqBeyondTable", TPI_L1, 19, "06", "    UNKNOWN\n"},
        DecoderCase{"DspMsgReq", TPI_L1, 11, "00 04 12 34 56 78", "    dsp_msg_ptr = 12345678\n"},
        DecoderCase{"DspMsgReqOddLengthKeepsLastByte", TPI_L1, 11, "00 03 12 34 56 78", "    dsp_msg_ptr = 12345678\n"},
        DecoderCase{"DspMsgReqLengthAboveBody", TPI_L1, 11, "00 08 12 34 56",
                 "    dsp_msg_ptr = 1234 *** PRINT TERMINATED DUE TO BAD MSG ***\n"},
        DecoderCase{"DspPayloadTestingReq", TPI_L1, 12, "01 80 AB CD EF",
                 "    event_flag = 0x8001\n"
                 "    dsp_msg_ptr = ABCD\n"},
        DecoderCase{"AcqProcedureReq", TPI_L1, 14, "03 01 01 00 0F 00 10 27 05 00 00 00 40 00 00 00 18 FC FF FF 02",
                 "    down_subband = 3\n"
                 "    time_slot = 1\n"
                 "    reason = UTIL_MOBILE_TERM\n"
                 "    acq_class = 000F\n"
                 "    frame_tick_pos = 10000\n"
                 "    beam_id = 5\n"
                 "    ring_delay = 0x0040\n"
                 "    doppler = -1000\n"
                 "    rate = 0x02\n"},
        DecoderCase{"SyncReq", TPI_L1, 15, "01 02 03 00 E8 03 04 05 10 00 00 00 08 00 00 00 00 00 00 00 09",
                 "    uplink_subband = 1\n"
                 "    downlink_subband = 2\n"
                 "    freq_access = 3\n"
                 "    crystal_net = 1000\n"
                 "    random_id = 4\n"
                 "    time_slot = 5\n"
                 "    frame_tick_pos = 16\n"
                 "    temp_info.prop_delay = 0x0008\n"
                 "    temp_info.doppler = 0\n"
                 "    temp_info.rate = 0x09\n"},
        DecoderCase{"IdleProcedureReq", TPI_L1, 16, "02 03 20 00 01 00 00 00 04 00 00 00 0A 00 00 00 0B",
                 "    reason = 2\n"
                 "    time_slot = 3\n"
                 "    frame_tick_pos = 32\n"
                 "    ignore_payload = 1\n"
                 "    temp_info.prop_delay = 0x0004\n"
                 "    temp_info.doppler = 10\n"
                 "    temp_info.rate = 0x0B\n"},
        // Test port <-> DPL: opcode mnemonics
        DecoderCase{"TxMsgOpcodeZero", TPI_DPL, 0, "00", "    Opcode = UNRECOGNISED (0x00)\n"},
        DecoderCase{"TxMsgFirstListed", TPI_DPL, 0, "15", "    Opcode = SPOW (0x15)\n"},
        DecoderCase{"TxMsgRange", TPI_DPL, 0, "22 01", "    Opcode = EMMI (0x22)\n"},
        DecoderCase{"TxMsgKeysHasNoKeyText", TPI_DPL, 0, "9A 01 31", "    Opcode = KEYS (0x9A)\n"},
        DecoderCase{"TxMsgRfTestUnknownHere", TPI_DPL, 0, "5D", "    Opcode = UNRECOGNISED (0x5D)\n"},
        DecoderCase{"TxMsgGap", TPI_DPL, 0, "C5", "    Opcode = UNRECOGNISED (0xC5)\n"},
        DecoderCase{"TxMsgLastListed", TPI_DPL, 0, "FF", "    Opcode = RESE (0xFF)\n"},
        DecoderCase{"RxMsgRfTest", DPL_TPI, 0, "5D", "    Opcode = RFTE (0x5D)\n"},
        DecoderCase{"RxMsgConnect", DPL_TPI, 0, "61", "    Opcode = CNCR (0x61)\n"},
        DecoderCase{"RxMsgShared", DPL_TPI, 0, "F4", "    Opcode = FCIE (0xF4)\n"},
        DecoderCase{"RxMsgUnrecognised", DPL_TPI, 0, "5C", "    Opcode = UNRECOGNISED (0x5C)\n"},
        DecoderCase{"RxMsgKeys", DPL_TPI, 0, "9A 01 31 00 31",
                 "    Opcode = KEYS (0x9A)\n"
                 "    Keys = Press: 1Release: 1\n"},
        DecoderCase{"RxMsgKeysNamed", DPL_TPI, 0, "9A 01 08 12 14 23 2A 2B 30 39 3C 3D 3E 3F 40 41 42 43 44 05 45",
                 "    Opcode = KEYS (0x9A)\n"
                 "    Keys = Press: [CLR][END][SEND]#*+09[VOLUP][VOLDN][RCL][STO][FCN][MENU][ALPHA][HOOKOFF]"
                 "[HOOKON]\n"},
        DecoderCase{"RxMsgKeysNamedHigh", DPL_TPI, 0, "9A 46 47 48 49 4A 4B 4C 4D 4E 4F 50",
                 "    Opcode = KEYS (0x9A)\n"
                 "    Keys = [SMS][OPTION][A_Z][SOFT][PHONEBK][INFO][QUICKACCESS][LEFTARROW][RIGHTARROW]"
                 "[KEYPADLOCK]\n"},
        DecoderCase{"RxMsgKeysOpcodeOnly", DPL_TPI, 0, "9A",
                 "    Opcode = KEYS (0x9A)\n"
                 "    Keys = \n"},
        DecoderCase{"RxMsgOtherOpcodeHasNoKeyText", DPL_TPI, 0, "99 01 31", "    Opcode = RSST (0x99)\n"},
        // Rows of these interfaces that print only their header
        DecoderCase{"DplConnectedHasNoDecoder", DPL_TPI, 1, "01", ""},
        DecoderCase{"TpiL1AbortReqHasNoDecoder", TPI_L1, 10, "01", ""},
        DecoderCase{"TpiL1LogHclReqHasNoDecoder", TPI_L1, 21, "01", ""},
        DecoderCase{"TpiRrChgTestModeReqHasNoDecoder", TPI_RR, 0, "01", ""},
        DecoderCase{"TpiMmChgIdleModeReqHasNoDecoder", TPI_MM, 1, "01", ""},
        DecoderCase{"TpiAudDspRxTestMsgIndHasNoDecoder", TPI_AUD, 2, "01", ""},
        DecoderCase{"TrcifAtrIndHasNoDecoder", TRCIF_TRCIF, 3, "01", ""}),
    case_name);

// ---- RSLIP packets with -ism ----------------------------------------------------------------

class IsmPackets : public testing::TestWithParam<DecoderCase> {};

// decoder_lines keeps only the field lines of the decoded text, so each row below compares against
// exactly the lines the RSLIP decoder adds, with -ism on.
TEST_P(IsmPackets, DecodedFieldByField) {
    const auto& c = GetParam();
    EXPECT_EQ(decoder_lines(decode_ism(c.interface_id, c.prim_id, hex(c.body))), c.lines);
}

// Every packet here is laid out as identifier byte, length byte, then fields. An unknown
// identifier (0x0E, 0x20, 0x2D, 0xFF) prints only its id line. The length byte is printed but does
// not bound the reads: DisplayReq with length 255 stops its text at the record's end. In
// DisplayReq the text "48 49 00 5A" prints as "HI ", so the zero byte ends it. StatusInd reads bit
// 0 as active/idle and a clear bit 1 as first detect TRUE: 0xFD (1111 1101) gives active and
// FALSE.
INSTANTIATE_TEST_SUITE_P(
    Kel, IsmPackets,
    testing::Values(
        DecoderCase{"KeypressInd", TRCIF_TRCTM, 5, "05 02 31 01",
                 "    ism_prim_id = ISM_KEYPRESS_IND  (0x05)\n"
                 "    length = 2\n"
                 "    key_value = 0x31\n"
                 "    key_state = DEPRESSED (0x01)\n"},
        DecoderCase{"UnknownIdentifier", TRCIF_TRCTM, 5, "0E 02 31 01", "    ism_prim_id = UNKNOWN!! (0x0E)\n"},
        DecoderCase{"UnknownBetweenRanges", TRCIF_TRCTM, 5, "20 00", "    ism_prim_id = UNKNOWN!! (0x20)\n"},
        DecoderCase{"UnknownAfterLast", TRCIF_TRCTM, 5, "2D 00", "    ism_prim_id = UNKNOWN!! (0x2D)\n"},
        DecoderCase{"DeactivateReqHasNoFields", TRCIF_TRCTM, 5, "00 00 FF",
                 "    ism_prim_id = ISM_DEACTIVATE_REQ  (0x00)\n"
                 "    length = 0\n"},
        DecoderCase{"ActivateReq", TRCIF_TRCTM, 5, "03 04 0A 02 01 01",
                 "    ism_prim_id = ISM_ACTIVATE_REQ  (0x03)\n"
                 "    length = 4\n"
                 "    language = 0A\n"
                 "    keytone_state = DTMF_TONE (0x02)\n"
                 "    mute_state = UNMUTED (0x01)\n"
                 "    first_ISM_detect = TRUE (0x01)\n"},
        DecoderCase{"ActivateReqBeyondTables", TRCIF_TRCTM, 5, "03 04 FF 03 02 02",
                 "    ism_prim_id = ISM_ACTIVATE_REQ  (0x03)\n"
                 "    length = 4\n"
                 "    language = FF\n"
                 "    keytone_state = UNKNOWN (0x03)\n"
                 "    mute_state = UNKNOWN (0x02)\n"
                 "    first_ISM_detect = UNKNOWN (0x02)\n"},
        DecoderCase{"SecureMmiReq", TRCIF_TRCTM, 5, "06 01 02",
                 "    ism_prim_id = ISM_SECURE_MMI_REQ  (0x06)\n"
                 "    length = 1\n"
                 "    mode = SECURE (02)\n"},
        DecoderCase{"SecureMmiCnf", TRCIF_TRCTM, 5, "07 01 03",
                 "    ism_prim_id = ISM_SECURE_MMI_CNF  (0x07)\n"
                 "    length = 1\n"
                 "    mode = UNKNOWN (0x03)\n"},
        DecoderCase{"DisplayReq", TRCIF_TRCTM, 5, "08 07 03 04 48 49 00 5A",
                 "    ism_prim_id = ISM_DISPLAY_REQ  (0x08)\n"
                 "    length = 7\n"
                 "    picture_ID = HAND (0x03)\n"
                 "    prompt_ID = VIEW OPTIONS? (0x04)\n"
                 "    ASCII_chars = HI \n"},
        DecoderCase{"DisplayReqTextEndsWithRecord", TRCIF_TRCTM, 5, "08 FF 06 05 4F 4B",
                 "    ism_prim_id = ISM_DISPLAY_REQ  (0x08)\n"
                 "    length = 255\n"
                 "    picture_ID = UNKNOWN (0x06)\n"
                 "    prompt_ID = UNKNOWN (0x05)\n"
                 "    ASCII_chars = OK \n"},
        DecoderCase{"ToneInd", TRCIF_TRCTM, 5, "09 02 01 07",
                 "    ism_prim_id = ISM_TONE_IND  (0x09)\n"
                 "    length = 2\n"
                 "    request_type = TONE_START (0x01)\n"
                 "    tone_type = 7\n"},
        DecoderCase{"MuteChgInd", TRCIF_TRCTM, 5, "0A 01 01",
                 "    ism_prim_id = ISM_MUTE_CHG_IND  (0x0A)\n"
                 "    length = 1\n"
                 "    mute_state = MUTED (0x01)\n"},
        DecoderCase{"VolumeChgInd", TRCIF_TRCTM, 5, "0B 01 00",
                 "    ism_prim_id = ISM_VOLUME_CHG_IND  (0x0B)\n"
                 "    length = 1\n"
                 "    step_direction = UP (0x00)\n"},
        DecoderCase{"CallReleaseReq", TRCIF_TRCTM, 5, "0C 00",
                 "    ism_prim_id = ISM_CALL_RELEASE_REQ  (0x0C)\n"
                 "    length = 0\n"},
        DecoderCase{"StatusIndActiveFirstDetect", TRCIF_TRCTM, 5, "0D 01 03",
                 "    ism_prim_id = ISM_STATUS_IND  (0x0D)\n"
                 "    length = 1\n"
                 "    call_state = active\n"
                 "    first_ISM_detect = TRUE\n"},
        DecoderCase{"StatusIndIdleFirstDetect", TRCIF_TRCTM, 5, "0D 01 02",
                 "    ism_prim_id = ISM_STATUS_IND  (0x0D)\n"
                 "    length = 1\n"
                 "    call_state = idle\n"
                 "    first_ISM_detect = TRUE\n"},
        DecoderCase{"StatusIndOnlyLowBitsCount", TRCIF_TRCTM, 5, "0D 01 FD",
                 "    ism_prim_id = ISM_STATUS_IND  (0x0D)\n"
                 "    length = 1\n"
                 "    call_state = active\n"
                 "    first_ISM_detect = FALSE\n"},
        DecoderCase{"DaRegisterReq", TRCIF_TRCTM, 5, "21 03 01 02 03",
                 "    ism_prim_id = DA_REGISTER_REQ  (0x21)\n"
                 "    length = 3\n"},
        DecoderCase{"DaCloseCnf", TRCIF_TRCTM, 5, "2A 00",
                 "    ism_prim_id = DA_CLOSE_CNF  (0x2A)\n"
                 "    length = 0\n"},
        DecoderCase{"DaStatusDatInd", TRCIF_TRCTM, 5, "2C 00",
                 "    ism_prim_id = DA_STATUS_DAT_IND  (0x2C)\n"
                 "    length = 0\n"},
        DecoderCase{"ShortPacketReadsZeros", TRCIF_TRCTM, 5, "05",
                 "    ism_prim_id = ISM_KEYPRESS_IND  (0x05)\n"
                 "    length = 0\n"
                 "    key_value = 0x00\n"
                 "    key_state = RELEASED (0x00)\n"},
        // The data request carries packets the other way, after its length line.
        DecoderCase{"DataReq", TRCTM_TRCIF, 6, "0B 01 01",
                 "    msg_length = 3 \n"
                 "    ism_prim_id = ISM_VOLUME_CHG_IND  (0x0B)\n"
                 "    length = 1\n"
                 "    step_direction = DOWN (0x01)\n"},
        DecoderCase{"DataReqUnknown", TRCTM_TRCIF, 6, "FF 01 01",
                 "    msg_length = 3 \n"
                 "    ism_prim_id = UNKNOWN!! (0xFF)\n"},
        // -ism changes only the two data primitives.
        DecoderCase{"OtherPrimitivesUnchanged", TRC, 1, "02 00 00 00 05 02",
                 "    byte_count = 0x00000002\n"
                 "    info = 0502\n"}),
    case_name);

// ---- Limits and end-to-end ------------------------------------------------------------------

// A key text too long for one printed piece ends with the last key that fits whole, and the run
// goes on.
TEST(TestPortKeys, LongKeyTextIsCutAtAWholeKey) {
    // Opcode 0x9A (KEYS) leaves 2047 key codes, each 0x4C, which the named-key case above shows
    // prints as [QUICKACCESS].
    std::vector<uint8_t> body(2048, 0x4C);  // [QUICKACCESS], 13 characters each
    body[0] = 0x9A;
    // Printed whole, 2047 keys would need 2047 × 13 = 26611 characters. A 321st key would bring
    // the line to 7 + 4173 + 1 = 4181 characters, over the limit, so the text stops after 320 and
    // no key is cut in the middle.
    std::string lines = decoder_lines(decode(DPL_TPI, 0, body));
    // One piece holds at most 4175 characters: "Keys = ", 320 keys (4160) and the line end make 4168.
    EXPECT_EQ(lines, "    Opcode = KEYS (0x9A)\n    Keys = " + repeat("[QUICKACCESS]", 320) + "\n");
}

// Key 0x31 prints as the single character '1', as in RxMsgKeys. The 2047 keys make "Keys = " (7)
// plus 2047 plus the line end, 2055 characters, well under the 4175 limit, so nothing is cut.
TEST(TestPortKeys, KeyTextOfFullBodyThatFits) {
    std::vector<uint8_t> body(2048, 0x31);  // '1', one character each
    body[0] = 0x9A;
    std::string lines = decoder_lines(decode(DPL_TPI, 0, body));
    EXPECT_EQ(lines, "    Opcode = KEYS (0x9A)\n    Keys = " + std::string(2047, '1') + "\n");
}

// The same log read with and without -ism, through the program.
TEST(IsmOption, DataIndicationThroughTheProgram) {
    // With -ism, the record prints its header and raw dump as usual, the four bytes decode as a
    // keypress packet between the dump and the sequence number line, and the rest of the block is
    // unchanged.
    const std::string lines_with =
        "TRCIF_TRCTM_INTER (0x48)\t  TRCIFTRCTM_DATA_IND_PID (TRCIF_DATA_IND_ID) (5)     Size:4\n"
        "   Unparsed Data: 05023101\n"
        "    ism_prim_id = ISM_KEYPRESS_IND  (0x05)\n"
        "    length = 2\n"
        "    key_value = 0x31\n"
        "    key_state = DEPRESSED (0x01)\n"
        "   Allocation Sequence Number: 1\n\n";
    // Without -ism, the same four bytes appear a second time as a single hex field line where the
    // packet fields would be.
    const std::string lines_without =
        "TRCIF_TRCTM_INTER (0x48)\t  TRCIFTRCTM_DATA_IND_PID (TRCIF_DATA_IND_ID) (5)     Size:4\n"
        "   Unparsed Data: 05023101\n"
        "    Incoming_Data_From_Trc = 05023101\n"
        "   Allocation Sequence Number: 1\n\n";
    // Both runs read the same input and write their outputs into this one scratch directory, under
    // different file names.
    ScratchDir dir;
    // 72 is 0x48, the interface number the expected header prints, and 5 is the data indication
    // primitive. The same four bytes as the KeypressInd row are used here.
    write_bytes(dir / "in.kel", log_from_text("record 1 72 5 : 05 02 31 01"));
    // The only difference between the two command lines is the -ism flag, so any difference in
    // output comes from ism_mode alone.
    auto with = dir.run("-ism -i in.kel -o with.txt");
    auto without = dir.run("-i in.kel -o without.txt");
    // Status 0 from both runs shows that the option does not change whether the run succeeds.
    EXPECT_EQ(with.status, 0);
    EXPECT_EQ(without.status, 0);
    std::string out_with = read_file(dir / "with.txt");
    std::string out_without = read_file(dir / "without.txt");
    // The output file holds more than this one block, so each expected block is searched for as a
    // substring. On failure, the whole output is printed to show what was written instead.
    EXPECT_NE(out_with.find(lines_with), std::string::npos) << out_with;
    EXPECT_NE(out_without.find(lines_without), std::string::npos) << out_without;
}

// ---- Short and lying records ----------------------------------------------------------------

// Every decoder fed every prefix of a full record, with -ism off and on: nothing is read outside the
// record (the sanitizer build proves it) and every prefix still prints its header and dump.
TEST(TestPortSerialShortRecords, EveryPrefixIsSafe) {
    // One full record: its interface, its primitive and its body as hex text. Each record is later
    // cut to every shorter length.
    struct Full {
        uint8_t interface_id, prim_id;
        const char* body;
    };
    // At least one full record for each decoder path tested above, several RSLIP packet kinds
    // under primitive 5, and records whose count or length field is larger than the body: TRC 1
    // and TRC_TPI 0, the sdu_size FF FF of TPI_RR 2, and the FF FF length of TPI_L1 11. These
    // records make the reads run past the end of the body.
    const Full records[] = {
        {TRCIF_TRCTM, 0, "05 00 FE FF FF FF"},
        {TRCIF_TRCTM, 1, "00 00 00 00 11 22 33 44 55 02"},
        {TRCIF_TRCTM, 2, "03 00 00 00"},
        {TRCIF_TRCTM, 5, "03 04 0A 02 01 01"},
        {TRCIF_TRCTM, 5, "05 02 31 01"},
        {TRCIF_TRCTM, 5, "06 01 02"},
        {TRCIF_TRCTM, 5, "07 01 02"},
        {TRCIF_TRCTM, 5, "08 07 03 04 48 49 4A 4B"},
        {TRCIF_TRCTM, 5, "09 02 01 07"},
        {TRCIF_TRCTM, 5, "0A 01 01"},
        {TRCIF_TRCTM, 5, "0B 01 01"},
        {TRCIF_TRCTM, 5, "0D 01 03"},
        {TRCIF_TRCTM, 6, "07 00 00 00"},
        {TRCTM_TRCIF, 0, "34 12 07 00 00 00 CD AB"},
        {TRCTM_TRCIF, 1, "02 00 FF 00"},
        {TRCTM_TRCIF, 4, "09"},
        {TRCTM_TRCIF, 6, "08 07 03 04 48 49 4A 4B"},
        {TRCIF_TRCIF, 4, "01"},
        {TRC, 0, "01 00 00 00"},
        {TRC, 1, "FF FF 00 00 11 22 33"},
        {TRC_TPI, 0, "FF FF FF FF 7E 7F"},
        {ATC_UART, 0, "0D 0A 4F 4B 0D 0A"},
        {ATC_UART, 1, "45 52 00 52"},
        {ATC_UART, 2, "05 01"},
        {ATC_UART, 3, "FF"},
        {ATC_UART, 4, "01 00"},
        {UART_ATC, 0, "41 54 0D"},
        {UART_ATC, 4, "07"},
        {UART_ATC, 5, "01"},
        {UART_ATC, 6, "01"},
        {UART_TPI, 0, "AB CD"},
        {UART_TPI, 1, "01 80"},
        {UART_TPI, 2, "01 00 01 00 01 00 01"},
        {TPI_UART, 0, "01 02 FF"},
        {TPI_UART, 1, "01"},
        {TPI_UART, 2, "01"},
        {TPI_AUD, 3, "1B 00 34 12"},
        {TPI_AUD, 4, "02"},
        {TPI_MM, 2, "01 00 00 00 02 00 00 00 00 00 00 80 12 34"},
        {TPI_RR, 2, "E8 03 00 00 01 00 00 00 03 00 FF FF 05 24 EE"},
        {TPI_RR, 3, "78 56 34 12 10 00 FF FF 00 01 05 00 13 F0 21 12 34 A1 A2 A3 A4 00 00 00 "
                    "01 00 00 00 02 00 00 00 03 00 00 00 FF FF FF FF 0A 00 00 00"},
        {TPI_RR, 4, "FF FF FF FF"},
        {TPI_L1, 0, "02 00 34 12 00 01 00 00 FE FF FF FF 07"},
        {TPI_L1, 3, "05 01 00 00 10 00 00 00 64 00 00 00 01"},
        {TPI_L1, 4, "01 02 03 04 05 06 00 00 20 00 00 00 00 00 00 80 03"},
        {TPI_L1, 5, "07 08 09 00 01 00 00 00 00 00 00 00 00"},
        {TPI_L1, 6, "0A 0B 0C 0D 02 00 00 00 9C FF FF FF 05 00 00 00 "
                    "01 00 03 00 02 01 04 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01"},
        {TPI_L1, 7, "0A 0B 0C 0D 02 00 00 00 9C FF FF FF 05"},
        {TPI_L1, 8, "01 02 03"},
        {TPI_L1, 11, "FF FF 12 34 56 78"},
        {TPI_L1, 12, "01 80 AB CD"},
        {TPI_L1, 14, "03 01 01 00 0F 00 10 27 05 00 00 00 40 00 00 00 18 FC FF FF 02"},
        {TPI_L1, 15, "01 02 03 00 E8 03 04 05 10 00 00 00 08 00 00 00 00 00 00 00 09"},
        {TPI_L1, 16, "02 03 20 00 01 00 00 00 04 00 00 00 0A 00 00 00 0B"},
        {TPI_L1, 17, "0A 0B 0C 0D 02 00 00 00 9C FF FF FF 05 00 00 00 00 2A"},
        {TPI_L1, 19, "03"},
        {TPI_DPL, 0, "9A"},
        {DPL_TPI, 0, "9A 01 31 00 31 4C"},
    };
    // Each record is cut to lengths 1 through its full size. The empty body is never tried,
    // because n starts at 1.
    for (const auto& r : records) {
        auto full = hex(r.body);
        for (size_t n = 1; n <= full.size(); ++n) {
            // The cast turns the unsigned count into the iterator's signed difference type, so the
            // copy takes exactly the first n bytes.
            std::vector<uint8_t> body(full.begin(), full.begin() + static_cast<long>(n));
            // Each prefix is decoded twice, so the RSLIP path of primitives 5 and 6 is cut as well
            // as the hex dump path.
            for (uint32_t ism : {0u, 1u}) {
                std::string text =
                    decode_with(r.interface_id, r.prim_id, body, [ism](Options& s) { s.ism_mode = ism; });
                // The header must report the cut length, for example "Size:3" for a three-byte
                // prefix, which shows that the whole record still printed. The failure message
                // names the interface, primitive, cut length and mode, to find the failing case.
                EXPECT_NE(text.find("Size:" + std::to_string(n) + "\n"), std::string::npos)
                    << int(r.interface_id) << "/" << int(r.prim_id) << " cut at " << n << " ism " << ism;
            }
        }
    }
}

// Fields past the end of a short record read as zero.
TEST(TestPortSerialShortRecords, MissingBytesReadAsZero) {
    // SwitchTchReq cut after five bytes: prop_delay gets only its low byte 02, so it reads 0x0002,
    // and doppler and rate, which lie wholly beyond the body, print as 0.
    EXPECT_EQ(decoder_lines(decode(TPI_L1, 7, hex("0A 0B 0C 0D 02"))),
              "    up_subband = 0x0A\n"
              "    time_slot = 0x0B\n"
              "    down_subband = 0x0C\n"
              "    freq_access = 0x0D\n"
              "    temp_info.prop_delay = 0x0002\n"
              "    temp_info.doppler = 0\n"
              "    temp_info.rate = 0x00\n");
    // A five-byte TpiMmTestSetupReq: update_status 3 still maps to its name, the 32-bit
    // manual_reg_enabled past the end prints eight zero digits, and the two-byte lac prints no
    // digits at all.
    EXPECT_EQ(decoder_lines(decode(TPI_MM, 2, hex("01 00 00 00 03"))),
              "    ztu_is_detached = 0x00000001\n"
              "    update_status = 0x03\n"
              "    update_status = MM_UPDATE_STATUS_LOCATION_AREA_NOT_ALLOWED\n"
              "    manual_reg_enabled = 0x00000000\n"
              "    lac = 0x\n");
    // The packet's length byte claims 4 bytes of fields but only the language byte is present. The
    // three table fields read 0, which prints their first names: NO_TONES, MUTED and FALSE.
    EXPECT_EQ(decoder_lines(decode_ism(TRCIF_TRCTM, 5, hex("03 04 0A"))),
              "    ism_prim_id = ISM_ACTIVATE_REQ  (0x03)\n"
              "    length = 4\n"
              "    language = 0A\n"
              "    keytone_state = NO_TONES (0x00)\n"
              "    mute_state = MUTED (0x00)\n"
              "    first_ISM_detect = FALSE (0x00)\n");
}

namespace opcode_tables {

// Looked up by the same names as the constants above, but declared inside this namespace, so the
// tests below use these names.
const uint8_t TRC = interface_id("TRC_INTER");
const uint8_t TRC_TPI = interface_id("TRC_TPI_INTER");
const uint8_t ATC_UART = interface_id("ATC_UART_INTER");
const uint8_t UART_ATC = interface_id("UART_ATC_INTER");
const uint8_t TRCIF_TRCTM = interface_id("TRCIF_TRCTM_INTER");
const uint8_t TRCTM_TRCIF = interface_id("TRCTM_TRCIF_INTER");
const uint8_t TPI_DPL = interface_id("TPI_DPL_INTER");
const uint8_t DPL_TPI = interface_id("DPL_TPI_INTER");

// ---- Opcode mnemonics of both directions, every opcode ----------------------------------------

// The listed commands as the test-port command set names them; every other opcode is unrecognised.
const char* const LISTED_OPCODES =
    "21 SPOW 22 SRFP 23 SNDG 24 SDRB 25 SDRF 26 SDRG 27 SART 28 SAHR 29 SBBF 30 SIFG 31 PCHR "
    "32 EMMI 33 EMMI 34 EMMI 35 EMMI 36 EMMI 37 SCHN 38 SFRE 39 SOFF 40 SNGS 41 SIFB 42 SFIL 43 TAGC "
    "44 TADM 45 SIDD 46 SNZF 47 RQTC 48 RSTC 49 RQLW 50 RSLW 51 SCWR 52 PGPA 53 SRAM 54 RSRM 55 PGAD "
    "56 RQBE 57 RDAD 58 RSAD 59 SRTC 60 RRTC 61 RSRC 62 RA2D 63 A2DR 64 EMMI 65 EMMI 66 DCPH 67 DCRS "
    "68 ACPH 69 ACRS 70 SAUT 71 SNMG 72 RBIC 73 RSBI 74 SBIC 75 EURT 76 TURT 77 RURT 78 SURT 79 MURT "
    "80 RQSP 81 RSSP 82 TDSP 83 SMDM 84 RMDM 85 SEED 86 SVOC 87 RVOC 88 DSP0 89 DSP1 98 I2CA 99 I2CR "
    "100 RQIO 101 RSIO 102 RQ1W 103 RS1W 104 PDAC 105 PARS 106 PAPH 107 SIDA 108 RIDA 109 IQRS 110 ACMS "
    "111 IQBL 112 RSGC 113 SNGC 114 RDGC 115 SHSR 116 EHSR 117 HSDI 118 WHSD 119 RQHS 120 RSHS 121 RQCS "
    "122 RSCS 131 SEND 132 REC1 133 RECV 134 REC0 135 SACQ 136 DBCH 137 UBCH 138 STCH 139 SPAY 140 RCHM "
    "141 RCSC 142 RCSE 143 DACQ 144 DSYN 145 DTCH 146 ABRT 147 SSVS 148 STPM 149 IDLE 150 RQHO 151 RSHO "
    "152 RQST 153 RSST 154 KEYS 155 HOK0 156 HOK1 157 UIFT 158 RSPM 159 RQDM 160 SRXP 161 RTXP 162 TXPR "
    "163 STGP 164 RQSS 165 RSSS 166 CLII 167 CLIO 196 EMMI 198 RQBT 199 RSBT 200 ETST 201 EXST 202 EDLM "
    "203 RSDL 204 EXDL 205 RXDL 206 EFRQ 207 RSEF 208 PFSR 209 PFBA 210 PFBD 211 RSPF 212 PEBA 213 RSPE "
    "214 CLEL 215 RQVN 216 RSVN 217 RQEE 218 RSEE 219 SEEP 220 REEP 221 SVOL 222 POWR 223 RQEL 224 RSEL "
    "225 UPLE 226 RSUE 227 STRC 228 ETRC 229 DTRC 230 RTRC 231 SAUP 232 STSP 233 RTSP 234 RQPT 235 EMMI "
    "236 RQPW 237 RSPW 238 RSPT 239 STBD 240 ER00 241 ER01 242 ER02 243 ER03 244 FCIE 255 RESE";
// Known to the receive side only.
const char* const RX_ONLY_OPCODES = "93 RFTE 94 RFTX 95 RFRX 96 CNCT 97 CNCR";

// Reads the list as pairs of a decimal code and a mnemonic, until the first pair that fails to
// parse. A repeated code would overwrite the earlier name, so the map's size counts distinct
// codes: EMMI appears under many codes but counts once for each code.
std::map<unsigned, std::string> opcode_names(const char* list) {
    std::map<unsigned, std::string> names;
    std::istringstream in(list);
    unsigned code;
    std::string name;
    while (in >> code >> name) names[code] = name;
    return names;
}

// One side of the test-port link. name becomes the test name. receive_side adds the receive-only
// opcodes and the empty key text expected after KEYS.
struct Direction {
    const char* name;
    uint8_t interface_id;
    bool receive_side;
};
// Lets gtest print a Direction by its name in failure messages, instead of dumping its raw bytes.
void PrintTo(const Direction& d, std::ostream* os) { *os << d.name; }

class OpcodeTables : public testing::TestWithParam<Direction> {};

// Runs every one-byte body, from 0 to 255, through primitive 0 of one direction and compares the
// printed text with what the listed names predict.
TEST_P(OpcodeTables, EveryOpcodeByName) {
    const auto& d = GetParam();
    auto names = opcode_names(LISTED_OPCODES);
    // The list must parse to exactly 180 distinct codes. A missing or mistyped pair changes the
    // count and stops this test before the 256 checks.
    ASSERT_EQ(names.size(), 180u);
    if (d.receive_side) {
        // Codes 93–97 fall in the gap between 89 and 98 of the listed set, so the merge adds five
        // names and replaces none.
        for (const auto& [code, name] : opcode_names(RX_ONLY_OPCODES)) names[code] = name;
    }
    for (unsigned code = 0; code < 256; ++code) {
        auto it = names.find(code);
        // The longest line, with UNRECOGNISED and a two-digit hex code, is about 33 characters, so
        // 64 bytes always hold it.
        char expected[64];
        std::snprintf(expected, sizeof expected, "    Opcode = %s (0x%02X)\n",
                      it == names.end() ? "UNRECOGNISED" : it->second.c_str(), code);
        std::string want = expected;
        // The receive side adds the (empty) key text of a KEYS message.
        if (d.receive_side && code == 154) want += "    Keys = \n";
        // The body holds only the opcode byte, so a receive-side KEYS has no key bytes and its
        // Keys line is empty.
        EXPECT_EQ(decoder_lines_with_header(d.interface_id, 0, {static_cast<uint8_t>(code)}), want)
            << "opcode " << code;
    }
}

// Two test instances, named TransmitSide and ReceiveSide from each Direction's name field.
INSTANTIATE_TEST_SUITE_P(Kel, OpcodeTables,
                         testing::Values(Direction{"TransmitSide", TPI_DPL, false},
                                         Direction{"ReceiveSide", DPL_TPI, true}),
                         [](const testing::TestParamInfo<Direction>& i) { return std::string(i.param.name); });

}  // namespace opcode_tables

}  // namespace
