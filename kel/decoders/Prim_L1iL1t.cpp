// L1I_L1T_INTER (7): physical-layer interrupt -> physical-layer task primitives.
#include <cmath>
#include <cstdio>

#include "l1_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

uint32_t pred_prop = 0;

namespace {

// True when the record holds the n bytes of a field at body offset off. Fields that feed state
// carried to later records (link quality, propagation delay) are taken only when present.
bool body_holds(const uint8_t* prim, size_t off, size_t n) { return prim_size(prim) >= off + n; }

// A w-bit two's-complement field as a signed number.
int sign_extend(uint32_t value, unsigned width) {
    const uint32_t sign = 1u << (width - 1);
    return static_cast<int>(value & (sign - 1)) - static_cast<int>(value & sign);
}

}  // namespace

float l1_link_quality(int16_t sqe) {
    // 32768 / 0 is +infinity as the float division gives it; spelled out to keep the division defined.
    const float ratio = sqe == 0 ? HUGE_VALF : 32768.0f / static_cast<float>(sqe);
    // Logarithm and factor 10 in double, rounded once into the 32-bit state value; float steps would
    // round twice and print one step off in the sixth decimal for about one sqe in nine.
    return static_cast<float>(10.0 * std::log10(static_cast<double>(ratio)));
}

void l1_print_sqe_line(ParseInfo* state, char* out, int16_t sqe) {
    if (sqe >= 1) {
        Kel_printf(state, out, "sqe = %6d [%f dB Eb/N0]\n", sqe, static_cast<double>(state->link_quality) - 3.0);
    } else {
        Kel_printf(state, out, "sqe = %6d\n", sqe);
    }
}

// The body holds nothing worth showing.
static void Prim_L1iL1t_BcchBurstNotFoundInd_Parser(const uint8_t*, char*, ParseInfo*) {}

// Both simplex-burst indications carry only the frame count.
static void Prim_L1iL1t_SimplexBurstInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "frame_count = %d\n", body_le16(prim, state, 0));
}

static void Prim_L1iL1t_SystemTimeInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "system_time = %u\n", body_le32(prim, state, 0));
}

static void Prim_L1iL1t_BcchReportedPwrInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "measured_power = %6d\n", static_cast<int16_t>(body_le16(prim, state, 0)));
}

// ---- Directed data --------------------------------------------------------------------------

constexpr size_t DIRECTED_WORDS = 12;

static void print_channel_assignment(ParseInfo* state, char* out, int i, const uint16_t* w) {
    const uint32_t a = static_cast<uint32_t>(w[0]) << 16 | w[1];
    const uint32_t b = static_cast<uint32_t>(w[1]) << 16 | w[2];
    Kel_printf(state, out, "  message %d = CHANNEL ASSIGNMENT\n", i);
    Kel_printf(state, out, "    random_id = 0x%02X\n", (a >> 21) & 0xFF);
    Kel_printf(state, out, "    time_slot = %d\n", static_cast<int>((a >> 19) & 3));
    Kel_printf(state, out, "    uplink_subband = %d\n", static_cast<int>((a >> 14) & 31));
    Kel_printf(state, out, "    downlink_subband = %d\n", static_cast<int>((a >> 9) & 31));
    Kel_printf(state, out, "    freq_access = %d\n", static_cast<int>((a >> 6) & 7));
    Kel_printf(state, out, "    coarse_dtoa = %d\n", static_cast<int8_t>((b >> 14) & 0xFF));
    Kel_printf(state, out, "    coarse_dfoa = %d\n", sign_extend((b >> 8) & 63, 6));
}

static void print_ring_alert(ParseInfo* state, char* out, int i, const uint16_t* w) {
    const uint32_t imsi = (static_cast<uint32_t>(w[0]) << 19) + (static_cast<uint32_t>(w[1]) << 3) + (w[2] >> 13);
    Kel_printf(state, out, "  message %d = MXU RING ALERT\n", i);
    Kel_printf(state, out, "    imsi = 0x%08X\n", imsi);
    Kel_printf(state, out, "    msc_vlr_id = %d\n", (w[2] >> 6) & 31);
}

