// L1I_L1T_INTER (7): physical-layer interrupt -> physical-layer task primitives.
#include <cmath>
#include <cstdio>

#include "l1_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Returns 10*log10(32768/sqe) in dB: sqe 3277 gives a ratio of about 10, so about 10 dB; sqe 328
// gives about 20 dB. sqe 0 gives +infinity, and a negative sqe makes the ratio negative, so log10
// yields NaN.
float l1_link_quality(int16_t sqe) {
    // 32768 / 0 is +infinity as the float division gives it; spelled out to keep the division defined.
    const float ratio = sqe == 0 ? HUGE_VALF : 32768.0f / static_cast<float>(sqe);
    // Logarithm and factor 10 in double, rounded once into the 32-bit state value; float steps would
    // round twice and print one step off in the sixth decimal for about one sqe in nine.
    return static_cast<float>(10.0 * std::log10(static_cast<double>(ratio)));
}

// The dB figure comes from run().link_quality, not from the sqe argument, and is shown 3 dB lower,
// so the callers here store any new quality first; e.g. a stored 10.0 prints 7.000000. An sqe of 0
// or below prints the number alone.
void l1_print_sqe_line(Rec& r, int16_t sqe) {
    if (sqe >= 1) {
        r.print("sqe = %6d [%f dB Eb/N0]\n", sqe, static_cast<double>(r.run().link_quality) - 3.0);
    } else {
        r.print("sqe = %6d\n", sqe);
    }
}

// The body holds nothing worth showing.
static void Prim_L1iL1t_BcchBurstNotFoundInd_Parser(Rec&) {}

// Both simplex-burst indications carry only the frame count.
static void Prim_L1iL1t_SimplexBurstInd_Parser(Rec& r) {
    r.print("frame_count = %d\n", r.le16(0));
}

static void Prim_L1iL1t_SystemTimeInd_Parser(Rec& r) {
    r.print("system_time = %u\n", r.le32(0));
}

static void Prim_L1iL1t_BcchReportedPwrInd_Parser(Rec& r) {
    r.print("measured_power = %6d\n", static_cast<int16_t>(r.le16(0)));
}

// ---- Directed data --------------------------------------------------------------------------

constexpr size_t DIRECTED_WORDS = 12;

// The two 32-bit windows overlap on w[1]: a is w[0]:w[1] and b is w[1]:w[2], so a field crossing a
// word boundary comes out with one shift and mask; e.g. uplink_subband, bits 14..18 of a, takes
// two bits from w[1] and three from w[0].
static void print_channel_assignment(Rec& r, int i, const uint16_t* w) {
    const uint32_t a = static_cast<uint32_t>(w[0]) << 16 | w[1];
    const uint32_t b = static_cast<uint32_t>(w[1]) << 16 | w[2];
    r.print("  message %d = CHANNEL ASSIGNMENT\n", i);
    r.print("    random_id = 0x%02X\n", (a >> 21) & 0xFF);
    r.print("    time_slot = %d\n", static_cast<int>((a >> 19) & 3));
    r.print("    uplink_subband = %d\n", static_cast<int>((a >> 14) & 31));
    r.print("    downlink_subband = %d\n", static_cast<int>((a >> 9) & 31));
    r.print("    freq_access = %d\n", static_cast<int>((a >> 6) & 7));
    // coarse_dtoa is bits 14..21 of b (two bits of w[2], six of w[1]) read as signed 8-bit;
    // coarse_dfoa is six bits sign-extended, e.g. 0x3F gives -1 and 0x1F gives 31.
    r.print("    coarse_dtoa = %d\n", static_cast<int8_t>((b >> 14) & 0xFF));
    r.print("    coarse_dfoa = %d\n", sign_extend((b >> 8) & 63, 6));
}

