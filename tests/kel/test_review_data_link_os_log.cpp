// Second look at the data-link and operating-system log decoders: frame directions and headings not covered
// elsewhere, the XID labels, the error-event and error-description tables away from their ends, and the task
// states of a core dump.
#include <gtest/gtest.h>

#include <string>

#include "decoder_harness.h"

using namespace kel_test;

namespace {

const uint8_t OS_DLOG = interface_id("OS_DLOG_INTER");
const uint8_t IRLP_IL2R = interface_id("IRLP_IL2R_INTER");
const uint8_t L1_IRLP = interface_id("L1_IRLP_INTER");
const uint8_t IRLP_L1 = interface_id("IRLP_L1_INTER");
const uint8_t IRLP_DLOG = interface_id("IRLP_DLOG_INTER");
const uint8_t IL2R_DLOG = interface_id("IL2R_DLOG_INTER");
const uint8_t DCMP_DLOG = interface_id("DCMP_DLOG_INTER");
constexpr uint8_t TX_PAYLOAD = 2, RX_PAYLOAD = 4;

std::string repeat(const std::string& text, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += text;
    return s;
}

struct Case {
    const char* name;
    uint8_t interface_id;
    uint8_t prim_id;
    std::string body;
    std::string lines;        // the decoder's lines
    bool from_data = false;   // compare only from the "Data (HEX)" line on
};

class ReviewedDataLinkOsLog : public testing::TestWithParam<Case> {};

TEST_P(ReviewedDataLinkOsLog, PrintFields) {
    const auto& c = GetParam();
    std::string text = decoder_lines(decode(c.interface_id, c.prim_id, hex(c.body)));
    if (c.from_data) {
        const size_t at = text.find("    Data (HEX) =\n");
        ASSERT_NE(at, std::string::npos) << text;
        text = text.substr(at);
    }
    EXPECT_EQ(text, c.lines);
}

std::string name_of_case(const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); }

// "Data (HEX)": every byte a piece of its own, a line-end piece after every tenth and after the last.
const std::string TEN_ZEROS = repeat("    00", 10) + "    \n";
const std::string DATA_32_ZEROS = "    Data (HEX) =\n" + TEN_ZEROS + TEN_ZEROS + TEN_ZEROS + "    00    00    \n";

// A transmit U frame as stored (bit-reversed): control byte, modifier byte, R(S) 1, then 35 zero bytes.
std::string tx_u_frame(const std::string& stored_b0_b1) { return stored_b0_b1 + " 80 00" + repeat(" 00", 35); }

// ---- transmit U-frame headings ----------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    TransmitUFrames, ReviewedDataLinkOsLog,
    testing::Values(
        // Swapped control byte 03 (U frame), modifier 3 stored reversed as C0.
        Case{"Dm", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 C0"),
             DATA_32_ZEROS + "    <<<----DM_FRAME----<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        // Control byte 0F: C/R and P/F set.
        Case{"SabmCommandWithPoll", IRLP_L1, TX_PAYLOAD, tx_u_frame("F0 E0"),
             DATA_32_ZEROS + "    <<<---SABM_FRAME---<<< (to the network)\n    C/R=1, P/F=1, R(S)=1\n", true},
        Case{"Disc", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 10"),
             DATA_32_ZEROS + "    <<<---DISC_FRAME---<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        Case{"Ua", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 30"),
             DATA_32_ZEROS + "    <<<----UA_FRAME----<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        Case{"Null", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 F0"),
             DATA_32_ZEROS + "    <<<---NULL_FRAME---<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        Case{"Test", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 38"),
             DATA_32_ZEROS + "    <<<---TEST_FRAME---<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        // XID with C/R clear is a response; a zero byte at offset 4 ends the parameters at once.
        Case{"XidResponseWithoutParameters", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 E8"),
             DATA_32_ZEROS + "    <<<----XID_RESP_FRAME---<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        // Swapped modifier E3: only bits 0-4 count, so this is DM.
        Case{"ModifierHighBitsIgnored", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 C7"),
             DATA_32_ZEROS + "    <<<----DM_FRAME----<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        // Modifier 0 is no known frame: heading only, no C/R line.
        Case{"UnknownModifier", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 00"),
             DATA_32_ZEROS + "    <<<--UNKNOWN_FRAME-<<< (to the network)\n", true}),
    name_of_case);