static void Prim_L1iL1t_DirectedDataInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint16_t num_fields = body_le16(prim, state, 0);
    Kel_printf(state, out, "num_fields = 0x%04X\n", num_fields);
    switch (body_le16(prim, state, 2)) {
        case 0x0000: Kel_printf(state, out, "burst_type = TYPE 1 BURST\n"); break;
        case 0x4000: Kel_printf(state, out, "burst_type = TYPE 2 BURST\n"); break;
        case 0x8000: Kel_printf(state, out, "burst_type = TYPE 3 BURST\n"); break;
        default: Kel_printf(state, out, "burst_type = UNKNOWN TYPE\n"); break;
    }
    // The burst carries twelve words (four messages); num_fields may claim up to 33 messages, but
    // only words that are carried and lie in the record are shown or decoded.
    const size_t fields = num_fields < 33 ? num_fields : 33;
    const size_t size = prim_size(prim);
    size_t present = size > 4 ? (size - 4) / 2 : 0;
    if (present > DIRECTED_WORDS) present = DIRECTED_WORDS;
    uint16_t w[DIRECTED_WORDS] = {};
    for (size_t k = 0; k < present; ++k) w[k] = body_be16(prim, state, 4 + 2 * k);
    const size_t shown = 3 * fields < present ? 3 * fields : present;
    char text[DIRECTED_WORDS * 4 + 1] = "";
    for (size_t k = 0; k < shown; ++k) std::snprintf(text + 4 * k, 5, "%04X", w[k]);
    Kel_printf(state, out, "directed_field = %s\n", text);
    for (size_t i = 0; i < fields && 3 * i + 2 < present; ++i) {
        const uint16_t* m = &w[3 * i];
        const unsigned type = m[0] >> 13;  // top 3 bits of the message
        const int index = static_cast<int>(i);
        if (type == 0) {
            print_channel_assignment(state, out, index, m);
        } else if (type == 1) {
            print_ring_alert(state, out, index, m);
        } else {
            Kel_printf(state, out, "  message %d = UNKNOWN MESSAGE\n", index);
        }
    }
}

// ---- Ring channel ---------------------------------------------------------------------------

static void Prim_L1iL1t_RchHeaderInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "frame_count = %d\n", body_le16(prim, state, 0));
    Kel_printf(state, out, "bad_decode_ind = 0x%04X\n", body_le16(prim, state, 2));
    const uint8_t* h = msg_advance(state, body_of(prim), 4);
    const int x = sign_extend(get_bitfield(state, h, 13, 12), 12);
    const int y = sign_extend(get_bitfield(state, h, 25, 12), 12);
    const int z = sign_extend(get_bitfield(state, h, 37, 12), 12);
    Kel_printf(state, out, "sv_id = %d\n", static_cast<int>(get_bitfield(state, h, 0, 7)));
    Kel_printf(state, out, "beam_id = %d\n", static_cast<int>(get_bitfield(state, h, 7, 6)));
    Kel_printf(state, out, "x_coord = %hd (4km)\n", static_cast<short>(x));
    Kel_printf(state, out, "y_coord = %hd (4km)\n", static_cast<short>(y));
    Kel_printf(state, out, "z_coord = %hd (4km)\n", static_cast<short>(z));
    // Beam grid codes lie inside a sphere of 1691 units of 4 km; satellite codes outside it.
    const uint32_t r2 = static_cast<uint32_t>(x * x) + static_cast<uint32_t>(y * y) + static_cast<uint32_t>(z * z);
    Kel_printf(state, out, r2 < 2859481u ? "BEAM HEADER grid code\n" : "SV HEADER grid code\n");
    Kel_printf(state, out, "ring_interval = %d\n", static_cast<int>(get_bitfield(state, h, 49, 7)));
    Kel_printf(state, out, "bcch_timeslot = %d\n", static_cast<int>(get_bitfield(state, h, 56, 1)));
    Kel_printf(state, out, "ring_timeslot = %d\n", static_cast<int>(get_bitfield(state, h, 57, 1)));
    Kel_printf(state, out, "bcch_subband = %d\n", static_cast<int>(get_bitfield(state, h, 58, 5)));
}

