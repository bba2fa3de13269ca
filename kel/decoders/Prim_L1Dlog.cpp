// L1I_DLOG_INTER (11): physical-layer interrupt -> diagnostic-log primitives: the layer's own state,
// the DSP messages it received, DSP test results and the network system time.
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "l1_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

namespace {

// True when the record holds the n bytes of a field at body offset off. Values carried to later
// records (system time, link quality) are taken only from fields that are really there.
bool body_holds(const uint8_t* prim, size_t off, size_t n) { return prim_size(prim) >= off + n; }

// A w-bit two's-complement field as a signed number.
int sign_extend(uint32_t value, unsigned width) {
    const uint32_t sign = 1u << (width - 1);
    return static_cast<int>(value & (sign - 1)) - static_cast<int>(value & sign);
}

// A word count taken from the log less the words already used; a length too small for them dumps
// nothing instead of wrapping into a huge count.
int words_after(unsigned dsp_msg_length, unsigned used) {
    return dsp_msg_length > used ? static_cast<int>(dsp_msg_length - used) : 0;
}

const uint8_t* body_at(const ParseInfo* state, const uint8_t* prim, size_t off) {
    return msg_advance(state, body_of(prim), off);
}

}  // namespace

// ---- Name tables ----------------------------------------------------------------------------

static constexpr const char* Prim_Dsp_OpcodeStrings[] = {
    "ALL_RX_BITS_CP",
    "BCCH_BURST_NOT_DECODED_CP",
    "BCCH_BURST_NOT_FOUND_CP",
    "BCCH_HEADER_CP",
    "BCCH_LINK_ERROR_CP",
    "BCCH_PAYLOAD_CP",
    "NO_BURST_AVAILABLE_CP",
    "OPCODE_DEFUNCT_CP1",
    "PCH_HEADER_CP",
    "PCH_LINK_ERROR_CP",
    "PCH_PAYLOAD_CP",
    "SIMPLEX_BURST_DETECTED_CP",
    "RCH_HEADER_CP",
    "RCH_LINK_ERROR_CP",
    "RCH_PAYLOAD_CP",
    "SIMPLEX_BURST_NOT_DECODED_CP",
    "SIMPLEX_BURST_NOT_FOUND_CP",
    "SYNC_BURST_NOT_DECODED_CP",
    "SYNC_BURST_NOT_FOUND_CP",
    "SYNC_HEADER_CP",
    "SYNC_LINK_ERROR_CP",
    "SYNC_LINK_INFO_CP",
    "SYNC_PAYLOAD_CP",
    "TCH_BURST_NOT_DECODED_CP",
    "TCH_BURST_NOT_FOUND_CP",
    "TCH_HEADER_CP",
    "TCH_LINK_ERROR_CP",
    "TCH_LINK_INFO_CP",
    "TCH_PAYLOAD_CP",
    "ERROR_DETECTED_CP",
    "BCCH_REPORTED_POWER_MEASURE_CP",
    "DSP_TEST_DATA_CP",
    "TCH_DOWNLINK_ABORTED_CP",
    "BCCH_BURST_DETECTED_CP",
    "TIMESLOT_MISMATCH_CP",
    "REPORTED_IQ_CP",
};
static constexpr const char* Prim_Dsp_ControlTypeStrings[] = {"LINK_MAINTENANCE", "SIGNALLING", "HANDOFF", "RESERVED"};
// The uplink words name their control types with the same texts.
static constexpr const auto& L1_ControlTypeStrings = Prim_Dsp_ControlTypeStrings;
static constexpr const char* Prim_Dsp_ControlFuncCodeStrings[] = {
    "DOWNLINK_SYNC", "SYNC_TRAFFIC_SWITCH", "UNUSED_2", "DOWNLINK_TCH_MAINT", "UNUSED_4",           "UNUSED_5",
    "GEOLOCATION",   "UNUSED_7",            "UNUSED_8", "UNUSED_9",           "UNUSED_A",           "UNUSED_B",
    "SINGLE_HO_CANDIDATE", "UNUSED_D",      "UNUSED_E", "NULL"};
static constexpr const char* L1_Maint_ControlFuncCodeStrings[] = {
    "DOWNLINK_SYNC", "SYNC_TRAFFIC_SWITCH", "UNUSED_2", "DOWNLINK_TCH_MAINT", "UNUSED_4", "UNUSED_5",
    "GEOLOCATION",   "UNUSED_7",            "UNUSED_8", "UNUSED_9",           "UNUSED_A", "UNUSED_B",
    "UPLINK_TCH_MAINT", "UNUSED_D",         "UNUSED_E", "NULL"};
static constexpr const char* L1_Signal_ControlFuncCodeStrings[] = {
    "UNUSED_0", "ACCHL",    "UNUSED_2", "UNUSED_3", "UNUSED_4", "UNUSED_5", "UNUSED_6", "UNUSED_7",
    "UNUSED_8", "UNUSED_9", "UNUSED_A", "UNUSED_B", "UNUSED_C", "UNUSED_D", "UNUSED_E", "NULL"};
static constexpr const char* L1_Handoff_ControlFuncCodeStrings[] = {
    "HANDOFF_REQUEST", "UNUSED_1", "UNUSED_2", "HANDOFF_RESPONSE", "UNUSED_4", "UNUSED_5",
    "VOL_HANDOFF_REQUEST", "UNUSED_7", "UNUSED_8", "UNUSED_9", "UNUSED_A", "UNUSED_B",
    "SINGLE_HO_CANDIDATE", "UNUSED_D", "UNUSED_E", "NULL"};
