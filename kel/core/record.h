// The record context every decoder works through: bounds-safe reads of the primitive, the run's
// options and carried values, and the text the record prints.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "options.h"
#include "run_state.h"

constexpr size_t PRIM_HEADER_SIZE = 12;
constexpr size_t MAX_BODY_SIZE = 2048;
constexpr size_t OUT_BUFR_SIZE = 41760;
constexpr size_t TMP_STR_SIZE = 4176;

// Room behind the record text for the line that closes every record when it is written out:
// "   Allocation Sequence Number: " and five digits, two line ends and the zero.
constexpr size_t SEQ_LINE_ROOM = 40;

// The text of one record. A piece above 4175 characters, or text that would pass the record's
// size, marks the text overflowed and leaves it full: every later piece is refused too, and the
// session ends the run without printing the record (kel exits with status -5). Pieces are formatted
// straight into the text.
struct TextOut {
    char text[OUT_BUFR_SIZE + SEQ_LINE_ROOM] = "";
    size_t len = 0;
    bool overflowed = false;

    void clear() {
        len = 0;
        text[0] = '\0';
        overflowed = false;
    }
    void overflow();
    // Appends raw text (no prefix).
    void append(const char* s, size_t n);
    // Formats one piece and appends four blanks and the piece.
    void vprint(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Appends four blanks and the piece before, the hex digits of n bytes, after; the guards of print.
    void print_hex(const char* before, size_t before_len, const uint8_t* data, size_t n, const char* after,
                   size_t after_len);
    // Replaces the text with one formatted line.
    void set(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

#define KEL_DUMP_FORMAT(n) __attribute__((format(printf, n, 0)))

class Rec {
public:
    // prim: the primitive header with the body behind it; [prim, end) is everything that may be read.
    Rec(const uint8_t* prim, const uint8_t* end, const Options& options, RunState& run, TextOut& text)
        : prim_(prim), start_(prim), end_(end), opt_(&options), run_(&run), text_(&text) {}

    // The same record with reads ending at `end` (a carried message inside the body).
    Rec narrowed(const uint8_t* end) const {
        Rec inner = *this;
        inner.end_ = end;
        return inner;
    }

    const Options& opt() const { return *opt_; }
    RunState& run() const { return *run_; }
    // Characters the record's text can still take (a list that could fill it stops short instead).
    size_t room() const { return OUT_BUFR_SIZE - text_->len; }

    // ---- Header (always present) ----
    const uint8_t* prim() const { return prim_; }
    uint8_t interface_id() const { return prim_[0]; }
    uint8_t prim_id() const { return prim_[1]; }
    uint8_t header(size_t i) const { return prim_[i]; }
    // Body size from the header.
    uint16_t size() const { return static_cast<uint16_t>(prim_[2] | prim_[3] << 8); }

    // ---- Window ----
    const uint8_t* start() const { return start_; }
    const uint8_t* end() const { return end_; }
    const uint8_t* body() const { return prim_ + PRIM_HEADER_SIZE; }
    bool inside(const uint8_t* p) const {
        auto a = reinterpret_cast<uintptr_t>(p);
        return a >= reinterpret_cast<uintptr_t>(start_) && a < reinterpret_cast<uintptr_t>(end_);
    }
    // p + n without forming a pointer far outside the record (keeps the arithmetic well defined).
    const uint8_t* advance(const uint8_t* p, size_t n) const {
        auto a = reinterpret_cast<uintptr_t>(p);
        auto e = reinterpret_cast<uintptr_t>(end_);
        if (a >= e || n >= e - a) return end_;
        return p + n;
    }
    // The body position off, or end() when it lies past the record.
    const uint8_t* at(size_t off) const { return advance(body(), off); }
    // Bytes from p to the end of the window; 0 outside it.
    size_t remaining(const uint8_t* p) const { return inside(p) ? static_cast<size_t>(end_ - p) : 0; }
    // The window holds the n bytes of a field at body offset off.
    bool holds(size_t off, size_t n) const {
        return end_ > body() && static_cast<size_t>(end_ - body()) >= off + n;
    }

    // ---- Reads by pointer: a byte outside the window reads as 0 ----
    uint8_t u8_at(const uint8_t* p, size_t off = 0) const {
        auto a = reinterpret_cast<uintptr_t>(p);
        auto e = reinterpret_cast<uintptr_t>(end_);
        if (a < reinterpret_cast<uintptr_t>(start_) || a >= e || off >= e - a) return 0;
        return p[off];
    }
    int8_t s8_at(const uint8_t* p, size_t off = 0) const { return static_cast<int8_t>(u8_at(p, off)); }
    uint16_t le16_at(const uint8_t* p, size_t off = 0) const {
        return static_cast<uint16_t>(u8_at(p, off) | u8_at(p, off + 1) << 8);
    }
    uint16_t be16_at(const uint8_t* p, size_t off = 0) const {
        return static_cast<uint16_t>(u8_at(p, off) << 8 | u8_at(p, off + 1));
    }
    uint32_t le32_at(const uint8_t* p, size_t off = 0) const {
        return static_cast<uint32_t>(le16_at(p, off)) | static_cast<uint32_t>(le16_at(p, off + 2)) << 16;
    }
    uint32_t be32_at(const uint8_t* p, size_t off = 0) const {
        return static_cast<uint32_t>(be16_at(p, off)) << 16 | be16_at(p, off + 2);
    }
    int16_t le16s_at(const uint8_t* p, size_t off = 0) const { return static_cast<int16_t>(le16_at(p, off)); }
    int16_t be16s_at(const uint8_t* p, size_t off = 0) const { return static_cast<int16_t>(be16_at(p, off)); }
    int32_t le32s_at(const uint8_t* p, size_t off = 0) const { return static_cast<int32_t>(le32_at(p, off)); }
    int32_t be32s_at(const uint8_t* p, size_t off = 0) const { return static_cast<int32_t>(be32_at(p, off)); }

    // ---- Reads by body offset ----
    uint8_t u8(size_t off) const { return u8_at(body(), off); }
    int8_t s8(size_t off) const { return s8_at(body(), off); }
    uint16_t le16(size_t off) const { return le16_at(body(), off); }
    uint16_t be16(size_t off) const { return be16_at(body(), off); }
    uint32_t le32(size_t off) const { return le32_at(body(), off); }
    uint32_t be32(size_t off) const { return be32_at(body(), off); }
    int16_t le16s(size_t off) const { return le16s_at(body(), off); }
    int16_t be16s(size_t off) const { return be16s_at(body(), off); }
    int32_t le32s(size_t off) const { return le32s_at(body(), off); }
    int32_t be32s(size_t off) const { return be32s_at(body(), off); }

    // width bits (at most 32) from bit offset `offset` after p, most significant bit first.
    uint32_t bits(const uint8_t* p, unsigned offset, unsigned width) const;
    // Text field: bytes from p up to the first zero byte, the end of the window or max-1 bytes.
    char* cstr(const uint8_t* p, char* buf, size_t max) const;

    // ---- Printing ----
    void print(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    // Byte dumps stop silently at the end of the window; they return the position after the bytes printed.
    const uint8_t* dump_hex(const uint8_t* data, const char* format, int count) const KEL_DUMP_FORMAT(3);
    const uint8_t* dump_chars(const uint8_t* data, const char* format, int count) const KEL_DUMP_FORMAT(3);
    void dump_body_hex(const char* format) const KEL_DUMP_FORMAT(2);
    void dump_body_chars(const char* format) const KEL_DUMP_FORMAT(2);
    // Word dumps note a cut with " *** PRINT TERMINATED DUE TO BAD MSG ***"; they return data + 2n.
    const uint8_t* dump_be_words(const uint8_t* data, const char* format, int word_count) const KEL_DUMP_FORMAT(3);
    const uint8_t* dump_le_words(const uint8_t* data, const char* format, int word_count) const KEL_DUMP_FORMAT(3);

private:
    const uint8_t* prim_;
    const uint8_t* start_;
    const uint8_t* end_;
    const Options* opt_;
    RunState* run_;
    TextOut* text_;
};
