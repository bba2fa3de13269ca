// The record text and the record context: the text-formatting engine, the print and dump routines,
// bounds-safe bit fields, and the dispatch of one primitive to its decoder.
#include "parse_msg.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "format.h"
#include "json_sink.h"
#include "parse_interfaces.h"
#include "session.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The dump routines pass their caller's format, checked at the call site, on to the printer.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// The two hex digits of every byte value, so a dump copies one pair per byte.
constexpr std::array<char, 512> HEX_PAIRS = [] {
    std::array<char, 512> pairs{};
    for (size_t i = 0; i < 256; ++i) {
        pairs[2 * i] = HEX_DIGITS[i >> 4];
        pairs[2 * i + 1] = HEX_DIGITS[i & 0x0F];
    }
    return pairs;
}();

// Bytes from data that lie inside the record, at most count.
size_t bytes_available(const Rec& r, const uint8_t* data, int count) {
    if (count <= 0) return 0;
    const size_t left = r.remaining(data);
    return static_cast<size_t>(count) < left ? static_cast<size_t>(count) : left;
}

const uint8_t* word_dump(const Rec& r, const uint8_t* data, const char* format, int word_count, bool big_endian) {
    static const char TERMINATED[] = " *** PRINT TERMINATED DUE TO BAD MSG ***";
    // Every word printed lies inside the primitive, so 2060 bytes as words plus the note fit.
    char text[2 * (PRIM_HEADER_SIZE + MAX_BODY_SIZE) + sizeof TERMINATED + 1];
    char* t = text;
    for (int i = 0; i < word_count; ++i) {
        const uint8_t* w = r.advance(data, 2 * static_cast<size_t>(i));
        if (!r.inside(w) || !r.inside(r.advance(w, 1))) {
            std::memcpy(t, TERMINATED, sizeof TERMINATED);
            t += sizeof TERMINATED - 1;
            break;
        }
        uint8_t hi = big_endian ? w[0] : w[1], lo = big_endian ? w[1] : w[0];
        const uint8_t pair[2] = {hi, lo};
        t = hex_bytes(t, pair, 2);
    }
    *t = '\0';
    r.print(format, text);
    return data + 2 * static_cast<ptrdiff_t>(word_count > 0 ? word_count : 0);
}

}  // namespace

char* hex_bytes(char* dest, const uint8_t* data, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: each nibble n becomes '0' + n, plus the gap to 'A' when above 9.
    const __m128i low_nibble = _mm_set1_epi8(0x0F), nine = _mm_set1_epi8(9);
    const __m128i zero_char = _mm_set1_epi8('0'), letter_gap = _mm_set1_epi8('A' - '0' - 10);
    auto digits = [&](__m128i nibbles) {
        const __m128i above_nine = _mm_cmpgt_epi8(nibbles, nine);
        return _mm_add_epi8(_mm_add_epi8(nibbles, zero_char), _mm_and_si128(above_nine, letter_gap));
    };
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i high = digits(_mm_and_si128(_mm_srli_epi16(bytes, 4), low_nibble));
        const __m128i low = digits(_mm_and_si128(bytes, low_nibble));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + 2 * i), _mm_unpacklo_epi8(high, low));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + 2 * i + 16), _mm_unpackhi_epi8(high, low));
    }
    if (i + 8 <= n) {  // eight more
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(data + i));
        const __m128i high = digits(_mm_and_si128(_mm_srli_epi16(bytes, 4), low_nibble));
        const __m128i low = digits(_mm_and_si128(bytes, low_nibble));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + 2 * i), _mm_unpacklo_epi8(high, low));
        i += 8;
    }
#endif
    for (; i < n; ++i) std::memcpy(dest + 2 * i, &HEX_PAIRS[2 * size_t{data[i]}], 2);
    dest += 2 * n;
    *dest = '\0';
    return dest;
}

// ---- Record text ----

const char* const OVERFLOW_MESSAGE =
    "\n\n*** PARSER INTERNAL ERROR ***\n\nExceeded size of tmp_str in Kel_printf. Please mail log fileto "
    "kel-support@zenthar.example together with theparser output and the parser version details\n\n";

void TextOut::overflow() {
    // Full from here on: every later piece fails its guard, and lists that ask for room find none.
    // The session sees the flag when the record ends and stops the run.
    overflowed = true;
    len = OUT_BUFR_SIZE;
    text[len] = '\0';
}