static constexpr const char* L1_lqi_names[] = {"POOR", "ADEQUATE", "GOOD", "EXCESSIVE"};
static constexpr const char* L1_state_names[] = {
    "L1_DEACTIVATED",        "L1_RING_SEARCH",      "L1_RING_SCAN",           "L1_RING_EXTSCAN",
    "L1_RING_MONITOR",       "L1_RING_WAIT",        "L1_RING_SIMLESS",        "L1_ACQ_MONITOR_UNDIR",
    "L1_ACQ_WAIT_FOR_USER",  "L1_ACQ_WAIT_FOR_RACH", "L1_ACQ_MONITOR_DIR",    "L1_ACQ_RANDOM_WAIT",
    "L1_ACQ_CHECK_BCCH",     "L1_ACQ_SYNC_HDR",     "L1_ACQ_SYNC_TCH_SW",     "L1_TCH_FILTER_CHARGING",
    "L1_TCH_NORMAL",         "L1_TCH_LINK_OUTAGE",  "L1_TCH_LINK_RECHARGING", "L1_TEST_MODE"};
// 0 is no state of the tracker.
static constexpr const char* L1_link_tracker_states[] = {"UNKNOWN", "STEADY_STATE", "INITIAL_CHARGE_STATE"};
static constexpr const char* L1_interference_modes[] = {"NO INTERFERENCE", "INTERFERENCE IDENTIFIED",
                                                        "INTERFERENCE VALIDATED"};
static constexpr const char* L1_timeslot_types[] = {"L1_BCCH_EVEN_FRAME", "L1_BCCH_ODD_FRAME"};
static constexpr const char* L1_dsp_test_opcodes[] = {
    "INVALID_TEST_OPCODE_CP", "TEST_READ_MEMORY_CP", "TEST_PAYLOAD_TYPE_CP", "TEST_BURST_DETECT_CP",
    "TEST_LINK_STATS_CP",     "TEST_FLAG_STATE_CP",  "TEST_LOG_TX_BITS_CP",  "TEST_TCH_TX_PT_CP"};
static constexpr const char* L1_payload_types[] = {
    "Mission Data - VOICE", "Mission Data - DATA", "Mission Control Data - ZTU/SV",
    "Mission Control Data - Inband Signaling", "L-Band Available 100", "L-Band Available 101",
    "L-Band Available 110", "L-Band Null", "BAD_PAYLOAD_TYPE"};
static constexpr const char* L1_sent_ind_names[] = {"UTIL_DATA_SENT", "UTIL_DATA_NOT_SENT", "UTIL_NO_DATA"};

// ---- System time ----------------------------------------------------------------------------

// Network system time: 90 ms frames since 1 June 1996 00:00:00. The epoch goes through the local-time
// rules and the result comes back through the same rules, so the wall-clock text carries no zone shift.
static void Prim_L1Dlog_SystemTime_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint32_t t = body_le32(prim, state, 0);
    const bool present = body_holds(prim, 0, 4);
    if (present) state->system_time = t;
    Kel_printf(state, out, "system_time = %u\n", t);

    std::tm epoch{};
    epoch.tm_mday = 1;
    epoch.tm_mon = 5;
    epoch.tm_year = 96;
    epoch.tm_isdst = 0;
    const double when = static_cast<double>(std::mktime(&epoch)) + t * 0.09;
    const auto s = static_cast<std::time_t>(when);
    const double hundredths = (when - static_cast<double>(s)) * 100;

    char utc[50] = "";
    char stamp[30] = "";
    if (const std::tm* local = std::localtime(&s)) {
        std::tm copy = *local;
        std::strftime(utc, sizeof utc, "%Y%m%d %H-%M-%S", &copy);
        std::strftime(stamp, sizeof stamp, "%d%b%Y %H:%M:%S", &copy);
    }
    Kel_printf(state, out, "UTC_time = %s.%02.0f\n", utc, hundredths);
    if (present) std::snprintf(state->time_string, sizeof state->time_string, "%s", stamp);
}

// ---- DSP messages nested in physical-layer records -------------------------------------------

static unsigned dsp_msg_length(const uint8_t* prim, const ParseInfo* state) { return body_be16(prim, state, 0); }
static unsigned dsp_opcode(const uint8_t* prim, const ParseInfo* state) { return body_be16(prim, state, 2); }

static void print_dsp_opcode_name(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "%s\n", name_of(Prim_Dsp_OpcodeStrings, body_u8(prim, state, 3) & 0x7Fu));
}

static void Prim_Dsp_NoData_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_dsp_opcode_name(prim, out, state);
}

static void Prim_Dsp_UnexpectedMsg_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "Unexpected unused DSP message: %02X\n", dsp_opcode(prim, state));
}

static void Prim_Dsp_TchBurstNotFound_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_dsp_opcode_name(prim, out, state);
}

