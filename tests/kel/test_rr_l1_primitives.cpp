// Primitives between the radio-resource layer and the physical-layer task, both directions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"
#include "parse_interfaces.h"

using namespace kel_test;

namespace {

// Checks, case by case, the text printed by the primitive decoders of the two interfaces named
// below. Each DecoderCase gives an interface id, a primitive index, hex bytes and the exact
// expected text. The value-parameterized suite hands every case to expect_decoder_case from the
// shared harness. The cases cover table lookups at and past their last entry, flags, signed and
// scaled coordinates, and records that are short or claim more entries than they hold. A separate
// test reads the parse table, so that a decoder added to or removed from a primitive without a
// matching case here fails.
const uint8_t L1T_RR = interface_id("L1T_RR_INTER");
const uint8_t RR_L1T = interface_id("RR_L1T_INTER");

// The fixture adds nothing; it exists only so that TEST_P can receive DecoderCase values.
class RrL1Primitives : public testing::TestWithParam<DecoderCase> {};

// GetParam yields the current case. The comparison of the printed text is left entirely to the
// harness.
TEST_P(RrL1Primitives, PrintFields) {
    expect_decoder_case(GetParam());
}

// Each case fixes a layout by its bytes. AcqModeReq reads reason from byte 0 and acq_class
// little-endian from bytes 2-3, so the FF in byte 1 changes nothing. Idle-mode coordinates are
// signed 16-bit values times 4 km, so 00 80 is -131072 km. A one-byte idle record prints every
// later field as zero. PassiveGeoInfoInd keeps the low 12 bits of each coordinate as signed, so FF
// F7 is 2047 and 00 08 is -2048. The last argument turns each case name into its test name, so
// names must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Kel, RrL1Primitives,
    testing::Values(
        // RR -> L1
        DecoderCase{"AcqModeReq", RR_L1T, 0, "01 00 34 12",
                 "    reason = UTIL_MOBILE_TERM (0x01)\n"
                 "    acq_class = 0x1234\n"},
        DecoderCase{"AcqModeReqReasonBeyondTable", RR_L1T, 0, "02 FF 00 80",
                 "    reason = UNKNOWN (0x02)\n"
                 "    acq_class = 0x8000\n"},
        DecoderCase{"IdleModeReqUnrecognizedIgnorePayload", RR_L1T, 1,
                 "02 00 00 00  02 00 00 00  01 00 00 00  0A 00 FF FF 00 00  01 00 FE FF 03 00",
                 "    reason = RRL1_NORMAL (0x02)\n"
                 "    ignore_payload = UNRECOGNIZED VALUE (0x00000002)\n"
                 "    valid_sim_inserted = TRUE\n"
                 "    last registered location:\n"
                 "         x coordinate: 40 km\n"
                 "         y coordinate: -4 km\n"
                 "         z coordinate: 0 km\n"
                 "    current location:\n"
                 "         x coordinate: 4 km\n"
                 "         y coordinate: -8 km\n"
                 "         z coordinate: 12 km\n"},
        // Only the value 1 counts as a SIM; ignore_payload 1 is TRUE.
        DecoderCase{"IdleModeReqFlags", RR_L1T, 1,
                 "00 00 00 00  01 00 00 00  02 00 00 00  00 80 FF 7F 00 00  00 00 00 00 00 00",
                 "    reason = RRL1_POWER_UP (0x00)\n"
                 "    ignore_payload = TRUE\n"
                 "    valid_sim_inserted = FALSE\n"
                 "    last registered location:\n"
                 "         x coordinate: -131072 km\n"
                 "         y coordinate: 131068 km\n"
                 "         z coordinate: 0 km\n"
                 "    current location:\n"
                 "         x coordinate: 0 km\n"
                 "         y coordinate: 0 km\n"
                 "         z coordinate: 0 km\n"},
        DecoderCase{"IdleModeReqShortRecord", RR_L1T, 1, "03",
                 "    reason = UNKNOWN (0x03)\n"
                 "    ignore_payload = FALSE\n"
                 "    valid_sim_inserted = FALSE\n"
                 "    last registered location:\n"
                 "         x coordinate: 0 km\n"
                 "         y coordinate: 0 km\n"
                 "         z coordinate: 0 km\n"
                 "    current location:\n"
                 "         x coordinate: 0 km\n"
                 "         y coordinate: 0 km\n"
                 "         z coordinate: 0 km\n"},
        DecoderCase{"BcchSysParamReq", RR_L1T, 2, "01", "    reason = RRPH_REFRESH (0x01)\n"},
        DecoderCase{"BcchSysParamReqBeyondTable", RR_L1T, 2, "02", "    reason = UNKNOWN (0x02)\n"},
        DecoderCase{"RateChangeReqEmptyName", RR_L1T, 3, "00", "    rate =  (0x00)\n"},
        DecoderCase{"RateChangeReqFullRate", RR_L1T, 3, "02", "    rate = FULL_RATE (0x02)\n"},
        DecoderCase{"RateChangeReqBeyondTable", RR_L1T, 3, "03", "    rate = UNKNOWN (0x03)\n"},
        DecoderCase{"PassiveGeoInfoReqTrue", RR_L1T, 8, "01 00 00 00", "    get_info = TRUE (0x00000001)\n"},
        DecoderCase{"PassiveGeoInfoReqOtherValueIsFalse", RR_L1T, 8, "01 00 00 01",
                 "    get_info = FALSE (0x01000001)\n"},
        DecoderCase{"ZtuLocationInd", RR_L1T, 10, "FE FF 05 00 00 80",
                 "    ztu_location.x_coord = -2 (4km)\n"
                 "    ztu_location.y_coord = 5 (4km)\n"
                 "    ztu_location.z_coord = -32768 (4km)\n"},
        DecoderCase{"AccessCompleteIndHasNoDecoder", RR_L1T, 4, "01", ""},
        // L1 -> RR
        DecoderCase{"AcqModeCompleteCnf", L1T_RR, 2, "4B 58 30 39 00 41", "    Code Version = KX09\n"},
        DecoderCase{"AcqModeCompleteCnfUnterminated", L1T_RR, 2, "41 42", "    Code Version = AB\n"},
        DecoderCase{"AcqModeAbortCnfLastName", L1T_RR, 3, "0C", "    reason = UTIL_ABORT_CAUSE_ACC_DENIED (0x0C)\n"},
        DecoderCase{"AcqModeAbortCnfBeyondTable", L1T_RR, 3, "0D", "    reason = UNKNOWN (0x0D)\n"},
        DecoderCase{"AdjAntennaIndRaised", L1T_RR, 4, "01", "    ant_status = RAISED\n"},
        DecoderCase{"AdjAntennaIndOtherIsStowed", L1T_RR, 4, "02", "    ant_status = STOWED\n"},
        DecoderCase{"BcchSysParamResp", L1T_RR, 9, "A5", "    param_bit_mask = 0xA5\n"},
        DecoderCase{"GeolocBurstMeasResp", L1T_RR, 10,
                 "02 01 00 00 F6 FF FF FF 00 00 00 80 02 00 05 03 64 00 06 04 FF FF",
                 "    prop_delay = 258 \n"
                 "    doppler = -10 \n"
                 "    frame_number = 2147483648 \n"
                 "    num_cand_meas = 2 \n"
                 "    cand_meas_prt.beam_id = 5 \n"
                 "    cand_meas_prt.sv_location = 3 \n"
                 "    cand_meas_prt.pwr_value = 100 \n"
                 "    cand_meas_prt.beam_id = 6 \n"
                 "    cand_meas_prt.sv_location = 4 \n"
                 "    cand_meas_prt.pwr_value = 65535 \n"},
        // Three candidates claimed, one and a half present.
        DecoderCase{"GeolocBurstMeasRespCountBeyondRecord", L1T_RR, 10,
                 "00 00 00 00 00 00 00 00 01 00 00 00 03 00 05 03 64 00 06 04",
                 "    prop_delay = 0 \n"
                 "    doppler = 0 \n"
                 "    frame_number = 1 \n"
                 "    num_cand_meas = 3 \n"
                 "    cand_meas_prt.beam_id = 5 \n"
                 "    cand_meas_prt.sv_location = 3 \n"
                 "    cand_meas_prt.pwr_value = 100 \n"
                 "    *** PRINT TERMINATED DUE TO BAD MSG ***\n"},
        DecoderCase{"PassiveGeoInfoInd", L1T_RR, 11,
                 "FF 0F FF F7 00 08 01 00  01 00 FE 0F 00 00 11 00 78 56 34 12 9C FF FF FF",
                 "    best_beam_center.x_coord = -1 (4km).\n"
                 "    best_beam_center.y_coord = 2047 (4km).\n"
                 "    best_beam_center.z_coord = -2048 (4km).\n"
                 "    num_meas = 1 \n"
                 "    sv_id = 17 \n"
                 "    sv_center.x_coord = 1 (4km).\n"
                 "    sv_center.y_coord = -2 (4km).\n"
                 "    sv_center.z_coord = 0 (4km).\n"
                 "    sv_timestamp = 305419896 (0x12345678)\n"
                 "    sv_relative_dtoa = -100 \n"},
        // The second record lacks its last byte.
        DecoderCase{"PassiveGeoInfoIndRecordCutShort", L1T_RR, 11,
                 "00 00 00 00 00 00 02 00  00 00 00 00 00 00 01 00 02 00 00 00 00 00 00 00"
                 "  00 00 00 00 00 00 02 00 00 00 00 00 00 00 00",
                 "    best_beam_center.x_coord = 0 (4km).\n"
                 "    best_beam_center.y_coord = 0 (4km).\n"
                 "    best_beam_center.z_coord = 0 (4km).\n"
                 "    num_meas = 2 \n"
                 "    sv_id = 1 \n"
                 "    sv_center.x_coord = 0 (4km).\n"
                 "    sv_center.y_coord = 0 (4km).\n"
                 "    sv_center.z_coord = 0 (4km).\n"
                 "    sv_timestamp = 2 (0x00000002)\n"
                 "    sv_relative_dtoa = 0 \n"
                 "    *** PRINT TERMINATED DUE TO BAD MSG ***\n"},
        DecoderCase{"BeamAvailableInd", L1T_RR, 12, "FF FF 02 00 00 00",
                 "    x_coord = -1 (4km).\n"
                 "    y_coord = 2 (4km).\n"
                 "    z_coord = 0 (4km).\n"},
        DecoderCase{"SignalStrengthResp", L1T_RR, 14, "7F", "    signal_strength = 0x7F\n"},
        DecoderCase{"RingAlertIndHasNoDecoder", L1T_RR, 1, "01", ""}),
    [](const testing::TestParamInfo<DecoderCase>& i) { return std::string(i.param.name); });