// ---- frames with data, both directions ------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Frames, ReviewedDataLinkOsLog,
    testing::Values(
        // Swapped: BUSY set, N(S) 5, N(R) 6, HCS 5A, X bit and length 63 (destructive break), FCS ABCDEF.
        Case{"TxIFrameDestructiveBreak", IRLP_L1, TX_PAYLOAD,
             "08 A0 60 5A FE" + repeat(" 00", 31) + " D5 B3 F7",
             "    Unswapped payload =\n"
             "    08A0605A\n"
             "    FE" + repeat("00", 31) + "\n"
             "    D5B3F7\n"
             "    Swapped payload =\n"
             "    1005065A\n"
             "    7F" + repeat("00", 31) + "\n"
             "    ABCDEF\n"
             "    Data (HEX) =\n"
             "    7F" + repeat("    00", 9) + "    \n" + TEN_ZEROS + TEN_ZEROS + "    00    00    \n"
             "    <<<-----I_FRAME----<<< (to the network)\n"
             "    C/R=0, P/F=0, BUSY=1, N(S)=5, N(R)=6\n"
             "    HCS  = 5A\n"
             "    X-Bit = 1, PDU-data-length = 63\n"
             "    Destructive Break = 63\n"
             "    FCS  = ABCDEF\n"},
        // Received N frame: N(S) 9, X bit, two characters "Hi"; 35 data bytes, no FCS line, "IL2R:" without blank.
        Case{"RxNFrameWithData", L1_IRLP, RX_PAYLOAD, "00 00  02 09 00 00 42 48 69" + repeat(" 00", 35),
             "    bad decode indication = 0x0000\n"
             "    Unswapped payload =\n"
             "    40900000\n"
             "    421296" + repeat("00", 32) + "\n"
             "    000000\n"
             "    Swapped payload =\n"
             "    02090000\n"
             "    424869" + repeat("00", 32) + "\n"
             "    000000\n"
             "    Data (HEX) =\n"
             "    42    48    69" + repeat("    00", 7) + "    \n" + TEN_ZEROS + TEN_ZEROS +
                 repeat("    00", 5) + "    \n"
                 "    >>>-----N_FRAME---->>> (from the network)\n"
                 "    N(S)=9\n"
                 "    IL2R:\n"
                 "     X-Bit = 1, PDU-data-length = 2\n"
                 "    Data (ASCII) =\n"
                 "    Hi\n"},
        // Received S frame 99: P/F from bit 7, BUSY from bit 4, C/R clear; ABN 254, 3 frames, bitmap 06.
        Case{"RxSFrameBitmapWrapsAt256", L1_IRLP, RX_PAYLOAD, "12 00  99 00 07 00 FE 03 06" + repeat(" 00", 32),
             "    bad decode indication = 0x0012\n"
             "    Unswapped payload =\n"
             "    9900E000\n"
             "    7FC060" + repeat("00", 29) + "\n"
             "    000000\n"
             "    Swapped payload =\n"
             "    99000700\n"
             "    FE0306" + repeat("00", 29) + "\n"
             "    000000\n"
             "    Data (HEX) =\n"
             "    FE    03    06" + repeat("    00", 7) + "    \n" + TEN_ZEROS + TEN_ZEROS +
                 "    00    00    \n"
                 "    >>>-----S_FRAME---->>> (from the network)\n"
                 "    C/R=0, P/F=1, BUSY=1, N(R)=7\n"
                 "    irlp_rx_abn = 254, irlp_rx_abn_length = 3\n"
                 "    ABN field:\n"
                 "    011\n"
                 "    Received   :   Not Received\n"
                 "                   254\n"
                 "    255\n"
                 "    0\n"},
        // A received S frame with only bit 3 set has P/F clear.
        Case{"RxSFramePollBitIsBit7", L1_IRLP, RX_PAYLOAD, "00 00  09" + repeat(" 00", 38),
             DATA_32_ZEROS +
                 "    >>>-----S_FRAME---->>> (from the network)\n"
                 "    C/R=0, P/F=0, BUSY=0, N(R)=0\n"
                 "    irlp_rx_abn = 0, irlp_rx_abn_length = 0\n",
             true},
        // A transmit S frame (swapped 81) takes P/F from bit 3, so bit 7 does not count.
        Case{"TxSFramePollBitIsBit3", IRLP_L1, TX_PAYLOAD, "81" + repeat(" 00", 38),
             DATA_32_ZEROS +
                 "    <<<-----S_FRAME----<<< (to the network)\n"
                 "    C/R=0, P/F=0, BUSY=0, N(R)=0\n"
                 "    ABN: 0     ABN-length: 0\n",
             true},
        // Received unknown U frame: heading only.
        Case{"RxUnknownUFrame", L1_IRLP, RX_PAYLOAD, "00 00  0F 1F 03" + repeat(" 00", 36),
             DATA_32_ZEROS + "    >>>--UNKNOWN_FRAME->>> (from the network)\n", true}),
    name_of_case);