static void Prim_Dsp_LinkError_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_dsp_opcode_name(prim, out, state);
    const auto sqe = static_cast<int16_t>(body_be16(prim, state, 8));
    if (body_holds(prim, 8, 2)) state->link_quality = l1_link_quality(sqe);
    Kel_printf(state, out, "\tfreq_error = %ld Hz\n", static_cast<long>(static_cast<int32_t>(body_be32(prim, state, 4))));
    // The sqe is a signed number: in hexadecimal a negative one shows all 32 bits of the int it becomes.
    const auto sqe_hex = static_cast<unsigned>(static_cast<int>(sqe));
    if (sqe >= 1) {
        Kel_printf(state, out, "\tsqe = 0x%04X [%f dB Eb/N0]\n", sqe_hex, static_cast<double>(state->link_quality) - 3.0);
    } else {
        Kel_printf(state, out, "\tsqe = 0x%04X\n", sqe_hex);
    }
    Kel_printf(state, out, "\tburst_loc = %d us\n", static_cast<int16_t>(body_be16(prim, state, 10)));
}

// Fine time and frequency offsets of a downlink traffic maintenance word; 0x3F marks no value.
static void print_fine_dtoa_dfoa(ParseInfo* state, char* out, uint32_t w) {
    const unsigned c = (w >> 10) & 0x7F;
    if (c == 0x3F) {
        Kel_printf(state, out, "\t\tFine DTOA = null (%#02x)\n", c);
    } else if (const int v = sign_extend(c, 7); v >= -30 && v <= 30) {
        Kel_printf(state, out, "\t\tFine DTOA = %d us (%#02x)\n", 2 * v, c);
    } else {
        Kel_printf(state, out, "\t\tFine DTOA = out of range (%#02x)\n", c);
    }
    const unsigned d = (w >> 3) & 0x7F;
    if (d == 0x3F) {
        Kel_printf(state, out, "\t\tFine DFOA = null (%#02x)\n", d);
    } else if (const int v = sign_extend(d, 7); v >= -62 && v <= 62) {
        Kel_printf(state, out, "\t\tFine DFOA = %g Hz (%#02x)\n", v * 9.7656, d);
    } else {
        Kel_printf(state, out, "\t\tFine DFOA = out of range (%#02x)\n", d);
    }
}

static void Prim_Dsp_Header_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_dsp_opcode_name(prim, out, state);
    const uint32_t w = body_be32(prim, state, 4);
    const uint8_t* word = body_at(state, prim, 4);
    const unsigned type = get_bitfield(state, word, 3, 2);
    const unsigned code = get_bitfield(state, word, 5, 4);
    Kel_printf(state, out, "\tControl Type = %s (%d)\n", name_of(Prim_Dsp_ControlTypeStrings, type), type);
    Kel_printf(state, out, "\tControl Function Code = %s (%#01x)\n", name_of(Prim_Dsp_ControlFuncCodeStrings, code),
               code);
    Kel_printf(state, out, "\tCongestion Indicator = %d\n", get_bitfield(state, word, 9, 1));
    if (type != 0 || code != 3) {
        Kel_printf(state, out, "\tControl Data = %#06X\n", w & 0x3FFFFFFFu);
        return;
    }
    const unsigned lqi = get_bitfield(state, word, 10, 2);
    Kel_printf(state, out, "\t\tLQI = %s (%d)\n", name_of(L1_lqi_names, lqi), lqi);
    const int power = static_cast<int>(get_bitfield(state, word, 12, 3));
    Kel_printf(state, out, "\t\tPower Level = %d dB (%d)\n", -2 * power, power);
    print_fine_dtoa_dfoa(state, out, w);
    Kel_printf(state, out, "\t\tVolunteer Indication = %d\n", get_bitfield(state, word, 29, 1));
}

// One decoder per DSP opcode 0x80 + index.
static constexpr std::array<PrimParser, 36> Prim_Dsp_Parsers = {
    /* 00 ALL_RX_BITS */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 01 BCCH_BURST_NOT_DECODED */ Prim_Dsp_NoData_Parser,
    /* 02 BCCH_BURST_NOT_FOUND */ Prim_Dsp_NoData_Parser,
    /* 03 BCCH_HEADER */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 04 BCCH_LINK_ERROR */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 05 BCCH_PAYLOAD */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 06 NO_BURST_AVAILABLE */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 07 OPCODE_DEFUNCT1 */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 08 PCH_HEADER */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 09 PCH_LINK_ERROR */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 10 PCH_PAYLOAD */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 11 SIMPLEX_BURST_DETECTED */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 12 RCH_HEADER */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 13 RCH_LINK_ERROR */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 14 RCH_PAYLOAD */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 15 SIMPLEX_BURST_NOT_DECODED */ Prim_Dsp_NoData_Parser,
    /* 16 SIMPLEX_BURST_NOT_FOUND */ Prim_Dsp_NoData_Parser,
    /* 17 SYNC_BURST_NOT_DECODED */ Prim_Dsp_NoData_Parser,
    /* 18 SYNC_BURST_NOT_FOUND */ Prim_Dsp_NoData_Parser,
    /* 19 SYNC_HEADER */ Prim_Dsp_Header_Parser,
    /* 20 SYNC_LINK_ERROR */ Prim_Dsp_LinkError_Parser,
    /* 21 SYNC_LINK_INFO */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 22 SYNC_PAYLOAD */ Prim_Dsp_NoData_Parser,
    /* 23 TCH_BURST_NOT_DECODED */ Prim_Dsp_NoData_Parser,
    /* 24 TCH_BURST_NOT_FOUND */ Prim_Dsp_TchBurstNotFound_Parser,
    /* 25 TCH_HEADER */ Prim_Dsp_Header_Parser,
    /* 26 TCH_LINK_ERROR */ Prim_Dsp_LinkError_Parser,
    /* 27 TCH_LINK_INFO */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 28 TCH_PAYLOAD */ Prim_Dsp_NoData_Parser,
    /* 29 ERROR_DETECTED */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 30 BCCH_REPORTED_POWER_MEASURE */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 31 DSP_TEST_DATA */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 32 TCH_DOWNLINK_ABORTED */ Prim_Dsp_UnexpectedMsg_Parser,
    /* 33 BCCH_BURST_DETECTED */ Prim_Dsp_NoData_Parser,
    /* 34 TIMESLOT_MISMATCH */ Prim_Dsp_NoData_Parser,
    /* 35 REPORTED_IQ */ Prim_Dsp_UnexpectedMsg_Parser,
};