static void print_ring_alert(Rec& r, int i, const uint16_t* w) {
    // The 19-bit shift pushes the three message-type bits of w[0] out of the 32-bit value, so imsi
    // is the low 13 bits of w[0], all of w[1] and the top 3 bits of w[2]; the parts never overlap,
    // so + acts as |.
    const uint32_t imsi = (static_cast<uint32_t>(w[0]) << 19) + (static_cast<uint32_t>(w[1]) << 3) + (w[2] >> 13);
    r.print("  message %d = MXU RING ALERT\n", i);
    r.print("    imsi = 0x%08X\n", imsi);
    r.print("    msc_vlr_id = %d\n", (w[2] >> 6) & 31);
}

// Body: claimed message count (16-bit little-endian) at 0, burst type at 2, then the burst's
// words, big-endian, from offset 4.
static void Prim_L1iL1t_DirectedDataInd_Parser(Rec& r) {
    const uint16_t num_fields = r.le16(0);
    r.print("num_fields = 0x%04X\n", num_fields);
    // Only the exact values 0x0000, 0x4000 and 0x8000 are named; any other bit set gives UNKNOWN
    // TYPE.
    switch (r.le16(2)) {
        case 0x0000: r.print("burst_type = TYPE 1 BURST\n"); break;
        case 0x4000: r.print("burst_type = TYPE 2 BURST\n"); break;
        case 0x8000: r.print("burst_type = TYPE 3 BURST\n"); break;
        default: r.print("burst_type = UNKNOWN TYPE\n"); break;
    }
    // The burst carries twelve words (four messages); num_fields may claim up to 33 messages, but
    // only words that are carried and lie in the record are shown or decoded.
    const size_t fields = num_fields < 33 ? num_fields : 33;
    const size_t size = r.size();
    // present counts whole words after the 4-byte header: a size of 4 or less gives 0, size 9
    // gives 2 (the odd byte is dropped), and 28 bytes or more are capped at twelve.
    size_t present = size > 4 ? (size - 4) / 2 : 0;
    if (present > DIRECTED_WORDS) present = DIRECTED_WORDS;
    uint16_t w[DIRECTED_WORDS] = {};
    for (size_t k = 0; k < present; ++k) w[k] = r.be16(4 + 2 * k);
    // Three words per claimed message, capped at what is present: e.g. num_fields 1 with twelve
    // words present shows 3 words, 12 hex digits.
    const size_t shown = 3 * fields < present ? 3 * fields : present;
    char text[DIRECTED_WORDS * 4 + 1] = "";
    // Each call writes four digits and a NUL at 4k; the next call overwrites that NUL, so the last
    // one ends the string, and with shown 0 the value prints empty.
    for (size_t k = 0; k < shown; ++k) std::snprintf(text + 4 * k, 5, "%04X", w[k]);
    r.print("directed_field = %s\n", text);
    // Message i needs words 3i..3i+2 all present, so twelve words give at most messages 0..3,
    // however large num_fields is.
    for (size_t i = 0; i < fields && 3 * i + 2 < present; ++i) {
        const uint16_t* m = &w[3 * i];
        const unsigned type = m[0] >> 13;  // top 3 bits of the message
        const int index = static_cast<int>(i);
        if (type == 0) {
            print_channel_assignment(r, index, m);
        } else if (type == 1) {
            print_ring_alert(r, index, m);
        } else {
            r.print("  message %d = UNKNOWN MESSAGE\n", index);
        }
    }
}

// ---- Ring channel ---------------------------------------------------------------------------

