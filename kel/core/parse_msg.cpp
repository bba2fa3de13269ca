#include "parse_msg.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "format.h"
#include "parse_interfaces.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The dump routines pass their caller's format, checked at the call site, on to Kel_printf.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

char out_bufr[OUT_BUFR_SIZE];

namespace {

char tmp_str[TMP_STR_SIZE];
// Length of the text in out_bufr; everything appends through the functions of this file.
size_t out_len = 0;

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

[[noreturn]] void internal_error() {
    std::fputs(
        "\n\n*** PARSER INTERNAL ERROR ***\n\nExceeded size of tmp_str in Kel_printf. Please mail log fileto "
        "kel-support@zenthar.example together with theparser output and the parser version details\n\n",
        stderr);
    // What earlier primitives wrote stays in the output; this primitive's text is dropped.
    if (parse_info.out_file) std::fflush(parse_info.out_file);
    if (parse_info.battery_log) std::fflush(parse_info.battery_log);
    std::fflush(stdout);
    std::exit(-5);
}

// The kept length is checked against the text, so a caller that empties out_bufr directly
// (out_bufr[0] = '\0') or writes into it by other means never makes us append at a stale place.
size_t text_length(const char* out) {
    if (out != out_bufr) return std::strlen(out);
    if (out_bufr[0] == '\0') return out_len = 0;
    if (out_len >= OUT_BUFR_SIZE || out_bufr[out_len] != '\0' || out_bufr[out_len - 1] == '\0') {
        out_len = std::strlen(out_bufr);
    }
    return out_len;
}

void set_length(char* out, size_t len) {
    if (out == out_bufr) out_len = len;
}

// Replaces the text of out with one formatted header line.
void write_header_line(char* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void write_header_line(char* out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = format_text(out, OUT_BUFR_SIZE, format, args);
    va_end(args);
    set_length(out, n < 0 ? 0 : static_cast<size_t>(n) < OUT_BUFR_SIZE ? static_cast<size_t>(n) : OUT_BUFR_SIZE - 1);
}

// Appends raw text to out (no prefix), guarding out_bufr.
void append_raw(char* out, const char* text, size_t n) {
    size_t len = text_length(out);
    if (len + n + 1 > OUT_BUFR_SIZE) internal_error();
    std::memcpy(out + len, text, n);
    out[len + n] = '\0';
    set_length(out, len + n);
}

// The two hex digits of every byte value, so a dump copies one pair per byte.
constexpr std::array<char, 512> HEX_PAIRS = [] {
    std::array<char, 512> pairs{};
    for (size_t i = 0; i < 256; ++i) {
        pairs[2 * i] = HEX_DIGITS[i >> 4];
        pairs[2 * i + 1] = HEX_DIGITS[i & 0x0F];
    }
    return pairs;
}();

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
#endif
    for (; i < n; ++i) std::memcpy(dest + 2 * i, &HEX_PAIRS[2 * size_t{data[i]}], 2);
    dest += 2 * n;
    *dest = '\0';
    return dest;
}

// Bytes from data that lie before msg_end, at most count.
size_t bytes_available(const ParseInfo* state, const uint8_t* data, int count) {
    if (count <= 0 || !in_msg(state, data)) return 0;
    size_t left = static_cast<size_t>(state->msg_end - data);
    return static_cast<size_t>(count) < left ? static_cast<size_t>(count) : left;
}

const uint8_t* word_dump(const uint8_t* data, char* out, ParseInfo* state, const char* format, int word_count,
                         bool big_endian) {
    static const char TERMINATED[] = " *** PRINT TERMINATED DUE TO BAD MSG ***";
    // Every word printed lies inside the primitive, so 2060 bytes as words plus the note fit.
    char text[2 * (PRIM_HEADER_SIZE + MAX_BODY_SIZE) + sizeof TERMINATED + 1];
    char* t = text;
    for (int i = 0; i < word_count; ++i) {
        const uint8_t* w = msg_advance(state, data, 2 * static_cast<size_t>(i));
        if (!in_msg(state, w) || !in_msg(state, msg_advance(state, w, 1))) {
            std::memcpy(t, TERMINATED, sizeof TERMINATED);
            t += sizeof TERMINATED - 1;
            break;
        }
        uint8_t hi = big_endian ? w[0] : w[1], lo = big_endian ? w[1] : w[0];
        const uint8_t pair[2] = {hi, lo};
        t = hex_bytes(t, pair, 2);
    }
    *t = '\0';
    Kel_printf(state, out, format, text);
    return data + 2 * static_cast<ptrdiff_t>(word_count > 0 ? word_count : 0);
}

}  // namespace

