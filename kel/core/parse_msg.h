// Parser state, primitive dispatch and the output toolkit every decoder prints through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The one parser-state record of a run; passed as the third argument to every decoder.
struct ParseInfo {
    FILE* in_file;
    FILE* out_file;
    uint8_t output_format;      // 0 = ASCII text, the only format
    uint8_t output_select;      // bit set of OUTPUT_*
    uint32_t parse_peer_to_peer;
    uint32_t print_header;
    uint32_t parse_body;
    uint32_t ism_mode;
    uint32_t debug;
    uint32_t system_time;
    char time_string[32];
    float link_quality;
    FILE* battery_log;
    char battery_pending_line[80];
    // The current primitive: [msg_start, msg_end) is everything a decoder may read.
    const uint8_t* msg_start;
    const uint8_t* msg_end;
};

constexpr uint8_t OUTPUT_TEXT = 0x01;
constexpr uint8_t OUTPUT_PMP_ONLY = 0x04;
constexpr uint8_t OUTPUT_PM1_ONLY = 0x10;

extern ParseInfo parse_info;

// A primitive decoder: (primitive header with the body behind it, output text, parser state).
using PrimParser = void (*)(const uint8_t* prim, char* out, ParseInfo* state);

constexpr size_t PRIM_HEADER_SIZE = 12;
constexpr size_t MAX_BODY_SIZE = 2048;
constexpr size_t OUT_BUFR_SIZE = 41760;
constexpr size_t TMP_STR_SIZE = 4176;

// The primitive's output text, reused for every primitive.
extern char out_bufr[OUT_BUFR_SIZE];

// Dispatch of one primitive (record reader -> header line, dump, decoder, output).
void Kel_Main_ParseAndPrintMessage(ParseInfo* state, const uint8_t* prim, uint16_t seq_num);
int Kel_Main_ParseMessage(const uint8_t* prim, char* out, ParseInfo* state);
void sprint_unparsed_data(const uint8_t* prim, char* out, unsigned size);

// ---- Output toolkit -------------------------------------------------------------------------