// ---- XID parameters -----------------------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Xid, ReviewedDataLinkOsLog,
    testing::Values(
        // Received XID command (C/R set) holding every labelled identifier and one unknown (63), values 1 to 11.
        Case{"RxEveryLabel", L1_IRLP, RX_PAYLOAD,
             "00 00  07 17 00 00  11 01 21 02 31 03 41 04 51 05 61 06 C1 07 D1 08 E1 09 F1 0A 63 0B" +
                 repeat(" 00", 13),
             "    Data (HEX) =\n"
             "    11    01    21    02    31    03    41    04    51    05    \n"
             "    61    06    C1    07    D1    08    E1    09    F1    0A    \n"
             "    63    0B" + repeat("    00", 8) + "    \n"
             "    00    00    \n"
             "    >>>----XID_CMD_FRAME--->>> (from the network)\n"
             "    C/R=1, P/F=0, R(S)=0\n"
             "    IRLP Version Number =     1\n"
             "    IWF to ZTU window size (k) =     2\n"
             "    ZTU to IWF window size (k) =     3\n"
             "    Acknowledgement time (T1) =     4\n"
             "    Re-transmission attempts (N2) =     5\n"
             "    Reply delay (T2) =     6\n"
             "    IWF to ZTU supervisory frame rate (r) =     7\n"
             "    ZTU to IWF supervisory frame rate (r) =     8\n"
             "    Re-sequencing time (T4) =     9\n"
             "    Mode of operation =     10\n"
             "    Invalid XID CMD =     11\n",
             true},
        // Transmit XID response: swapped 11 01, then identifier 0 ends the walk before F1 01.
        Case{"TxWalkEndsAtIdentifierZero", IRLP_L1, TX_PAYLOAD, "C0 E8 00 00  88 80 00 A0 8F 80" + repeat(" 00", 29),
             "    Data (HEX) =\n"
             "    11    01    00    05    F1    01    00    00    00    00    \n" +
                 TEN_ZEROS + TEN_ZEROS + "    00    00    \n"
                 "    <<<----XID_RESP_FRAME---<<< (to the network)\n"
                 "    C/R=0, P/F=0, R(S)=0\n"
                 "    IRLP Version Number =     1\n",
             true}),
    name_of_case);

// ---- IL2R data and the error-event tables ------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    EventsAndData, ReviewedDataLinkOsLog,
    testing::Values(
        // Length 0 is no break: the data heading and an empty text line.
        Case{"Il2rDataIndEmpty", IRLP_IL2R, 17, "40", "    X-Bit = 1, Payload Length = 0\n    Data (ASCII) =\n    \n"},
        // The IRLP log table leaves out the transmit events of the operating-system table: 53 and 54 are neighbours.
        Case{"IrlpEvent25", IRLP_DLOG, 0, "00 19", "    IRLP error event: IRLP_INVALID_HCS\n"},
        Case{"IrlpEvent53", IRLP_DLOG, 0, "00 35", "    IRLP error event: IRLP_NS_OUT_OFF_REACH\n"},
        Case{"IrlpEvent54", IRLP_DLOG, 0, "00 36", "    IRLP error event: IRLP_REMOTE_RECEIVER_BUSY\n"},
        Case{"IrlpEventFromByte1Only", IRLP_DLOG, 0, "37 14", "    IRLP error event: IRLP_WARNING_EVENT\n"},
        Case{"Il2rEvent5", IL2R_DLOG, 0, "00 05", "    IL2R error event: IL2R_IDT_PH_LINK_STABLISHMENT_FAILED\n"},
        Case{"Il2rEventFirst", IL2R_DLOG, 0, "0A 00", "    IL2R error event: IL2R_INVALID_EVENT\n"},
        Case{"DcmpEvent9", DCMP_DLOG, 0, "00 09", "    DCMP error event: DCMP_DECODER_ESCAPE_CHAR\n"},
        Case{"DcmpEventFirst", DCMP_DLOG, 0, "05 00", "    DCMP error event: DCMP_ERROR_EVENT\n"}),
    name_of_case);

// ---- error descriptions ------------------------------------------------------------------------------------------

std::string log_error(const char* sub, const char* err, const char* description) {
    return std::string("    subsystem_id = 0x") + sub + "\n    error_id = 0x" + err + "\n    description = " + description +
           "\n";
}

