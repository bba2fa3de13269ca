// Physical-layer, data-link and L1 debug decoders: field lines, the link-quality value, the
// power-measurement plot rows and short records.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoder_harness.h"
#include "reports.h"
#include "kel_run.h"
#include "l1_shared.h"

using namespace kel_test;

namespace {

// Interface ids.
const uint8_t L1I_DL = interface_id("L1I_DL_INTER");
// Interface ids are looked up by name through interface_id, so the tests do not hard-code them and
// follow whatever numbering that lookup returns.
const uint8_t L1I_L1T = interface_id("L1I_L1T_INTER");
const uint8_t DL_L1T = interface_id("DL_L1T_INTER");
const uint8_t DL_RR = interface_id("DL_RR_INTER");
const uint8_t L1T_TPI = interface_id("L1T_TPI_INTER");
// Unlike the four ids above, the debug interface is a literal id. The handoff-determination record
// (primitive 4) and the power-control record (primitive 5) are sent on it.
constexpr uint8_t DEBUG_IF = 169;

// The decoder text of pieces, each as one print appends it (four blanks in front).
std::string pieces(std::initializer_list<std::string> list) {
    std::string text;
    // Each piece gets its own four-blank prefix, so a piece holding several lines joined by "\n\t"
    // is indented only once, as DL_LCW_LINES expects. For example, pieces({"a\n", "b\n"}) gives "
    // a\n    b\n". An empty list gives the empty string, which the cases use for records that
    // print nothing.
    for (const auto& p : list) text += "    " + p;
    return text;
}

// ---- Every decoder on a representative record -----------------------------------------------

class PhysicalLayerDecoders : public testing::TestWithParam<DecoderCase> {};

// Every DecoderCase in the two suites below goes through expect_decoder_case. The lambda passed
// last to each INSTANTIATE_TEST_SUITE_P names the generated test after the case's name field, so
// those names must be unique and valid test names.
TEST_P(PhysicalLayerDecoders, PrintFieldLines) { expect_decoder_case(GetParam()); }

// The expected lines at x = 1690 are kept as a constant so the inside-sphere case can be read
// against the on-sphere case. That case differs only in x_coord and in printing "SV HEADER"
// instead of "BEAM HEADER".
const std::string RCH_HEADER_LINES_1690 = pieces({"frame_count = 1\n", "bad_decode_ind = 0x0000\n", "sv_id = 1\n",
                                                  "beam_id = 2\n", "x_coord = 1690 (4km)\n", "y_coord = 0 (4km)\n",
                                                  "z_coord = 0 (4km)\n", "BEAM HEADER grid code\n",
                                                  "ring_interval = 3\n", "bcch_timeslot = 0\n",
                                                  "ring_timeslot = 1\n", "bcch_subband = 4\n"});

// This is the six-byte acquisition word shared by every undirected case. The cases append only a
// six-byte system parameter word, so all of them expect the same UNDIRECTED_ACQ_LINES ahead of the
// lines that differ.
const std::string UNDIRECTED_ACQ = "01 00 85 6B 03 FF AD 77";
const std::string UNDIRECTED_ACQ_LINES =
    pieces({"bad_decode_ind = 0x0001\n", "acquisition_word = 856B03FFAD77\n", "  sv_id = 66\n", "  beam_id = 45\n",
            "  time_slot_id = 1\n", "  sv_blocking = 1\n", "  enabled_classes = 0x03FF\n", "  channel_subband = 21\n",
            "  channels_available = 0x5\n"});

// Builds the expected eight-candidate listing for LbpCandidateList from the formula in the comment
// below. For k = 5 that is: flag 5&1 = 1, beam 15, timeslot (5>>1)&1 = 0, subband 25, location
// loc[5] = 'A'. The header line is indented two blanks inside the piece, the cand_index lines four
// and their fields six, each on top of the four added by pieces.
std::string lbp_candidates() {
    // Candidate k: flag k&1, index k, beam 10+k, timeslot (k>>1)&1, subband 20+k, location 15-k.
    std::string text = pieces({"  HANDOFF CANDIDATE LIST\n"});
    // The location digit is taken from this string by k, so it counts down from F at k = 0 to 8 at
    // k = 7, which is 15 - k written in hex. Only indices 0 to 7 are read.
    const char* loc = "FEDCBA98";
    for (int k = 0; k < 8; ++k) {
        text += pieces({"    cand_index = " + std::to_string(k) + "\n",
                        "      handoff_cand_flag = " + std::to_string(k & 1) + "\n",
                        "      beam_id = " + std::to_string(10 + k) + "\n",
                        "      bcch_timeslot = " + std::to_string((k >> 1) & 1) + "\n",
                        "      bcch_subband = " + std::to_string(20 + k) + "\n",
                        "      sv_location = 0x" + std::string(1, loc[k]) + "\n"});
    }
    return text;
}

// The same four LCW bytes go into LcwTxReq on DL_L1T and LcwRxInd on L1I_DL. Both cases expect
// DL_LCW_LINES, so the LCW field layout is checked to be identical in both directions.
const std::string DL_LCW = "B4 D7 53 93";
const std::string DL_LCW_LINES =
    pieces({"payload type = 0x05\n\tcontrol type = 0x02\n\tcfc = 0x09\n",
            "msg type = 0x02 (NAK)\n\tblock num = 0x01\n\tsapi = 0x06\n\tsegs rcvd = 0xA7\n\treason = 0x04\n"});

// A channel-change record is CHANNEL_CHANGE_HEAD, one reason byte, then CHANNEL_CHANGE_TAIL; the
// cases vary only the reason byte. CHANNEL_CHANGE_NEW is expected before the candidate lines for
// every reason except 03 (abort). The doppler and prop_delay lines are expected only for reason 02
// (inter-SV).
const std::string CHANNEL_CHANGE_HEAD = "11 22 03 01 05";
const std::string CHANNEL_CHANGE_TAIL = "2D 00 18 FC FF FF 88 13 42";
const std::string CHANNEL_CHANGE_NEW =
    pieces({"up_subband = 0x11\n", "down_subband = 0x22\n", "freq_access = 0x03\n", "time_slot = 0x01\n",
            "beam_id = 45\n", "sv_id = 66\n"});

// Cases for the L1I_L1T interface. Each case gives a name, the interface, the primitive number,
// the record body as blank-separated hex, and the exact decoder text expected. The text is empty
// when the record prints nothing.
INSTANTIATE_TEST_SUITE_P(
    L1iL1t, PhysicalLayerDecoders,
    testing::Values(
        DecoderCase{"BcchBurstNotFoundPrintsNothing", L1I_L1T, 1, "01 02", ""},
        DecoderCase{"SimplexBurstNotDecoded", L1I_L1T, 8, "34 12", pieces({"frame_count = 4660\n"})},
        DecoderCase{"SimplexBurstNotFound", L1I_L1T, 9, "FF FF", pieces({"frame_count = 65535\n"})},
        DecoderCase{"SystemTimeUnsigned", L1I_L1T, 31, "FE FF FF FF", pieces({"system_time = 4294967294\n"})},
        DecoderCase{"BcchReportedPower", L1I_L1T, 32, "9C FF", pieces({"measured_power =   -100\n"})},
        DecoderCase{"DirectedData", L1I_L1T, 7,
                    "04 00 00 40  14 B4 53 44 8A 00  22 46 8A CF A5 40  BE EF 12 34 56 78  00 18 00 3F 60 00",
                    pieces({"num_fields = 0x0004\n", "burst_type = TYPE 2 BURST\n",
                            "directed_field = 14B453448A0022468ACFA540BEEF123456780018003F6000\n",
                            "  message 0 = CHANNEL ASSIGNMENT\n", "    random_id = 0xA5\n", "    time_slot = 2\n",
                            "    uplink_subband = 17\n", "    downlink_subband = 9\n", "    freq_access = 5\n",
                            "    coarse_dtoa = 18\n", "    coarse_dfoa = 10\n", "  message 1 = MXU RING ALERT\n",
                            "    imsi = 0x1234567D\n", "    msc_vlr_id = 21\n", "  message 2 = UNKNOWN MESSAGE\n",
                            "  message 3 = CHANNEL ASSIGNMENT\n", "    random_id = 0x00\n", "    time_slot = 3\n",
                            "    uplink_subband = 0\n", "    downlink_subband = 0\n", "    freq_access = 0\n",
                            "    coarse_dtoa = -3\n", "    coarse_dfoa = -32\n"})},
        DecoderCase{"DirectedDataType1Burst", L1I_L1T, 7, "00 00 00 00" + repeat(" 00", 24),
                    pieces({"num_fields = 0x0000\n", "burst_type = TYPE 1 BURST\n", "directed_field = \n"})},
        DecoderCase{"DirectedDataType3BurstOneMessage", L1I_L1T, 7, "01 00 00 80  FF FF 00 00 12 34" + repeat(" 00", 18),
                    pieces({"num_fields = 0x0001\n", "burst_type = TYPE 3 BURST\n", "directed_field = FFFF00001234\n",
                            "  message 0 = UNKNOWN MESSAGE\n"})},
        DecoderCase{"DirectedDataUnknownBurst", L1I_L1T, 7, "00 00 01 40" + repeat(" 00", 24),
                    pieces({"num_fields = 0x0000\n", "burst_type = UNKNOWN TYPE\n", "directed_field = \n"})},
        // 33 fields claimed, twelve words carried: the twelve are shown, four messages decoded.
        DecoderCase{"DirectedDataMoreFieldsThanWords", L1I_L1T, 7, "21 00 00 00" + repeat(" E0 00", 12),
                    pieces({"num_fields = 0x0021\n", "burst_type = TYPE 1 BURST\n",
                            "directed_field = " + repeat("E000", 12) + "\n", "  message 0 = UNKNOWN MESSAGE\n",
                            "  message 1 = UNKNOWN MESSAGE\n", "  message 2 = UNKNOWN MESSAGE\n",
                            "  message 3 = UNKNOWN MESSAGE\n"})},
        // A record cut after four words: the words present are shown, the incomplete message is not decoded.
        DecoderCase{"DirectedDataCutRecord", L1I_L1T, 7, "02 00 00 00  E0 00 00 00 00 00  E0 00",
                    pieces({"num_fields = 0x0002\n", "burst_type = TYPE 1 BURST\n",
                            "directed_field = E00000000000E000\n", "  message 0 = UNKNOWN MESSAGE\n"})},
        DecoderCase{"RchHeader", L1I_L1T, 10, "02 01 EF BE  85 6E 0C 25 87 FC E4 AE",
                    pieces({"frame_count = 258\n", "bad_decode_ind = 0xBEEF\n", "sv_id = 66\n", "beam_id = 45\n",
                            "x_coord = -1000 (4km)\n", "y_coord = 1200 (4km)\n", "z_coord = -7 (4km)\n",
                            "BEAM HEADER grid code\n", "ring_interval = 100\n", "bcch_timeslot = 1\n",
                            "ring_timeslot = 0\n", "bcch_subband = 23\n"})},
        // Grid-code sphere: 1690^2 lies inside, 1691^2 = 2859481 exactly on the boundary lies outside.
        DecoderCase{"RchHeaderInsideSphere", L1I_L1T, 10, "01 00 00 00  02 13 4D 00 00 00 03 48", RCH_HEADER_LINES_1690},
        DecoderCase{"RchHeaderOnSphere", L1I_L1T, 10, "01 00 00 00  02 13 4D 80 00 00 03 48",
                    pieces({"frame_count = 1\n", "bad_decode_ind = 0x0000\n", "sv_id = 1\n", "beam_id = 2\n",
                            "x_coord = 1691 (4km)\n", "y_coord = 0 (4km)\n", "z_coord = 0 (4km)\n",
                            "SV HEADER grid code\n", "ring_interval = 3\n", "bcch_timeslot = 0\n",
                            "ring_timeslot = 1\n", "bcch_subband = 4\n"})},
        DecoderCase{"RchHeaderWidestFields", L1I_L1T, 10, "FF FF FF FF  FF FC 00 00 00 00 7F FE",
                    pieces({"frame_count = 65535\n", "bad_decode_ind = 0xFFFF\n", "sv_id = 127\n", "beam_id = 63\n",
                            "x_coord = -2048 (4km)\n", "y_coord = 0 (4km)\n", "z_coord = 0 (4km)\n",
                            "SV HEADER grid code\n", "ring_interval = 127\n", "bcch_timeslot = 1\n",
                            "ring_timeslot = 1\n", "bcch_subband = 31\n"})},
        // Eight words: two whole alerts; the last two words and the odd byte make no alert.
        DecoderCase{"RchPayload", L1I_L1T, 11, "05 00  12 34 56 78 3E 00  AB CD EF 01 02 00  11 11 22 22  33",
                    pieces({"frame_count = 5\n", "Ring Alert 0: tnsi = 0x12345678 msc/vlr id = 0x1F\n",
                            "Ring Alert 1: tnsi = 0xABCDEF01 msc/vlr id = 0x01\n"})},
        DecoderCase{"UndirectedMaxUplinkPower", L1I_L1T, 15, UNDIRECTED_ACQ + " 01 22 33 44 E9 40",
                    UNDIRECTED_ACQ_LINES + pieces({"system_parameter_word = 01223344E940\n",
                                                   "  type = MAX UPLINK POWER\n", "    power = -27 (0x3A5)\n"})},
        DecoderCase{"UndirectedPositivePower", L1I_L1T, 15, UNDIRECTED_ACQ + " 00 00 00 00 03 C0",
                    UNDIRECTED_ACQ_LINES + pieces({"system_parameter_word = 0000000003C0\n",
                                                   "  type = MAX UPLINK POWER\n", "    power = 15 (0x0F)\n"})},
        DecoderCase{"UndirectedStandardTime", L1I_L1T, 15, UNDIRECTED_ACQ + " 07 E2 6A F3 7B D5",
                    UNDIRECTED_ACQ_LINES + pieces({"system_parameter_word = 07E26AF37BD5\n", "  type = STANDARD TIME\n",
                                                   "    frame = 2309737967\n"})},
        DecoderCase{"UndirectedTnsiExpiration", L1I_L1T, 15, UNDIRECTED_ACQ + " 0B E2 6A F3 7B D5",
                    UNDIRECTED_ACQ_LINES + pieces({"system_parameter_word = 0BE26AF37BD5\n",
                                                   "  type = TNSI EXPIRATION\n", "    frame = 2309737967\n"})},
        DecoderCase{"UndirectedUnknownType", L1I_L1T, 15, UNDIRECTED_ACQ + " 0C 00 00 00 00 00",
                    UNDIRECTED_ACQ_LINES +
                        pieces({"system_parameter_word = 0C0000000000\n", "  type = UNKNOWN\n"})},
        DecoderCase{"RchLinkError", L1I_L1T, 12, "10 00  FF FF FB 2E  0C D6  FF FF FF FB",
                    pieces({"frame_count = 16\n", "freq_error = -1234\n", "sqe =   3286 [6.987823 dB Eb/N0]\n",
                            "time_error = -5 monitor", "or = 4294967291 otherwise\n"})},
        DecoderCase{"BcchLinkError", L1I_L1T, 20, "64 00 00 00  00 40  EC FF",
                    pieces({"freq_error =    100\n", "sqe =  16384 [0.010300 dB Eb/N0]\n", "time_error =    -20\n"})},
        DecoderCase{"LinkInfo", L1I_L1T, 6, "D0 8A FF FF  00 20  F0 FF  07 00  FF FF",
                    pieces({"predicted_doppler = -30000\n", "sqe =   8192 [3.020600 dB Eb/N0]\n",
                            "predicted_prop_delay =    -16\n", "crystal_net =      7\n", "scaled_sv_dtoa =     -1\n"})},
        DecoderCase{"DownlinkSync", L1I_L1T, 5, "00 24 4C 07",
                    pieces({"sync_status = 1\n", "\tDTOA = 2200 us (0x113)\n", "\tDFOA = 48.828 Hz (0x1)\n"})},
        DecoderCase{"DownlinkSyncNullCodes", L1I_L1T, 5, "00 07 FD FF",
                    pieces({"sync_status = 0\n", "\tDTOA = null (0x1ff)\n", "\tDFOA = null (0x7f)\n"})},
        DecoderCase{"DownlinkSyncMostNegativeOutOfRange", L1I_L1T, 5, "00 28 02 03",
                    pieces({"sync_status = 1\n", "\tDTOA = out of range (0x200)\n", "\tDFOA = out of range (0x80)\n"})},
        DecoderCase{"DownlinkSyncNegativeLimits", L1I_L1T, 5, "00 0B B6 67",
                    pieces({"sync_status = 0\n", "\tDTOA = -2200 us (0x2ed)\n", "\tDFOA = -5029.28 Hz (0x99)\n"})},
        DecoderCase{"DownlinkSyncJustOutside", L1I_L1T, 5, "00 04 51 A3",
                    pieces({"sync_status = 0\n", "\tDTOA = out of range (0x114)\n", "\tDFOA = out of range (0x68)\n"})},
        DecoderCase{"DownlinkSyncZero", L1I_L1T, 5, "00 20 00 03",
                    pieces({"sync_status = 1\n", "\tDTOA = 0 us (000)\n", "\tDFOA = 0 Hz (00)\n"})},
        DecoderCase{"SyncTchSwitchHasNoStatus", L1I_L1T, 18, "00 00 05 9F",
                    pieces({"\tDTOA = 8 us (0x1)\n", "\tDFOA = 5029.28 Hz (0x67)\n"})},
        DecoderCase{"HoLcwSingleCandidate", L1I_L1T, 21, "AE 36 DC EC",
                    pieces({"lcw_data = AE36\n", "  SINGLE HANDOFF CANDIDATE\n", "    cand_index = 5\n",
                            "    handoff_cand_flag = 1\n", "    beam_id = 45\n", "    bcch_timeslot = 1\n",
                            "    bcch_subband = 19\n", "    sv_location = 0xB\n"})},
        DecoderCase{"HoLcwHandoffResponse", L1I_L1T, 21, "F9 97 78 F8",
                    pieces({"lcw_data = F997\n", "  HANDOFF RESPONSE\n", "    denied_ind = 0\n", "    ref_num = 1\n",
                            "    disposition = 1\n", "    time_slot = 2\n", "    uplink_subband = 30\n",
                            "    downlink_subband = 7\n", "    freq_access = 6\n", "    req_choice = 1\n"})},
        DecoderCase{"HoLcwUnknownCode", L1I_L1T, 21, "FB BF FF FF",
                    pieces({"lcw_data = FBBF\n", "  UNKNOWN CONTROL FUNCTION CODE\n"})},
        DecoderCase{"LbpCandidateList", L1I_L1T, 22,
                    "01 00  A0 AB C0 29 4F 92 D5 E2 33 6D B3 77 C4 39 8B D3 D9 A6 43 A9 F4 7B 80 00 00 5A",
                    pieces({"bad_decode_ind = 0x0001\n",
                            "payload_data = A0ABC0294F92D5E2336DB377C4398BD3D9A643A9F47B8000005A\n"}) +
                        lbp_candidates()},
        DecoderCase{"LbpUnknownCode", L1I_L1T, 22, "00 00  A8" + repeat(" 00", 25),
                    pieces({"bad_decode_ind = 0000\n", "payload_data = A8" + repeat("00", 25) + "\n",
                            "  UNKNOWN LBP FUNCTION CODE\n"})},
        DecoderCase{"RachSent", L1I_L1T, 4, "EE 2A 34 12 11 05 07 02 B8 0B DD DD 90 EE FE FF FD FF 03 00",
                    pieces({"random_id = 42 (0x2A)\n", "rach_payload = 0x1234\n", "subband = 17 (0x11)\n",
                            "freq_access = 5 (0x05)\n", "frame = 7 (0x07)\n", "timelsot = 2 (0x02)\n",
                            "estimated_prop_delay = 3000 (0x0BB8) microseconds\n", "doppler = -70000\n",
                            "crystal_net = -3\n", "attempt_num = 3\n"})},
        DecoderCase{"ReportedPower", L1I_L1T, 19, "01 03  02 05 10 00  09 01 FB FF  02 05 B0 FF",
                    pieces({"type = L1_AUXILIARY_PM\n", "num_reports = 3\n", "report #5\t", "cand_index = 2\t",
                            "cand_power = 0x0010\n", "report #1\t", "cand_index = 9\t", "cand_power = 0xfffffffb\n",
                            "report #5\t", "cand_index = 2\t", "cand_power = 0xffffffb0\n"})},
        DecoderCase{"ReportedPowerPrimaryZero", L1I_L1T, 19, "00 01  00 00 00 00",
                    pieces({"type = L1_PRIMARY_PM\n", "num_reports = 1\n", "report #0\t", "cand_index = 0\t",
                            "cand_power = 0000\n"})},
        DecoderCase{"ReportedPowerAnyOtherTypeIsAuxiliary", L1I_L1T, 19, "07 00",
                    pieces({"type = L1_AUXILIARY_PM\n", "num_reports = 0\n"})},
        DecoderCase{"ReportedPowerCutReport", L1I_L1T, 19, "01 02  02 05 10 00  03 04 01",
                    pieces({"type = L1_AUXILIARY_PM\n", "num_reports = 2\n", "report #5\t", "cand_index = 2\t",
                            "cand_power = 0x0010\n", "*** PRINT TERMINATED DUE TO BAD MSG ***\n"})},
        DecoderCase{"ChannelChangeInterSv", L1I_L1T, 30, CHANNEL_CHANGE_HEAD + " 02 " + CHANNEL_CHANGE_TAIL,
                    CHANNEL_CHANGE_NEW + pieces({"cand_index = 0x05\n", "reason = L1_INTER_SV\n",
                                                 "doppler = -1000\n", "prop_delay = 5000\n"})},
        DecoderCase{"ChannelChangeIntraBeam", L1I_L1T, 30, CHANNEL_CHANGE_HEAD + " 00 " + CHANNEL_CHANGE_TAIL,
                    CHANNEL_CHANGE_NEW + pieces({"cand_index = 0x05\n", "reason = L1_INTRA_BEAM\n"})},
        DecoderCase{"ChannelChangeIntraSv", L1I_L1T, 30, CHANNEL_CHANGE_HEAD + " 01 " + CHANNEL_CHANGE_TAIL,
                    CHANNEL_CHANGE_NEW + pieces({"cand_index = 0x05\n", "reason = L1_INTRA_SV\n"})},
        DecoderCase{"ChannelChangeAbort", L1I_L1T, 30, CHANNEL_CHANGE_HEAD + " 03 " + CHANNEL_CHANGE_TAIL,
                    pieces({"cand_index = 0x05\n", "reason = L1_ABORT_REQ\n"})},
        DecoderCase{"ChannelChangeUnknownReason", L1I_L1T, 30, CHANNEL_CHANGE_HEAD + " 04 " + CHANNEL_CHANGE_TAIL,
                    CHANNEL_CHANGE_NEW + pieces({"cand_index = 0x05\n", "reason = UNKNOWN\n"})}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Cases for the test port, the two data-link interfaces and the debug interface.
// TestPortReportedPower expects the same report lines as primitive 19 on L1I_L1T. The
// reported-power decoding is shared, which the plot-row tests below also rely on.
INSTANTIATE_TEST_SUITE_P(
    DataLinkAndDebug, PhysicalLayerDecoders,
    testing::Values(
        DecoderCase{"TestPortReportedPower", L1T_TPI, 1, "00 01  07 0D 9C FF",
                    pieces({"type = L1_PRIMARY_PM\n", "num_reports = 1\n", "report #13\t", "cand_index = 7\t",
                            "cand_power = 0xffffff9c\n"})},
        DecoderCase{"LcwTxReq", DL_L1T, 0, DL_LCW, DL_LCW_LINES},
        DecoderCase{"LcwRxInd", L1I_DL, 1, DL_LCW, DL_LCW_LINES},
        DecoderCase{"LcwUnknownMsgType", L1I_DL, 1, "FF A8 00 1C",
                    pieces({"payload type = 0x07\n\tcontrol type = 0x03\n\tcfc = 0x0F\n",
                            "msg type = 0x05 (UNKNOWN)\n\tblock num = 0x00\n\tsapi = 0x00\n\tsegs rcvd = 0x00\n"
                            "\treason = 0x07\n"})},
        DecoderCase{"PayloadTxReq", DL_L1T, 1, "75 AA 70" + repeat(" 00", 19) + " 0B EE F0 00",
                    pieces({"prot type = 0x03\n\tenc_scheme = 0x02\n\tsapi = 0x07\n\tpayload_size = 0x2A\n",
                            "nsbn = 0x00\n\tnssn = 0x05\n\tnsis = 0x01 (MORE)\n\tcrc = 0xBEEF\n"})},
        DecoderCase{"PayloadRxInd", L1I_DL, 0, "34 12  08 40 90" + repeat(" 00", 19) + " 01 23 4F FF",
                    pieces({"bad decode indication = 0x1234\n",
                            "prot type = 0x00\n\tenc_scheme = 0x01\n\tsapi = 0x01\n\tpayload_size = 0x00\n",
                            "nsbn = 0x01\n\tnssn = 0x00\n\tnsis = 0x00 (LAST)\n\tcrc = 0x1234\n"})},
        DecoderCase{"TxCnf", L1I_DL, 2, "00 02",
                    pieces({"L2_lcw_sent = UTIL_DATA_SENT\n", "L2_payload_sent = UTIL_NO_DATA\n"})},
        DecoderCase{"TxCnfUnknown", L1I_DL, 2, "01 03",
                    pieces({"L2_lcw_sent = UTIL_DATA_NOT_SENT\n", "L2_payload_sent = UNKNOWN\n"})},
        DecoderCase{"DataTxCnf", DL_RR, 1, "07 01",
                    pieces({"sapi = 0x07, delivery status = DL_MSG_NOT_SENT_SERVICE_TIMEOUT (0x01)\n"})},
        DecoderCase{"DataTxCnfLastStatus", DL_RR, 1, "00 02",
                    pieces({"sapi = 0x00, delivery status = DL_RESET_COMPLETE (0x02)\n"})},
        DecoderCase{"DataTxCnfUnknownStatus", DL_RR, 1, "07 05",
                    pieces({"sapi = 0x07, delivery status = UNKNOWN (0x05)\n"})},
        DecoderCase{"PowerControl", DEBUG_IF, 5, "AB 0C 34 12 FF FF 9C FF",
                    pieces({"ideal=0x0cab pdetect=0x1234 filtered=0xffff adjust=-100\n"})}),
    [](const auto& tp) { return std::string(tp.param.name); });

// ---- Handoff determination debug record -----------------------------------------------------

std::vector<uint8_t> handoff_info(uint8_t flags, uint8_t need_state) {
    // The body is 64 fixed bytes: 16, plus five 8-byte groups, plus 8 more. Then come the two
    // varied bytes, so flags always sits at offset 64 and need_state at 65, followed by the fixed
    // rest. The first 64 bytes are eight 8-byte candidate groups that HANDOFF_CANDIDATES expects.
    auto body = hex("01 02 03 04 05 06 02 01  3F 00 00 00 00 00 00 00" + repeat("  3F 11 11 11 11 11 11 11", 5) +
                    "  07 28 01 14 09 00 FF FF");
    // The expected tails tie the flag bits to lines. Bit 0 lets the tail print at all. Bit 1 is
    // release, bit 2 normal, bit 3 volunteer, bit 4 perform and bit 5 inter-SV allowed. For
    // example, 0x21 sets bits 0 and 5 and expects only allowed = 1.
    body.push_back(flags);
    body.push_back(need_state);
    // These fixed bytes give the rest of the expected tail. The 16-bit little-endian pairs "01 00"
    // to "08 00" become metric counters 1 to 8, and "64 00" to "20 03" become weighted counters
    // 100 to 800. "FF FF" and "34 12" are the 65535 and 4660 of the weighted rank. Eight single
    // bytes give reset counters 9 to 16, and "04 06" gives normal_cand.
    auto rest = hex("03 00 FF 07 08 01 3F 02  01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00"
               "  64 00 C8 00 2C 01 90 01 F4 01 58 02 BC 02 20 03  FF FF 00 00 00 00 00 00 00 00 00 00 00 00 34 12"
               "  09 0A 0B 0C 0D 0E 0F 10  04 06");
    body.insert(body.end(), rest.begin(), rest.end());
    return body;
}

// Only candidates #0 and #7 are expected with fields. The six groups in between, each starting
// with 3F, are expected as a bare "-" whatever follows. In #0 the last two bytes "02 01" form the
// power 258 as a little-endian 16-bit value, and in #7 "FF FF" forms 65535.
const std::string HANDOFF_CANDIDATES =
    pieces({"Candidates (cand, beam, slot, band, sv_loc, cand_flag, denied_flag, power)\n", "\t#0\t",
            "1\t2\t3\t4\t5\t6\t258\n", "\t#1\t", "-\n", "\t#2\t", "-\n", "\t#3\t", "-\n", "\t#4\t", "-\n", "\t#5\t",
            "-\n", "\t#6\t", "-\n", "\t#7\t", "7\t40\t1\t20\t9\t0\t65535\n"});

// Only the state line and the five flag values depend on the varied bytes. The sort order, the
// four counter rows and normal_cand come from the fixed bytes of handoff_info and are the same in
// every case.
std::string handoff_tail(const std::string& state_line, int allowed, int release, int normal, int volunteer,
                         int perform) {
    // An empty state_line is kept out of pieces, since pieces({""}) would still add four blanks.
    // This is what the need_state 5 case needs: no state line, but the rest of the tail.
    std::string text = state_line.empty() ? "" : pieces({state_line});
    return text + pieces({"L1_inter_sv_ho_allowed = " + std::to_string(allowed) + "\n", "normal_sort (cand)\n",
                          "\t#3\n", "\t#0\n", "\t#7\n", "\t#1\n", "\t#2\n", "handoff_metric_counter:\n",
                          "\tN:\t1\t2\t3\t4\t5\t6\t7\t8\n", "handoff_weighted_counter:\n",
                          "\tN:\t100\t200\t300\t400\t500\t600\t700\t800\n", "handoff_weighted_rank:\n",
                          "\tN:\t65535\t0\t0\t0\t0\t0\t0\t4660\n", "handoff_reset_counter:\n",
                          "\tN:\t9\t10\t11\t12\t13\t14\t15\t16\n", "normal_cand: 4 6\n",
                          "L1_release_chan_warn_ho_need_pending = " + std::to_string(release) + "\n",
                          "L1_normal_ho_need_pending = " + std::to_string(normal) + "\n",
                          "L1_volunteer_ho_need_pending = " + std::to_string(volunteer) + "\n",
                          "perform_handoff_request = " + std::to_string(perform) + "\n"});
}

TEST(HandoffInfo, FullState) {
    // 0x35 sets bits 0, 2, 4 and 5, hence allowed 1, release 0, normal 1, volunteer 0 and perform
    // 1. need_state 3 is the between-handoff-wait state.
    EXPECT_EQ(decoder_lines(decode(DEBUG_IF, 4, handoff_info(0x35, 3))),
              HANDOFF_CANDIDATES +
                  handoff_tail("L1_deter_need_state = L1_HODETERNEED_BETWEENHANDOFFWAIT\n", 1, 0, 1, 0, 1));
}

TEST(HandoffInfo, StateLinesAndFlags) {
    struct Case {
        uint8_t flags, need_state;
        std::string expected;
    };
    // Each case pairs one need_state value with a flag byte, so every named state line and every
    // flag bit is set in at least one case. The 0xFE case has all flag bits but bit 0 and expects
    // the whole tail, not only the state line, to be missing.
    const Case cases[] = {
        {0x1F, 0, handoff_tail("L1_deter_need_state = L1_HODETERNEED_DISABLED\n", 0, 1, 1, 1, 1)},
        {0x03, 1, handoff_tail("L1_deter_need_state = L1_HODETERNEED_ENABLED\n", 0, 1, 0, 0, 0)},
        {0x09, 2, handoff_tail("L1_deter_need_state = case L1_HODETERNEED_PENDING\n", 0, 0, 0, 1, 0)},
        {0x21, 4, handoff_tail("L1_deter_need_state = case L1_HODETERNEED_BETWEENCOCHNIFWAIT\n", 1, 0, 0, 0, 0)},
        {0x01, 5, handoff_tail("", 0, 0, 0, 0, 0)},
        // Without bit 0 the determination state is not printed at all.
        {0xFE, 1, ""},
    };
    for (const auto& c : cases) {
        // The streamed flags and state name the failing case, since the loop runs several cases
        // inside one test.
        EXPECT_EQ(decoder_lines(decode(DEBUG_IF, 4, handoff_info(c.flags, c.need_state))),
                  HANDOFF_CANDIDATES + c.expected)
            << "flags " << int(c.flags) << " state " << int(c.need_state);
    }
}

// ---- Link quality ---------------------------------------------------------------------------

// The value is 10*log10(32768/sqe) with the quotient in float, kept as the nearest 32-bit float: 3286
// is an sqe where an unrounded double would print 6.987824; 7 and 11 are ones where float logarithm
// and multiply would print 33.703522 and 31.740570.
TEST(LinkQuality, SqeLineOfEachLinkRecord) {
    struct Case {
        const char* name;
        uint8_t prim;
        std::string body;
        std::string sqe_line;
    };
    // BcchFloat and RchBigEndian both carry sqe 3286: the field is little-endian ("D6 0C") in
    // primitives 20 and 6 and big-endian ("0C D6") in primitive 12. The bracket is 3 dB below the
    // kept quality: sqe 8192 keeps 6.0206 but prints 3.020600, and 32767 prints about 0.000133 - 3
    // = -2.999867. Zero, negative and -32768 values print no bracket.
    const Case cases[] = {
        {"BcchFloat", 20, "00 00 00 00  D6 0C  00 00", "sqe =   3286 [6.987823 dB Eb/N0]\n"},
        {"BcchOne", 20, "00 00 00 00  01 00  00 00", "sqe =      1 [42.154499 dB Eb/N0]\n"},
        {"BcchSeven", 20, "00 00 00 00  07 00  00 00", "sqe =      7 [33.703518 dB Eb/N0]\n"},
        {"RchEleven", 12, "00 00  00 00 00 00  00 0B  00 00 00 00", "sqe =     11 [31.740574 dB Eb/N0]\n"},
        {"BcchZero", 20, "00 00 00 00  00 00  00 00", "sqe =      0\n"},
        {"BcchNegative", 20, "00 00 00 00  F4 FF  00 00", "sqe =    -12\n"},
        {"RchBigEndian", 12, "00 00  00 00 00 00  0C D6  00 00 00 00", "sqe =   3286 [6.987823 dB Eb/N0]\n"},
        {"RchMax", 12, "00 00  00 00 00 00  7F FF  00 00 00 00", "sqe =  32767 [-2.999867 dB Eb/N0]\n"},
        {"LinkInfo", 6, "00 00 00 00  D6 0C  00 00 00 00 00 00", "sqe =   3286 [6.987823 dB Eb/N0]\n"},
        {"LinkInfoNoEstimate", 6, "00 00 00 00  00 80  00 00 00 00 00 00", "sqe = -32768\n"},
    };
    for (const auto& c : cases) {
        // Only the sqe line is looked for, not the whole text, because the other fields of these
        // records differ between primitives.
        std::string lines = decoder_lines(decode(L1I_L1T, c.prim, hex(c.body)));
        EXPECT_NE(lines.find("    " + c.sqe_line), std::string::npos) << c.name << ":\n" << lines;
    }
}

TEST(LinkQuality, KeptInParserState) {
    auto quality_after = [](uint8_t prim, const std::string& body) {
        // link_quality is seeded with 5.5 before each decode, so a result of exactly 5.5 shows
        // that the decoder left the value alone.
        decode_with(L1I_L1T, prim, hex(body), [](RunState& s) { s.link_quality = 5.5f; });
        return run_state().link_quality;
    };
    // 32768 / 8192 = 4: 10*log10(4) as the float 6.0206.
    EXPECT_NEAR(quality_after(20, "00 00 00 00  00 20  00 00"), 6.0206f, 1e-4f);
    EXPECT_NEAR(quality_after(12, "00 00  00 00 00 00  20 00  00 00 00 00"), 6.0206f, 1e-4f);
    EXPECT_NEAR(quality_after(6, "00 00 00 00  00 20  00 00 00 00 00 00"), 6.0206f, 1e-4f);
    // A zero or negative sqe still replaces the value (infinity, not-a-number).
    float zero = quality_after(20, "00 00 00 00  00 00  00 00");
    // In float arithmetic 32768 / 0 is positive infinity, and its logarithm stays infinite. A
    // negative quotient, as from sqe -12 below, makes log10 return not-a-number.
    EXPECT_TRUE(std::isinf(zero) && zero > 0);
    EXPECT_TRUE(std::isnan(quality_after(12, "00 00  00 00 00 00  FF F4  00 00 00 00")));
    // 0x8000 in the link information means no estimate: the last value stands.
    EXPECT_EQ(quality_after(6, "00 00 00 00  00 80  00 00 00 00 00 00"), 5.5f);
    // A record cut before its sqe field carries no estimate either.
    EXPECT_EQ(quality_after(20, "00 00 00 00  00"), 5.5f);
}

TEST(LinkQuality, NoEstimatePrintsPlainLine) {
    // 0x8000 prints the plain line even though a positive value is kept from before.
    std::string lines = decoder_lines(decode_with(L1I_L1T, 6, hex("00 00 00 00  00 80  00 00 00 00 00 00"),
                                                  [](RunState& s) { s.link_quality = 20.0f; }));
    // Even with a positive quality kept from before, the 0x8000 record prints its sqe line without
    // a bracket. The printed bracket therefore depends on the record's own sqe, not on the kept
    // value.
    EXPECT_EQ(lines, pieces({"predicted_doppler =      0\n", "sqe = -32768\n", "predicted_prop_delay =      0\n",
                             "crystal_net =      0\n", "scaled_sv_dtoa =      0\n"}));
}

TEST(PredictedPropagation, StoredUnsignedPrintedSigned) {
    // pred_prop is seeded with 1 so that the check below shows the decoder overwrote it.
    run_state().pred_prop = 1;
    // The delay bytes "00 80" are 0x8000 little-endian. They are expected to print as the signed
    // -32768 while being kept as the unsigned 32768.
    std::string lines = decoder_lines(decode(L1I_L1T, 6, hex("00 00 00 00  00 80  00 80  00 00 00 00")));
    EXPECT_NE(lines.find("    predicted_prop_delay = -32768\n"), std::string::npos) << lines;
    EXPECT_EQ(run_state().pred_prop, 0x8000u);
    // A record cut inside the field leaves the last delay in place.
    decode_with(L1I_L1T, 6, hex("00 00 00 00  00 80  05"), [](RunState& s) { s.pred_prop = 0x8000; });
    EXPECT_EQ(run_state().pred_prop, 0x8000u);
}

TEST(SystemTimeIndication, DoesNotChangeSystemTime) {
    // Primitive 31 prints its time (see SystemTimeUnsigned), but the seeded system_time of 99 is
    // expected to stay as it was.
    decode_with(L1I_L1T, 31, hex("78 56 34 12"), [](RunState& s) { s.system_time = 99; });
    EXPECT_EQ(run_state().system_time, 99u);
}

// ---- Power-measurement plot rows ------------------------------------------------------------

// What the reported-power decoder wrote to out_file, with the given option bits, system time and delay.
std::string plot_output(uint8_t iface, uint8_t prim, const std::string& body, uint8_t select,
                        uint32_t system_time = 0, uint32_t prop = 0, std::string* text = nullptr) {
    // The plot rows go to a temporary file that is read back afterwards. If tmpfile fails, the
    // expectation records a failure and an empty string is returned, so the caller's comparison
    // fails instead of writing through a null stream.
    FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    if (!f) return "";
    KelReports reports;
    reports.plot_out = f;
    reports.output_select = select;
    std::string t = decode_with(iface, prim, hex(body), [&](Session& s) {
        s.opt.output_select = select;
        s.run.system_time = system_time;
        s.run.pred_prop = prop;
        s.run.hooks = kel_report_hooks(reports);
    });
    // text is optional: when given, it receives the decoder's printed text, so callers can check
    // that plot rows stay out of it.
    if (text) *text = t;
    // The same FILE was written through the hooks. It is flushed and rewound before reading, or
    // the read would start at the end and find nothing.
    std::fflush(f);
    std::rewind(f);
    std::string data;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    // A file from std::tmpfile is removed when it is closed, so nothing is left behind.
    std::fclose(f);
    return data;
}

// One expected plot cell: cand picks the row (0 to 7), opportunity the column within it (0 to 13),
// and power is the value expected there.
struct Cell {
    int cand, opportunity, power;
};

// A plot row: time, delay and the 8 x 14 cells, -100 where no report landed.
std::string plot_row(uint32_t time, uint32_t prop, std::initializer_list<Cell> cells) {
    // The matrix starts all -100, so cells with no report keep the value the decoder is expected
    // to write. A later Cell for the same position overwrites an earlier one.
    int matrix[8][14];
    for (auto& row : matrix) {
        for (int& v : row) v = -100;
    }
    // Indices are not checked here, so callers must keep cand below 8 and opportunity below 14.
    for (const auto& c : cells) matrix[c.cand][c.opportunity] = c.power;
    // The row is time, delay, then the 112 cells row by row by candidate: 2 + 8 * 14 = 114
    // tab-separated columns. A cell sits at 1-based column 3 + 14 * cand + opportunity; candidate
    // 2, opportunity 5 lands at 3 + 28 + 5 = 36.
    std::string row = std::to_string(time) + "\t" + std::to_string(prop);
    for (auto& r : matrix) {
        for (int v : r) {
            row += '\t';
            row += std::to_string(v);
        }
    }
    return row + "\n";
}

std::vector<std::string> columns(const std::string& row) {
    std::vector<std::string> cols;
    std::string col;
    // Only the first line is split, because substr stops at the first newline. A row without a
    // newline is split whole.
    std::istringstream in(row.substr(0, row.find('\n')));
    while (std::getline(in, col, '\t')) cols.push_back(col);
    return cols;
}

// Two reports for candidate 2, opportunity 5: the second one is plotted.
const std::string TWO_REPORTS_SAME_CELL = "01 02  02 05 10 00  02 05 B0 FF";

TEST(PlotRow, LaterReportWinsAndColumnsAreInPlace) {
    std::string text;
    // Both reports fall on candidate 2, opportunity 5, with powers "10 00" = 16 and "B0 FF" = -80.
    // The row expects -80, so the later report wins. The time 4000000000 is above the signed
    // 32-bit range, so it checks that time is printed unsigned.
    std::string out = plot_output(L1I_L1T, 19, TWO_REPORTS_SAME_CELL, OUTPUT_PMP_ONLY, 4000000000u, 65520, &text);
    auto cols = columns(out);
    ASSERT_EQ(cols.size(), 114u);
    EXPECT_EQ(cols[0], "4000000000");
    EXPECT_EQ(cols[1], "65520");
    // 1-based column 36 is index 35 of the vector, the index the loop below skips.
    EXPECT_EQ(cols[3 + 2 * 14 + 5 - 1], "-80");  // column 36, counting from 1
    // Index 0 and 1 are time and delay; every other cell must keep the empty marker.
    for (size_t i = 2; i < cols.size(); ++i) {
        if (i != 35) {
            EXPECT_EQ(cols[i], "-100") << "column " << i + 1;
        }
    }
    // The full-row comparison also checks the column order and the trailing newline that the
    // column checks above ignore.
    EXPECT_EQ(out, plot_row(4000000000u, 65520, {{2, 5, -80}}));
    // The row goes to the output stream, never into the primitive's text.
    EXPECT_EQ(text.find("-100"), std::string::npos);
}

TEST(PlotRow, WrittenOnlyForTheMatchingOptionAndType) {
    struct Case {
        const char* name;
        uint8_t iface, prim;
        std::string body;
        uint8_t select;
        std::string expected;
    };
    // After the report count 01, the report bytes give candidate 0, opportunity 13 (0x0D) and
    // power 42 (0x2A). That is the last column of the first candidate row.
    const std::string one_report = " 01  00 0D 2A 00";  // candidate 0, opportunity 13, power 42
    // The first body byte is the record type. Type 01 (auxiliary) is expected to plot only under
    // OUTPUT_PMP_ONLY and type 00 (primary) only under OUTPUT_PM1_ONLY. Type 02 and plain text
    // output give no row. The test port's primitive 1 follows the same rule, and a record with
    // zero reports still writes a row of all -100.
    const Case cases[] = {
        {"AuxiliaryWithPmp", L1I_L1T, 19, "01" + one_report, OUTPUT_PMP_ONLY, plot_row(7, 3, {{0, 13, 42}})},
        {"AuxiliaryWithPm1", L1I_L1T, 19, "01" + one_report, OUTPUT_PM1_ONLY, ""},
        {"PrimaryWithPm1", L1I_L1T, 19, "00" + one_report, OUTPUT_PM1_ONLY, plot_row(7, 3, {{0, 13, 42}})},
        {"PrimaryWithPmp", L1I_L1T, 19, "00" + one_report, OUTPUT_PMP_ONLY, ""},
        {"OtherTypeWithPmp", L1I_L1T, 19, "02" + one_report, OUTPUT_PMP_ONLY, ""},
        {"OtherTypeWithPm1", L1I_L1T, 19, "02" + one_report, OUTPUT_PM1_ONLY, ""},
        {"TextOutput", L1I_L1T, 19, "01" + one_report, OUTPUT_TEXT, ""},
        {"TestPortAuxiliary", L1T_TPI, 1, "01" + one_report, OUTPUT_PMP_ONLY, plot_row(7, 3, {{0, 13, 42}})},
        {"TestPortPrimary", L1T_TPI, 1, "00" + one_report, OUTPUT_PM1_ONLY, plot_row(7, 3, {{0, 13, 42}})},
        {"NoReports", L1I_L1T, 19, "01 00", OUTPUT_PMP_ONLY, plot_row(7, 3, {})},
    };
    for (const auto& c : cases) {
        // Every case uses time 7 and delay 3, so the expected rows differ only in their cells.
        EXPECT_EQ(plot_output(c.iface, c.prim, c.body, c.select, 7, 3), c.expected) << c.name;
    }
}

TEST(PlotRow, ReportsOutsideTheMatrixArePrintedNotPlotted) {
    std::string text;
    // The four reports are (candidate 8, opportunity 0), (0, 14), (255, 255) and (7, 13). The
    // first three are each past the last row or column, so only (7, 13), the last valid cell, is
    // plotted. All four still appear in the printed text.
    std::string out = plot_output(L1I_L1T, 19, "01 04  08 00 01 00  00 0E 02 00  FF FF 03 00  07 0D 04 00",
                                  OUTPUT_PMP_ONLY, 1, 2, &text);
    EXPECT_EQ(out, plot_row(1, 2, {{7, 13, 4}}));
    EXPECT_EQ(decoder_lines(text),
              pieces({"type = L1_AUXILIARY_PM\n", "num_reports = 4\n", "report #0\t", "cand_index = 8\t",
                      "cand_power = 0x0001\n", "report #14\t", "cand_index = 0\t", "cand_power = 0x0002\n",
                      "report #255\t", "cand_index = 255\t", "cand_power = 0x0003\n", "report #13\t",
                      "cand_index = 7\t", "cand_power = 0x0004\n"}));
}

TEST(PlotRow, CutRecordGivesNoRow) {
    // Each body ends before a report or the report count is complete. Each must give no row at
    // all, not even one of all -100, and the text must end with the termination marker.
    const char* bodies[] = {
        "01 02  02 05 10 00  03 04 01",  // second report cut
        "01 01  02 05 10",               // only report cut
        "01",                            // report count missing
    };
    for (const char* body : bodies) {
        std::string text;
        EXPECT_EQ(plot_output(L1I_L1T, 19, body, OUTPUT_PMP_ONLY, 1, 2, &text), "") << body;
        EXPECT_NE(text.find("    *** PRINT TERMINATED DUE TO BAD MSG ***\n"), std::string::npos) << body;
    }
}

// ---- The data-link carrier ------------------------------------------------------------------

TEST(DataReceive, PrintsSduAndHandsItToTheMessageDecoder) {
    // Header line, dump, own lines, then the carried message named as one received from the network:
    // CM SERVICE ACCEPT exists only in the incoming mobility table.
    EXPECT_EQ(decode(DL_RR, 0, hex("03 00 02 00 05 21")),
              "DL_RR_INTER (0x15)\t  DLRR_DATA_RX_IND_PID (0)     Size:6\n"
              "   Unparsed Data: 030002000521\n" +
                  pieces({"sapi = 0x0003, sdu size = 0x0002\n", "sdu = 0521\n",
                          "message type = (MM) CM SERVICE ACCEPT\n"}));
    // An SDU size beyond the record: the dump stops at the end of the record.
    EXPECT_EQ(decoder_lines(decode(DL_RR, 0, hex("03 00 10 00 0F 01"))),
              pieces({"sapi = 0x0003, sdu size = 0x0010\n", "sdu = 0F01\n",
                      "message type = unknown message type\n"}));
}

// The body is a location update reject carrying one cause octet. The first check runs without the
// peer-to-peer option, the second with it.
TEST(DataReceive, ContentIsDecodedWithPeerToPeerOption) {
    // Location update reject with a cause octet: the content decoder runs only with -p.
    const auto body = hex("03 00 03 00 05 04 11");
    const std::string own = pieces({"sapi = 0x0003, sdu size = 0x0003\n", "sdu = 050411\n",
                                    "message type = (MM) LOCATION UPDATE REJECT\n"});
    EXPECT_EQ(decoder_lines(decode(DL_RR, 0, body)), own);
    std::string with_p = decoder_lines(decode_with(DL_RR, 0, body, [](Options& s) { s.parse_peer_to_peer = 1; }));
    // With the option on, the same own lines must come first, unchanged; the reject cause line is
    // searched for only after them.
    EXPECT_EQ(with_p.substr(0, own.size()), own);
    EXPECT_NE(with_p.find("    reject cause = ", own.size()), std::string::npos) << with_p;
}

// ---- Short records --------------------------------------------------------------------------

struct FullRecord {
    // One complete record for one decoder: a name for failure messages, the interface, the
    // primitive number and the body bytes.
    const char* name;
    uint8_t iface, prim;
    std::vector<uint8_t> body;
};

// This is one complete record per decoder in this file. Several bodies are all FF so the widest
// values are read from every byte. handoff_info(0x3F, 2) sets every flag bit, so the whole handoff
// tail is decoded. ReportedPower and TestPortReportedPower carry whole reports, so the plot path
// runs on their longest prefixes.
std::vector<FullRecord> full_records() {
    return {
        {"BcchBurstNotFound", L1I_L1T, 1, hex("01 02")},
        {"SimplexNotDecoded", L1I_L1T, 8, hex("34 12")},
        {"SimplexNotFound", L1I_L1T, 9, hex("34 12")},
        {"SystemTime", L1I_L1T, 31, hex("78 56 34 12")},
        {"BcchReportedPwr", L1I_L1T, 32, hex("9C FF")},
        {"DirectedData", L1I_L1T, 7, hex("04 00 00 40 14 B4 53 44 8A 00 22 46 8A CF A5 40 BE EF 12 34 56 78 00 18 00 3F 60 00")},
        {"RchHeader", L1I_L1T, 10, hex("FF FF FF FF FF FF FF FF FF FF FF FF")},
        {"RchPayload", L1I_L1T, 11, hex("05 00 12 34 56 78 3E 00 AB CD EF 01 02 00")},
        {"Undirected", L1I_L1T, 15, hex("01 00 85 6B 03 FF AD 77 07 E2 6A F3 7B D5")},
        {"RchLinkError", L1I_L1T, 12, hex("10 00 FF FF FB 2E 0C D6 FF FF FF FB")},
        {"BcchLinkError", L1I_L1T, 20, hex("64 00 00 00 00 40 EC FF")},
        {"LinkInfo", L1I_L1T, 6, hex("D0 8A FF FF 00 20 F0 FF 07 00 FF FF")},
        {"DownlinkSync", L1I_L1T, 5, hex("FF FF FF FF")},
        {"SyncTchSwitch", L1I_L1T, 18, hex("FF FF FF FF")},
        {"HoLcw", L1I_L1T, 21, hex("AE 36 DC EC")},
        {"Lbp", L1I_L1T, 22, hex("01 00 A0 AB C0 29 4F 92 D5 E2 33 6D B3 77 C4 39 8B D3 D9 A6 43 A9 F4 7B 80 00 00 5A")},
        {"RachSent", L1I_L1T, 4, hex("EE 2A 34 12 11 05 07 02 B8 0B DD DD 90 EE FE FF FD FF 03 00")},
        {"ReportedPower", L1I_L1T, 19, hex("01 03 02 05 10 00 09 01 FB FF 02 05 B0 FF")},
        {"ChannelChange", L1I_L1T, 30, hex("11 22 03 01 05 02 2D 00 18 FC FF FF 88 13 42")},
        {"TestPortReportedPower", L1T_TPI, 1, hex("00 01 07 0D 9C FF")},
        {"LcwTx", DL_L1T, 0, hex("FF FF FF FF")},
        {"PayloadTx", DL_L1T, 1, std::vector<uint8_t>(26, 0xFF)},
        {"PayloadRx", L1I_DL, 0, std::vector<uint8_t>(28, 0xFF)},
        {"LcwRx", L1I_DL, 1, hex("FF FF FF FF")},
        {"TxCnf", L1I_DL, 2, hex("01 02")},
        {"DataReceive", DL_RR, 0, hex("03 00 04 00 05 04 11 22")},
        {"DataTxCnf", DL_RR, 1, hex("07 01")},
        {"HandoffInfo", DEBUG_IF, 4, handoff_info(0x3F, 2)},
        {"PowerControl", DEBUG_IF, 5, hex("AB 0C 34 12 FF FF 9C FF")},
    };
}

// Every decoder fed every prefix of its record: the dispatcher places the record at the very end of
// its allocation, so the sanitizer build catches any read past it.
TEST(ShortRecords, NoDecoderReadsPastTheRecord) {
    // A single temporary plot file serves every record, since reported-power prefixes may write
    // rows through the hooks. The file is only a sink here and its contents are not checked.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    KelReports reports;
    reports.plot_out = f;
    reports.output_select = OUTPUT_PMP_ONLY;
    for (const auto& r : full_records()) {
        expect_every_prefix_safe(
            r.iface, r.prim, r.body,
            [&](Session& s) {
                // PMP plotting and peer-to-peer content decoding are both turned on, so the
                // prefixes also run through the plot-row and content-decoder paths and not only
                // the field printing.
                s.opt.output_select = OUTPUT_PMP_ONLY;
                s.opt.parse_peer_to_peer = true;
                s.run.hooks = kel_report_hooks(reports);
            },
            r.name, true);
    }
    // Closing the temporary file removes it. This happens after the loop because the hooks point
    // at the file for every record.
    std::fclose(f);
}

TEST(ShortRecords, FieldsPastTheEndReadAsZero) {
    // Link information cut after the doppler: the remaining fields read as zero.
    EXPECT_EQ(decoder_lines(decode(L1I_L1T, 6, hex("D0 8A FF FF"))),
              pieces({"predicted_doppler = -30000\n", "sqe =      0\n", "predicted_prop_delay =      0\n",
                      "crystal_net =      0\n", "scaled_sv_dtoa =      0\n"}));
    // The payload dump stops at the end of the record and says so.
    EXPECT_EQ(decoder_lines(decode(L1I_L1T, 22, hex("01 00 E8 00 00"))),
              pieces({"bad_decode_ind = 0x0001\n", "payload_data = E800 *** PRINT TERMINATED DUE TO BAD MSG ***\n",
                      "  UNKNOWN LBP FUNCTION CODE\n"}));
}

// ---- End to end -----------------------------------------------------------------------------

TEST(PlotRunEndToEnd, OutputHoldsOnlyPlotRows) {
    // Each line holds a record number, the interface, the primitive number, a colon, the body
    // bytes and a trailing comment. The link-information records set the delay that later rows
    // carry. Record 1 gives delay "00 01" = 256, so the rows from records 2, 3 and 5 carry 256.
    // Record 6 sets 2 before record 7, so its empty primary row carries 2. Time stays 0
    // throughout.
    const std::string log =
        "record 1 7 6 : D0 8A FF FF 00 20 00 01 07 00 FF FF   # link information: delay 256\n"
        "record 2 7 19 : 01 01 00 00 32 00                    # auxiliary: candidate 0, opportunity 0 = 50\n"
        "record 3 7 19 : 00 01 01 01 33 00                    # primary: candidate 1, opportunity 1 = 51\n"
        "record 4 7 12 : 10 00 FF FF FB 2E 0C D6 FF FF FF FB  # other records print nothing\n"
        "record 5 45 1 : 01 02 07 0D 05 00 03 02 F6 FF        # test port, auxiliary\n"
        "record 6 7 6 : 00 00 00 00 00 80 02 00 00 00 00 00   # delay 2\n"
        "record 7 45 1 : 00 00                                # test port, primary, no reports\n";
    struct Case {
        const char* option;
        std::string rows;
    };
    // Under -pmpOnly, the auxiliary records 2 and 5 give rows, and record 5's two reports share
    // one row. Under -pm1Only, the primary records 3 and 7 give rows. Record 4 adds nothing to
    // either.
    const Case cases[] = {
        {"-pmpOnly", plot_row(0, 256, {{0, 0, 50}}) + plot_row(0, 256, {{7, 13, 5}, {3, 2, -10}})},
        {"-pm1Only", plot_row(0, 256, {{1, 1, 51}}) + plot_row(0, 2, {})},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh directory, so out.txt holds only the rows written by that run.
        ScratchDir dir;
        write_bytes(dir / "in.kel", log_from_text(log));
        auto r = dir.run(std::string(c.option) + " -i in.kel -o out.txt");
        EXPECT_EQ(r.status, 0) << c.option;
        // The program's own output must equal NO_INI; the plot rows must go only to the file named
        // by -o.
        EXPECT_EQ(r.out, NO_INI) << c.option;
        EXPECT_EQ(read_file(dir / "out.txt"), c.rows) << c.option;
    }
}

}  // namespace