static void print_dsp_length_and_opcode(const uint8_t* prim, char* out, ParseInfo* state, unsigned length) {
    Kel_printf(state, out, "dsp_msg_length = 0x%04X\n", length);
    Kel_printf(state, out, "dsp_opcode = 0x%04X\n", dsp_opcode(prim, state));
}

static void Prim_L1Dlog_UnusedMsgInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned length = dsp_msg_length(prim, state);
    print_dsp_length_and_opcode(prim, out, state, length);
    // The length counts the opcode word.
    prim_print_dsp_msg(prim, out, state, body_at(state, prim, 4), "data =%s\n", words_after(length, 1));
    const unsigned opcode = dsp_opcode(prim, state);
    if (opcode >= 0x80 && opcode < 0x80 + Prim_Dsp_Parsers.size()) {
        Prim_Dsp_Parsers[opcode - 0x80](prim, out, state);
    } else {
        Kel_printf(state, out, "DSP message Bad Opcode\n");
    }
}

// ---- DSP test data --------------------------------------------------------------------------

constexpr unsigned DSP_TEST_MAX_LENGTH = 122;
constexpr size_t TX_BITS_WORDS = 100;

// The modulator's transmit bits come as words carrying 10 bits each in their top bits; they are
// packed into a dense bit string of 16-bit words, most significant bit first. A record with fewer
// samples than its form needs leaves the missing bits 0. Returns the number of output words.
static size_t repack_tx_bits(const ParseInfo* state, const uint8_t* data, unsigned length,
                             std::array<uint16_t, TX_BITS_WORDS>& packed) {
    packed.fill(0);
    const int n = static_cast<int>(length) - 2;
    const bool short_form = n == 20;
    const int skip = short_form ? 14 : 5;
    const unsigned first_width = short_form ? 2 : 4;
    const unsigned total_bits = short_form ? 52 : 358;
    const int samples_needed = short_form ? 6 : 37;
    const int samples_given = n > skip ? n - skip : 0;

    unsigned bit = 0;
    for (int i = 0; i < samples_needed && bit < total_bits; ++i) {
        const unsigned width = i == 0 ? first_width : 10;
        unsigned sample = 0;
        if (i < samples_given) {
            const uint8_t* word = msg_advance(state, data, 2 * static_cast<size_t>(skip + i));
            sample = (get_be16(state, word) >> 6) & ((1u << width) - 1);
        }
        for (unsigned k = width; k-- > 0 && bit < total_bits; ++bit) {
            if (sample >> k & 1) packed[bit / 16] = static_cast<uint16_t>(packed[bit / 16] | 0x8000u >> (bit % 16));
        }
    }
    return (total_bits + 15) / 16;
}

static void print_test_log_tx_bits(const uint8_t* prim, char* out, ParseInfo* state, const uint8_t* data,
                                   unsigned length) {
    prim_print_dsp_msg(prim, out, state, data, "tx_modulator_data: %s\n", words_after(length, 2));
    std::array<uint16_t, TX_BITS_WORDS> packed{};
    const size_t words = repack_tx_bits(state, data, length, packed);
    char text[4 * TX_BITS_WORDS + 1] = "";
    for (size_t i = 0; i < words; ++i) std::snprintf(text + 4 * i, 5, "%04X", static_cast<unsigned>(packed[i]));
    Kel_printf(state, out, "tx_data: %s\n", text);
}

static void print_test_link_stats(char* out, ParseInfo* state, const uint8_t* d) {
    auto i32 = [&](size_t off) { return get_be32s(state, msg_advance(state, d, off)); };
    auto i16 = [&](size_t off) { return get_be16s(state, msg_advance(state, d, off)); };
    Kel_printf(state, out, "average_power: %15.12f\n", i32(0) / 2147483648.0);
    Kel_printf(state, out, "signal_power: %15.12f\n", i32(4) / 2147483648.0);
    Kel_printf(state, out, "noise_power: %15.12f\n", i32(8) / 2147483648.0);
    const int32_t x = i32(12);
    Kel_printf(state, out, "predicted_differential_doppler: %f Hz/sec  [ %f Hz/frame ]\n", x * 0.0010348028606838651,
               x * 9.313225746154785e-05);
    const int16_t sync_offset = i16(16);
    if (sync_offset == 32767) {
        Kel_printf(state, out, "frame_sync_offset: MISSED_SYNC\n");
    } else {
        Kel_printf(state, out, "frame_sync_offset: %ld usec\n", static_cast<long>(sync_offset) * 40);
    }
    Kel_printf(state, out, "timing_error: %ld usec\n", static_cast<long>(i16(18)) * 5);
    Kel_printf(state, out, "coarse_frequency_estimate: %10.2f Hz\n", i16(20) * 6.103515625);
    Kel_printf(state, out, "fine_frequency_estimate: %10.2f Hz\n", i16(22) * 6.103515625);
    Kel_printf(state, out, "crystal_error_correction: %10.2f Hz\n", i16(24) * 6.103515625);
    Kel_printf(state, out, "tx_frequency_setting_error: %10.2f Hz\n", i16(26) * 6.103515625);
    Kel_printf(state, out, "rx_frequency_setting_error: %10.2f Hz\n", i16(28) * 6.103515625);
}