static void Prim_L1iL1t_RchPayloadInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "frame_count = %d\n", body_le16(prim, state, 0));
    const size_t size = prim_size(prim);
    const size_t n = size > 2 ? (size - 2) / 2 : 0;
    // Three words per alert; a trailing alert without all three words in the record is not shown.
    for (size_t k = 0; 3 * k + 2 < n; ++k) {
        const size_t off = 2 + 6 * k;
        const uint32_t tnsi = static_cast<uint32_t>(body_be16(prim, state, off)) << 16 | body_be16(prim, state, off + 2);
        const unsigned msc = (body_be16(prim, state, off + 4) & 0x3E00u) >> 9;
        Kel_printf(state, out, "Ring Alert %d: tnsi = 0x%08X msc/vlr id = 0x%02X\n", static_cast<int>(k), tnsi, msc);
    }
}

// ---- Broadcast acquisition data -------------------------------------------------------------

static void Prim_L1iL1t_UndirectedDataInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint8_t* body = body_of(prim);
    Kel_printf(state, out, "bad_decode_ind = 0x%04X\n", body_le16(prim, state, 0));

    prim_print_bytes_hex(prim, out, state, msg_advance(state, body, 2), "acquisition_word = %s\n", 6);
    const uint16_t a = body_be16(prim, state, 2);
    Kel_printf(state, out, "  sv_id = %d\n", a >> 9);
    Kel_printf(state, out, "  beam_id = %d\n", (a >> 3) & 63);
    Kel_printf(state, out, "  time_slot_id = %d\n", (a >> 1) & 1);
    Kel_printf(state, out, "  sv_blocking = %d\n", a & 1);
    Kel_printf(state, out, "  enabled_classes = 0x%04X\n", body_be16(prim, state, 4));
    const uint8_t b6 = body_u8(prim, state, 6);
    Kel_printf(state, out, "  channel_subband = %d\n", b6 >> 3);
    Kel_printf(state, out, "  channels_available = 0x%01X\n", b6 & 7);

    const uint8_t* spw = msg_advance(state, body, 8);
    prim_print_bytes_hex(prim, out, state, spw, "system_parameter_word = %s\n", 6);
    switch (body_u8(prim, state, 8) >> 2) {
        case 0: {
            Kel_printf(state, out, "  type = MAX UPLINK POWER\n");
            const unsigned p = body_be16(prim, state, 12) >> 6;
            // A set bit 5 makes the power a negative 6-bit value.
            uint8_t low = static_cast<uint8_t>(p & 0xFF);
            if (p & 0x20) low = static_cast<uint8_t>(low | 0xC0);
            Kel_printf(state, out, "    power = %d (0x%02X)\n", static_cast<int8_t>(low), p);
            break;
        }
        case 1:
            Kel_printf(state, out, "  type = STANDARD TIME\n");
            Kel_printf(state, out, "    frame = %u\n", get_bitfield(state, spw, 10, 32));
            break;
        case 2:
            Kel_printf(state, out, "  type = TNSI EXPIRATION\n");
            Kel_printf(state, out, "    frame = %u\n", get_bitfield(state, spw, 10, 32));
            break;
        default: Kel_printf(state, out, "  type = UNKNOWN\n"); break;
    }
}

// ---- Link errors and link information -------------------------------------------------------

static void Prim_L1iL1t_RchLinkErrorInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "frame_count = %d\n", body_le16(prim, state, 0));
    Kel_printf(state, out, "freq_error = %d\n", static_cast<int32_t>(body_be32(prim, state, 2)));
    const auto sqe = static_cast<int16_t>(body_be16(prim, state, 6));
    if (body_holds(prim, 6, 2)) state->link_quality = l1_link_quality(sqe);
    l1_print_sqe_line(state, out, sqe);
    const uint32_t time_error = body_be32(prim, state, 8);
    Kel_printf(state, out, "time_error = %d monitor", static_cast<int32_t>(time_error));
    Kel_printf(state, out, "or = %u otherwise\n", time_error);
}

static void Prim_L1iL1t_BcchLinkErrorInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "freq_error = %6d\n", static_cast<int32_t>(body_le32(prim, state, 0)));
    const auto sqe = static_cast<int16_t>(body_le16(prim, state, 4));
    if (body_holds(prim, 4, 2)) state->link_quality = l1_link_quality(sqe);
    l1_print_sqe_line(state, out, sqe);
    Kel_printf(state, out, "time_error = %6d\n", static_cast<int16_t>(body_le16(prim, state, 6)));
}