void TextOut::append(const char* s, size_t n) {
    if (len + n + 1 > OUT_BUFR_SIZE) return overflow();
    std::memcpy(text + len, s, n);
    len += n;
    text[len] = '\0';
}

void TextOut::vprint(const char* format, va_list args) {
    // The piece goes straight behind the four blanks. It must fit in TMP_STR_SIZE with its zero, and
    // the four blanks, the piece and the zero in the text: a piece that the room cut short is one
    // that breaks a guard.
    if (len + 4 + 1 > OUT_BUFR_SIZE) return overflow();
    const size_t room = OUT_BUFR_SIZE - len - 4;
    const size_t cap = room < TMP_STR_SIZE ? room : TMP_STR_SIZE;
    char* const piece = text + len + 4;
    int n = format_text(piece, cap, format, args);
    if (n < 0) {
        n = 0;
        *piece = '\0';
    }
    if (static_cast<size_t>(n) >= cap) return overflow();
    std::memcpy(text + len, "    ", 4);
    len += 4 + static_cast<size_t>(n);
}

void TextOut::print_hex(const char* before, size_t before_len, const uint8_t* data, size_t n, const char* after,
                        size_t after_len) {
    const size_t piece_len = before_len + 2 * n + after_len;
    if (piece_len > TMP_STR_SIZE - 1 || len + 4 + piece_len + 1 > OUT_BUFR_SIZE) return overflow();
    char* t = text + len;
    std::memcpy(t, "    ", 4);
    std::memcpy(t + 4, before, before_len);
    t = hex_bytes(t + 4 + before_len, data, n);
    std::memcpy(t, after, after_len);
    t[after_len] = '\0';
    len += 4 + piece_len;
}

void TextOut::print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprint(format, args);
    va_end(args);
}

void TextOut::set(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = format_text(text, OUT_BUFR_SIZE, format, args);
    va_end(args);
    len = n < 0 ? 0 : static_cast<size_t>(n) < OUT_BUFR_SIZE ? static_cast<size_t>(n) : OUT_BUFR_SIZE - 1;
}

// ---- Record context ----

void Rec::print(const char* format, ...) const {
    va_list args;
    va_start(args, format);
    text_->vprint(format, args);
    va_end(args);
}

const uint8_t* Rec::dump_hex(const uint8_t* data, const char* format, int count) const {
    const size_t n = bytes_available(*this, data, count);
    const char *before, *after;
    size_t before_len, after_len;
    if (format_text_around_one_string(format, before, before_len, after, after_len)) {
        // The usual dump format, "data = %s\n": the digits go straight into the record text.
        text_->print_hex(before, before_len, data, n, after, after_len);
    } else {
        char text[2 * (PRIM_HEADER_SIZE + MAX_BODY_SIZE) + 1];
        hex_bytes(text, data, n);
        print(format, text);
    }
    return data + n;
}

const uint8_t* Rec::dump_chars(const uint8_t* data, const char* format, int count) const {
    char text[PRIM_HEADER_SIZE + MAX_BODY_SIZE + 1];
    size_t n = bytes_available(*this, data, count);
    char* t = text;
    for (size_t i = 0; i < n; ++i) {
        if (data[i]) *t++ = static_cast<char>(data[i]);
    }
    *t = '\0';
    print(format, text);
    return data + n;
}

void Rec::dump_body_hex(const char* format) const { dump_hex(body(), format, size()); }
void Rec::dump_body_chars(const char* format) const { dump_chars(body(), format, size()); }

const uint8_t* Rec::dump_be_words(const uint8_t* data, const char* format, int word_count) const {
    return word_dump(*this, data, format, word_count, true);
}

const uint8_t* Rec::dump_le_words(const uint8_t* data, const char* format, int word_count) const {
    return word_dump(*this, data, format, word_count, false);
}

uint32_t Rec::bits(const uint8_t* p, unsigned offset, unsigned width) const {
    if (width == 0) return 0;
    if (width > 32) width = 32;
    const uint8_t* q = advance(p, offset / 8);
    uint32_t v = be32_at(q);
    int s = 32 - static_cast<int>(offset % 8) - static_cast<int>(width);
    uint32_t result = s >= 0 ? v >> s : (v << -s) | (u8_at(q, 4) >> (8 + s));
    return width == 32 ? result : result & ((1u << width) - 1);
}