static void Prim_L1iL1t_RchHeaderInd_Parser(Rec& r) {
    r.print("frame_count = %d\n", r.le16(0));
    r.print("bad_decode_ind = 0x%04X\n", r.le16(2));
    // The header is bit-packed from offset 4: sv_id at bits 0..6, beam_id 7..12, x, y, z as 12-bit
    // fields from bits 13, 25 and 37, ring_interval 49..55, single bits 56 and 57, and
    // bcch_subband 58..62.
    const uint8_t* h = r.at(4);
    const int x = sign_extend(r.bits(h, 13, 12), 12);
    const int y = sign_extend(r.bits(h, 25, 12), 12);
    const int z = sign_extend(r.bits(h, 37, 12), 12);
    r.print("sv_id = %d\n", static_cast<int>(r.bits(h, 0, 7)));
    r.print("beam_id = %d\n", static_cast<int>(r.bits(h, 7, 6)));
    r.print("x_coord = %hd (4km)\n", static_cast<short>(x));
    r.print("y_coord = %hd (4km)\n", static_cast<short>(y));
    r.print("z_coord = %hd (4km)\n", static_cast<short>(z));
    // Beam grid codes lie inside a sphere of 1691 units of 4 km; satellite codes outside it.
    const uint32_t r2 = static_cast<uint32_t>(x * x) + static_cast<uint32_t>(y * y) + static_cast<uint32_t>(z * z);
    r.print(r2 < 2859481u ? "BEAM HEADER grid code\n" : "SV HEADER grid code\n");
    r.print("ring_interval = %d\n", static_cast<int>(r.bits(h, 49, 7)));
    r.print("bcch_timeslot = %d\n", static_cast<int>(r.bits(h, 56, 1)));
    r.print("ring_timeslot = %d\n", static_cast<int>(r.bits(h, 57, 1)));
    r.print("bcch_subband = %d\n", static_cast<int>(r.bits(h, 58, 5)));
}

static void Prim_L1iL1t_RchPayloadInd_Parser(Rec& r) {
    r.print("frame_count = %d\n", r.le16(0));
    const size_t size = r.size();
    // n counts whole words after the 2-byte frame count; alert k starts at byte 2+6k, so a 16-byte
    // record has n = 7 and shows alerts 0 and 1, since alert 2 would need word 8.
    const size_t n = size > 2 ? (size - 2) / 2 : 0;
    // Three words per alert; a trailing alert without all three words in the record is not shown.
    for (size_t k = 0; 3 * k + 2 < n; ++k) {
        const size_t off = 2 + 6 * k;
        // tnsi joins the first two words; the MSC/VLR id is bits 9..13 of the third word.
        const uint32_t tnsi = static_cast<uint32_t>(r.be16(off)) << 16 | r.be16(off + 2);
        const unsigned msc = (r.be16(off + 4) & 0x3E00u) >> 9;
        r.print("Ring Alert %d: tnsi = 0x%08X msc/vlr id = 0x%02X\n", static_cast<int>(k), tnsi, msc);
    }
}

// ---- Broadcast acquisition data -------------------------------------------------------------

static void Prim_L1iL1t_UndirectedDataInd_Parser(Rec& r) {
    // Body: bad-decode indication (16-bit little-endian) at 0, a six-byte acquisition word at 2
    // and a six-byte system parameter word at 8; each word is dumped as hex before its fields.
    const uint8_t* body = r.body();
    r.print("bad_decode_ind = 0x%04X\n", r.le16(0));

    r.dump_hex(r.advance(body, 2), "acquisition_word = %s\n", 6);
    // In the first acquisition half-word, sv_id is the top 7 bits, beam_id bits 3..8, time slot
    // bit 1 and SV blocking bit 0; bit 2 is not shown.
    const uint16_t a = r.be16(2);
    r.print("  sv_id = %d\n", a >> 9);
    r.print("  beam_id = %d\n", (a >> 3) & 63);
    r.print("  time_slot_id = %d\n", (a >> 1) & 1);
    r.print("  sv_blocking = %d\n", a & 1);
    r.print("  enabled_classes = 0x%04X\n", r.be16(4));
    const uint8_t b6 = r.u8(6);
    r.print("  channel_subband = %d\n", b6 >> 3);
    r.print("  channels_available = 0x%01X\n", b6 & 7);

    const uint8_t* spw = r.advance(body, 8);
    r.dump_hex(spw, "system_parameter_word = %s\n", 6);
    // The parameter type is the top six bits of byte 8.
    switch (r.u8(8) >> 2) {
        case 0: {
            r.print("  type = MAX UPLINK POWER\n");
            // The power is the 10-bit value left after dropping the low six bits of bytes 12..13.
            const unsigned p = r.be16(12) >> 6;
            // A set bit 5 makes the power a negative 6-bit value.
            uint8_t low = static_cast<uint8_t>(p & 0xFF);
            // Example: p 0x3E has bit 5 set, so low becomes 0xFE and prints -2; p 0x1F stays 31.
            // The hex shows p unchanged.
            if (p & 0x20) low = static_cast<uint8_t>(low | 0xC0);
            r.print("    power = %d (0x%02X)\n", static_cast<int8_t>(low), p);
            break;
        }
        case 1:
            r.print("  type = STANDARD TIME\n");
            // A 32-bit frame number beginning 10 bits into the parameter word; the TNSI expiration
            // below reads the same position.
            r.print("    frame = %u\n", r.bits(spw, 10, 32));
            break;
        case 2:
            r.print("  type = TNSI EXPIRATION\n");
            r.print("    frame = %u\n", r.bits(spw, 10, 32));
            break;
        default: r.print("  type = UNKNOWN\n"); break;
    }
}