static void Prim_L1iL1t_LinkInfoInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "predicted_doppler = %6d\n", static_cast<int32_t>(body_le32(prim, state, 0)));
    const uint16_t raw_sqe = body_le16(prim, state, 4);
    // 0x8000 marks a link without a quality estimate: the last value stands.
    if (raw_sqe != 0x8000 && body_holds(prim, 4, 2)) state->link_quality = l1_link_quality(static_cast<int16_t>(raw_sqe));
    l1_print_sqe_line(state, out, static_cast<int16_t>(raw_sqe));
    const uint16_t prop = body_le16(prim, state, 6);
    if (body_holds(prim, 6, 2)) pred_prop = prop;
    Kel_printf(state, out, "predicted_prop_delay = %6d\n", static_cast<int16_t>(prop));
    Kel_printf(state, out, "crystal_net = %6d\n", static_cast<int16_t>(body_le16(prim, state, 8)));
    Kel_printf(state, out, "scaled_sv_dtoa = %6d\n", static_cast<int16_t>(body_le16(prim, state, 10)));
}

// ---- Downlink synchronisation ---------------------------------------------------------------

// DTOA and DFOA offsets of a synchronisation word.
static void print_dtoa_dfoa(ParseInfo* state, char* out, uint32_t w) {
    const unsigned c = (w >> 10) & 0x3FF;
    if (c == 511) {
        Kel_printf(state, out, "\tDTOA = null (%#03x)\n", c);
    } else if (const int v = sign_extend(c, 10); v >= -275 && v <= 275) {
        Kel_printf(state, out, "\tDTOA = %d us (%#03x)\n", v * 8, c);
    } else {
        Kel_printf(state, out, "\tDTOA = out of range (%#03x)\n", c);
    }
    const unsigned d = (w >> 2) & 0xFF;
    if (d == 127) {
        Kel_printf(state, out, "\tDFOA = null (%#02x)\n", d);
    } else if (const int v = sign_extend(d, 8); v >= -103 && v <= 103) {
        Kel_printf(state, out, "\tDFOA = %g Hz (%#02x)\n", v * 48.828, d);
    } else {
        Kel_printf(state, out, "\tDFOA = out of range (%#02x)\n", d);
    }
}

static void Prim_L1iL1t_DownlinkSyncInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "sync_status = %d\n", static_cast<int>(get_bitfield(state, body_of(prim), 10, 1)));
    print_dtoa_dfoa(state, out, body_be32(prim, state, 0));
}

static void Prim_L1iL1t_SyncTchSwitchInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_dtoa_dfoa(state, out, body_be32(prim, state, 0));
}

// ---- Handoff --------------------------------------------------------------------------------

static void Prim_L1iL1t_HoLcwRxInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint8_t* b = body_of(prim);
    char lcw[8];
    std::snprintf(lcw, sizeof lcw, "%02X%02X", body_u8(prim, state, 0), body_u8(prim, state, 1));
    Kel_printf(state, out, "lcw_data = %s\n", lcw);
    auto bits = [&](unsigned o, unsigned w) { return static_cast<int>(get_bitfield(state, b, o, w)); };
    switch (bits(5, 4)) {
        case 12:
            Kel_printf(state, out, "  SINGLE HANDOFF CANDIDATE\n");
            Kel_printf(state, out, "    cand_index = %d\n", bits(11, 3));
            Kel_printf(state, out, "    handoff_cand_flag = %d\n", bits(10, 1));
            Kel_printf(state, out, "    beam_id = %d\n", bits(14, 6));
            Kel_printf(state, out, "    bcch_timeslot = %d\n", bits(20, 1));
            Kel_printf(state, out, "    bcch_subband = %d\n", bits(21, 5));
            Kel_printf(state, out, "    sv_location = 0x%X\n", static_cast<unsigned>(bits(26, 4)));
            break;
        case 3:
            Kel_printf(state, out, "  HANDOFF RESPONSE\n");
            Kel_printf(state, out, "    denied_ind = %d\n", bits(12, 1));
            Kel_printf(state, out, "    ref_num = %d\n", bits(13, 1));
            Kel_printf(state, out, "    disposition = %d\n", bits(14, 1));
            Kel_printf(state, out, "    time_slot = %d\n", bits(15, 2));
            Kel_printf(state, out, "    uplink_subband = %d\n", bits(17, 5));
            Kel_printf(state, out, "    downlink_subband = %d\n", bits(22, 5));
            Kel_printf(state, out, "    freq_access = %d\n", bits(27, 3));
            Kel_printf(state, out, "    req_choice = %d\n", bits(11, 1));
            break;
        default: Kel_printf(state, out, "  UNKNOWN CONTROL FUNCTION CODE\n"); break;
    }
}