static void print_test_flag_state(char* out, ParseInfo* state, const uint8_t* d) {
    auto u16 = [&](size_t off) { return static_cast<unsigned>(get_be16(state, msg_advance(state, d, off))); };
    Kel_printf(state, out, "sending function: 0x%04X\n", u16(0));
    Kel_printf(state, out, "send_rand_bits: 0x%04X\n", u16(2));
    Kel_printf(state, out, "send_rx_bits: 0x%04X\n", u16(4));
    Kel_printf(state, out, "header_valid: 0x%04X\n", u16(6));
    Kel_printf(state, out, "system_dynamic: 0x%04X\n", u16(8));
    Kel_printf(state, out, "loopback_enable: 0x%04X\n", u16(10));
    Kel_printf(state, out, "test_payload_type: 0x%04X\n", u16(12));
    Kel_printf(state, out, "test_burst_detect: 0x%04X\n", u16(14));
    Kel_printf(state, out, "test_link_stats: 0x%04X\n", u16(16));
    Kel_printf(state, out, "test_log_tx_bits: 0x%04X\n", u16(18));
    Kel_printf(state, out, "test_tx_payload_type: 0x%04X\n", u16(20));
    Kel_printf(state, out, "test_clockout: 0x%04X\n", u16(22));
}

static void Prim_L1Dlog_DspTestData_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    unsigned length = dsp_msg_length(prim, state);
    if (length > DSP_TEST_MAX_LENGTH) length = DSP_TEST_MAX_LENGTH;
    print_dsp_length_and_opcode(prim, out, state, length);
    const unsigned test = body_be16(prim, state, 4);
    if (test < 0x2000 || test > 0x2007) return;
    Kel_printf(state, out, "test_opcode: %s\n", L1_dsp_test_opcodes[test - 0x2000]);
    const uint8_t* d = body_at(state, prim, 6);
    switch (test - 0x2000) {
    case 0:
        Kel_printf(state, out, "invalid_test_opcode = 0x%04X\n", static_cast<unsigned>(get_be16(state, d)));
        break;
    case 1:
        prim_print_dsp_msg(prim, out, state, d, "read_data = %s\n", words_after(length, 2));
        break;
    case 2: {
        const unsigned p = get_be16(state, d);
        const char* name = "UNKNOWN";
        if (p == 0xFFFF) {
            name = "BAD_PAYLOAD_TYPE";
        } else if (p & 0x2000) {
            name = L1_payload_types[(p >> 13) & 7];
        }
        Kel_printf(state, out, "payload_type: %s\n", name);
        break;
    }
    case 3:
        // Five times a 32-bit location needs more than 32 bits.
        Kel_printf(state, out, "burst_location: %lld usec\n", static_cast<long long>(get_be32s(state, d)) * 5);
        Kel_printf(state, out, "rough_frequency_estimate: %10.2f Hz\n",
                   get_be16s(state, msg_advance(state, d, 4)) * 6.103515625);
        break;
    case 4:
        print_test_link_stats(out, state, d);
        break;
    case 5:
        print_test_flag_state(out, state, d);
        break;
    case 6:
        print_test_log_tx_bits(prim, out, state, d, length);
        break;
    case 7:
        Kel_printf(state, out, "tx_payload_type: %s\n", L1_payload_types[(get_le16(state, d) >> 13) & 7]);
        break;
    }
}

// ---- Other physical-layer log records -------------------------------------------------------

static void Prim_L1Dlog_AllRxBitsInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned length = dsp_msg_length(prim, state);
    print_dsp_length_and_opcode(prim, out, state, length);
    prim_print_dsp_msg(prim, out, state, body_at(state, prim, 4), "data =%s\n", words_after(length, 1));
}

static void Prim_L1Dlog_MdmErrorDetectedInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned length = dsp_msg_length(prim, state);
    print_dsp_length_and_opcode(prim, out, state, length);
    Kel_printf(state, out, "dsp_error_code = 0x%04X\n", static_cast<unsigned>(body_be16(prim, state, 4)));
    prim_print_dsp_msg(prim, out, state, body_at(state, prim, 6), "dsp_error_data = %s\n", words_after(length, 2));
}