// ---- Link errors and link information -------------------------------------------------------

static void Prim_L1iL1t_RchLinkErrorInd_Parser(Rec& r) {
    // Mixed byte order: frame count little-endian at 0, then big-endian frequency error at 2, sqe
    // at 6 and time error at 8.
    r.print("frame_count = %d\n", r.le16(0));
    r.print("freq_error = %d\n", static_cast<int32_t>(r.be32(2)));
    const auto sqe = static_cast<int16_t>(r.be16(6));
    // The quality is stored only when both sqe bytes lie in the record, so a cut-off record leaves
    // the previous value; it is tagged with this interface and primitive id.
    if (r.holds(6, 2)) r.run().set_link_quality(l1_link_quality(sqe), r.interface_id(), r.prim_id());
    l1_print_sqe_line(r, sqe);
    const uint32_t time_error = r.be32(8);
    // The same 32 bits print first as signed, then as unsigned; the first call has no newline, so
    // both land on one output line.
    r.print("time_error = %d monitor", static_cast<int32_t>(time_error));
    r.print("or = %u otherwise\n", time_error);
}

static void Prim_L1iL1t_BcchLinkErrorInd_Parser(Rec& r) {
    // Little-endian counterpart of the ring-channel link error, with a 16-bit time error:
    // frequency error at 0, sqe at 4, time error at 6.
    r.print("freq_error = %6d\n", static_cast<int32_t>(r.le32(0)));
    const auto sqe = static_cast<int16_t>(r.le16(4));
    if (r.holds(4, 2)) r.run().set_link_quality(l1_link_quality(sqe), r.interface_id(), r.prim_id());
    l1_print_sqe_line(r, sqe);
    r.print("time_error = %6d\n", static_cast<int16_t>(r.le16(6)));
}

static void Prim_L1iL1t_LinkInfoInd_Parser(Rec& r) {
    r.print("predicted_doppler = %6d\n", static_cast<int32_t>(r.le32(0)));
    const uint16_t raw_sqe = r.le16(4);
    // 0x8000 marks a link without a quality estimate: the last value stands.
    if (raw_sqe != 0x8000 && r.holds(4, 2)) {
        r.run().set_link_quality(l1_link_quality(static_cast<int16_t>(raw_sqe)), r.interface_id(), r.prim_id());
    }
    // 0x8000 reads as -32768, below 1, so the line shows only the number and no dB figure.
    l1_print_sqe_line(r, static_cast<int16_t>(raw_sqe));
    const uint16_t prop = r.le16(6);
    // The stored delay is what the reported-power parser later copies into each power plot row.
    if (r.holds(6, 2)) r.run().set_pred_prop(prop);
    r.print("predicted_prop_delay = %6d\n", static_cast<int16_t>(prop));
    r.print("crystal_net = %6d\n", static_cast<int16_t>(r.le16(8)));
    r.print("scaled_sv_dtoa = %6d\n", static_cast<int16_t>(r.le16(10)));
}

