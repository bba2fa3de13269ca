// Security-element, SIM, test-port, serial-port and security-module link decoders checked line by line:
// element identifiers, PIN options, the EEPROM byte listing, the instruction sender, the answer to reset
// of both interfaces, the shared opcode, modem-line and TRC message tables, and RSLIP packets both ways.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "decoder_harness.h"

using namespace kel_test;

namespace {

// Each identifier is resolved from its interface name once, when the namespace-scope constants are
// initialised; pairs such as ATC_UART/UART_ATC and TPI_DPL/DPL_TPI are the two directions of one
// link, used to check that both directions print from the same table.
const uint8_t SEEM = interface_id("SEEM_INTER");
const uint8_t SEEM_EEP = interface_id("SEEM_EEP_INTER");
const uint8_t SIM = interface_id("SIM_INTER");
const uint8_t TRC = interface_id("TRC_INTER");
const uint8_t TRC_TPI = interface_id("TRC_TPI_INTER");
const uint8_t ATC_UART = interface_id("ATC_UART_INTER");
const uint8_t UART_ATC = interface_id("UART_ATC_INTER");
const uint8_t TRCIF_TRCTM = interface_id("TRCIF_TRCTM_INTER");
const uint8_t TRCTM_TRCIF = interface_id("TRCTM_TRCIF_INTER");
const uint8_t TPI_DPL = interface_id("TPI_DPL_INTER");
const uint8_t DPL_TPI = interface_id("DPL_TPI_INTER");

// The decoder lines of one primitive with header bytes 6-8 (queue, function, event) and -ism set as given.
std::string lines_of(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body, uint8_t qid = 0,
                     uint8_t fid = 0, uint8_t ev = 0, bool ism = false) {
    // The -ism option is assigned on every call, so a case never inherits this flag from the case
    // decoded before it.
    fresh_session().opt.ism_mode = ism;
    std::vector<uint8_t> prim = make_prim(interface_id, prim_id, body);
    // Header bytes 6, 7 and 8 of the built primitive are overwritten after make_prim, so the SIM
    // instruction cases can name their sender from the queue identifier: qid 21 expects PRIMITIVE
    // SOURCE: SEEM, qid 19 expects MMI-TRC, and the case with ev 0x3C expects event_id = 0x0C.
    prim[6] = qid;
    prim[7] = fid;
    prim[8] = ev;
    // An empty decode is returned as the marker <filtered> instead of being passed to
    // decoder_lines, so an expected text can tell a primitive with no output from one whose
    // decoder lines are empty.
    const std::string text = decode_prim(prim);
    return text.empty() ? "<filtered>" : decoder_lines(text);
}

// One row of the table: interface and primitive id, the body as the hex text given to hex(), the
// three header bytes and the -ism flag for lines_of, and the whole expected decoder text.
struct Case {
    const char* name;
    uint8_t interface_id;
    uint8_t prim_id;
    const char* body;
    uint8_t qid, fid, ev;
    bool ism;
    std::string lines;
};
// A failing case is reported by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The fixture holds no state; each test takes everything from its Case.
class ReviewSeemTpi : public testing::TestWithParam<Case> {};

// The decoded text is compared whole, so one extra or missing line, space or tab fails the row;
// the PrintTo overload above makes a failure show only the case name instead of the struct's
// bytes.
TEST_P(ReviewSeemTpi, PrintsTheLines) {
    const auto& c = GetParam();
    EXPECT_EQ(lines_of(c.interface_id, c.prim_id, hex(c.body), c.qid, c.fid, c.ev, c.ism), c.lines);
}

// The name lambda makes each Case name the test name, so names must stay unique and use only
// letters, digits and underscores. Multi-byte fields are read low byte first: element bytes EF BE
// AD 01 give element_id 0x01ADBEEF with device type 0x01 from the top byte. The count bytes 01 00
// FF 7F read as 0x7FFF0001, yet the expected dump shows only one of the two bytes 5A 5B, which
// agrees with the low sixteen bits 0x0001 of the count.
INSTANTIATE_TEST_SUITE_P(
    Kel, ReviewSeemTpi,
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

// Reads the list as alternating decimal code and name tokens: "21 SPOW 22 SRFP" gives {21: SPOW,
// 22: SRFP}. A repeated code keeps its last name, and reading stops at the first token that is not
// a number where a code is expected. One name may belong to many codes, as EMMI does.
std::map<unsigned, std::string> opcode_names(const char* list) {
    std::map<unsigned, std::string> names;
    std::istringstream in(list);
    unsigned code;
    std::string name;
    while (in >> code >> name) names[code] = name;
    return names;
}

// One direction of the test-port link: receive_side adds the receive-only opcodes and the trailing
// Keys line that only that side prints.
struct Direction {
    const char* name;
    uint8_t interface_id;
    bool receive_side;
};
void PrintTo(const Direction& d, std::ostream* os) { *os << d.name; }

// Each Direction runs the full sweep of opcodes as a single test.
class OpcodeTables : public testing::TestWithParam<Direction> {};

// Every opcode from 0 to 255 is sent as a one-byte body of primitive 0 and must print its listed
// name, or UNRECOGNISED when it has no entry.
TEST_P(OpcodeTables, EveryOpcodeByName) {
    const auto& d = GetParam();
    auto names = opcode_names(LISTED_OPCODES);
    // Guards the list text itself: a dropped, merged or duplicated code changes the count from
    // 180, and ASSERT stops the test before 256 comparisons report misleading differences.
    ASSERT_EQ(names.size(), 180u);
    // Codes 93-97 are named only on the receive side; on the transmit side they stay out of the
    // map and must print UNRECOGNISED.
    if (d.receive_side) {
        for (const auto& [code, name] : opcode_names(RX_ONLY_OPCODES)) names[code] = name;
    }
    // The counter is unsigned rather than uint8_t because a uint8_t counter wraps from 255 to 0
    // and could never reach 256, so the loop would not end; it is narrowed only when the body is
    // built.
    for (unsigned code = 0; code < 256; ++code) {
        auto it = names.find(code);
        char expected[64];
        // For example, code 90 falls between DSP1 (89) and I2CA (98) and expects "    Opcode =
        // UNRECOGNISED (0x5A)\n", while code 154 expects "    Opcode = KEYS (0x9A)\n". The 64-byte
        // buffer holds the longest line, which uses the 12-letter UNRECOGNISED.
        std::snprintf(expected, sizeof expected, "    Opcode = %s (0x%02X)\n",
                      it == names.end() ? "UNRECOGNISED" : it->second.c_str(), code);
        std::string want = expected;
        // The receive side adds the (empty) key text of a KEYS message.
        if (d.receive_side && code == 154) want += "    Keys = \n";
        // All 256 checks run inside one test, so the streamed opcode number is what identifies a
        // failing code; EXPECT rather than ASSERT lets every mismatch be reported.
        EXPECT_EQ(lines_of(d.interface_id, 0, {static_cast<uint8_t>(code)}), want) << "opcode " << code;
    }
}

// One instance per direction: TPI_DPL is the transmit side and DPL_TPI the receive side, named by
// the Direction names that PrintTo also uses.
INSTANTIATE_TEST_SUITE_P(Kel, OpcodeTables,
                         testing::Values(Direction{"TransmitSide", TPI_DPL, false},
                                         Direction{"ReceiveSide", DPL_TPI, true}),
                         [](const testing::TestParamInfo<Direction>& i) { return std::string(i.param.name); });

}  // namespace