// Pins down exactly which primitives have decoders. The number of rows with a parser must equal
// the length of the list, and every listed row must have one, so the list and the table must match
// entry for entry.
TEST(RrL1Catalogue, DecodersRegistered) {
    // Every index listed here has a case above. The primitives left out, such as RR_L1T 4 and
    // L1T_RR 1, are the ones whose cases expect empty text.
    const std::vector<std::pair<int, std::vector<int>>> decoded = {
        {L1T_RR, {2, 3, 4, 9, 10, 11, 12, 14}},
        {RR_L1T, {0, 1, 2, 3, 8, 10}},
    };
    for (const auto& [iface, prims] : decoded) {
        // Interface_Parse_Array is indexed by interface id. rows is that interface's primitive
        // table, walked up to prim_count entries.
        const PARSER_PRIM_T* rows = Interface_Parse_Array[iface].prims;
        int with_decoder = 0;
        // Counting every non-null parser, rather than checking only the listed rows, makes a
        // decoder added to any other row fail the count.
        for (int i = 0; i < prim_count(iface); ++i) with_decoder += rows[i].parser != nullptr;
        // iface is an int here, so the failure message names the interface by its numeric id.
        EXPECT_EQ(with_decoder, static_cast<int>(prims.size())) << iface;
        // A listed row with no parser is reported by its name from the table, which is easier to
        // find than its index.
        for (int p : prims) EXPECT_NE(rows[p].parser, nullptr) << rows[p].name;
    }
}

}  // namespace