// ---- Downlink synchronisation ---------------------------------------------------------------

// DTOA and DFOA offsets of a synchronisation word.
static void print_dtoa_dfoa(Rec& r, uint32_t w) {
    // DTOA is the 10-bit code at bits 10..19 of w; 511 means null and is checked before sign
    // extension, since as a signed value it would only read as out of range. Codes -275..275 are 8
    // us each: 0x3FF is -1, so -8 us; 100 gives 800 us.
    const unsigned c = (w >> 10) & 0x3FF;
    if (c == 511) {
        r.print("\tDTOA = null (%#03x)\n", c);
    } else if (const int v = sign_extend(c, 10); v >= -275 && v <= 275) {
        r.print("\tDTOA = %d us (%#03x)\n", v * 8, c);
    } else {
        r.print("\tDTOA = out of range (%#03x)\n", c);
    }
    // DFOA is the 8-bit code at bits 2..9; 127 means null, and -103..103 are 48.828 Hz each, e.g.
    // 0xFE is -2 and prints -97.656 Hz.
    const unsigned d = (w >> 2) & 0xFF;
    if (d == 127) {
        r.print("\tDFOA = null (%#02x)\n", d);
    } else if (const int v = sign_extend(d, 8); v >= -103 && v <= 103) {
        r.print("\tDFOA = %g Hz (%#02x)\n", v * 48.828, d);
    } else {
        r.print("\tDFOA = out of range (%#02x)\n", d);
    }
}

static void Prim_L1iL1t_DownlinkSyncInd_Parser(Rec& r) {
    // sync_status is bit 10 in r.bits' numbering of the body; DTOA and DFOA come from the first
    // four bytes read big-endian.
    r.print("sync_status = %d\n", static_cast<int>(r.bits(r.body(), 10, 1)));
    print_dtoa_dfoa(r, r.be32(0));
}

static void Prim_L1iL1t_SyncTchSwitchInd_Parser(Rec& r) {
    print_dtoa_dfoa(r, r.be32(0));
}

// ---- Handoff --------------------------------------------------------------------------------

static void Prim_L1iL1t_HoLcwRxInd_Parser(Rec& r) {
    const uint8_t* b = r.body();
    char lcw[8];
    // The two link-control-word bytes print as four hex digits; the 8-byte buffer leaves room for
    // the terminator.
    std::snprintf(lcw, sizeof lcw, "%02X%02X", r.u8(0), r.u8(1));
    r.print("lcw_data = %s\n", lcw);
    auto bits = [&](unsigned o, unsigned w) { return static_cast<int>(r.bits(b, o, w)); };
    // The control function code is the 4 bits at bit offset 5: 12 is a single handoff candidate, 3
    // a handoff response. Fields print in a fixed order that is not bit order; e.g. req_choice at
    // bit 11 comes last.
    switch (bits(5, 4)) {
        case 12:
            r.print("  SINGLE HANDOFF CANDIDATE\n");
            r.print("    cand_index = %d\n", bits(11, 3));
            r.print("    handoff_cand_flag = %d\n", bits(10, 1));
            r.print("    beam_id = %d\n", bits(14, 6));
            r.print("    bcch_timeslot = %d\n", bits(20, 1));
            r.print("    bcch_subband = %d\n", bits(21, 5));
            r.print("    sv_location = 0x%X\n", static_cast<unsigned>(bits(26, 4)));
            break;
        case 3:
            r.print("  HANDOFF RESPONSE\n");
            r.print("    denied_ind = %d\n", bits(12, 1));
            r.print("    ref_num = %d\n", bits(13, 1));
            r.print("    disposition = %d\n", bits(14, 1));
            r.print("    time_slot = %d\n", bits(15, 2));
            r.print("    uplink_subband = %d\n", bits(17, 5));
            r.print("    downlink_subband = %d\n", bits(22, 5));
            r.print("    freq_access = %d\n", bits(27, 3));
            r.print("    req_choice = %d\n", bits(11, 1));
            break;
        default: r.print("  UNKNOWN CONTROL FUNCTION CODE\n"); break;
    }
}