static void Prim_L1iL1t_LbpPayloadRxInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "bad_decode_ind = %#.4x\n", static_cast<unsigned>(body_le16(prim, state, 0)));
    const uint8_t* payload = msg_advance(state, body_of(prim), 2);
    prim_print_dsp_msg(prim, out, state, payload, "payload_data = %s\n", 13);
    if (get_bitfield(state, payload, 3, 5) != 0) {
        Kel_printf(state, out, "  UNKNOWN LBP FUNCTION CODE\n");
        return;
    }
    Kel_printf(state, out, "  HANDOFF CANDIDATE LIST\n");
    for (unsigned k = 0; k < 8; ++k) {
        const unsigned at = 20 + 20 * k;  // 20-bit candidate groups, laid out as the link-control word's
        auto bits = [&](unsigned o, unsigned w) { return get_bitfield(state, payload, at + o, w); };
        Kel_printf(state, out, "    cand_index = %d\n", static_cast<int>(bits(1, 3)));
        Kel_printf(state, out, "      handoff_cand_flag = %d\n", static_cast<int>(bits(0, 1)));
        Kel_printf(state, out, "      beam_id = %d\n", static_cast<int>(bits(4, 6)));
        Kel_printf(state, out, "      bcch_timeslot = %d\n", static_cast<int>(bits(10, 1)));
        Kel_printf(state, out, "      bcch_subband = %d\n", static_cast<int>(bits(11, 5)));
        Kel_printf(state, out, "      sv_location = 0x%X\n", bits(16, 4));
    }
}

// ---- Random access --------------------------------------------------------------------------

static void Prim_L1iL1t_RachSentInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const int random_id = body_u8(prim, state, 1);
    Kel_printf(state, out, "random_id = %d (0x%02X)\n", random_id, random_id);
    Kel_printf(state, out, "rach_payload = 0x%04X\n", body_le16(prim, state, 2));
    const int subband = body_u8(prim, state, 4);
    Kel_printf(state, out, "subband = %d (0x%02X)\n", subband, subband);
    const int freq_access = body_u8(prim, state, 5);
    Kel_printf(state, out, "freq_access = %d (0x%02X)\n", freq_access, freq_access);
    const int frame = body_u8(prim, state, 6);
    Kel_printf(state, out, "frame = %d (0x%02X)\n", frame, frame);
    const int timeslot = body_u8(prim, state, 7);
    Kel_printf(state, out, "timelsot = %d (0x%02X)\n", timeslot, timeslot);
    const int delay = body_le16(prim, state, 8);
    Kel_printf(state, out, "estimated_prop_delay = %d (0x%04X) microseconds\n", delay, delay);
    Kel_printf(state, out, "doppler = %ld\n", static_cast<long>(static_cast<int32_t>(body_le32(prim, state, 12))));
    Kel_printf(state, out, "crystal_net = %d\n", static_cast<int16_t>(body_le16(prim, state, 16)));
    Kel_printf(state, out, "attempt_num = %d\n", body_u8(prim, state, 18));
}

// ---- Reported power and the power-measurement plot row --------------------------------------

constexpr int PM_CANDIDATES = 8;
constexpr int PM_OPPORTUNITIES = 14;
constexpr int16_t PM_NO_POWER = -100;

// One tab-separated row: system time, predicted propagation delay, then every cell, candidate by
// candidate.
static void write_plot_row(const ParseInfo* state, const int16_t (&cells)[PM_CANDIDATES][PM_OPPORTUNITIES]) {
    std::fprintf(state->out_file, "%u", state->system_time);
    std::fprintf(state->out_file, "\t%u", pred_prop);
    for (const auto& candidate : cells) {
        for (int16_t power : candidate) std::fprintf(state->out_file, "\t%d", power);
    }
    std::fputs("\n", state->out_file);
}