static void Prim_L1Dlog_HclMsgInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    for (int k = 0; k < 8; ++k) {
        const size_t c = 28 * static_cast<size_t>(k);
        Kel_printf(state, out, "\tCandidate %d\n", k);
        Kel_printf(state, out, "\t\tBeam Id: %d\n", body_u8(prim, state, c + 0));
        Kel_printf(state, out, "\t\tBCCH Timeslot: %d\n", body_u8(prim, state, c + 1));
        Kel_printf(state, out, "\t\tBCCH Subband: %d\n", body_u8(prim, state, c + 2));
        Kel_printf(state, out, "\t\tSV Location: %d\n", body_u8(prim, state, c + 3));
        Kel_printf(state, out, "\t\tCand for Ho: %d\n", static_cast<int>(body_le32(prim, state, c + 4)));
        Kel_printf(state, out, "\t\tCand Denied: %d\n", static_cast<int>(body_le32(prim, state, c + 8)));
        Kel_printf(state, out, "\t\tTimer Info\n");
        Kel_printf(state, out, "\t\t\tTimer Id: %d\n", body_u8(prim, state, c + 12));
        Kel_printf(state, out, "\t\t\tRace Flag: %#.2X\n", static_cast<unsigned>(body_u8(prim, state, c + 13)));
        Kel_printf(state, out, "\t\t\tQueue Id: %#.2X\n", static_cast<unsigned>(body_u8(prim, state, c + 14)));
        Kel_printf(state, out, "\t\t\tFlag Id: %#.2X\n", static_cast<unsigned>(body_u8(prim, state, c + 15)));
        Kel_printf(state, out, "\t\t\tEvent Id / SubAddress: %#.8X\n", static_cast<unsigned>(body_le16(prim, state, c + 16)));
        Kel_printf(state, out, "\t\tPower Info\n");
        Kel_printf(state, out, "\t\t\tPriority: %d\n", body_le16(prim, state, c + 20));
        Kel_printf(state, out, "\t\t\tMetric: %#.4X\n", static_cast<unsigned>(body_le16(prim, state, c + 22)));
        Kel_printf(state, out, "\t\t\tTime: %lu\n", static_cast<unsigned long>(body_le32(prim, state, c + 24)));
    }
}

static void Prim_L1Dlog_PwrMeasDataMsgInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "\tL1_pwr_meas_list:\n");
    size_t off = 0;
    for (const char* timeslot : L1_timeslot_types) {
        Kel_printf(state, out, "\t\tTimeslot: %s\n", timeslot);
        for (int opportunity = 0; opportunity < 7; ++opportunity, ++off) {
            Kel_printf(state, out, "\t\t\t\tOpportunity %d: cand: %d\n", opportunity, body_u8(prim, state, off));
        }
    }
}

static void Prim_L1Dlog_DfaxTxCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "L2_lcw_sent = %s\n", name_of(L1_sent_ind_names, body_u8(prim, state, 0)));
    Kel_printf(state, out, "L2_payload_sent = %s\n", name_of(L1_sent_ind_names, body_u8(prim, state, 1)));
}

static void Prim_L1Dlog_StateChangeInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "state = %s\n", name_of(L1_state_names, body_u8(prim, state, 0)));
}

static void Prim_L1Dlog_RchDetectedInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "frame_count = %d\n", body_le16(prim, state, 0));
}

static void Prim_L1Dlog_UplinkSyncCheck_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned v = body_be16(prim, state, 0);
    Kel_printf(state, out, "random_id = 0x%02X\n", ((v >> 6) & 0xF0) | ((v >> 4) & 0x0F));
    if (v & 0x8000) {
        Kel_printf(state, out, "sync_ack  = SYNC OK (1)\n");
    } else {
        Kel_printf(state, out, "sync_ack  = SYNC not OK (0)\n");
    }
}

// The candidates a handoff request names; shared by the sent link-control word records.
static void print_handoff_candidates(ParseInfo* state, char* out, unsigned ho_ref, unsigned inter_sv, unsigned pos1,
                                     unsigned beam1, unsigned pos2, unsigned beam2) {
    Kel_printf(state, out, "\tho_ref_num = %d\n", ho_ref);
    Kel_printf(state, out, "\tinter_sv_ind = %d\n", inter_sv);
    Kel_printf(state, out, "\tPrimary Requested Cand:\n");
    Kel_printf(state, out, "\t\tcand_pos = %d\n", pos1);
    Kel_printf(state, out, "\t\tbeam_id = %d\n", beam1);
    Kel_printf(state, out, "\tSecondary Requested Cand:\n");
    Kel_printf(state, out, "\t\tcand_pos = %d\n", pos2);
    Kel_printf(state, out, "\t\tbeam_id = %d\n", beam2);
}

static void Prim_L1Dlog_HoLcwTxInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned b0 = body_u8(prim, state, 0), b1 = body_u8(prim, state, 1);
    const unsigned b2 = body_u8(prim, state, 2), b3 = body_u8(prim, state, 3);
    const uint32_t w = body_be32(prim, state, 0);
    if ((b0 & 0x18) != 0x10) {
        Kel_printf(state, out, "lcw_data = %08X\n", w);
    } else {
        Kel_printf(state, out, "control_type = HANDOFF\n");
        if ((w >> 23) & 0xF) {
            Kel_printf(state, out, "control_func_code = VOLUNTEER HANDOFF REQUEST\n");
        } else {
            Kel_printf(state, out, "control_func_code = HANDOFF REQUEST\n");
        }
        print_handoff_candidates(state, out, (b1 >> 5) & 1, (b1 >> 4) & 1, (b1 >> 1) & 7, ((b1 & 1) << 5) | (b2 >> 3),
                                 b2 & 7, b3 >> 2);
    }
    Kel_printf(state, out, "inter_sv_ind = %s\n", tf(body_le32(prim, state, 4)));
}