// Body: bad-decode indication at 0, then the payload from offset 2, dumped as 13 big-endian words
// before it is decoded.
static void Prim_L1iL1t_LbpPayloadRxInd_Parser(Rec& r) {
    r.print("bad_decode_ind = %#.4x\n", static_cast<unsigned>(r.le16(0)));
    const uint8_t* payload = r.at(2);
    r.dump_be_words(payload, "payload_data = %s\n", 13);
    // Only function code 0, the 5 bits at bit offset 3, is decoded, as a handoff candidate list.
    if (r.bits(payload, 3, 5) != 0) {
        r.print("  UNKNOWN LBP FUNCTION CODE\n");
        return;
    }
    r.print("  HANDOFF CANDIDATE LIST\n");
    // Eight candidate groups of 20 bits from bit 20; group k spans bits 20+20k..39+20k, so the
    // last ends at bit 179, within the 208 bits of the 13 dumped words.
    for (unsigned k = 0; k < 8; ++k) {
        const unsigned at = 20 + 20 * k;  // 20-bit candidate groups, laid out as the link-control word's
        auto bits = [&](unsigned o, unsigned w) { return r.bits(payload, at + o, w); };
        r.print("    cand_index = %d\n", static_cast<int>(bits(1, 3)));
        r.print("      handoff_cand_flag = %d\n", static_cast<int>(bits(0, 1)));
        r.print("      beam_id = %d\n", static_cast<int>(bits(4, 6)));
        r.print("      bcch_timeslot = %d\n", static_cast<int>(bits(10, 1)));
        r.print("      bcch_subband = %d\n", static_cast<int>(bits(11, 5)));
        r.print("      sv_location = 0x%X\n", bits(16, 4));
    }
}

// ---- Random access --------------------------------------------------------------------------

static void Prim_L1iL1t_RachSentInd_Parser(Rec& r) {
    // Body bytes 0 and 10..11 are not shown; the Doppler is a signed 32-bit value at 12 and the
    // attempt number the byte at 18.
    const int random_id = r.u8(1);
    r.print("random_id = %d (0x%02X)\n", random_id, random_id);
    r.print("rach_payload = 0x%04X\n", r.le16(2));
    const int subband = r.u8(4);
    r.print("subband = %d (0x%02X)\n", subband, subband);
    const int freq_access = r.u8(5);
    r.print("freq_access = %d (0x%02X)\n", freq_access, freq_access);
    const int frame = r.u8(6);
    r.print("frame = %d (0x%02X)\n", frame, frame);
    const int timeslot = r.u8(7);
    r.print("timelsot = %d (0x%02X)\n", timeslot, timeslot);
    const int delay = r.le16(8);
    r.print("estimated_prop_delay = %d (0x%04X) microseconds\n", delay, delay);
    r.print("doppler = %ld\n", static_cast<long>(static_cast<int32_t>(r.le32(12))));
    r.print("crystal_net = %d\n", static_cast<int16_t>(r.le16(16)));
    r.print("attempt_num = %d\n", r.u8(18));
}

// ---- Reported power and the power-measurement plot row --------------------------------------

constexpr int16_t PM_NO_POWER = -100;