// Formats one piece and appends four blanks and the piece to out. A piece above 4175 characters,
// or out_bufr overflowing, ends the run with status -5.
void Kel_printf(ParseInfo* state, char* out, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Byte dumps stop silently at msg_end; they return the position after the bytes printed.
#define KEL_DUMP_FORMAT(n) __attribute__((format(printf, n, 0)))
void prim_print_data_hex(const uint8_t* prim, char* out, ParseInfo* state, const char* format) KEL_DUMP_FORMAT(4);
void prim_print_data_char(const uint8_t* prim, char* out, ParseInfo* state, const char* format) KEL_DUMP_FORMAT(4);
const uint8_t* prim_print_bytes_hex(const uint8_t* prim, char* out, ParseInfo* state,
                                    const uint8_t* data, const char* format, int count)
    KEL_DUMP_FORMAT(5);
const uint8_t* prim_print_bytes_char(const uint8_t* prim, char* out, ParseInfo* state,
                                     const uint8_t* data, const char* format, int count)
    KEL_DUMP_FORMAT(5);
// Word dumps note a cut with " *** PRINT TERMINATED DUE TO BAD MSG ***"; they return data + 2n.
const uint8_t* prim_print_dsp_msg(const uint8_t* prim, char* out, ParseInfo* state,
                                  const uint8_t* data, const char* format, int word_count)
    KEL_DUMP_FORMAT(5);
const uint8_t* prim_print_lewords_hex(const uint8_t* prim, char* out, ParseInfo* state,
                                      const uint8_t* data, const char* format, int word_count)
    KEL_DUMP_FORMAT(5);

// Bit order of one byte reversed.
uint8_t parser_swap_byte(const uint8_t* p);
// Unbounded form: reads up to five bytes from p + offset / 8; the caller guarantees they exist.
uint32_t Util_GetBitfield(const uint8_t* p, uint8_t offset, uint8_t width);
// Bounds-safe form for decoders: bytes at or past msg_end read as 0.
uint32_t get_bitfield(const ParseInfo* state, const uint8_t* p, unsigned offset, unsigned width);

// ---- Bounds-safe body access ----------------------------------------------------------------
// Decoders read the body only through these. A byte outside [msg_start, msg_end) reads as 0, so
// a short or damaged record can never make a decoder read outside it.

inline bool in_msg(const ParseInfo* state, const uint8_t* p) {
    auto a = reinterpret_cast<uintptr_t>(p);
    return a >= reinterpret_cast<uintptr_t>(state->msg_start) &&
           a < reinterpret_cast<uintptr_t>(state->msg_end);
}
// p + n without forming a pointer far outside the record (keeps the arithmetic well defined).
inline const uint8_t* msg_advance(const ParseInfo* state, const uint8_t* p, size_t n) {
    auto a = reinterpret_cast<uintptr_t>(p);
    auto end = reinterpret_cast<uintptr_t>(state->msg_end);
    if (a >= end || n >= end - a) return state->msg_end;
    return p + n;
}
inline uint8_t get_u8(const ParseInfo* state, const uint8_t* p) { return in_msg(state, p) ? *p : 0; }
inline uint8_t get_u8_at(const ParseInfo* state, const uint8_t* p, size_t off) {
    auto a = reinterpret_cast<uintptr_t>(p);
    auto end = reinterpret_cast<uintptr_t>(state->msg_end);
    if (a < reinterpret_cast<uintptr_t>(state->msg_start) || a >= end || off >= end - a) return 0;
    return p[off];
}
inline uint16_t get_le16(const ParseInfo* s, const uint8_t* p) {
    return static_cast<uint16_t>(get_u8_at(s, p, 0) | get_u8_at(s, p, 1) << 8);
}
inline uint16_t get_be16(const ParseInfo* s, const uint8_t* p) {
    return static_cast<uint16_t>(get_u8_at(s, p, 0) << 8 | get_u8_at(s, p, 1));
}
inline uint32_t get_le32(const ParseInfo* s, const uint8_t* p) {
    return static_cast<uint32_t>(get_u8_at(s, p, 0)) | static_cast<uint32_t>(get_u8_at(s, p, 1)) << 8 |
           static_cast<uint32_t>(get_u8_at(s, p, 2)) << 16 | static_cast<uint32_t>(get_u8_at(s, p, 3)) << 24;
}
inline uint32_t get_be32(const ParseInfo* s, const uint8_t* p) {
    return static_cast<uint32_t>(get_u8_at(s, p, 0)) << 24 | static_cast<uint32_t>(get_u8_at(s, p, 1)) << 16 |
           static_cast<uint32_t>(get_u8_at(s, p, 2)) << 8 | static_cast<uint32_t>(get_u8_at(s, p, 3));
}
inline int8_t get_s8(const ParseInfo* s, const uint8_t* p) { return static_cast<int8_t>(get_u8(s, p)); }
inline int16_t get_le16s(const ParseInfo* s, const uint8_t* p) { return static_cast<int16_t>(get_le16(s, p)); }
inline int16_t get_be16s(const ParseInfo* s, const uint8_t* p) { return static_cast<int16_t>(get_be16(s, p)); }
inline int32_t get_le32s(const ParseInfo* s, const uint8_t* p) { return static_cast<int32_t>(get_le32(s, p)); }
inline int32_t get_be32s(const ParseInfo* s, const uint8_t* p) { return static_cast<int32_t>(get_be32(s, p)); }

// Body fields at an offset from the body start (primitive + 12).
inline const uint8_t* body_of(const uint8_t* prim) { return prim + PRIM_HEADER_SIZE; }
inline uint8_t body_u8(const uint8_t* prim, const ParseInfo* s, size_t off) { return get_u8_at(s, body_of(prim), off); }
inline uint16_t body_le16(const uint8_t* prim, const ParseInfo* s, size_t off) {
    return static_cast<uint16_t>(body_u8(prim, s, off) | body_u8(prim, s, off + 1) << 8);
}
inline uint32_t body_le32(const uint8_t* prim, const ParseInfo* s, size_t off) {
    return static_cast<uint32_t>(body_le16(prim, s, off)) | static_cast<uint32_t>(body_le16(prim, s, off + 2)) << 16;
}
inline uint16_t body_be16(const uint8_t* prim, const ParseInfo* s, size_t off) {
    return static_cast<uint16_t>(body_u8(prim, s, off) << 8 | body_u8(prim, s, off + 1));
}
inline uint32_t body_be32(const uint8_t* prim, const ParseInfo* s, size_t off) {
    return static_cast<uint32_t>(body_be16(prim, s, off)) << 16 | body_be16(prim, s, off + 2);
}
// Header size field (offsets 2-3); the header is always present.
inline uint16_t prim_size(const uint8_t* prim) { return static_cast<uint16_t>(prim[2] | prim[3] << 8); }

// ---- Helpers for the shape of a decoder -----------------------------------------------------

// Name-table lookup: a value beyond the table's last index gives "UNKNOWN".
template <size_t N>
inline const char* name_of(const char* const (&table)[N], unsigned long value) {
    return value < N ? table[value] : "UNKNOWN";
}
// Flag text: any non-zero value is TRUE.
inline const char* tf(unsigned long value) { return value ? "TRUE" : "FALSE"; }
// Text field: bytes from p up to the first zero byte, the end of the record or max-1 bytes.
// Returns buf.
char* get_cstr(const ParseInfo* state, const uint8_t* p, char* buf, size_t max);
