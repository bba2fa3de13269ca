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

// A word count taken from the log less the words already used; a length too small for them dumps
// nothing instead of wrapping into a huge count.
int words_after(unsigned dsp_msg_length, unsigned used) {
    // For example a length of 5 with 1 word used dumps 4 words; a length of 0 or 1 dumps none.
    return dsp_msg_length > used ? static_cast<int>(dsp_msg_length - used) : 0;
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
// Indexed by the 2-bit control type, so each of its four values has a name.
static constexpr const char* Prim_Dsp_ControlTypeStrings[] = {"LINK_MAINTENANCE", "SIGNALLING", "HANDOFF", "RESERVED"};
// The uplink words name their control types with the same texts.
static constexpr const auto& L1_ControlTypeStrings = Prim_Dsp_ControlTypeStrings;
// Indexed by the 4-bit control function code of downlink words, so all 16 codes have a name; code
// 3 is the one the header decoder unpacks further.
static constexpr const char* Prim_Dsp_ControlFuncCodeStrings[] = {
    "DOWNLINK_SYNC", "SYNC_TRAFFIC_SWITCH", "UNUSED_2", "DOWNLINK_TCH_MAINT", "UNUSED_4",           "UNUSED_5",
    "GEOLOCATION",   "UNUSED_7",            "UNUSED_8", "UNUSED_9",           "UNUSED_A",           "UNUSED_B",
    "SINGLE_HO_CANDIDATE", "UNUSED_D",      "UNUSED_E", "NULL"};
// Function codes of uplink link-maintenance words; it matches the downlink table except at code
// 12, which the uplink decoder unpacks as a traffic maintenance word.
static constexpr const char* L1_Maint_ControlFuncCodeStrings[] = {
    "DOWNLINK_SYNC", "SYNC_TRAFFIC_SWITCH", "UNUSED_2", "DOWNLINK_TCH_MAINT", "UNUSED_4", "UNUSED_5",
    "GEOLOCATION",   "UNUSED_7",            "UNUSED_8", "UNUSED_9",           "UNUSED_A", "UNUSED_B",
    "UPLINK_TCH_MAINT", "UNUSED_D",         "UNUSED_E", "NULL"};
// Function codes of uplink signalling words, 16 entries for the 4-bit code.
static constexpr const char* L1_Signal_ControlFuncCodeStrings[] = {
    "UNUSED_0", "ACCHL",    "UNUSED_2", "UNUSED_3", "UNUSED_4", "UNUSED_5", "UNUSED_6", "UNUSED_7",
    "UNUSED_8", "UNUSED_9", "UNUSED_A", "UNUSED_B", "UNUSED_C", "UNUSED_D", "UNUSED_E", "NULL"};
// Function codes of uplink handoff words, 16 entries for the 4-bit code.
static constexpr const char* L1_Handoff_ControlFuncCodeStrings[] = {
    "HANDOFF_REQUEST", "UNUSED_1", "UNUSED_2", "HANDOFF_RESPONSE", "UNUSED_4", "UNUSED_5",
    "VOL_HANDOFF_REQUEST", "UNUSED_7", "UNUSED_8", "UNUSED_9", "UNUSED_A", "UNUSED_B",
    "SINGLE_HO_CANDIDATE", "UNUSED_D", "UNUSED_E", "NULL"};
// Indexed by the 2-bit LQI field, so every value has a name.
static constexpr const char* L1_lqi_names[] = {"POOR", "ADEQUATE", "GOOD", "EXCESSIVE"};
// Indexed by the state byte of a state-change record.
static constexpr const char* L1_state_names[] = {
    "L1_DEACTIVATED",        "L1_RING_SEARCH",      "L1_RING_SCAN",           "L1_RING_EXTSCAN",
    "L1_RING_MONITOR",       "L1_RING_WAIT",        "L1_RING_SIMLESS",        "L1_ACQ_MONITOR_UNDIR",
    "L1_ACQ_WAIT_FOR_USER",  "L1_ACQ_WAIT_FOR_RACH", "L1_ACQ_MONITOR_DIR",    "L1_ACQ_RANDOM_WAIT",
    "L1_ACQ_CHECK_BCCH",     "L1_ACQ_SYNC_HDR",     "L1_ACQ_SYNC_TCH_SW",     "L1_TCH_FILTER_CHARGING",
    "L1_TCH_NORMAL",         "L1_TCH_LINK_OUTAGE",  "L1_TCH_LINK_RECHARGING", "L1_TEST_MODE"};
// 0 is no state of the tracker.
static constexpr const char* L1_link_tracker_states[] = {"UNKNOWN", "STEADY_STATE", "INITIAL_CHARGE_STATE"};
// Indexed by the mode byte of an interference-state record.
static constexpr const char* L1_interference_modes[] = {"NO INTERFERENCE", "INTERFERENCE IDENTIFIED",
                                                        "INTERFERENCE VALIDATED"};
// The power measurement list is laid out as these two timeslots, each with seven one-byte
// candidates.
static constexpr const char* L1_timeslot_types[] = {"L1_BCCH_EVEN_FRAME", "L1_BCCH_ODD_FRAME"};
// Indexed by the test opcode less 0x2000; the test-data decoder returns before indexing for
// opcodes outside 0x2000 to 0x2007.
static constexpr const char* L1_dsp_test_opcodes[] = {
    "INVALID_TEST_OPCODE_CP", "TEST_READ_MEMORY_CP", "TEST_PAYLOAD_TYPE_CP", "TEST_BURST_DETECT_CP",
    "TEST_LINK_STATS_CP",     "TEST_FLAG_STATE_CP",  "TEST_LOG_TX_BITS_CP",  "TEST_TCH_TX_PT_CP"};
// The payload-type decoders index this with the 3-bit field in bits 13 to 15 of a payload word.
static constexpr const char* L1_payload_types[] = {
    "Mission Data - VOICE", "Mission Data - DATA", "Mission Control Data - ZTU/SV",
    "Mission Control Data - Inband Signaling", "L-Band Available 100", "L-Band Available 101",
    "L-Band Available 110", "L-Band Null", "BAD_PAYLOAD_TYPE"};
// Indexed by the sent-indication bytes of a data-fax confirmation.
static constexpr const char* L1_sent_ind_names[] = {"UTIL_DATA_SENT", "UTIL_DATA_NOT_SENT", "UTIL_NO_DATA"};

// ---- System time ----------------------------------------------------------------------------

// Network system time: 90 ms frames since 1 June 1996 00:00:00. The epoch goes through the local-time
// rules and the result comes back through the same rules, so the wall-clock text carries no zone shift.
static void Prim_L1Dlog_SystemTime_Parser(Rec& r) {
    // The frame count is a little-endian 32-bit value at offset 0.
    const uint32_t t = r.le32(0);
    // Recorded up front so a cut record can still print its time text without being stored as the
    // current time.
    const bool present = r.holds(0, 4);
    r.print("system_time = %u\n", t);

    // Zero-initialised so every field not set below is 0, i.e. midnight; tm_year counts from 1900
    // and tm_mon from 0, so 96 and 5 mean 1996 and June.
    std::tm epoch{};
    epoch.tm_mday = 1;
    epoch.tm_mon = 5;
    epoch.tm_year = 96;
    epoch.tm_isdst = 0;
    // Kept as a double so the fraction of a second survives, e.g. t = 40000 frames is 3600 s, one
    // hour past the epoch, and t = 1 is 0.09 s past it.
    const double when = static_cast<double>(std::mktime(&epoch)) + t * 0.09;
    // Conversion to time_t drops the fraction, leaving whole seconds for the calendar text.
    const auto s = static_cast<std::time_t>(when);
    // The dropped fraction in hundredths of a second, e.g. t = 1 leaves 0.09 s, printed as 09.
    const double hundredths = (when - static_cast<double>(s)) * 100;

    // Both buffers start empty, so if localtime fails the time text prints blank and an empty
    // stamp is stored.
    char utc[50] = "";
    char stamp[30] = "";
    // localtime returns shared static storage, so the result is copied before both strftime calls
    // use it.
    if (const std::tm* local = std::localtime(&s)) {
        std::tm copy = *local;
        std::strftime(utc, sizeof utc, "%Y%m%d %H-%M-%S", &copy);
        std::strftime(stamp, sizeof stamp, "%d%b%Y %H:%M:%S", &copy);
    }
    r.print("UTC_time = %s.%02.0f\n", utc, hundredths);
    // A cut-off time is no time: the last complete one stands.
    if (present) r.run().set_system_time(t, stamp);
}

// ---- DSP messages nested in physical-layer records -------------------------------------------

static unsigned dsp_msg_length(const Rec& r) { return r.be16(0); }
// The opcode is the second big-endian word of the nested DSP message, after the length word.
static unsigned dsp_opcode(const Rec& r) { return r.be16(2); }

static void print_dsp_opcode_name(Rec& r) {
    // Only the low 7 bits of byte 3 choose the name, e.g. opcode 0x0099 gives 0x19 = 25,
    // TCH_HEADER_CP.
    r.print("%s\n", name_of(Prim_Dsp_OpcodeStrings, r.u8(3) & 0x7Fu));
}

// For opcodes whose body this decoder does not show: it prints the opcode name only.
static void Prim_Dsp_NoData_Parser(Rec& r) {
    print_dsp_opcode_name(r);
}

static void Prim_Dsp_UnexpectedMsg_Parser(Rec& r) {
    // Prints the whole opcode word; an opcode such as 0x80 shows as 80.
    r.print("Unexpected unused DSP message: %02X\n", dsp_opcode(r));
}

static void Prim_Dsp_TchBurstNotFound_Parser(Rec& r) {
    // Prints the same as the no-data decoder, but has its own entry in the opcode table.
    print_dsp_opcode_name(r);
}

static void Prim_Dsp_LinkError_Parser(Rec& r) {
    print_dsp_opcode_name(r);
    // The signal quality estimate is a signed big-endian 16-bit value at byte 8.
    const auto sqe = static_cast<int16_t>(r.be16(8));
    // Stored only when both sqe bytes are in the record; this must come before the print below,
    // which reads the stored link quality back for its dB figure.
    if (r.holds(8, 2)) r.run().set_link_quality(l1_link_quality(sqe), r.interface_id(), r.prim_id());
    // The frequency error is a signed big-endian 32-bit value at byte 4.
    r.print("\tfreq_error = %ld Hz\n", static_cast<long>(static_cast<int32_t>(r.be32(4))));
    // The sqe is a signed number: in hexadecimal a negative one shows all 32 bits of the int it becomes.
    const auto sqe_hex = static_cast<unsigned>(static_cast<int>(sqe));
    // Only a positive sqe gets an Eb/N0 figure; zero or a negative value prints raw.
    if (sqe >= 1) {
        r.print("\tsqe = 0x%04X [%f dB Eb/N0]\n", sqe_hex, static_cast<double>(r.run().link_quality) - 3.0);
    } else {
        r.print("\tsqe = 0x%04X\n", sqe_hex);
    }
    // The burst location is a signed big-endian 16-bit value at byte 10.
    r.print("\tburst_loc = %d us\n", static_cast<int16_t>(r.be16(10)));
}

// Fine time and frequency offsets of a downlink traffic maintenance word; 0x3F marks no value.
static void print_fine_dtoa_dfoa(Rec& r, uint32_t w) {
    // The 7-bit field in bits 10 to 16; a signed value v in -30 to 30 prints as 2*v us, e.g. v = 5
    // gives 10 us.
    const unsigned c = (w >> 10) & 0x7F;
    // The null marker is tested on the raw field before sign extension, so it prints as null
    // rather than as out of range.
    if (c == 0x3F) {
        r.print("\t\tFine DTOA = null (%#02x)\n", c);
    } else if (const int v = sign_extend(c, 7); v >= -30 && v <= 30) {
        r.print("\t\tFine DTOA = %d us (%#02x)\n", 2 * v, c);
    } else {
        r.print("\t\tFine DTOA = out of range (%#02x)\n", c);
    }
    // The 7-bit field in bits 3 to 9, accepted in -62 to 62.
    const unsigned d = (w >> 3) & 0x7F;
    if (d == 0x3F) {
        r.print("\t\tFine DFOA = null (%#02x)\n", d);
    } else if (const int v = sign_extend(d, 7); v >= -62 && v <= 62) {
        // One unit is 9.7656 Hz, e.g. v = -2 prints -19.5312 Hz.
        r.print("\t\tFine DFOA = %g Hz (%#02x)\n", v * 9.7656, d);
    } else {
        r.print("\t\tFine DFOA = out of range (%#02x)\n", d);
    }
}

// The control word at byte 4 is read twice: as a big-endian 32-bit value for the raw data and
// offset fields, and through r.bits for the named fields.
static void Prim_Dsp_Header_Parser(Rec& r) {
    print_dsp_opcode_name(r);
    const uint32_t w = r.be32(4);
    const uint8_t* word = r.at(4);
    // Control type is 2 bits at offset 3 and function code 4 bits at offset 5 of the word, the
    // same places the uplink decoder reads with its own bits helper.
    const unsigned type = r.bits(word, 3, 2);
    const unsigned code = r.bits(word, 5, 4);
    r.print("\tControl Type = %s (%d)\n", name_of(Prim_Dsp_ControlTypeStrings, type), type);
    r.print("\tControl Function Code = %s (%#01x)\n", name_of(Prim_Dsp_ControlFuncCodeStrings, code),
            code);
    r.print("\tCongestion Indicator = %d\n", r.bits(word, 9, 1));
    // Only a link-maintenance word (type 0) with function code 3 is unpacked; every other word
    // prints its low 30 bits raw.
    if (type != 0 || code != 3) {
        r.print("\tControl Data = %#06X\n", w & 0x3FFFFFFFu);
        return;
    }
    // The LQI field sits at offset 10, two bits wide.
    const unsigned lqi = r.bits(word, 10, 2);
    r.print("\t\tLQI = %s (%d)\n", name_of(L1_lqi_names, lqi), lqi);
    // A 3-bit level 0 to 7, printed as 0 to -14 dB, e.g. 3 gives -6 dB.
    const int power = static_cast<int>(r.bits(word, 12, 3));
    r.print("\t\tPower Level = %d dB (%d)\n", -2 * power, power);
    print_fine_dtoa_dfoa(r, w);
    // The volunteer indication is the single bit at offset 29.
    r.print("\t\tVolunteer Indication = %d\n", r.bits(word, 29, 1));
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

static void print_dsp_length_and_opcode(Rec& r, unsigned length) {
    // Prints the length it is given, which the test-data decoder may already have clamped.
    r.print("dsp_msg_length = 0x%04X\n", length);
    r.print("dsp_opcode = 0x%04X\n", dsp_opcode(r));
}

// Dumps the raw words first, then hands the record to the decoder chosen by the full 16-bit
// opcode.
static void Prim_L1Dlog_UnusedMsgInd_Parser(Rec& r) {
    const unsigned length = dsp_msg_length(r);
    print_dsp_length_and_opcode(r, length);
    // The length counts the opcode word.
    r.dump_be_words(r.at(4), "data =%s\n", words_after(length, 1));
    // Valid opcodes run from 0x80 to 0xA3; e.g. 0x99 selects index 25, the header decoder. The
    // printed name instead uses only the low 7 bits of byte 3.
    const unsigned opcode = dsp_opcode(r);
    if (opcode >= 0x80 && opcode < 0x80 + Prim_Dsp_Parsers.size()) {
        Prim_Dsp_Parsers[opcode - 0x80](r);
    } else {
        r.print("DSP message Bad Opcode\n");
    }
}

// ---- DSP test data --------------------------------------------------------------------------

constexpr unsigned DSP_TEST_MAX_LENGTH = 122;
// Sizes both the packed array and its hex text; the long form needs only 23 words.
constexpr size_t TX_BITS_WORDS = 100;

// The modulator's transmit bits come as words carrying 10 bits each in their top bits; they are
// packed into a dense bit string of 16-bit words, most significant bit first. A record with fewer
// samples than its form needs leaves the missing bits 0. Returns the number of output words.
static size_t repack_tx_bits(const Rec& r, const uint8_t* data, unsigned length,
                             std::array<uint16_t, TX_BITS_WORDS>& packed) {
    // Cleared first so samples missing from a short record leave zero bits.
    packed.fill(0);
    // The test data starts two words after the length word, so n is the number of words that
    // follow the test opcode.
    const int n = static_cast<int>(length) - 2;
    // Exactly 20 data words select the short form; any other count selects the long form.
    const bool short_form = n == 20;
    const int skip = short_form ? 14 : 5;
    const unsigned first_width = short_form ? 2 : 4;
    // The short form is 2 + 5 * 10 = 52 bits. The long form would be 4 + 36 * 10 = 364 bits, so
    // the cap of 358 keeps only 4 bits of the last sample.
    const unsigned total_bits = short_form ? 52 : 358;
    const int samples_needed = short_form ? 6 : 37;
    // For example a length of 22 gives n = 20, the short form, skip 14, and 6 samples given.
    const int samples_given = n > skip ? n - skip : 0;

    unsigned bit = 0;
    for (int i = 0; i < samples_needed && bit < total_bits; ++i) {
        const unsigned width = i == 0 ? first_width : 10;
        unsigned sample = 0;
        if (i < samples_given) {
            const uint8_t* word = r.advance(data, 2 * static_cast<size_t>(skip + i));
            // The 10-bit sample sits in bits 6 to 15 of each big-endian word; the mask keeps only
            // its low bits when the width is 2 or 4.
            sample = (r.be16_at(word) >> 6) & ((1u << width) - 1);
        }
        // k counts down, so each sample goes in most significant bit first; output bit b lands in
        // word b / 16 at position 15 - b % 16.
        for (unsigned k = width; k-- > 0 && bit < total_bits; ++bit) {
            if (sample >> k & 1) packed[bit / 16] = static_cast<uint16_t>(packed[bit / 16] | 0x8000u >> (bit % 16));
        }
    }
    // Whole output words needed, e.g. 52 bits give 4 words and 358 bits give 23.
    return (total_bits + 15) / 16;
}

static void print_test_log_tx_bits(Rec& r, const uint8_t* data,
                                   unsigned length) {
    // Dumps length - 2 words, the words that follow the test opcode.
    r.dump_be_words(data, "tx_modulator_data: %s\n", words_after(length, 2));
    std::array<uint16_t, TX_BITS_WORDS> packed{};
    const size_t words = repack_tx_bits(r, data, length, packed);
    // Four hex digits per word plus the terminator.
    char text[4 * TX_BITS_WORDS + 1] = "";
    for (size_t i = 0; i < words; ++i) std::snprintf(text + 4 * i, 5, "%04X", static_cast<unsigned>(packed[i]));
    r.print("tx_data: %s\n", text);
}

static void print_test_link_stats(Rec& r, const uint8_t* d) {
    // Offsets below are in bytes from the start of the test data.
    auto i32 = [&](size_t off) { return r.be32s_at(r.advance(d, off)); };
    auto i16 = [&](size_t off) { return r.be16s_at(r.advance(d, off)); };
    // Each power is a signed 32-bit value divided by 2^31, so it prints as a fraction in [-1, 1).
    r.print("average_power: %15.12f\n", i32(0) / 2147483648.0);
    r.print("signal_power: %15.12f\n", i32(4) / 2147483648.0);
    r.print("noise_power: %15.12f\n", i32(8) / 2147483648.0);
    const int32_t x = i32(12);
    // The same signed 32-bit value is shown in two scalings, per second and per frame.
    r.print("predicted_differential_doppler: %f Hz/sec  [ %f Hz/frame ]\n", x * 0.0010348028606838651,
            x * 9.313225746154785e-05);
    const int16_t sync_offset = i16(16);
    // 32767 means sync was missed; any other value counts 40 us steps, e.g. 3 prints 120 usec.
    if (sync_offset == 32767) {
        r.print("frame_sync_offset: MISSED_SYNC\n");
    } else {
        r.print("frame_sync_offset: %ld usec\n", static_cast<long>(sync_offset) * 40);
    }
    // The timing error counts 5 us steps.
    r.print("timing_error: %ld usec\n", static_cast<long>(i16(18)) * 5);
    // These estimates count steps of 6.103515625 Hz, e.g. 16 prints 97.66 Hz.
    r.print("coarse_frequency_estimate: %10.2f Hz\n", i16(20) * 6.103515625);
    r.print("fine_frequency_estimate: %10.2f Hz\n", i16(22) * 6.103515625);
    r.print("crystal_error_correction: %10.2f Hz\n", i16(24) * 6.103515625);
    r.print("tx_frequency_setting_error: %10.2f Hz\n", i16(26) * 6.103515625);
    r.print("rx_frequency_setting_error: %10.2f Hz\n", i16(28) * 6.103515625);
}

static void print_test_flag_state(Rec& r, const uint8_t* d) {
    // Twelve big-endian 16-bit flags at even offsets 0 to 22, printed raw.
    auto u16 = [&](size_t off) { return static_cast<unsigned>(r.be16_at(r.advance(d, off))); };
    r.print("sending function: 0x%04X\n", u16(0));
    r.print("send_rand_bits: 0x%04X\n", u16(2));
    r.print("send_rx_bits: 0x%04X\n", u16(4));
    r.print("header_valid: 0x%04X\n", u16(6));
    r.print("system_dynamic: 0x%04X\n", u16(8));
    r.print("loopback_enable: 0x%04X\n", u16(10));
    r.print("test_payload_type: 0x%04X\n", u16(12));
    r.print("test_burst_detect: 0x%04X\n", u16(14));
    r.print("test_link_stats: 0x%04X\n", u16(16));
    r.print("test_log_tx_bits: 0x%04X\n", u16(18));
    r.print("test_tx_payload_type: 0x%04X\n", u16(20));
    r.print("test_clockout: 0x%04X\n", u16(22));
}

static void Prim_L1Dlog_DspTestData_Parser(Rec& r) {
    unsigned length = dsp_msg_length(r);
    // Capping the length bounds the word counts dumped below, whatever the record claims.
    if (length > DSP_TEST_MAX_LENGTH) length = DSP_TEST_MAX_LENGTH;
    print_dsp_length_and_opcode(r, length);
    const unsigned test = r.be16(4);
    // The test opcode is the big-endian word at byte 4; outside 0x2000 to 0x2007 only the length
    // and opcode are printed, and this check keeps the name lookup in range.
    if (test < 0x2000 || test > 0x2007) return;
    r.print("test_opcode: %s\n", L1_dsp_test_opcodes[test - 0x2000]);
    const uint8_t* d = r.at(6);
    switch (test - 0x2000) {
    case 0:
        r.print("invalid_test_opcode = 0x%04X\n", static_cast<unsigned>(r.be16_at(d)));
        break;
    case 1:
        r.dump_be_words(d, "read_data = %s\n", words_after(length, 2));
        break;
    case 2: {
        const unsigned p = r.be16_at(d);
        const char* name = "UNKNOWN";
        // 0xFFFF is tested first because it also has bit 13 set; a word with bit 13 clear prints
        // UNKNOWN.
        if (p == 0xFFFF) {
            name = "BAD_PAYLOAD_TYPE";
        } else if (p & 0x2000) {
            // For example 0x6000 has bit 13 set and gives index 3, Mission Control Data - Inband
            // Signaling.
            name = L1_payload_types[(p >> 13) & 7];
        }
        r.print("payload_type: %s\n", name);
        break;
    }
    case 3:
        // Five times a 32-bit location needs more than 32 bits.
        r.print("burst_location: %lld usec\n", static_cast<long long>(r.be32s_at(d)) * 5);
        // The rough estimate is a signed big-endian 16-bit value 4 bytes into the test data, in
        // 6.103515625 Hz steps.
        r.print("rough_frequency_estimate: %10.2f Hz\n",
                r.be16s_at(r.advance(d, 4)) * 6.103515625);
        break;
    case 4:
        print_test_link_stats(r, d);
        break;
    case 5:
        print_test_flag_state(r, d);
        break;
    case 6:
        print_test_log_tx_bits(r, d, length);
        break;
    case 7:
        // The word is read little-endian and bits 13 to 15 index the names directly, with no
        // bit-13 or 0xFFFF test.
        r.print("tx_payload_type: %s\n", L1_payload_types[(r.le16_at(d) >> 13) & 7]);
        break;
    }
}

// ---- Other physical-layer log records -------------------------------------------------------

static void Prim_L1Dlog_AllRxBitsInd_Parser(Rec& r) {
    // The length counts the opcode word, so length - 1 words follow from byte 4.
    const unsigned length = dsp_msg_length(r);
    print_dsp_length_and_opcode(r, length);
    r.dump_be_words(r.at(4), "data =%s\n", words_after(length, 1));
}

static void Prim_L1Dlog_MdmErrorDetectedInd_Parser(Rec& r) {
    const unsigned length = dsp_msg_length(r);
    print_dsp_length_and_opcode(r, length);
    // The error code word takes one of the length - 1 words after the opcode, so length - 2 data
    // words remain.
    r.print("dsp_error_code = 0x%04X\n", static_cast<unsigned>(r.be16(4)));
    r.dump_be_words(r.at(6), "dsp_error_data = %s\n", words_after(length, 2));
}

static void Prim_L1Dlog_HclMsgInd_Parser(Rec& r) {
    // Eight candidates of 28 bytes each, so candidate k starts at byte 28 * k; bytes 18 to 19 of
    // each candidate are not read.
    for (int k = 0; k < 8; ++k) {
        const size_t c = 28 * static_cast<size_t>(k);
        r.print("\tCandidate %d\n", k);
        r.print("\t\tBeam Id: %d\n", r.u8(c + 0));
        r.print("\t\tBCCH Timeslot: %d\n", r.u8(c + 1));
        r.print("\t\tBCCH Subband: %d\n", r.u8(c + 2));
        r.print("\t\tSV Location: %d\n", r.u8(c + 3));
        r.print("\t\tCand for Ho: %d\n", static_cast<int>(r.le32(c + 4)));
        r.print("\t\tCand Denied: %d\n", static_cast<int>(r.le32(c + 8)));
        r.print("\t\tTimer Info\n");
        r.print("\t\t\tTimer Id: %d\n", r.u8(c + 12));
        r.print("\t\t\tRace Flag: %#.2X\n", static_cast<unsigned>(r.u8(c + 13)));
        r.print("\t\t\tQueue Id: %#.2X\n", static_cast<unsigned>(r.u8(c + 14)));
        r.print("\t\t\tFlag Id: %#.2X\n", static_cast<unsigned>(r.u8(c + 15)));
        // A 16-bit field printed with eight hex digits, so the top four are always 0.
        r.print("\t\t\tEvent Id / SubAddress: %#.8X\n", static_cast<unsigned>(r.le16(c + 16)));
        r.print("\t\tPower Info\n");
        r.print("\t\t\tPriority: %d\n", r.le16(c + 20));
        r.print("\t\t\tMetric: %#.4X\n", static_cast<unsigned>(r.le16(c + 22)));
        r.print("\t\t\tTime: %lu\n", static_cast<unsigned long>(r.le32(c + 24)));
    }
}

static void Prim_L1Dlog_PwrMeasDataMsgInd_Parser(Rec& r) {
    r.print("\tL1_pwr_meas_list:\n");
    // off runs on across both timeslots, covering bytes 0 to 13 in order.
    size_t off = 0;
    for (const char* timeslot : L1_timeslot_types) {
        r.print("\t\tTimeslot: %s\n", timeslot);
        for (int opportunity = 0; opportunity < 7; ++opportunity, ++off) {
            r.print("\t\t\t\tOpportunity %d: cand: %d\n", opportunity, r.u8(off));
        }
    }
}

static void Prim_L1Dlog_DfaxTxCnf_Parser(Rec& r) {
    r.print("L2_lcw_sent = %s\n", name_of(L1_sent_ind_names, r.u8(0)));
    r.print("L2_payload_sent = %s\n", name_of(L1_sent_ind_names, r.u8(1)));
}

static void Prim_L1Dlog_StateChangeInd_Parser(Rec& r) {
    // Indexed by the state byte.
    r.print("state = %s\n", name_of(L1_state_names, r.u8(0)));
}

static void Prim_L1Dlog_RchDetectedInd_Parser(Rec& r) {
    // A little-endian 16-bit frame count at offset 0.
    r.print("frame_count = %d\n", r.le16(0));
}

static void Prim_L1Dlog_UplinkSyncCheck_Parser(Rec& r) {
    const unsigned v = r.be16(0);
    // Bits 10 to 13 form the high nibble and bits 4 to 7 the low one, e.g. v = 0x8C50 gives
    // random_id 0x35, and its bit 15 prints SYNC OK.
    r.print("random_id = 0x%02X\n", ((v >> 6) & 0xF0) | ((v >> 4) & 0x0F));
    if (v & 0x8000) {
        r.print("sync_ack  = SYNC OK (1)\n");
    } else {
        r.print("sync_ack  = SYNC not OK (0)\n");
    }
}

// The candidates a handoff request names; shared by the sent link-control word records.
static void print_handoff_candidates(Rec& r, unsigned ho_ref, unsigned inter_sv, unsigned pos1,
                                     unsigned beam1, unsigned pos2, unsigned beam2) {
    r.print("\tho_ref_num = %d\n", ho_ref);
    r.print("\tinter_sv_ind = %d\n", inter_sv);
    r.print("\tPrimary Requested Cand:\n");
    r.print("\t\tcand_pos = %d\n", pos1);
    r.print("\t\tbeam_id = %d\n", beam1);
    r.print("\tSecondary Requested Cand:\n");
    r.print("\t\tcand_pos = %d\n", pos2);
    r.print("\t\tbeam_id = %d\n", beam2);
}

static void Prim_L1Dlog_HoLcwTxInd_Parser(Rec& r) {
    const unsigned b0 = r.u8(0), b1 = r.u8(1);
    const unsigned b2 = r.u8(2), b3 = r.u8(3);
    const uint32_t w = r.be32(0);
    // Bits 3 to 4 of byte 0 equal to binary 10 select control type 2, HANDOFF; any other type
    // prints the whole word raw.
    if ((b0 & 0x18) != 0x10) {
        r.print("lcw_data = %08X\n", w);
    } else {
        r.print("control_type = HANDOFF\n");
        // Any nonzero 4-bit function code (bits 23 to 26) counts as a volunteer request.
        if ((w >> 23) & 0xF) {
            r.print("control_func_code = VOLUNTEER HANDOFF REQUEST\n");
        } else {
            r.print("control_func_code = HANDOFF REQUEST\n");
        }
        // These are the same bit positions the uplink decoder takes from its word, e.g. the
        // primary beam is bit 0 of byte 1 above the top five bits of byte 2.
        print_handoff_candidates(r, (b1 >> 5) & 1, (b1 >> 4) & 1, (b1 >> 1) & 7, ((b1 & 1) << 5) | (b2 >> 3),
                                 b2 & 7, b3 >> 2);
    }
    // A separate little-endian 32-bit word at offset 4.
    r.print("inter_sv_ind = %s\n", tf(r.le32(4)));
}

static void Prim_L1Dlog_UplinkLcwSent_Parser(Rec& r) {
    const uint32_t w = r.le32(0);
    // offset counts from the most significant bit, e.g. bits(3, 2) is (w >> 27) & 3.
    auto bits = [w](unsigned offset, unsigned width) { return (w >> (32 - offset - width)) & ((1u << width) - 1); };
    const unsigned t = bits(3, 2), f = bits(5, 4);
    r.print("control_type = %s (%d)\n", name_of(L1_ControlTypeStrings, t), t);
    // Type 3 (RESERVED) prints no function code.
    if (t == 0) {
        r.print("control_function_code = %s (%#01x)\n", name_of(L1_Maint_ControlFuncCodeStrings, f), f);
    } else if (t == 1) {
        r.print("control_function_code = %s (%#01x)\n", name_of(L1_Signal_ControlFuncCodeStrings, f), f);
    } else if (t == 2) {
        r.print("control_function_code = %s (%#01x)\n", name_of(L1_Handoff_ControlFuncCodeStrings, f),
                f);
    }
    // Only an uplink traffic maintenance word (type 0, code 12) carries power in bits 4 to 6 and
    // LQI in bits 2 to 3; e.g. power 2 prints -4 dB.
    if (t == 0 && f == 12) {
        const int p = static_cast<int>((w >> 4) & 7);
        r.print("power_level = %d dB (%d)\n", -2 * p, p);
        const unsigned lqi = (w >> 2) & 3;
        r.print("LQI = %s (%d)\n", name_of(L1_lqi_names, lqi), lqi);
    }
    if (t == 2) {
        // The handoff fields sit in the same bit positions as in the handoff word record, but here
        // the word is read little-endian.
        print_handoff_candidates(r, (w >> 21) & 1, (w >> 20) & 1, (w >> 17) & 7, (w >> 11) & 0x3F,
                                 (w >> 8) & 7, (w >> 2) & 0x3F);
    }
    r.print("congestion_indicator = %d\n", bits(9, 1));
}

static void Prim_L1Dlog_InitChannelParametersDspInd_Parser(Rec& r) {
    // The body starts at byte 4: a signed 32-bit doppler, 16-bit crystal and delay values, then a
    // 32-bit differential doppler, all big-endian.
    r.print("initial doppler = %d Hz\n", static_cast<int32_t>(r.be32(4)));
    r.print("initial crystal = %d Hz\n", static_cast<int16_t>(r.be16(8)));
    r.print("initial prop delay = %d microseconds\n", static_cast<int16_t>(r.be16(10)));
    const auto x = static_cast<int32_t>(r.be32(12));
    r.print("initial differential doppler: %f Hz/sec  [ %f Hz/frame ]\n", x * 0.0010348028606838651,
            x * 9.313225746154785e-05);
}

static void Prim_L1Dlog_TchReassignmentDspInd_Parser(Rec& r) {
    r.print("offset doppler = %d Hz\n", static_cast<int16_t>(r.be16(4)));
}

static void Prim_L1Dlog_LinkTrackerStateDspInd_Parser(Rec& r) {
    // A big-endian 16-bit state at byte 4; 0 names UNKNOWN.
    r.print("link tracker state = %s\n", name_of(L1_link_tracker_states, r.be16(4)));
}

static void Prim_L1Dlog_AcqBeamInd_Parser(Rec& r) {
    r.print("sv_id = %u\n", r.u8(0));
    r.print("beam_id = %u\n", r.u8(1));
    r.print("bcch_timeslot = %u\n", r.u8(2));
    r.print("bcch_subband = %u\n", r.u8(3));
    // A signed little-endian sqe at byte 4; only a positive value gets a dB figure.
    const auto sqe = static_cast<int16_t>(r.le16(4));
    if (sqe >= 1) {
        // Shown only; the stored link quality belongs to the link-error records.
        r.print("sqe = %6d [%f dB Eb/N0]\n", sqe, 10.0 * std::log10(32768.0 / sqe) - 3.0);
    } else {
        r.print("sqe = %6d\n", sqe);
    }
}

static void Prim_L1Dlog_CrystalAdjInd_Parser(Rec& r) {
    // Seven signed little-endian 16-bit values at offsets 0 to 12; the doppler is a 32-bit value
    // at 16, so bytes 14 to 15 are not read.
    auto i16 = [&](size_t off) { return static_cast<int16_t>(r.le16(off)); };
    r.print("crystal adjust = %d Hz\n", i16(0));
    r.print("sv old x coord = %d (4km)\n", i16(2));
    r.print("sv old y coord = %d (4km)\n", i16(4));
    r.print("sv old z coord = %d (4km)\n", i16(6));
    r.print("sv cur x coord = %d (4km)\n", i16(8));
    r.print("sv cur y coord = %d (4km)\n", i16(10));
    r.print("sv cur z coord = %d (4km)\n", i16(12));
    r.print("sv cur doppler = %ld Hz\n", static_cast<long>(static_cast<int32_t>(r.le32(16))));
    r.print("num of sv = %d\n", r.u8(20));
}

static void Prim_L1Dlog_HoBeamInd_Parser(Rec& r) {
    r.print("cand = %u\n", r.u8(0));
    r.print("beam_id = %u\n", r.u8(1));
    r.print("bcch_timeslot = %u\n", r.u8(2));
    r.print("bcch_subband = %u\n", r.u8(3));
    struct Row {
        const char* label;
        size_t offset;
        bool hex;
    };
    // Four rows of eight little-endian 16-bit values, each row 16 bytes, starting at offsets 4,
    // 20, 36 and 52.
    static constexpr Row rows[] = {{"normal counters:        ", 4, false},
                                   {"volunteer counters:     ", 20, false},
                                   {"normal handoff rank:    ", 36, true},
                                   {"volunteer handoff rank: ", 52, true}};
    for (const Row& row : rows) {
        // 24 label characters and eight values of at most 6 characters each.
        char line[24 + 8 * 6 + 1];
        // n holds the characters written so far, so each value is appended right after the
        // previous one.
        int n = std::snprintf(line, sizeof line, "%s", row.label);
        for (size_t i = 0; i < 8; ++i) {
            const int v = r.le16(row.offset + 2 * i);
            n += row.hex ? std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%5X ", static_cast<unsigned>(v))
                         : std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%5d ", v);
        }
        r.print("%s\n", line);
    }
}

static void Prim_L1Dlog_InterferenceStateInd_Parser(Rec& r) {
    r.print("mode = %s\n", name_of(L1_interference_modes, r.u8(0)));
}

static void Prim_L1Dlog_UpdownlinkParams_Parser(Rec& r) {
    // Any nonzero first word means uplink.
    if (r.le32(0)) {
        r.print("Uplink settings\n");
    } else {
        r.print("Downlink settings\n");
    }
    auto i32 = [&](size_t off) { return static_cast<long>(static_cast<int32_t>(r.le32(off))); };
    // Three signed little-endian 32-bit values at offsets 4, 8 and 12, then six 16-bit DAC values
    // at 16 to 26.
    r.print("    Fm=%ld\tDoppler=%ld\tUncorrected=%ld\n", i32(4), i32(8), i32(12));
    r.print("DAC: OSC     TX_PWR  PA_BIAS PA_V    VGC(m)  VGC(a)\n");
    auto u16 = [&](size_t off) { return static_cast<unsigned>(r.le16(off)); };
    r.print("     0x%04x  0x%04x  0x%04x  0x%04x  0x%04x  0x%04x\n", u16(16), u16(18), u16(20), u16(22),
            u16(24), u16(26));
}

// A row's position is its primitive id, and the empty-named row ends the table;
// PHLOG_DSP_TEST_DATA_PID is the only row here with 0 in its third field.
const PARSER_PRIM_T Prim_L1Dlog_Parsers[] = {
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
