// Data-link primitives: IRLP frame payloads in both directions, IRLP/IL2R/DCMP primitives and their error logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"
#include "parse_interfaces.h"

using namespace kel_test;

namespace {

// Ids are looked up by interface name once, during static initialisation, rather than written as
// numbers, so the cases below name interfaces the same way the catalogue does.
const uint8_t IL2R_ATC = interface_id("IL2R_ATC_INTER");
const uint8_t ANY_IL2R = interface_id("ANY_IL2R_INTER");
const uint8_t IL2R_ANY = interface_id("IL2R_ANY_INTER");
const uint8_t IL2R_IRLP = interface_id("IL2R_IRLP_INTER");
const uint8_t IRLP_IL2R = interface_id("IRLP_IL2R_INTER");
const uint8_t IL2R_DCMP = interface_id("IL2R_DCMP_INTER");
const uint8_t DCMP_IL2R = interface_id("DCMP_IL2R_INTER");
const uint8_t L1_IRLP = interface_id("L1_IRLP_INTER");
const uint8_t IRLP_L1 = interface_id("IRLP_L1_INTER");
const uint8_t ATC_IL2R = interface_id("ATC_IL2R_INTER");
const uint8_t IRLP_DLOG = interface_id("IRLP_DLOG_INTER");
const uint8_t IL2R_DLOG = interface_id("IL2R_DLOG_INTER");
const uint8_t DCMP_DLOG = interface_id("DCMP_DLOG_INTER");
// Primitive indices of the payload rows: TX_PAYLOAD goes with IRLP_L1 and RX_PAYLOAD with L1_IRLP.
// A received record starts with two extra bytes, printed low byte first as the bad decode
// indication. For example, "34 12" prints 0x1234 and the single byte "05" prints 0x0005.
constexpr uint8_t TX_PAYLOAD = 2, RX_PAYLOAD = 4;

// Each DecoderCase holds a test name, an interface id, a primitive index, the record as hex text
// and the exact lines the decoder is expected to print.
class DataLinkPrimitives : public testing::TestWithParam<DecoderCase> {};

// Each instantiation's generator lambda names its tests after the case's name field. Names
// therefore have to be unique within the suite and usable as test identifiers.
TEST_P(DataLinkPrimitives, PrintFields) {
    expect_decoder_case(GetParam());
}

// Shared by the IL2R_ATC and ATC_IL2R cases, which DecodersRegisteredAndShared proves use one
// decoder. Record bytes 01 to 0A give the ten numeric fields in order, and the last byte picks the
// mode. In IrlpParamIndModeBeyondTable a 02 there falls outside the mode table and prints UNKNOWN
// (2).
const std::string IRLP_PARAM_LINES =
    "    n0 (IRLP version Number) = 1\n"
    "    kiwf_ztu (Max number of outstanding I frames (Rx)) = 2\n"
    "    kztu_iwf (Max number of outstanding I frames (Tx)) = 3\n"
    "    t1 (Supervise the ack of transmitted U frames) = 4\n"
    "    t1p (Supervise the ack of transmitted I frames) = 5\n"
    "    n2 (Max number of re-transmission attempts) = 6\n"
    "    t2 (Replay delay timer) = 7\n"
    "    riwf_ztu (Supervisory frame rate (RX)) = 8\n"
    "    rztu_iwf (Supervisory frame rate (TX)) = 9\n"
    "    t4 (Re-sequencing timer) = 10\n"
    "    oper_mod = UTIL_IRLP_ACKNOWLEDGE_MODE (1)\n";
// Traced from the record "00 03 00 08 FA 01": pt 0, p0 3, p1 from 00 08 read low byte first
// (0x0800 = 2048), p2 0xFA = 250, pn 1. Values outside a name table print UNKNOWN with the number.
// p1 has no table, so FF FF in DcmpParamIndBeyondTables prints 65535.
const std::string DCMP_PARAM_LINES =
    "    pt (Type of Data Compression) = UTIL_DCMP_V42BIS (0)\n"
    "    p0 (Data compression request) = UTIL_DCMP_BOTH_DIR (3)\n"
    "    p1 (Number of code words) = 2048\n"
    "    p2 (Maximum string size) = 250\n"
    "    pn (Whether or not continue to operate) = UTIL_NEG_DISCONNECT (1)\n";
// The first byte 0x45 is 0100 0101: bit 6 is the X bit (1) and the low six bits are the length
// (5), followed by the five bytes of Hello. Two lengths are special: 0x3F gives 63 and prints
// IL2R_DIS_BREAK instead of data, and 0x7E gives 62 and prints IL2R_BREAK_ACK. A length beyond the
// record prints only the bytes that are present, as 0A 41 42 prints AB.
const std::string DATA_IND_LINES =
    "    X-Bit = 1, Payload Length = 5\n"
    "    Data (ASCII) =\n"
    "    Hello\n";

// XID indications take their byte count from the low nibble of the first byte, so F2 prints two
// bytes, and they stop at the record end, so 0F prints the two bytes present. Error events are
// read from the second byte: 0x14 (20) through 0x39 (57) are named, and 0x13 and 0x3A print
// UNKNOWN. A row without a decoder must print nothing. The DCMP data rows leave the zero byte out
// of their ASCII text, so 48 69 00 21 prints Hi!.
INSTANTIATE_TEST_SUITE_P(
    Kel, DataLinkPrimitives,
    testing::Values(
        DecoderCase{"PhIrlpTxCnf", L1_IRLP, 2, "01 03",
                 "    Irlp_lcw_sent = UTIL_DATA_NOT_SENT (0x01)\n"
                 "    Irlp_payload_sent = UNKNOWN (0x03)\n"},
        DecoderCase{"PhIrlpTxCnfNoData", L1_IRLP, 2, "02 00",
                 "    Irlp_lcw_sent = UTIL_NO_DATA (0x02)\n"
                 "    Irlp_payload_sent = UTIL_DATA_SENT (0x00)\n"},
        DecoderCase{"XidInd", IRLP_IL2R, 14, "03 0A 0B 0C 0D", "    data = 0A0B0C\n"},
        DecoderCase{"XidIndCountInLowNibble", IRLP_IL2R, 14, "F2 0A 0B 0C", "    data = 0A0B\n"},
        DecoderCase{"XidIndCountBeyondRecord", IRLP_IL2R, 14, "0F 01 02", "    data = 0102\n"},
        DecoderCase{"IrlpXidCnf", IRLP_IL2R, 15, "02 AA BB", "    XID_Cnf: AABB\n"},
        DecoderCase{"Il2rXidCnf", IL2R_IRLP, 4, "02 AA BB", "    XID_Cnf: AABB\n"},
        DecoderCase{"Il2rXidReq", IL2R_IRLP, 3, "01 AA BB", "    XID_Req: AA\n"},
        DecoderCase{"IrlpDataInd", IRLP_IL2R, 17, "45 48 65 6C 6C 6F", DATA_IND_LINES},
        DecoderCase{"Il2rDataInd", IL2R_IRLP, 13, "45 48 65 6C 6C 6F", DATA_IND_LINES},
        DecoderCase{"DataIndDestructiveBreak", IRLP_IL2R, 17, "3F 41 42",
                 "    X-Bit = 0, Payload Length = 63\n"
                 "    IL2R_DIS_BREAK\n"},
        DecoderCase{"DataIndBreakAck", IL2R_IRLP, 13, "7E",
                 "    X-Bit = 1, Payload Length = 62\n"
                 "    IL2R_BREAK_ACK\n"},
        DecoderCase{"DataIndLengthBeyondRecord", IRLP_IL2R, 17, "0A 41 42",
                 "    X-Bit = 0, Payload Length = 10\n"
                 "    Data (ASCII) =\n"
                 "    AB\n"},
        DecoderCase{"IrlpErrorEventFirst", IRLP_DLOG, 0, "00 14", "    IRLP error event: IRLP_WARNING_EVENT\n"},
        DecoderCase{"IrlpErrorEventLast", IRLP_DLOG, 0, "00 39", "    IRLP error event: L1_IRLP_INVALID_EVENT\n"},
        DecoderCase{"IrlpErrorEventBelowRange", IRLP_DLOG, 0, "00 13", "    IRLP error event: UNKNOWN\n"},
        DecoderCase{"IrlpErrorEventAboveRange", IRLP_DLOG, 0, "00 3A", "    IRLP error event: UNKNOWN\n"},
        DecoderCase{"NoTxFrameIFrame", IRLP_DLOG, 1, "00", "    frame type = IRLP_I_FRAME_TYPE\n"},
        DecoderCase{"NoTxFrameOtherTypePrintsNothing", IRLP_DLOG, 1, "01", ""},
        DecoderCase{"RxiOutOfSequenceTrue", IRLP_DLOG, 2, "02", "    Rx_I_Out-of-sequence = TRUE\n"},
        DecoderCase{"RxiOutOfSequenceFalse", IRLP_DLOG, 2, "00", "    Rx_I_Out-of-sequence = FALSE\n"},
        DecoderCase{"IdtQcapInd", IRLP_DLOG, 4, "01 02 03 04 05 06 FF",
                 "    dcmp_comp_qcap = 0x0001\n"
                 "    il2r_comp_qcap = 0x0002\n"
                 "    irlp_data_qcap = 0x0003\n"
                 "    il2r_rx_qcap = 0x0004\n"
                 "    dcmp_decomp_qcap = 0x0005\n"
                 "    il2r_decomp_qcap = 0x0006\n"
                 "    client_data_qcap = 0x00FF\n"},
        DecoderCase{"IwfIl2rIsBusySet", IRLP_DLOG, 5, "01", "    Iwf_il2r_is_busy = IL2R_X_BIT_SET\n"},
        DecoderCase{"IwfIl2rIsBusyClear", IRLP_DLOG, 5, "00", "    Iwf_il2r_is_busy = IL2R_X_BIT_CLEAR\n"},
        DecoderCase{"Il2rAnyDataInd", IL2R_ANY, 0, "01 AB", "    data = 01AB\n"},
        DecoderCase{"AnyIl2rDataInd", ANY_IL2R, 0, "01 AB", "    data = 01AB\n"},
        DecoderCase{"Il2rAnyBreakIndHighByteSet", IL2R_ANY, 2, "00 00 00 01", "    clear buffers = TRUE\n"},
        DecoderCase{"AnyIl2rBreakIndClear", ANY_IL2R, 2, "00 00 00 00", "    clear buffers = FALSE\n"},
        DecoderCase{"Il2rAnyOnlineInd", IL2R_ANY, 5, "07", "    threshold = 07\n"},
        DecoderCase{"Il2rAtcIrlpParamInd", IL2R_ATC, 0, "01 02 03 04 05 06 07 08 09 0A 01", IRLP_PARAM_LINES},
        DecoderCase{"AtcIl2rIrlpParamInd", ATC_IL2R, 0, "01 02 03 04 05 06 07 08 09 0A 01", IRLP_PARAM_LINES},
        DecoderCase{"IrlpParamIndModeBeyondTable", IL2R_ATC, 0, "00 00 00 00 00 00 00 00 00 00 02",
                 "    n0 (IRLP version Number) = 0\n"
                 "    kiwf_ztu (Max number of outstanding I frames (Rx)) = 0\n"
                 "    kztu_iwf (Max number of outstanding I frames (Tx)) = 0\n"
                 "    t1 (Supervise the ack of transmitted U frames) = 0\n"
                 "    t1p (Supervise the ack of transmitted I frames) = 0\n"
                 "    n2 (Max number of re-transmission attempts) = 0\n"
                 "    t2 (Replay delay timer) = 0\n"
                 "    riwf_ztu (Supervisory frame rate (RX)) = 0\n"
                 "    rztu_iwf (Supervisory frame rate (TX)) = 0\n"
                 "    t4 (Re-sequencing timer) = 0\n"
                 "    oper_mod = UNKNOWN (2)\n"},
        DecoderCase{"Il2rAtcDcmpParamInd", IL2R_ATC, 1, "00 03 00 08 FA 01", DCMP_PARAM_LINES},
        DecoderCase{"AtcIl2rDcmpParamInd", ATC_IL2R, 1, "00 03 00 08 FA 01", DCMP_PARAM_LINES},
        DecoderCase{"DcmpParamIndBeyondTables", IL2R_ATC, 1, "02 05 FF FF 00 03",
                 "    pt (Type of Data Compression) = UNKNOWN (2)\n"
                 "    p0 (Data compression request) = UNKNOWN (5)\n"
                 "    p1 (Number of code words) = 65535\n"
                 "    p2 (Maximum string size) = 0\n"
                 "    pn (Whether or not continue to operate) = UNKNOWN (3)\n"},
        // The piece starts with its line end, so the four blanks stand alone on their line.
        DecoderCase{"Il2rDcmpDecompDataInd", IL2R_DCMP, 0, "48 69 00 21", "    \nData (ASCII) = Hi!\n"},
        DecoderCase{"Il2rDcmpCompDataInd", IL2R_DCMP, 2, "48 69 00 21", "    \nData (ASCII) = Hi!\n"},
        DecoderCase{"DcmpIl2rCompDataInd", DCMP_IL2R, 0, "48 69", "    \nData (ASCII) = Hi\n"},
        DecoderCase{"DcmpIl2rDecompDataInd", DCMP_IL2R, 2, "21", "    \nData (ASCII) = !\n"},
        DecoderCase{"Il2rDcmpBreakInd", IL2R_DCMP, 5, "03", "    data = 03\n"},
        DecoderCase{"Il2rErrorEventLast", IL2R_DLOG, 0, "00 12", "    IL2R error event: IL2R_INVALID_QID\n"},
        DecoderCase{"Il2rErrorEventBeyondTable", IL2R_DLOG, 0, "00 13", "    IL2R error event: UNKNOWN\n"},
        DecoderCase{"DcmpErrorEventLast", DCMP_DLOG, 0, "00 0E", "    DCMP error event: DCMP_ENCODER_RESUME_COMPRESSION_EVENT\n"},
        DecoderCase{"DcmpErrorEventBeyondTable", DCMP_DLOG, 0, "00 0F", "    DCMP error event: UNKNOWN\n"},
        DecoderCase{"Il2rIrlpAttachReqHasNoDecoder", IL2R_IRLP, 0, "01", ""}),
    [](const testing::TestParamInfo<DecoderCase>& i) { return std::string(i.param.name); });

// ---- IRLP frames ----------------------------------------------------------------------------------------

// "Data (HEX)": every byte a piece of its own, a line end piece after every tenth and the last.
const std::string TEN_ZERO_PIECES = repeat("    00", 10) + "    \n";

// I frame, fields: C/R, P/F and BUSY set, N(S) 5, N(R) 3, HCS A5, X bit and 3 data bytes "ABC", FCS 010203.
const std::string I_FRAME_FIELDS = "1C 05 03 A5 43 41 42 43 " + repeat("00 ", 28) + "01 02 03";
// Each byte is the bit-reversed form of the matching byte in I_FRAME_FIELDS. For example, 1C
// (00011100) is stored as 38 (00111000), 03 as C0 and 43 as C2, while HCS A5 (10100101) is its own
// reversal. A transmit record stores the reversed form and a received record stores the fields as
// they are. The two directions therefore print the same Unswapped and Swapped views and can share
// I_FRAME_VIEWS_AND_DATA.
const std::string I_FRAME_STORED_TX = "38 A0 C0 A5 C2 82 42 C2 " + repeat("00 ", 28) + "80 40 C0";
// Each view prints the 39-byte frame as three lines: a 4-byte header, the 32 bytes after it, and
// the last 3 bytes. Data (HEX) shows the same 32 middle bytes as 10, 10, 10 and 2 pieces. Only the
// first three of them reach Data (ASCII), because X-bit byte 43 (0100 0011) gives X 1 and length
// 3.
const std::string I_FRAME_VIEWS_AND_DATA =
    "    38A0C0A5\n"
    "    C28242C2" + repeat("00", 28) + "\n"
    "    8040C0\n"
    "    Swapped payload =\n"
    "    1C0503A5\n"
    "    43414243" + repeat("00", 28) + "\n"
    "    010203\n"
    "    Data (HEX) =\n"
    "    43    41    42    43    00    00    00    00    00    00    \n" +
    TEN_ZERO_PIECES + TEN_ZERO_PIECES + "    00    00    \n";

// S frame, fields: C/R and P/F set, N(R) 9, ABN 250, ABN length 10, bitmap 05 02.
const std::string S_FRAME_STORED_TX = "B0 00 90 00 5F 50 A0 40 " + repeat("00 ", 28) + "00 00 00";

// XID command: version 1, V.42bis (P0 3, P1 0x0800, P2 250), mode 1, an unknown identifier 99 with 5.
const std::string XID_FRAME_STORED_TX = "E0 E8 40 00 88 80 2E C0 00 10 5F 8F 80 C6 A0 " + repeat("00 ", 24);

// XID response as received: V.42bis (P0 3, P1 0x1234, P2 7), T1 10.
const std::string XID_FRAME_RX = "03 17 01 00 74 FF 34 12 07 41 0A " + repeat("00 ", 28);

INSTANTIATE_TEST_SUITE_P(
    Frames, DataLinkPrimitives,
    testing::Values(
        DecoderCase{"TxIFrame", IRLP_L1, TX_PAYLOAD, I_FRAME_STORED_TX,
                 "    Unswapped payload =\n" + I_FRAME_VIEWS_AND_DATA +
                     "    <<<-----I_FRAME----<<< (to the network)\n"
                     "    C/R=1, P/F=1, BUSY=1, N(S)=5, N(R)=3\n"
                     "    HCS  = A5\n"
                     "    X-Bit = 1, PDU-data-length = 3\n"
                     "    Data (ASCII) =\n"
                     "    ABC\n"
                     "    FCS  = 010203\n"},
        // The same frame received: the stored bytes are the fields; the "unswapped" view is the reversed one.
        DecoderCase{"RxIFrame", L1_IRLP, RX_PAYLOAD, "34 12 " + I_FRAME_FIELDS,
                 "    bad decode indication = 0x1234\n"
                 "    Unswapped payload =\n" + I_FRAME_VIEWS_AND_DATA +
                     "    >>>-----I_FRAME---->>> (from the network)\n"
                     "    C/R=1, P/F=1, BUSY=1, N(S)=5, N(R)=3\n"
                     "    HCS  = A5\n"
                     "    IL2R: \n"
                     "     X-Bit = 1, PDU-data-length = 3\n"
                     "    Data (ASCII) =\n"
                     "    ABC\n"
                     "    FCS = 010203\n"},
        // N frame: 35 data bytes in every view; break acknowledgement; no FCS line.
        DecoderCase{"TxNFrameBreakAck", IRLP_L1, TX_PAYLOAD, "40 E0 00 00 7C " + repeat("00 ", 37),
                 "    Unswapped payload =\n"
                 "    40E00000\n"
                 "    7C" + repeat("00", 34) + "\n"
                 "    000000\n"
                 "    Swapped payload =\n"
                 "    02070000\n"
                 "    3E" + repeat("00", 34) + "\n"
                 "    000000\n"
                 "    Data (HEX) =\n"
                 "    3E" + repeat("    00", 9) + "    \n" + TEN_ZERO_PIECES + TEN_ZERO_PIECES +
                     repeat("    00", 5) + "    \n"
                     "    <<<-----N_FRAME----<<< (to the network)\n"
                     "    N(S)=7\n"
                     "    IL2R:\n"
                     "     X-Bit = 0, PDU-data-length = 62\n"
                     "    Break Acknowledge = 62\n"},
        DecoderCase{"TxSFrameAbnBitmap", IRLP_L1, TX_PAYLOAD, S_FRAME_STORED_TX,
                 "    Unswapped payload =\n"
                 "    B0009000\n"
                 "    5F50A040" + repeat("00", 28) + "\n"
                 "    000000\n"
                 "    Swapped payload =\n"
                 "    0D000900\n"
                 "    FA0A0502" + repeat("00", 28) + "\n"
                 "    000000\n"
                 "    Data (HEX) =\n"
                 "    FA    0A    05    02    00    00    00    00    00    00    \n" +
                     TEN_ZERO_PIECES + TEN_ZERO_PIECES + "    00    00    \n"
                     "    <<<-----S_FRAME----<<< (to the network)\n"
                     "    C/R=1, P/F=1, BUSY=0, N(R)=9\n"
                     "    ABN: 250     ABN-length: 10\n"
                     "    ABN field:\n"
                     "    10100000\n"
                     "    01\n"
                     "    Received   :   Not Received\n"
                     "    250\n"
                     "                   251\n"
                     "    252\n"
                     "                   253\n"
                     "                   254\n"
                     "                   255\n"
                     "                   0\n"
                     "                   1\n"
                     "                   2\n"
                     "    3\n"},
        // A received S frame keeps P/F in bit 7; an ABN length of 0 shows no field.
        DecoderCase{"RxSFrame", L1_IRLP, RX_PAYLOAD, "00 00 85 00 04 00 03 00 " + repeat("00 ", 33),
                 "    bad decode indication = 0x0000\n"
                 "    Unswapped payload =\n"
                 "    A1002000\n"
                 "    C000" + repeat("00", 30) + "\n"
                 "    000000\n"
                 "    Swapped payload =\n"
                 "    85000400\n"
                 "    0300" + repeat("00", 30) + "\n"
                 "    000000\n"
                 "    Data (HEX) =\n"
                 "    03" + repeat("    00", 9) + "    \n" + TEN_ZERO_PIECES + TEN_ZERO_PIECES +
                     "    00    00    \n"
                     "    >>>-----S_FRAME---->>> (from the network)\n"
                     "    C/R=1, P/F=1, BUSY=0, N(R)=4\n"
                     "    irlp_rx_abn = 3, irlp_rx_abn_length = 0\n"},
        // Each XID label and its value are two pieces, so the value carries four blanks of its own.
        DecoderCase{"TxXidCommand", IRLP_L1, TX_PAYLOAD, XID_FRAME_STORED_TX,
                 "    Unswapped payload =\n"
                 "    E0E84000\n"
                 "    88802EC000105F8F80C6A0" + repeat("00", 21) + "\n"
                 "    000000\n"
                 "    Swapped payload =\n"
                 "    07170200\n"
                 "    110174030008FAF1016305" + repeat("00", 21) + "\n"
                 "    000000\n"
                 "    Data (HEX) =\n"
                 "    11    01    74    03    00    08    FA    F1    01    63    \n"
                 "    05" + repeat("    00", 9) + "    \n" + TEN_ZERO_PIECES + "    00    00    \n"
                 "    <<<----XID_CMD_FRAME---<<< (to the network)\n"
                 "    C/R=1, P/F=0, R(S)=2\n"
                 "    IRLP Version Number =     1\n"
                 "    V.42bis Param: P0=3,     P1=0x0800, P2=250 \n"
                 "    Mode of operation =     1\n"
                 "    Invalid XID CMD =     5\n"},
        DecoderCase{"RxXidResponse", L1_IRLP, RX_PAYLOAD, "00 00 " + XID_FRAME_RX,
                 "    bad decode indication = 0x0000\n"
                 "    Unswapped payload =\n"
                 "    C0E88000\n"
                 "    2EFF2C48E08250" + repeat("00", 25) + "\n"
                 "    000000\n"
                 "    Swapped payload =\n"
                 "    03170100\n"
                 "    74FF341207410A" + repeat("00", 25) + "\n"
                 "    000000\n"
                 "    Data (HEX) =\n"
                 "    74    FF    34    12    07    41    0A    00    00    00    \n" +
                     TEN_ZERO_PIECES + TEN_ZERO_PIECES + "    00    00    \n"
                     "    >>>----XID_RESP_FRAME--->>> (from the network)\n"
                     "    C/R=0, P/F=0, R(S)=1\n"
                     "    V.42bis Param: P0=3     P1=0x1234, P2=7 \n"
                     "    Acknowledgement time (T1) =     10\n"},
        // The record ends with an identifier whose value is missing: the walk stops there.
        DecoderCase{"RxXidCutAtEndOfRecord", L1_IRLP, RX_PAYLOAD, "00 00 03 17 01 00 11 05 31",
                 "    bad decode indication = 0x0000\n"
                 "    Unswapped payload =\n"
                 "    C0E88000\n"
                 "    88A08C\n"
                 "    \n"
                 "    Swapped payload =\n"
                 "    03170100\n"
                 "    110531\n"
                 "    \n"
                 "    Data (HEX) =\n"
                 "    11    05    31    \n"
                 "    >>>----XID_RESP_FRAME--->>> (from the network)\n"
                 "    C/R=0, P/F=0, R(S)=1\n"
                 "    IRLP Version Number =     5\n"},
        DecoderCase{"TxDmFrameShortRecord", IRLP_L1, TX_PAYLOAD, "D0 C0 A0 00",
                 "    Unswapped payload =\n"
                 "    D0C0A000\n"
                 "    \n"
                 "    \n"
                 "    Swapped payload =\n"
                 "    0B030500\n"
                 "    \n"
                 "    \n"
                 "    Data (HEX) =\n"
                 "    <<<----DM_FRAME----<<< (to the network)\n"
                 "    C/R=0, P/F=1, R(S)=5\n"},
        DecoderCase{"TxUnknownUFrame", IRLP_L1, TX_PAYLOAD, "C0 80 00 00",
                 "    Unswapped payload =\n"
                 "    C0800000\n"
                 "    \n"
                 "    \n"
                 "    Swapped payload =\n"
                 "    03010000\n"
                 "    \n"
                 "    \n"
                 "    Data (HEX) =\n"
                 "    <<<--UNKNOWN_FRAME-<<< (to the network)\n"},
        DecoderCase{"RxSabmFrame", L1_IRLP, RX_PAYLOAD, "00 00 0F 07 02 00",
                 "    bad decode indication = 0x0000\n"
                 "    Unswapped payload =\n"
                 "    F0E04000\n"
                 "    \n"
                 "    \n"
                 "    Swapped payload =\n"
                 "    0F070200\n"
                 "    \n"
                 "    \n"
                 "    Data (HEX) =\n"
                 "    >>>---SABM_FRAME--->>> (from the network)\n"
                 "    C/R=1, P/F=1, R(S)=2\n"},
        // I frame cut after one of its five data bytes.
        DecoderCase{"TxIFrameCutShort", IRLP_L1, TX_PAYLOAD, "00 80 40 C0 A2 82",
                 "    Unswapped payload =\n"
                 "    008040C0\n"
                 "    A282\n"
                 "    \n"
                 "    Swapped payload =\n"
                 "    00010203\n"
                 "    4541\n"
                 "    \n"
                 "    Data (HEX) =\n"
                 "    45    41    \n"
                 "    <<<-----I_FRAME----<<< (to the network)\n"
                 "    C/R=0, P/F=0, BUSY=0, N(S)=1, N(R)=2\n"
                 "    HCS  = 03\n"
                 "    X-Bit = 1, PDU-data-length = 5\n"
                 "    Data (ASCII) =\n"
                 "    A\n"
                 "    FCS  = \n"},
        DecoderCase{"RxFrameMissing", L1_IRLP, RX_PAYLOAD, "05",
                 "    bad decode indication = 0x0005\n"
                 "    Unswapped payload =\n"
                 "    \n"
                 "    \n"
                 "    \n"
                 "    Swapped payload =\n"
                 "    \n"
                 "    \n"
                 "    \n"
                 "    Data (HEX) =\n"
                 "    >>>-----I_FRAME---->>> (from the network)\n"
                 "    C/R=0, P/F=0, BUSY=0, N(S)=0, N(R)=0\n"
                 "    HCS  = 00\n"
                 "    IL2R: \n"
                 "     X-Bit = 0, PDU-data-length = 0\n"
                 "    FCS = \n"},
        // ABN length 20 with one bitmap byte in the record: only its 8 bits are shown.
        DecoderCase{"TxSFrameAbnLengthBeyondRecord", IRLP_L1, TX_PAYLOAD, "80 00 00 00 A0 28 FF",
                 "    Unswapped payload =\n"
                 "    80000000\n"
                 "    A028FF\n"
                 "    \n"
                 "    Swapped payload =\n"
                 "    01000000\n"
                 "    0514FF\n"
                 "    \n"
                 "    Data (HEX) =\n"
                 "    05    14    FF    \n"
                 "    <<<-----S_FRAME----<<< (to the network)\n"
                 "    C/R=0, P/F=0, BUSY=0, N(R)=0\n"
                 "    ABN: 5     ABN-length: 20\n"
                 "    ABN field:\n"
                 "    11111111\n"
                 "    Received   :   Not Received\n"
                 "    5\n    6\n    7\n    8\n    9\n    10\n    11\n    12\n"}),
    [](const testing::TestParamInfo<DecoderCase>& i) { return std::string(i.param.name); });

// U-frame headings of the received direction, after a 4-byte frame with no data.
struct Modifier {
    // Used as the generated test's name, so it must be unique within the instantiation.
    const char* name;
    // Placed right after the 03 control byte. Only its bits 0-4 choose the frame type.
    uint8_t modifier;
    // The expected heading line with its line end but without the four-blank indent, which the
    // test adds.
    const char* heading;
};

// Checks only the received direction, with no data bytes, so each case differs from the others
// only in the modifier byte.
class ReceivedUFrames : public testing::TestWithParam<Modifier> {};

TEST_P(ReceivedUFrames, HeadingAndControlLine) {
    const auto& m = GetParam();
    // Two zero bytes for the bad decode indication, control byte 03, the modifier, then two zero
    // bytes. The last zero byte leaves R(S), C/R and P/F all 0.
    std::string text = decoder_lines(decode(L1_IRLP, RX_PAYLOAD, {0, 0, 0x03, m.modifier, 0x00, 0x00}));
    const std::string tail = "    Data (HEX) =\n";
    // Stops the test if the marker is missing, so the substr below never starts from npos plus an
    // offset.
    ASSERT_NE(text.find(tail), std::string::npos);
    // Compares only the text after the Data (HEX) line. With no data that is exactly the heading
    // followed by the control line, so any extra output also fails.
    EXPECT_EQ(text.substr(text.find(tail) + tail.size()), std::string("    ") + m.heading + "    C/R=0, P/F=0, R(S)=0\n");
}

// The TestWithHighBits modifier is 0xE0 | 28 = 0xFC. Masking to bits 0-4 leaves 28, which must
// still print TEST_FRAME.
INSTANTIATE_TEST_SUITE_P(
    Kel, ReceivedUFrames,
    testing::Values(Modifier{"Dm", 3, ">>>----DM_FRAME---->>> (from the network)\n"},
                    Modifier{"Disc", 8, ">>>---DISC_FRAME--->>> (from the network)\n"},
                    Modifier{"Ua", 12, ">>>----UA_FRAME---->>> (from the network)\n"},
                    Modifier{"Null", 15, ">>>---NULL_FRAME--->>> (from the network)\n"},
                    // Only bits 0-4 are the modifier.
                    Modifier{"TestWithHighBits", 0xE0 | 28, ">>>---TEST_FRAME--->>> (from the network)\n"}),
    [](const testing::TestParamInfo<Modifier>& i) { return std::string(i.param.name); });

// Restarts each search one character after the last match, so overlapping matches are counted too.
// An empty pattern matches at every position, giving the text length plus one.
size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// Eight V.42bis parameters (P0 1, P1 0x0302, P2 4) after the XID header: a transmit frame shows seven of them,
// a received frame all eight.
TEST(XidParameterWalk, TransmitFrameEndsAfterSevenV42bisParameters) {
    // Each repeated group 2E 80 40 C0 20 is the bit-reversed form of 74 01 02 03 04, the same
    // parameter the received record carries unreversed. Both records hold eight copies after their
    // header.
    std::string tx = decoder_lines(decode(IRLP_L1, TX_PAYLOAD, hex("E0 E8 00 00" + repeat(" 2E 80 40 C0 20", 8))));
    EXPECT_EQ(count_of(tx, "    V.42bis Param: P0=1,     P1=0x0302, P2=4 \n"), 7u);
    // The extra 00 00 is the received record's bad decode indication. The received V.42bis line
    // has no comma after P0, so each count can match only its own direction's text.
    std::string rx = decoder_lines(decode(L1_IRLP, RX_PAYLOAD, hex("00 00 07 17 00 00" + repeat(" 74 01 02 03 04", 8))));
    EXPECT_EQ(count_of(rx, "    V.42bis Param: P0=1     P1=0x0302, P2=4 \n"), 8u);
}

// Every data-link row that has a decoder, and the rows that share one layout share one decoder.
TEST(DataLinkCatalogue, DecodersRegisteredAndShared) {
    // Indexes prims without a null check, so every interface listed below must have a primitive
    // table.
    auto parser = [](int iface, int prim) { return Interface_Parse_Array[iface].prims[prim].parser; };
    // For each interface, the primitive indices that must have a decoder. Every other row of that
    // interface must have none.
    const std::vector<std::pair<int, std::vector<int>>> decoded = {
        {IL2R_ATC, {0, 1}},      {ANY_IL2R, {0, 2}},        {IL2R_ANY, {0, 2, 5}},   {IL2R_IRLP, {3, 4, 13}},
        {IRLP_IL2R, {14, 15, 17}}, {IL2R_DCMP, {0, 2, 5}},  {DCMP_IL2R, {0, 2}},     {L1_IRLP, {2, 4}},
        {IRLP_L1, {2}},          {ATC_IL2R, {0, 1}},        {IRLP_DLOG, {0, 1, 2, 4, 5}}, {IL2R_DLOG, {0}},
        {DCMP_DLOG, {0}},
    };
    for (const auto& [iface, prims] : decoded) {
        int with_decoder = 0;
        // Counts over all rows of the interface, not just the listed ones. A decoder added to an
        // unlisted row changes the count and fails the check below even though every listed row
        // still passes.
        for (int i = 0; i < prim_count(iface); ++i) with_decoder += parser(iface, i) != nullptr;
        // The interface id is streamed as a number, which identifies the failing entry.
        EXPECT_EQ(with_decoder, static_cast<int>(prims.size())) << iface;
        for (int p : prims) EXPECT_NE(parser(iface, p), nullptr) << iface << "/" << p;
    }
    // Pointer equality proves the two rows call the same function, not merely two functions that
    // print alike. Here both rows are the XID confirmations whose cases print "XID_Cnf: AABB" for
    // 02 AA BB.
    EXPECT_EQ(parser(IRLP_IL2R, 15), parser(IL2R_IRLP, 4));
    EXPECT_EQ(parser(IRLP_IL2R, 17), parser(IL2R_IRLP, 13));
    EXPECT_EQ(parser(IL2R_ANY, 0), parser(ANY_IL2R, 0));
    EXPECT_EQ(parser(IL2R_ANY, 2), parser(ANY_IL2R, 2));
    EXPECT_EQ(parser(IL2R_ATC, 0), parser(ATC_IL2R, 0));
    EXPECT_EQ(parser(IL2R_ATC, 1), parser(ATC_IL2R, 1));
    // The decompressed-data rows of both DCMP directions, which the Il2rDcmpDecompDataInd and
    // DcmpIl2rDecompDataInd cases exercise.
    EXPECT_EQ(parser(IL2R_DCMP, 0), parser(DCMP_IL2R, 2));
}

namespace frame_fields {

const uint8_t OS_DLOG = interface_id("OS_DLOG_INTER");
// These names hide the outer ones inside frame_fields. They are looked up from the same interface
// names, so they hold the same ids.
const uint8_t IRLP_IL2R = interface_id("IRLP_IL2R_INTER");
const uint8_t L1_IRLP = interface_id("L1_IRLP_INTER");
const uint8_t IRLP_L1 = interface_id("IRLP_L1_INTER");
const uint8_t IRLP_DLOG = interface_id("IRLP_DLOG_INTER");
const uint8_t IL2R_DLOG = interface_id("IL2R_DLOG_INTER");
const uint8_t DCMP_DLOG = interface_id("DCMP_DLOG_INTER");
// The same payload row indices as the outer TX_PAYLOAD and RX_PAYLOAD, redeclared for this
// namespace.
constexpr uint8_t TX_PAYLOAD = 2, RX_PAYLOAD = 4;

// Same pattern as DataLinkPrimitives, but with DecoderTailCase parameters checked through
// expect_decoder_tail_case and named by tail_case_name.
class DataLinkFrameFields : public testing::TestWithParam<DecoderTailCase> {};

// In RxSFrameBitmapWrapsAt256, ABN 254 with length 3 and bitmap byte 06 reads 011 from bit 0 up:
// 254 is not received, and 255 and 0 are received after the wrap. In IrlpEventFromByte1Only the
// first byte 37 is ignored, so 37 14 names the same event as 00 14.
TEST_P(DataLinkFrameFields, PrintFields) { expect_decoder_tail_case(GetParam()); }

// A transmit U frame as stored (bit-reversed): control byte, modifier byte, R(S) 1, then 35 zero bytes.
std::string tx_u_frame(const std::string& stored_b0_b1) { return stored_b0_b1 + " 80 00" + repeat(" 00", 35); }

// ---- transmit U-frame headings ----------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    TransmitUFrames, DataLinkFrameFields,
    testing::Values(
        // Swapped control byte 03 (U frame), modifier 3 stored reversed as C0.
        DecoderTailCase{"Dm", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 C0"),
             DATA_32_ZEROS + "    <<<----DM_FRAME----<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        // Control byte 0F: C/R and P/F set.
        DecoderTailCase{"SabmCommandWithPoll", IRLP_L1, TX_PAYLOAD, tx_u_frame("F0 E0"),
             DATA_32_ZEROS + "    <<<---SABM_FRAME---<<< (to the network)\n    C/R=1, P/F=1, R(S)=1\n", true},
        DecoderTailCase{"Disc", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 10"),
             DATA_32_ZEROS + "    <<<---DISC_FRAME---<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        DecoderTailCase{"Ua", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 30"),
             DATA_32_ZEROS + "    <<<----UA_FRAME----<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        DecoderTailCase{"Null", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 F0"),
             DATA_32_ZEROS + "    <<<---NULL_FRAME---<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        DecoderTailCase{"Test", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 38"),
             DATA_32_ZEROS + "    <<<---TEST_FRAME---<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        // XID with C/R clear is a response; a zero byte at offset 4 ends the parameters at once.
        DecoderTailCase{"XidResponseWithoutParameters", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 E8"),
             DATA_32_ZEROS + "    <<<----XID_RESP_FRAME---<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        // Swapped modifier E3: only bits 0-4 count, so this is DM.
        DecoderTailCase{"ModifierHighBitsIgnored", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 C7"),
             DATA_32_ZEROS + "    <<<----DM_FRAME----<<< (to the network)\n    C/R=0, P/F=0, R(S)=1\n", true},
        // Modifier 0 is no known frame: heading only, no C/R line.
        DecoderTailCase{"UnknownModifier", IRLP_L1, TX_PAYLOAD, tx_u_frame("C0 00"),
             DATA_32_ZEROS + "    <<<--UNKNOWN_FRAME-<<< (to the network)\n", true}),
    tail_case_name);

// ---- frames with data, both directions ------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Frames, DataLinkFrameFields,
    testing::Values(
        // Swapped: BUSY set, N(S) 5, N(R) 6, HCS 5A, X bit and length 63 (destructive break), FCS ABCDEF.
        DecoderTailCase{"TxIFrameDestructiveBreak", IRLP_L1, TX_PAYLOAD,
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
        DecoderTailCase{"RxNFrameWithData", L1_IRLP, RX_PAYLOAD, "00 00  02 09 00 00 42 48 69" + repeat(" 00", 35),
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
        DecoderTailCase{"RxSFrameBitmapWrapsAt256", L1_IRLP, RX_PAYLOAD, "12 00  99 00 07 00 FE 03 06" + repeat(" 00", 32),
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
        DecoderTailCase{"RxSFramePollBitIsBit7", L1_IRLP, RX_PAYLOAD, "00 00  09" + repeat(" 00", 38),
             DATA_32_ZEROS +
                 "    >>>-----S_FRAME---->>> (from the network)\n"
                 "    C/R=0, P/F=0, BUSY=0, N(R)=0\n"
                 "    irlp_rx_abn = 0, irlp_rx_abn_length = 0\n",
             true},
        // A transmit S frame (swapped 81) takes P/F from bit 3, so bit 7 does not count.
        DecoderTailCase{"TxSFramePollBitIsBit3", IRLP_L1, TX_PAYLOAD, "81" + repeat(" 00", 38),
             DATA_32_ZEROS +
                 "    <<<-----S_FRAME----<<< (to the network)\n"
                 "    C/R=0, P/F=0, BUSY=0, N(R)=0\n"
                 "    ABN: 0     ABN-length: 0\n",
             true},
        // Received unknown U frame: heading only.
        DecoderTailCase{"RxUnknownUFrame", L1_IRLP, RX_PAYLOAD, "00 00  0F 1F 03" + repeat(" 00", 36),
             DATA_32_ZEROS + "    >>>--UNKNOWN_FRAME->>> (from the network)\n", true}),
    tail_case_name);

// ---- XID parameters -----------------------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Xid, DataLinkFrameFields,
    testing::Values(
        // Received XID command (C/R set) holding every labelled identifier and one unknown (63), values 1 to 11.
        DecoderTailCase{"RxEveryLabel", L1_IRLP, RX_PAYLOAD,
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
        DecoderTailCase{"TxWalkEndsAtIdentifierZero", IRLP_L1, TX_PAYLOAD, "C0 E8 00 00  88 80 00 A0 8F 80" + repeat(" 00", 29),
             "    Data (HEX) =\n"
             "    11    01    00    05    F1    01    00    00    00    00    \n" +
                 TEN_ZEROS + TEN_ZEROS + "    00    00    \n"
                 "    <<<----XID_RESP_FRAME---<<< (to the network)\n"
                 "    C/R=0, P/F=0, R(S)=0\n"
                 "    IRLP Version Number =     1\n",
             true}),
    tail_case_name);

// ---- IL2R data and the error-event tables ------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    EventsAndData, DataLinkFrameFields,
    testing::Values(
        // Length 0 is no break: the data heading and an empty text line.
        DecoderTailCase{"Il2rDataIndEmpty", IRLP_IL2R, 17, "40", "    X-Bit = 1, Payload Length = 0\n    Data (ASCII) =\n    \n"},
        // The IRLP log table leaves out the transmit events of the operating-system table: 53 and 54 are neighbours.
        DecoderTailCase{"IrlpEvent25", IRLP_DLOG, 0, "00 19", "    IRLP error event: IRLP_INVALID_HCS\n"},
        DecoderTailCase{"IrlpEvent53", IRLP_DLOG, 0, "00 35", "    IRLP error event: IRLP_NS_OUT_OFF_REACH\n"},
        DecoderTailCase{"IrlpEvent54", IRLP_DLOG, 0, "00 36", "    IRLP error event: IRLP_REMOTE_RECEIVER_BUSY\n"},
        DecoderTailCase{"IrlpEventFromByte1Only", IRLP_DLOG, 0, "37 14", "    IRLP error event: IRLP_WARNING_EVENT\n"},
        DecoderTailCase{"Il2rEvent5", IL2R_DLOG, 0, "00 05", "    IL2R error event: IL2R_IDT_PH_LINK_STABLISHMENT_FAILED\n"},
        DecoderTailCase{"Il2rEventFirst", IL2R_DLOG, 0, "0A 00", "    IL2R error event: IL2R_INVALID_EVENT\n"},
        DecoderTailCase{"DcmpEvent9", DCMP_DLOG, 0, "00 09", "    DCMP error event: DCMP_DECODER_ESCAPE_CHAR\n"},
        DecoderTailCase{"DcmpEventFirst", DCMP_DLOG, 0, "05 00", "    DCMP error event: DCMP_ERROR_EVENT\n"}),
    tail_case_name);

}  // namespace frame_fields

}  // namespace