void Kel_printf(ParseInfo* /*state*/, char* out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = format_text(tmp_str, sizeof tmp_str, format, args);
    va_end(args);
    if (n < 0) n = 0;
    if (static_cast<size_t>(n) > TMP_STR_SIZE - 1) internal_error();
    size_t len = text_length(out);
    // Every output text is out_bufr-sized: the four blanks, the piece and the zero must fit.
    if (len + 4 + static_cast<size_t>(n) + 1 > OUT_BUFR_SIZE) internal_error();
    std::memcpy(out + len, "    ", 4);
    std::memcpy(out + len + 4, tmp_str, static_cast<size_t>(n) + 1);
    set_length(out, len + 4 + static_cast<size_t>(n));
}

const uint8_t* prim_print_bytes_hex(const uint8_t* /*prim*/, char* out, ParseInfo* state, const uint8_t* data,
                                    const char* format, int count) {
    char text[2 * (PRIM_HEADER_SIZE + MAX_BODY_SIZE) + 1];
    size_t n = bytes_available(state, data, count);
    hex_bytes(text, data, n);
    Kel_printf(state, out, format, text);
    return data + n;
}

const uint8_t* prim_print_bytes_char(const uint8_t* /*prim*/, char* out, ParseInfo* state, const uint8_t* data,
                                     const char* format, int count) {
    char text[PRIM_HEADER_SIZE + MAX_BODY_SIZE + 1];
    size_t n = bytes_available(state, data, count);
    char* t = text;
    for (size_t i = 0; i < n; ++i) {
        if (data[i]) *t++ = static_cast<char>(data[i]);
    }
    *t = '\0';
    Kel_printf(state, out, format, text);
    return data + n;
}

void prim_print_data_hex(const uint8_t* prim, char* out, ParseInfo* state, const char* format) {
    prim_print_bytes_hex(prim, out, state, body_of(prim), format, prim_size(prim));
}

void prim_print_data_char(const uint8_t* prim, char* out, ParseInfo* state, const char* format) {
    prim_print_bytes_char(prim, out, state, body_of(prim), format, prim_size(prim));
}

const uint8_t* prim_print_dsp_msg(const uint8_t* /*prim*/, char* out, ParseInfo* state, const uint8_t* data,
                                  const char* format, int word_count) {
    return word_dump(data, out, state, format, word_count, true);
}

const uint8_t* prim_print_lewords_hex(const uint8_t* /*prim*/, char* out, ParseInfo* state, const uint8_t* data,
                                      const char* format, int word_count) {
    return word_dump(data, out, state, format, word_count, false);
}

uint8_t parser_swap_byte(const uint8_t* p) {
    uint8_t in = *p, out = 0;
    for (int k = 0; k < 8; ++k) {
        if (in & (1u << k)) out = static_cast<uint8_t>(out | 1u << (7 - k));
    }
    return out;
}

uint32_t get_bitfield(const ParseInfo* state, const uint8_t* p, unsigned offset, unsigned width) {
    if (width == 0) return 0;
    if (width > 32) width = 32;
    const uint8_t* q = msg_advance(state, p, offset / 8);
    uint32_t v = get_be32(state, q);
    int s = 32 - static_cast<int>(offset % 8) - static_cast<int>(width);
    uint32_t result = s >= 0 ? v >> s : (v << -s) | (get_u8_at(state, q, 4) >> (8 + s));
    return width == 32 ? result : result & ((1u << width) - 1);
}

uint32_t Util_GetBitfield(const uint8_t* p, uint8_t offset, uint8_t width) {
    // A field may run to the last byte of the primitive; the five-byte read never passes it.
    return get_bitfield(&parse_info, p, offset, width);
}

char* get_cstr(const ParseInfo* state, const uint8_t* p, char* buf, size_t max) {
    size_t n = 0;
    while (n + 1 < max) {
        const uint8_t* c = msg_advance(state, p, n);
        if (!in_msg(state, c) || *c == 0) break;
        buf[n++] = static_cast<char>(*c);
    }
    if (max) buf[n] = '\0';
    return buf;
}

void sprint_unparsed_data(const uint8_t* prim, char* out, unsigned size) {
    const size_t n = size < MAX_BODY_SIZE ? size : MAX_BODY_SIZE;
    const size_t len = text_length(out);
    // The digits, the newline and the zero must fit (the guard of append_raw).
    if (len + 2 * n + 2 > OUT_BUFR_SIZE) internal_error();
    char* end = hex_bytes(out + len, body_of(prim), n);
    end[0] = '\n';
    end[1] = '\0';
    set_length(out, len + 2 * n + 1);
}