INSTANTIATE_TEST_SUITE_P(
    ErrorDescriptions, ReviewedDataLinkOsLog,
    testing::Values(
        Case{"Irlp54IsATransmitEvent", OS_DLOG, 0, "03 36", log_error("03", "36", "IRLP_TX_U_DISC_CMD_TO_L1")},
        Case{"IrlpLast", OS_DLOG, 0, "03 48", log_error("03", "48", "L1_IRLP_INVALID_EVENT")},
        Case{"IrlpBelowFirst", OS_DLOG, 0, "03 13", log_error("03", "13", "Unknown")},
        Case{"EepromGap", OS_DLOG, 0, "02 03", log_error("02", "03", "Unknown")},
        Case{"DmsLast", OS_DLOG, 0, "02 33", log_error("02", "33", "DMS_Incorrect_BlockStatus")},
        Case{"DspLast", OS_DLOG, 0, "04 83", log_error("04", "83", "ISM_VOCODER_RX_OVERRUN_CP")},
        Case{"DspGap", OS_DLOG, 0, "04 62", log_error("04", "62", "Unknown")},
        Case{"OsLast", OS_DLOG, 0, "05 1C", log_error("05", "1C", "OS_CKM_INIT_SIM")},
        Case{"Il2rLast", OS_DLOG, 0, "06 12", log_error("06", "12", "IL2R_INVALID_QID")},
        Case{"L1Last", OS_DLOG, 0, "07 2E", log_error("07", "2E", "L1_INVALID_IRLP_PRIMITIVE")},
        Case{"RrAfterGap", OS_DLOG, 0, "0A 2F", log_error("0A", "2F", "RR_MATRIX_MULT_ERROR")},
        Case{"MmLast", OS_DLOG, 0, "0D 0D", log_error("0D", "0D", "MM_UNEXPECTED_IDLE_STATE")},
        Case{"PlainTextSecond", OS_DLOG, 0, "16 52", log_error("16", "52", "Bad EEPROM tier information")},
        Case{"OnewireLast", OS_DLOG, 0, "1A 0F", log_error("1A", "0F", "ONEWIRE_INVALID_STATE_ERR")},
        Case{"SubsystemZero", OS_DLOG, 0, "00 00", log_error("00", "00", "Unknown")},
        Case{"SubsystemTwelve", OS_DLOG, 0, "0C 00", log_error("0C", "00", "Unknown")},
        Case{"BeyondLastSubsystem", OS_DLOG, 0, "1C 00", log_error("1C", "00", "Unknown")}),
    name_of_case);

// ---- core dump task states and pool names ------------------------------------------------------------------------

// Fatal error 2 of subsystem 1 in task 0; one task "TASK" in the given state, scheduled 1, free stack 2.
std::string one_task_dump(const std::string& state) {
    return "01 02 00 01 00 00 00 00  54 41 53 4B 00 00 00 00 " + state + " 00 00 00  01 00 00 00 02 00 00 00  00 00 00 00";
}
std::string one_task_lines(const std::string& state_column) {
    return "    FATAL ERROR 2 in subsystem 1 while executing task 0\n"
           "    OS CORE DUMP - TASKS: \n"
           "    \t00(    TASK:" + state_column + ") Scheduled:          1 Freestack:    2\n"
           "    OS CORE DUMP - MEMORY POOLS:\n"
           "    OS CORE DUMP - QUEUES:\n"
           "    ERROR DATA: \n";
}

INSTANTIATE_TEST_SUITE_P(
    CoreDump, ReviewedDataLinkOsLog,
    testing::Values(
        Case{"StateReady", OS_DLOG, 1, one_task_dump("00"), one_task_lines("Ready            ")},
        Case{"StateSemaphoneFillsColumn", OS_DLOG, 1, one_task_dump("06"), one_task_lines("Semaphone suspend")},
        Case{"StateTerminated", OS_DLOG, 1, one_task_dump("0C"), one_task_lines("Terminated       ")},
        Case{"StateBeyondTable", OS_DLOG, 1, one_task_dump("0D"), one_task_lines("UNKNOWN          ")},
        // Pools and queues are shown whatever their names hold; only empty task slots are left out.
        Case{"PoolAndQueueWithEmptyNames", OS_DLOG, 1,
             "09 08 07 00 01 01 00 00  00 00 00 00 00 00 00 00 40 42 0F 00 01 00 00 00 "
             "00 00 00 00 00 00 00 00 39 30 00 00 FF FF 00 00  02 00 00 00 01 02",
             "    FATAL ERROR 8 in subsystem 9 while executing task 7\n"
             "    OS CORE DUMP - TASKS: \n"
             "    OS CORE DUMP - MEMORY POOLS:\n"
             "    \t00(        ) Available: 1000000 Allocated:       1\n"
             "    OS CORE DUMP - QUEUES:\n"
             "    \t00(        ) Available: 12345 Messages: 65535\n"
             "    ERROR DATA: 0102\n"}),
    name_of_case);

}  // namespace