void Prim_L1iL1t_ReportedPowerInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint8_t type = body_u8(prim, state, 0);
    const int num_reports = body_u8(prim, state, 1);
    Kel_printf(state, out, "type = %s\n", type == 0 ? "L1_PRIMARY_PM" : "L1_AUXILIARY_PM");
    Kel_printf(state, out, "num_reports = %d\n", num_reports);
    // A record too short for its own report count is as damaged as one with a report cut off.
    if (!body_holds(prim, 0, 2)) {
        Kel_printf(state, out, "*** PRINT TERMINATED DUE TO BAD MSG ***\n");
        return;
    }
    int16_t cells[PM_CANDIDATES][PM_OPPORTUNITIES];
    for (auto& candidate : cells) {
        for (int16_t& power : candidate) power = PM_NO_POWER;
    }
    for (int r = 0; r < num_reports; ++r) {
        const size_t off = 2 + 4 * static_cast<size_t>(r);
        if (!body_holds(prim, off, 4)) {
            Kel_printf(state, out, "*** PRINT TERMINATED DUE TO BAD MSG ***\n");
            return;  // a cut-off record gives no plot row
        }
        const uint8_t cand = body_u8(prim, state, off);
        const uint8_t opportunity = body_u8(prim, state, off + 1);
        const auto power = static_cast<int16_t>(body_le16(prim, state, off + 2));
        Kel_printf(state, out, "report #%d\t", opportunity);
        Kel_printf(state, out, "cand_index = %d\t", cand);
        Kel_printf(state, out, "cand_power = %#.4x\n", static_cast<unsigned>(static_cast<int>(power)));
        if (cand < PM_CANDIDATES && opportunity < PM_OPPORTUNITIES) cells[cand][opportunity] = power;
    }
    // -pmpOnly plots the auxiliary measurements, -pm1Only the primary ones.
    if (((state->output_select & OUTPUT_PMP_ONLY) && type == 1) || ((state->output_select & OUTPUT_PM1_ONLY) && type == 0)) {
        write_plot_row(state, cells);
    }
}

// ---- Channel change -------------------------------------------------------------------------

static const char* const channel_change_reason_names[] = {"L1_INTRA_BEAM", "L1_INTRA_SV", "L1_INTER_SV", "L1_ABORT_REQ"};

static void Prim_L1iL1t_ChannelChangeInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint8_t reason = body_u8(prim, state, 5);
    if (reason != 3) {  // an aborted change has no new channel
        Kel_printf(state, out, "up_subband = 0x%02X\n", body_u8(prim, state, 0));
        Kel_printf(state, out, "down_subband = 0x%02X\n", body_u8(prim, state, 1));
        Kel_printf(state, out, "freq_access = 0x%02X\n", body_u8(prim, state, 2));
        Kel_printf(state, out, "time_slot = 0x%02X\n", body_u8(prim, state, 3));
        Kel_printf(state, out, "beam_id = %u\n", body_u8(prim, state, 6));
        Kel_printf(state, out, "sv_id = %u\n", body_u8(prim, state, 14));
    }
    Kel_printf(state, out, "cand_index = 0x%02X\n", body_u8(prim, state, 4));
    Kel_printf(state, out, "reason = %s\n", name_of(channel_change_reason_names, reason));
    if (reason == 2) {  // a change to another satellite moves the timing
        Kel_printf(state, out, "doppler = %d\n", static_cast<int32_t>(body_le32(prim, state, 8)));
        Kel_printf(state, out, "prop_delay = %u\n", body_le16(prim, state, 12));
    }
}