int Kel_Main_ParseMessage(const uint8_t* prim, char* out, ParseInfo* state) {
    const bool debug = state->debug != 0;
    if (debug) std::fputs("In parser,", stdout);
    const unsigned interface_id = prim[0];
    const unsigned prim_id = prim[1];
    const unsigned size = prim_size(prim);
    const unsigned dest_sub = static_cast<unsigned>(prim[4] | prim[5] << 8);
    const unsigned qid = prim[6], fid = prim[7];
    const unsigned ev_sub = static_cast<unsigned>(prim[8] | prim[9] << 8);
    state->msg_start = prim;
    state->msg_end = prim + PRIM_HEADER_SIZE + size;
    if (debug) std::printf("inter %u/%d,", interface_id, INTERFACE_COUNT);

    if (interface_id >= static_cast<unsigned>(INTERFACE_COUNT)) {
        write_header_line(out, "No translation string available for interface: %u (0x%02X) Primitive: %u    Size: %u\n",
                          interface_id, interface_id, prim_id, size);
    } else {
        const PARSER_IF_T& row = Interface_Parse_Array[interface_id];
        if (!row.enabled) return 0;
        if (debug) std::fputs("enabled,", stdout);
        const int count = prim_count(static_cast<int>(interface_id));
        if (debug) std::printf("prim %u/%d", prim_id, count);
        if (prim_id >= static_cast<unsigned>(count)) {
            write_header_line(out, "Primitive %u not found on interface: %s (0x%02X)    Size:%u\n", prim_id, row.name,
                              interface_id, size);
        } else {
            const PARSER_PRIM_T& entry = row.prims[prim_id];
            if (!entry.enabled) return 0;
            if (debug) std::fputs(" enabled,", stdout);
            if (state->print_header) {
                write_header_line(out,
                                  "DestSub=0x%04X Qid=0x%02X Fid=0x%02X Ev=0x%01X SubAddr=0x%03X\n%-21s  %s (%u)     "
                                  "Size:%u\n",
                                  dest_sub, qid, fid, ev_sub & 0x000F, (ev_sub & 0xFFF0) >> 4, row.name, entry.name,
                                  prim_id, size);
            } else {
                write_header_line(out, "%s (0x%02X)\t  %s (%u)     Size:%u\n", row.name, interface_id, entry.name,
                                  prim_id, size);
            }
            if (size != 0) {
                append_raw(out, "   Unparsed Data: ", 18);
                sprint_unparsed_data(prim, out, size);
            }
            if (debug) std::fputs("call parser.\n", stdout);
            if (entry.parser && state->parse_body && size != 0) entry.parser(prim, out, state);
            return 1;
        }
    }
    if (size != 0) {
        append_raw(out, "   Unparsed Data: ", 18);
        sprint_unparsed_data(prim, out, size);
    }
    return 1;
}

void Kel_Main_ParseAndPrintMessage(ParseInfo* state, const uint8_t* prim, uint16_t seq_num) {
    if (state->debug) {
        const size_t n = PRIM_HEADER_SIZE + prim_size(prim);
        char text[2 * (PRIM_HEADER_SIZE + MAX_BODY_SIZE) + 1];
        hex_bytes(text, prim, n < PRIM_HEADER_SIZE + MAX_BODY_SIZE ? n : PRIM_HEADER_SIZE + MAX_BODY_SIZE);
        std::printf("Begin parsing message: %s\n", text);
        std::fflush(stdout);
    }
    if (Kel_Main_ParseMessage(prim, out_bufr, state) == 1 && (state->output_select & OUTPUT_TEXT)) {
        // "   Allocation Sequence Number: %d\n\n", put together by hand: it closes every primitive.
        // kel has one thread, so the stream needs no locking.
        static constexpr char SEQ_LINE[] = "   Allocation Sequence Number: ";
        char line[sizeof SEQ_LINE + 8];
        std::memcpy(line, SEQ_LINE, sizeof SEQ_LINE - 1);
        char digits[5];
        size_t count = 0;
        for (unsigned v = seq_num; count == 0 || v != 0; v /= 10) digits[count++] = static_cast<char>('0' + v % 10);
        char* t = line + sizeof SEQ_LINE - 1;
        while (count) *t++ = digits[--count];
        *t++ = '\n';
        *t++ = '\n';
        fwrite_unlocked(out_bufr, 1, text_length(out_bufr), state->out_file);
        fwrite_unlocked(line, 1, static_cast<size_t>(t - line), state->out_file);
    }
    if (state->debug) {
        std::fputs("End parsing message\n", stdout);
        std::fflush(stdout);
    }
}