char* Rec::cstr(const uint8_t* p, char* buf, size_t max) const {
    size_t n = 0;
    while (n + 1 < max) {
        const uint8_t* c = advance(p, n);
        if (!inside(c) || *c == 0) break;
        buf[n++] = static_cast<char>(*c);
    }
    if (max) buf[n] = '\0';
    return buf;
}

uint8_t parser_swap_byte(uint8_t in) {
    uint8_t out = 0;
    for (int k = 0; k < 8; ++k) {
        if (in & (1u << k)) out = static_cast<uint8_t>(out | 1u << (7 - k));
    }
    return out;
}

// ---- Dispatch ----

namespace {

void append_unparsed_data(TextOut& t, const uint8_t* prim, unsigned size) {
    const size_t n = size < MAX_BODY_SIZE ? size : MAX_BODY_SIZE;
    t.append("   Unparsed Data: ", 18);
    // The digits, the newline and the zero must fit.
    if (t.len + 2 * n + 2 > OUT_BUFR_SIZE) return t.overflow();
    char* end = hex_bytes(t.text + t.len, prim + PRIM_HEADER_SIZE, n);
    end[0] = '\n';
    end[1] = '\0';
    t.len += 2 * n + 1;
}

constexpr std::array<char, 200> DIGIT_PAIRS = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * static_cast<size_t>(i)] = static_cast<char>('0' + i / 10);
        pairs[2 * static_cast<size_t>(i) + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Decimal digits of v (below 100000: a size, an id or a sequence number) from t on; returns the
// position after them. Two digits at a time.
char* put_decimal(char* t, unsigned v) {
    if (v >= 100000) return t + std::sprintf(t, "%u", v);
    if (v < 10) {
        *t = static_cast<char>('0' + v);
        return t + 1;
    }
    if (v < 100) {
        std::memcpy(t, &DIGIT_PAIRS[2 * v], 2);
        return t + 2;
    }
    if (v < 1000) {
        *t = static_cast<char>('0' + v / 100);
        std::memcpy(t + 1, &DIGIT_PAIRS[2 * (v % 100)], 2);
        return t + 3;
    }
    if (v < 10000) {
        std::memcpy(t, &DIGIT_PAIRS[2 * (v / 100)], 2);
        std::memcpy(t + 2, &DIGIT_PAIRS[2 * (v % 100)], 2);
        return t + 4;
    }
    *t = static_cast<char>('0' + v / 10000);
    std::memcpy(t + 1, &DIGIT_PAIRS[2 * (v / 100 % 100)], 2);
    std::memcpy(t + 3, &DIGIT_PAIRS[2 * (v % 100)], 2);
    return t + 5;
}

// width upper-case hex digits of v from t on.
char* put_hex(char* t, unsigned v, int width) {
    for (int i = width - 1; i >= 0; --i, v >>= 4) t[i] = HEX_DIGITS[v & 0x0F];
    return t + width;
}

char* put_text(char* t, const char* s, size_t n) {
    std::memcpy(t, s, n);
    return t + n;
}

template <size_t N>
char* put_literal(char* t, const char (&s)[N]) {
    return put_text(t, s, N - 1);
}

// Names longer than this (none in the catalogue) go through the formatting engine instead.
constexpr size_t LONGEST_HAND_NAME = 1024;

// The first line of a known primitive, which replaces the text; by hand, as the engine would print
//   "%s (0x%02X)\t  %s (%u)     Size:%u\n" or, with -header,
//   "DestSub=0x%04X Qid=0x%02X Fid=0x%02X Ev=0x%01X SubAddr=0x%03X\n%-21s  %s (%u)     Size:%u\n".
void set_header_line(TextOut& out, const uint8_t* prim, const char* if_name, const char* prim_name,
                     bool print_header) {
    const unsigned interface_id = prim[0], prim_id = prim[1];
    const unsigned size = static_cast<unsigned>(prim[2] | prim[3] << 8);
    const size_t if_len = std::strlen(if_name), prim_len = std::strlen(prim_name);
    if (if_len > LONGEST_HAND_NAME || prim_len > LONGEST_HAND_NAME) {
        if (print_header) {
            const unsigned ev_sub = static_cast<unsigned>(prim[8] | prim[9] << 8);
            out.set("DestSub=0x%04X Qid=0x%02X Fid=0x%02X Ev=0x%01X SubAddr=0x%03X\n%-21s  %s (%u)     Size:%u\n",
                    static_cast<unsigned>(prim[4] | prim[5] << 8), unsigned{prim[6]}, unsigned{prim[7]}, ev_sub & 0x000F,
                    (ev_sub & 0xFFF0) >> 4, if_name, prim_name, prim_id, size);
        } else {
            out.set("%s (0x%02X)\t  %s (%u)     Size:%u\n", if_name, interface_id, prim_name, prim_id, size);
        }
        return;
    }
    char* t = out.text;
    if (print_header) {
        t = put_hex(put_literal(t, "DestSub=0x"), static_cast<unsigned>(prim[4] | prim[5] << 8), 4);
        t = put_hex(put_literal(t, " Qid=0x"), prim[6], 2);
        t = put_hex(put_literal(t, " Fid=0x"), prim[7], 2);
        t = put_hex(put_literal(t, " Ev=0x"), prim[8] & 0x0Fu, 1);
        t = put_hex(put_literal(t, " SubAddr=0x"), static_cast<unsigned>(prim[8] | prim[9] << 8) >> 4, 3);
        *t++ = '\n';
        t = put_text(t, if_name, if_len);
        for (size_t i = if_len; i < 21; ++i) *t++ = ' ';  // the name left-aligned in 21 columns
        t = put_literal(t, "  ");
    } else {
        t = put_text(t, if_name, if_len);
        t = put_literal(put_hex(put_literal(t, " (0x"), interface_id, 2), ")\t  ");
    }
    t = put_literal(put_decimal(put_literal(put_text(t, prim_name, prim_len), " ("), prim_id), ")     Size:");
    t = put_decimal(t, size);
    *t++ = '\n';
    *t = '\0';
    out.len = static_cast<size_t>(t - out.text);
}

// The line of an interface id past the catalogue, by hand, as the engine would print
//   "No translation string available for interface: %u (0x%02X) Primitive: %u    Size: %u\n".
void set_unknown_interface_line(TextOut& out, unsigned interface_id, unsigned prim_id, unsigned size) {
    char* t = put_decimal(put_literal(out.text, "No translation string available for interface: "), interface_id);
    t = put_literal(put_hex(put_literal(t, " (0x"), interface_id, 2), ") Primitive: ");
    t = put_decimal(put_literal(put_decimal(t, prim_id), "    Size: "), size);
    *t++ = '\n';
    *t = '\0';
    out.len = static_cast<size_t>(t - out.text);
}

// The line of a primitive id past its interface's table, by hand, as the engine would print
//   "Primitive %u not found on interface: %s (0x%02X)    Size:%u\n".
void set_unknown_prim_line(TextOut& out, unsigned interface_id, unsigned prim_id, const char* if_name, unsigned size) {
    const size_t if_len = std::strlen(if_name);
    if (if_len > LONGEST_HAND_NAME) {
        out.set("Primitive %u not found on interface: %s (0x%02X)    Size:%u\n", prim_id, if_name, interface_id, size);
        return;
    }
    char* t = put_literal(put_decimal(put_literal(out.text, "Primitive "), prim_id), " not found on interface: ");
    t = put_literal(put_hex(put_literal(put_text(t, if_name, if_len), " (0x"), interface_id, 2), ")    Size:");
    t = put_decimal(t, size);
    *t++ = '\n';
    *t = '\0';
    out.len = static_cast<size_t>(t - out.text);
}

}  // namespace