static void Prim_L1Dlog_UplinkLcwSent_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint32_t w = body_le32(prim, state, 0);
    auto bits = [w](unsigned offset, unsigned width) { return (w >> (32 - offset - width)) & ((1u << width) - 1); };
    const unsigned t = bits(3, 2), f = bits(5, 4);
    Kel_printf(state, out, "control_type = %s (%d)\n", name_of(L1_ControlTypeStrings, t), t);
    if (t == 0) {
        Kel_printf(state, out, "control_function_code = %s (%#01x)\n", name_of(L1_Maint_ControlFuncCodeStrings, f), f);
    } else if (t == 1) {
        Kel_printf(state, out, "control_function_code = %s (%#01x)\n", name_of(L1_Signal_ControlFuncCodeStrings, f), f);
    } else if (t == 2) {
        Kel_printf(state, out, "control_function_code = %s (%#01x)\n", name_of(L1_Handoff_ControlFuncCodeStrings, f),
                   f);
    }
    if (t == 0 && f == 12) {
        const int p = static_cast<int>((w >> 4) & 7);
        Kel_printf(state, out, "power_level = %d dB (%d)\n", -2 * p, p);
        const unsigned lqi = (w >> 2) & 3;
        Kel_printf(state, out, "LQI = %s (%d)\n", name_of(L1_lqi_names, lqi), lqi);
    }
    if (t == 2) {
        print_handoff_candidates(state, out, (w >> 21) & 1, (w >> 20) & 1, (w >> 17) & 7, (w >> 11) & 0x3F,
                                 (w >> 8) & 7, (w >> 2) & 0x3F);
    }
    Kel_printf(state, out, "congestion_indicator = %d\n", bits(9, 1));
}

static void Prim_L1Dlog_InitChannelParametersDspInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "initial doppler = %d Hz\n", static_cast<int32_t>(body_be32(prim, state, 4)));
    Kel_printf(state, out, "initial crystal = %d Hz\n", static_cast<int16_t>(body_be16(prim, state, 8)));
    Kel_printf(state, out, "initial prop delay = %d microseconds\n", static_cast<int16_t>(body_be16(prim, state, 10)));
    const auto x = static_cast<int32_t>(body_be32(prim, state, 12));
    Kel_printf(state, out, "initial differential doppler: %f Hz/sec  [ %f Hz/frame ]\n", x * 0.0010348028606838651,
               x * 9.313225746154785e-05);
}

static void Prim_L1Dlog_TchReassignmentDspInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "offset doppler = %d Hz\n", static_cast<int16_t>(body_be16(prim, state, 4)));
}

static void Prim_L1Dlog_LinkTrackerStateDspInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "link tracker state = %s\n", name_of(L1_link_tracker_states, body_be16(prim, state, 4)));
}

static void Prim_L1Dlog_AcqBeamInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "sv_id = %u\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "beam_id = %u\n", body_u8(prim, state, 1));
    Kel_printf(state, out, "bcch_timeslot = %u\n", body_u8(prim, state, 2));
    Kel_printf(state, out, "bcch_subband = %u\n", body_u8(prim, state, 3));
    const auto sqe = static_cast<int16_t>(body_le16(prim, state, 4));
    if (sqe >= 1) {
        // Shown only; the stored link quality belongs to the link-error records.
        Kel_printf(state, out, "sqe = %6d [%f dB Eb/N0]\n", sqe, 10.0 * std::log10(32768.0 / sqe) - 3.0);
    } else {
        Kel_printf(state, out, "sqe = %6d\n", sqe);
    }
}

static void Prim_L1Dlog_CrystalAdjInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    auto i16 = [&](size_t off) { return static_cast<int16_t>(body_le16(prim, state, off)); };
    Kel_printf(state, out, "crystal adjust = %d Hz\n", i16(0));
    Kel_printf(state, out, "sv old x coord = %d (4km)\n", i16(2));
    Kel_printf(state, out, "sv old y coord = %d (4km)\n", i16(4));
    Kel_printf(state, out, "sv old z coord = %d (4km)\n", i16(6));
    Kel_printf(state, out, "sv cur x coord = %d (4km)\n", i16(8));
    Kel_printf(state, out, "sv cur y coord = %d (4km)\n", i16(10));
    Kel_printf(state, out, "sv cur z coord = %d (4km)\n", i16(12));
    Kel_printf(state, out, "sv cur doppler = %ld Hz\n", static_cast<long>(static_cast<int32_t>(body_le32(prim, state, 16))));
    Kel_printf(state, out, "num of sv = %d\n", body_u8(prim, state, 20));
}

static void Prim_L1Dlog_HoBeamInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "cand = %u\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "beam_id = %u\n", body_u8(prim, state, 1));
    Kel_printf(state, out, "bcch_timeslot = %u\n", body_u8(prim, state, 2));
    Kel_printf(state, out, "bcch_subband = %u\n", body_u8(prim, state, 3));
    struct Row {
        const char* label;
        size_t offset;
        bool hex;
    };
    static constexpr Row rows[] = {{"normal counters:        ", 4, false},
                                   {"volunteer counters:     ", 20, false},
                                   {"normal handoff rank:    ", 36, true},
                                   {"volunteer handoff rank: ", 52, true}};
    for (const Row& row : rows) {
        // 24 label characters and eight values of at most 6 characters each.
        char line[24 + 8 * 6 + 1];
        int n = std::snprintf(line, sizeof line, "%s", row.label);
        for (size_t i = 0; i < 8; ++i) {
            const int v = body_le16(prim, state, row.offset + 2 * i);
            n += row.hex ? std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%5X ", static_cast<unsigned>(v))
                         : std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%5d ", v);
        }
        Kel_printf(state, out, "%s\n", line);
    }
}