PARSER_PRIM_T Prim_L1iL1t_Parsers[] = {
    /* 000 */ {"L1IL1T_BCCH_BURST_NOT_DECODED_IND_PID", nullptr, 1},
    /* 001 */ {"L1IL1T_BCCH_BURST_NOT_FOUND_IND_PID", Prim_L1iL1t_BcchBurstNotFoundInd_Parser, 1},
    /* 002 */ {"L1IL1T_NETWORK_BUSY_IND_PID", nullptr, 1},
    /* 003 */ {"L1IL1T_BCCH_LOST_IND_PID", nullptr, 1},
    /* 004 */ {"L1IL1T_RACH_SENT_IND_PID", Prim_L1iL1t_RachSentInd_Parser, 1},
    /* 005 */ {"L1IL1T_DOWNLINK_SYNC_IND_PID", Prim_L1iL1t_DownlinkSyncInd_Parser, 1},
    /* 006 */ {"L1IL1T_LINK_INFO_IND_PID", Prim_L1iL1t_LinkInfoInd_Parser, 1},
    /* 007 */ {"L1IL1T_DIRECTED_DATA_IND_PID", Prim_L1iL1t_DirectedDataInd_Parser, 1},
    /* 008 */ {"L1IL1T_SIMPLEX_BURST_NOT_DECODED_IND_PID", Prim_L1iL1t_SimplexBurstInd_Parser, 1},
    /* 009 */ {"L1IL1T_SIMPLEX_BURST_NOT_FOUND_IND_PID", Prim_L1iL1t_SimplexBurstInd_Parser, 1},
    /* 010 */ {"L1IL1T_RCH_HEADER_IND_PID", Prim_L1iL1t_RchHeaderInd_Parser, 1},
    /* 011 */ {"L1IL1T_RCH_PAYLOAD_IND_PID", Prim_L1iL1t_RchPayloadInd_Parser, 1},
    /* 012 */ {"L1IL1T_RCH_LINK_ERROR_IND_PID", Prim_L1iL1t_RchLinkErrorInd_Parser, 1},
    /* 013 */ {"L1IL1T_RING_SEARCH_TIMEOUT_IND_PID", nullptr, 1},
    /* 014 */ {"L1IL1T_RING_WAIT_TIMEOUT_IND_PID", nullptr, 1},
    /* 015 */ {"L1IL1T_UNDIRECTED_DATA_IND_PID", Prim_L1iL1t_UndirectedDataInd_Parser, 1},
    /* 016 */ {"L1IL1T_SYNC_FAILED_IND_PID", nullptr, 1},
    /* 017 */ {"L1IL1T_GOTO_TCH_IND_PID", nullptr, 1},
    /* 018 */ {"L1IL1T_SYNC_TCH_SWITCH_IND_PID", Prim_L1iL1t_SyncTchSwitchInd_Parser, 1},
    /* 019 */ {"L1IL1T_REPORTED_POWER_IND_PID", Prim_L1iL1t_ReportedPowerInd_Parser, 1},
    /* 020 */ {"L1IL1T_BCCH_LINK_ERROR_IND_PID", Prim_L1iL1t_BcchLinkErrorInd_Parser, 1},
    /* 021 */ {"L1IL1T_HO_LCW_RX_IND_PID", Prim_L1iL1t_HoLcwRxInd_Parser, 1},
    /* 022 */ {"L1IL1T_LBP_PAYLOAD_RX_IND_PID", Prim_L1iL1t_LbpPayloadRxInd_Parser, 1},
    /* 023 */ {"L1IL1T_VOLUNTEER_HO_IND_PID", nullptr, 1},
    /* 024 */ {"L1IL1T_ACTIVE_GEO_IND_PID", nullptr, 1},
    /* 025 */ {"L1IL1T_RING_MONITOR_TIMEOUT_IND_PID", nullptr, 1},
    /* 026 */ {"L1IL1T_ACQ_NO_CHANNEL_ASSIGNED_IND_PID", nullptr, 1},
    /* 027 */ {"L1IL1T_RANDOM_WAIT_TIMEOUT_IND_PID", nullptr, 1},
    /* 028 */ {"L1IL1T_RESET_PH_IND_PID", nullptr, 1},
    /* 029 */ {"L1IL1T_IDLE_STATE_ERR_IND_PID", nullptr, 1},
    /* 030 */ {"L1IL1T_CHANNEL_CHANGE_IND_PID", Prim_L1iL1t_ChannelChangeInd_Parser, 1},
    /* 031 */ {"L1IL1T_SYSTEM_TIME_IND_PID", Prim_L1iL1t_SystemTimeInd_Parser, 1},
    /* 032 */ {"L1IL1T_BCCH_REPORTED_PWR_IND_PID", Prim_L1iL1t_BcchReportedPwrInd_Parser, 1},
    {"", nullptr, 0},
};