int parse_message(Session& s, const uint8_t* prim) {
    const bool debug = s.opt.debug;
    TextOut& out = s.text;
    if (debug) std::fputs("In parser,", s.messages);
    const unsigned interface_id = prim[0];
    const unsigned prim_id = prim[1];
    const unsigned size = static_cast<unsigned>(prim[2] | prim[3] << 8);
    if (debug) std::fprintf(s.messages, "inter %u/%d,", interface_id, INTERFACE_COUNT);

    if (interface_id >= static_cast<unsigned>(INTERFACE_COUNT)) {
        set_unknown_interface_line(out, interface_id, prim_id, size);
    } else {
        const PARSER_IF_T& row = Interface_Parse_Array[interface_id];
        if (!s.filter.interface_on(interface_id)) return 0;
        if (debug) std::fputs("enabled,", s.messages);
        const int count = prim_count(static_cast<int>(interface_id));
        if (debug) std::fprintf(s.messages, "prim %u/%d", prim_id, count);
        if (prim_id >= static_cast<unsigned>(count)) {
            set_unknown_prim_line(out, interface_id, prim_id, row.name, size);
        } else {
            const PARSER_PRIM_T& entry = row.prims[prim_id];
            if (!s.filter.prim_on(interface_id, prim_id)) return 0;
            if (debug) std::fputs(" enabled,", s.messages);
            set_header_line(out, prim, row.name, entry.name, s.opt.print_header);
            if (size != 0) append_unparsed_data(out, prim, size);
            if (debug) std::fputs("call parser.\n", s.messages);
            s.decoder_lines_from = out.len;
            if (entry.parser && s.opt.parse_body && size != 0) {
                Rec r(prim, prim + PRIM_HEADER_SIZE + size, s.opt, s.run, out);
                entry.parser(r);
            }
            return 1;
        }
    }
    if (size != 0) append_unparsed_data(out, prim, size);
    s.decoder_lines_from = out.len;
    return 1;
}