static void Prim_L1Dlog_InterferenceStateInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "mode = %s\n", name_of(L1_interference_modes, body_u8(prim, state, 0)));
}

static void Prim_L1Dlog_UpdownlinkParams_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    if (body_le32(prim, state, 0)) {
        Kel_printf(state, out, "Uplink settings\n");
    } else {
        Kel_printf(state, out, "Downlink settings\n");
    }
    auto i32 = [&](size_t off) { return static_cast<long>(static_cast<int32_t>(body_le32(prim, state, off))); };
    Kel_printf(state, out, "    Fm=%ld\tDoppler=%ld\tUncorrected=%ld\n", i32(4), i32(8), i32(12));
    Kel_printf(state, out, "DAC: OSC     TX_PWR  PA_BIAS PA_V    VGC(m)  VGC(a)\n");
    auto u16 = [&](size_t off) { return static_cast<unsigned>(body_le16(prim, state, off)); };
    Kel_printf(state, out, "     0x%04x  0x%04x  0x%04x  0x%04x  0x%04x  0x%04x\n", u16(16), u16(18), u16(20), u16(22),
               u16(24), u16(26));
}

PARSER_PRIM_T Prim_L1Dlog_Parsers[] = {
    /* 000 */ {"PHLOG_UNUSED_MSG_IND_PID", Prim_L1Dlog_UnusedMsgInd_Parser, 1},
    /* 001 */ {"PHLOG_INVALID_DSP_MSG_IND_PID", nullptr, 1},
    /* 002 */ {"PHLOG_ALL_RX_BITS_IND_PID", Prim_L1Dlog_AllRxBitsInd_Parser, 1},
    /* 003 */ {"PHLOG_HCL_MSG_IND_PID", Prim_L1Dlog_HclMsgInd_Parser, 1},
    /* 004 */ {"PHLOG_PWR_MEAS_DATA_MSG_IND_PID", Prim_L1Dlog_PwrMeasDataMsgInd_Parser, 1},
    /* 005 */ {"PHLOG_SYSTEM_TIME_PID", Prim_L1Dlog_SystemTime_Parser, 1},
    /* 006 */ {"PHLOG_DOWNLINK_ABORTED_PID", nullptr, 1},
    /* 007 */ {"PHLOG_NO_BURST_AVAIL_PID", nullptr, 1},
    /* 008 */ {"PHLOG_DSP_TEST_DATA_PID", Prim_L1Dlog_DspTestData_Parser, 0},
    /* 009 */ {"PHLOG_HO_LCW_TX_IND_PID", Prim_L1Dlog_HoLcwTxInd_Parser, 1},
    /* 010 */ {"PHLOG_UNEXPECTED_IRLP_PAYLOAD_IND_PID", nullptr, 1},
    /* 011 */ {"PHLOG_CRYSTAL_ADJ_IND_PID", Prim_L1Dlog_CrystalAdjInd_Parser, 1},
    /* 012 */ {"PHLOG_STATE_CHANGE_IND_PID", Prim_L1Dlog_StateChangeInd_Parser, 1},
    /* 013 */ {"PHLOG_RCH_DETECTED_IND_PID", Prim_L1Dlog_RchDetectedInd_Parser, 1},
    /* 014 */ {"PHLOG_UPLINK_LCW_SENT_PID", Prim_L1Dlog_UplinkLcwSent_Parser, 1},
    /* 015 */ {"PHLOG_UPLINK_SYNC_CHECK_PID", Prim_L1Dlog_UplinkSyncCheck_Parser, 1},
    /* 016 */ {"PHLOG_INIT_CHANNEL_PARAMETERS_DSP_IND_PID", Prim_L1Dlog_InitChannelParametersDspInd_Parser, 1},
    /* 017 */ {"PHLOG_TCH_REASSIGNMENT_DSP_IND_PID", Prim_L1Dlog_TchReassignmentDspInd_Parser, 1},
    /* 018 */ {"PHLOG_LINK_TRACKER_STATE_DSP_IND_PID", Prim_L1Dlog_LinkTrackerStateDspInd_Parser, 1},
    /* 019 */ {"PHLOG_SLEEP_IND_PID", nullptr, 1},
    /* 020 */ {"PHLOG_MDM_ERROR_DETECTED_IND_PID", Prim_L1Dlog_MdmErrorDetectedInd_Parser, 1},
    /* 021 */ {"PHLOG_ACQ_BEAM_IND_PID", Prim_L1Dlog_AcqBeamInd_Parser, 1},
    /* 022 */ {"PHLOG_DFAX_TX_CNF_PID", Prim_L1Dlog_DfaxTxCnf_Parser, 1},
    /* 023 */ {"PHLOG_HO_BEAM_IND_PID", Prim_L1Dlog_HoBeamInd_Parser, 1},
    /* 024 */ {"PHLOG_INTERFERENCE_STATE_IND_PID", Prim_L1Dlog_InterferenceStateInd_Parser, 1},
    /* 025 */ {"PHLOG_UPDOWNLINK_PARAMS_PID", Prim_L1Dlog_UpdownlinkParams_Parser, 1},
    {"", nullptr, 0},
};