// Body: type byte at 0 (0 is primary, any other value auxiliary), report count at 1, then 4-byte
// reports from offset 2: candidate index, opportunity index and 16-bit power. A plot row goes to
// r.run().power only when every claimed report lies in the record.
void Prim_L1iL1t_ReportedPowerInd_Parser(Rec& r) {
    const uint8_t type = r.u8(0);
    const int num_reports = r.u8(1);
    r.print("type = %s\n", type == 0 ? "L1_PRIMARY_PM" : "L1_AUXILIARY_PM");
    r.print("num_reports = %d\n", num_reports);
    // A record too short for its own report count is as damaged as one with a report cut off.
    if (!r.holds(0, 2)) {
        r.print("*** PRINT TERMINATED DUE TO BAD MSG ***\n");
        return;
    }
    PowerMatrix m{};
    // System time and predicted propagation delay come from run state set by earlier primitives,
    // e.g. the link-info parser's set_pred_prop.
    m.system_time = r.run().system_time;
    m.pred_prop = r.run().pred_prop;
    m.type = type;
    auto& cells = m.cell;
    // Every cell starts at PM_NO_POWER (-100), so a candidate and opportunity without a report
    // reads as no power.
    for (auto& candidate : cells) {
        for (int16_t& power : candidate) power = PM_NO_POWER;
    }
    for (int k = 0; k < num_reports; ++k) {
        // Report k lies at bytes 2+4k..5+4k; e.g. the fourth (k = 3) is bytes 14..17.
        const size_t off = 2 + 4 * static_cast<size_t>(k);
        if (!r.holds(off, 4)) {
            r.print("*** PRINT TERMINATED DUE TO BAD MSG ***\n");
            return;  // a cut-off record gives no plot row
        }
        const uint8_t cand = r.u8(off);
        const uint8_t opportunity = r.u8(off + 1);
        const auto power = static_cast<int16_t>(r.le16(off + 2));
        // The opportunity index is what prints as the report number.
        r.print("report #%d\t", opportunity);
        r.print("cand_index = %d\t", cand);
        r.print("cand_power = %#.4x\n", static_cast<unsigned>(static_cast<int>(power)));
        // Reports whose indexes fall outside the matrix are printed but not stored; a repeated
        // pair of indexes keeps the last power.
        if (cand < PowerMatrix::CANDIDATES && opportunity < PowerMatrix::OPPORTUNITIES) cells[cand][opportunity] = power;
    }
    // A record with zero reports still gives a row, all PM_NO_POWER.
    r.run().power(m);
}

// ---- Channel change -------------------------------------------------------------------------

static const char* const channel_change_reason_names[] = {"L1_INTRA_BEAM", "L1_INTRA_SV", "L1_INTER_SV", "L1_ABORT_REQ"};

static void Prim_L1iL1t_ChannelChangeInd_Parser(Rec& r) {
    // The reason byte sits at offset 5, between the channel fields and beam_id; values 0..3 index
    // channel_change_reason_names.
    const uint8_t reason = r.u8(5);
    if (reason != 3) {  // an aborted change has no new channel
        r.print("up_subband = 0x%02X\n", r.u8(0));
        r.print("down_subband = 0x%02X\n", r.u8(1));
        r.print("freq_access = 0x%02X\n", r.u8(2));
        r.print("time_slot = 0x%02X\n", r.u8(3));
        r.print("beam_id = %u\n", r.u8(6));
        // sv_id sits at byte 14, after the Doppler and delay fields that only inter-satellite
        // changes print.
        r.print("sv_id = %u\n", r.u8(14));
    }
    r.print("cand_index = 0x%02X\n", r.u8(4));
    r.print("reason = %s\n", name_of(channel_change_reason_names, reason));
    if (reason == 2) {  // a change to another satellite moves the timing
        r.print("doppler = %d\n", static_cast<int32_t>(r.le32(8)));
        r.print("prop_delay = %u\n", r.le16(12));
    }
}

// Entries follow primitive-id order; 008 and 009 share one parser, and the parser of 019 also
// serves the test-port table.
const PARSER_PRIM_T Prim_L1iL1t_Parsers[] = {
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