namespace {

// One record through the dispatcher and out to the run's sink. The sink is chosen once per run and
// is a template argument here, so the text path carries nothing of the JSON one.
template <RecordSink Sink>
void print_record(Session& s, const uint8_t* prim, uint16_t seq_num, uint64_t offset) {
    constexpr bool json = Sink == RecordSink::Json;
    const unsigned size = static_cast<unsigned>(prim[2] | prim[3] << 8);
    if (s.opt.debug) {
        const size_t n = PRIM_HEADER_SIZE + size;
        char text[2 * (PRIM_HEADER_SIZE + MAX_BODY_SIZE) + 1];
        hex_bytes(text, prim, n < PRIM_HEADER_SIZE + MAX_BODY_SIZE ? n : PRIM_HEADER_SIZE + MAX_BODY_SIZE);
        std::fprintf(s.messages, "Begin parsing message: %s\n", text);
        std::fflush(s.messages);
    }
    const ReportHooks& hooks = s.run.hooks;
    RecordSeen seen{};
    if (json || hooks.record || hooks.record_decoded) {
        const unsigned interface_id = prim[0], prim_id = prim[1];
        const bool known_interface = interface_id < static_cast<unsigned>(INTERFACE_END_ROW);
        const bool known_prim =
            known_interface && prim_id < static_cast<unsigned>(prim_count(static_cast<int>(interface_id)));
        seen = RecordSeen{offset, seq_num, prim[0], prim[1], static_cast<uint16_t>(size), known_interface, known_prim};
        if (hooks.record) hooks.record(hooks.user, seen);
    }
    const int shown = parse_message(s, prim);
    if (s.text.overflowed) {
        // Nothing of this record is written; what earlier records wrote stays.
        s.use_sink(RecordSink::Stopped);
        return;
    }
    if (shown == 1 && hooks.record_decoded)
        hooks.record_decoded(hooks.user, RecordDecoded{seen, prim, std::string_view(s.text.text, s.text.len)});
    if constexpr (json) {
        if (shown == 1) write_json_record(s, seen, prim);
    } else if (shown == 1 && (s.opt.output_select & OUTPUT_TEXT) && s.out_file) {
        // "   Allocation Sequence Number: %d\n\n", put together by hand behind the text (which keeps
        // room for it), so the record goes out in one write. kel has one thread: no stream locking.
        char* const line = s.text.text + s.text.len;
        char* t = put_literal(line, "   Allocation Sequence Number: ");
        t = put_decimal(t, seq_num);
        t[0] = '\n';
        t[1] = '\n';
        fwrite_unlocked(s.text.text, 1, s.text.len + static_cast<size_t>(t + 2 - line), s.out_file);
        // The text itself ends where it did: the line is not part of it.
        *line = '\0';
    }
    if (s.opt.debug) {
        std::fputs("End parsing message\n", s.messages);
        std::fflush(s.messages);
    }
}

}  // namespace

void Session::use_sink(RecordSink chosen) {
    sink = chosen;
    switch (chosen) {
        case RecordSink::Text: print = print_record<RecordSink::Text>; break;
        case RecordSink::Json: print = print_record<RecordSink::Json>; break;
        case RecordSink::Stopped: print = [](Session&, const uint8_t*, uint16_t, uint64_t) {}; break;
    }
}
