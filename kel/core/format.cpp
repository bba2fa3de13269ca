// The printf-style formatting engine: each format read once and kept, values printed by small routines.
#include "format.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>

// The formats come from the callers, which the printf attribute checks at each call site.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

// ---- Reading a conversion ----
// The conversions decoders use (%d %i %u %x %X %c %s %% with flags, width, precision and the sizes
// hh h l ll z) are formatted here, exactly as the C library formats them. A format holding anything
// else goes to vsnprintf whole.

// Plain data, so the store of kept formats below needs no constructor and costs nothing until used.
struct Spec {
    int width;      // -1: taken from the arguments
    int precision;  // -1: none, -2: taken from the arguments
    char size;      // 0, 'H' (hh), 'h', 'l', 'L' (ll), 'z'
    char conv;
    bool left, plus, space, alt, zero;
};

constexpr int MAX_FAST_WIDTH = 100000;  // wider fields are left to the C library

// Reads the conversion behind a '%'; returns the character after it, or nullptr when it is not one
// of the conversions formatted here.
const char* read_spec(const char* p, Spec& s) {
    s = Spec{};
    s.precision = -1;
    for (;; ++p) {
        if (*p == '-') s.left = true;
        else if (*p == '+') s.plus = true;
        else if (*p == ' ') s.space = true;
        else if (*p == '#') s.alt = true;
        else if (*p == '0') s.zero = true;
        else break;
    }
    if (*p == '*') {
        s.width = -1;
        ++p;
    } else {
        for (; *p >= '0' && *p <= '9'; ++p) {
            s.width = s.width * 10 + (*p - '0');
            if (s.width > MAX_FAST_WIDTH) return nullptr;
        }
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            s.precision = -2;
            ++p;
        } else {
            s.precision = 0;
            for (; *p >= '0' && *p <= '9'; ++p) {
                s.precision = s.precision * 10 + (*p - '0');
                if (s.precision > MAX_FAST_WIDTH) return nullptr;
            }
        }
    }
    if (*p == 'h' || *p == 'l') {
        const bool twice = p[1] == *p;
        s.size = twice ? (*p == 'h' ? 'H' : 'L') : *p;
        p += twice ? 2 : 1;
    } else if (*p == 'z') {
        s.size = 'z';
        ++p;
    }
    s.conv = *p;
    switch (s.conv) {
        case 'd': case 'i': case 'u': case 'x': case 'X':
            return p + 1;
        case 'c': case 's':  // wide text, or flags the C library treats in its own way: left to it
            return s.size || s.plus || s.space || s.alt || s.zero ? nullptr : p + 1;
        case '%':
            return s.left || s.plus || s.space || s.alt || s.zero || s.width || s.precision != -1 || s.size
                       ? nullptr
                       : p + 1;
        default:
            return nullptr;
    }
}

// ---- Writing ----

// Text of cap bytes at most, zero included; n counts the whole text as vsnprintf does.
struct Sink {
    char* dest;
    size_t cap;
    size_t n = 0;
    void put(const char* text, size_t len) {
        if (n + len < cap) copy(dest + n, text, len);  // the usual case: all of it and the zero fit
        else if (n + 1 < cap) std::memcpy(dest + n, text, cap - 1 - n);
        n += len;
    }
    // Most runs are a few bytes: two overlapping fixed-size moves beat a call into the library.
    static void copy(char* d, const char* t, size_t len) {
        if (len >= 8 && len <= 16) {
            std::memcpy(d, t, 8);
            std::memcpy(d + len - 8, t + len - 8, 8);
        } else if (len >= 4 && len < 8) {
            std::memcpy(d, t, 4);
            std::memcpy(d + len - 4, t + len - 4, 4);
        } else if (len < 4) {
            if (len) {
                d[0] = t[0];
                d[len / 2] = t[len / 2];
                d[len - 1] = t[len - 1];
            }
        } else {
            std::memcpy(d, t, len);
        }
    }
    void fill(char c, size_t len) {
        if (n + 1 < cap) std::memset(dest + n, c, len < cap - 1 - n ? len : cap - 1 - n);
        n += len;
    }
    void finish() {
        if (cap) dest[n < cap ? n : cap - 1] = '\0';
    }
};

constexpr std::array<char, 200> DIGIT_PAIRS = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the decimal digits of v backwards, ending at end; returns the first digit. 0 gives "0".
template <typename U>
char* decimal(char* end, U v) {
    while (v >= 100) {
        const U q = v / 100;
        end -= 2;
        std::memcpy(end, &DIGIT_PAIRS[2 * static_cast<size_t>(v - q * 100)], 2);
        v = q;
    }
    if (v >= 10) {
        end -= 2;
        std::memcpy(end, &DIGIT_PAIRS[2 * static_cast<size_t>(v)], 2);
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

// Hex digits of v backwards, ending at end; 0 gives "0".
template <typename U>
char* hexadecimal(char* end, U v, const char* set) {
    do {
        *--end = set[v & 0xF];
        v >>= 4;
    } while (v);
    return end;
}

constexpr char UPPER_HEX[] = "0123456789ABCDEF";
constexpr char LOWER_HEX[] = "0123456789abcdef";

void put_padded(Sink& out, const Spec& s, const char* text, size_t len) {
    const size_t width = static_cast<size_t>(s.width);
    if (!s.left && width > len) out.fill(' ', width - len);
    out.put(text, len);
    if (s.left && width > len) out.fill(' ', width - len);
}

// An integer with every flag, width and precision.
void put_integer(Sink& out, const Spec& s, unsigned long long magnitude, bool negative) {
    char digits[24];
    char* const end = digits + sizeof digits;
    char* d = end;
    if (magnitude != 0) {
        d = s.conv == 'x' || s.conv == 'X' ? hexadecimal(end, magnitude, s.conv == 'X' ? UPPER_HEX : LOWER_HEX)
                                           : decimal(end, magnitude);
    }
    const size_t count = static_cast<size_t>(end - d);
    // No precision: at least one digit. A precision of 0 prints nothing for the value 0.
    size_t shown = s.precision < 0 ? (count ? count : 1) : static_cast<size_t>(s.precision);
    if (shown < count) shown = count;
    char prefix[2];
    size_t prefix_len = 0;
    if (s.conv == 'd' || s.conv == 'i') {
        if (negative) prefix[prefix_len++] = '-';
        else if (s.plus) prefix[prefix_len++] = '+';
        else if (s.space) prefix[prefix_len++] = ' ';
    } else if (s.alt && magnitude != 0 && s.conv != 'u') {
        prefix[prefix_len++] = '0';
        prefix[prefix_len++] = s.conv;
    }
    const size_t body = prefix_len + shown;
    const size_t width = static_cast<size_t>(s.width);
    size_t zeros = shown - count;
    if (s.zero && !s.left && s.precision < 0 && width > body) zeros += width - body;
    const size_t total = prefix_len + zeros + count;
    if (!s.left && width > total) out.fill(' ', width - total);
    out.put(prefix, prefix_len);
    out.fill('0', zeros);
    out.put(d, count);
    if (s.left && width > total) out.fill(' ', width - total);
}

// ---- Kept formats ----

// What follows a literal run, with the common shapes picked out once so printing them is direct.
enum class Kind : uint8_t {
    End,          // nothing: the run ends the format
    Signed,       // %d %i: no flags, width, precision or size
    Unsigned,     // %u, likewise
    HexFixed,     // %x %X, bare or zero-padded to 16 digits at most: %02X %04X %08x
    Text,         // %s: no width or precision
    SignedAny,    // %d %i with anything else
    UnsignedAny,  // %u %x %X with anything else
    Char,         // %c
    TextAny,      // %s with a width or a precision
    Percent,      // %%
};

struct Piece {
    uint16_t text_at;  // the literal run before the conversion: offset and length in the format
    uint16_t text_len;
    Kind kind;
    Spec spec;
};

Kind kind_of(const Spec& s) {
    const bool flagless = !s.left && !s.plus && !s.space && !s.alt;
    const bool bare = flagless && !s.zero && s.width == 0 && s.precision == -1 && s.size == 0;
    switch (s.conv) {
        case 'd': case 'i':
            return bare ? Kind::Signed : Kind::SignedAny;
        case 'u':
            return bare ? Kind::Unsigned : Kind::UnsignedAny;
        case 'x': case 'X':
            return flagless && s.precision == -1 && s.size == 0 && s.width >= 0 && s.width <= 16 &&
                           (s.zero || s.width == 0)
                       ? Kind::HexFixed
                       : Kind::UnsignedAny;
        case 'c':
            return Kind::Char;
        case 's':
            return !s.left && s.width == 0 && s.precision == -1 ? Kind::Text : Kind::TextAny;
        default:
            return Kind::Percent;
    }
}

// Formats are keyed by address. A caller may build a format in a buffer and later another one at
// the same place, so each entry keeps a copy of its text, and a hit is confirmed by comparing it
// whole -- except for a format in the program's read-only data (kel's own formats, all string
// literals), whose text can never change nor another text take its address.
//
// The table holds only where each entry starts, so it stays in the nearest cache; an entry is its
// address, its pieces and the copy of its text side by side, which the printing reads (the literal
// runs come from the copy), so a call touches one or two neighbouring cache lines.
constexpr size_t SLOTS = 8192;  // a power of two, with room to spare over the limit: short probes
static_assert(FORMAT_CACHE_LIMIT < SLOTS);
constexpr size_t ARENA = size_t{1} << 20;  // bytes of entries; emptied when full
constexpr size_t ALIGN = 8;

struct Head {
    const char* key;
    uint32_t pieces;  // how many follow; 0: a format that goes to vsnprintf whole
    uint32_t len;     // of the text, which follows the pieces
};
static_assert(sizeof(Head) % alignof(Piece) == 0 && alignof(Head) <= ALIGN);

// One store for the program: kel has one thread, and what it keeps depends only on which formats
// were used, never on the text printed. Plain data, touched only as far as it is used.
struct FormatStore {
    std::array<uint32_t, SLOTS> slots;  // 0: empty; else 1 + the entry's offset in the arena / ALIGN
    alignas(ALIGN) std::array<unsigned char, ARENA> arena;
    size_t used, kept, parses, clears;
};
FormatStore store;

#if defined(__ELF__)
// From the program start to its writable data: code, read-only data and tables written only while
// the program is loaded. Weak, so an unusual link leaves them null and every hit is compared (as
// also before these bounds are set, should a static constructor print).
extern "C" const char __executable_start[] __attribute__((weak));
extern "C" const char __data_start[] __attribute__((weak));
const uintptr_t READ_ONLY_BEGIN = reinterpret_cast<uintptr_t>(__executable_start);
const uintptr_t READ_ONLY_END = __executable_start ? reinterpret_cast<uintptr_t>(__data_start) : 0;
#else
const uintptr_t READ_ONLY_BEGIN = 0, READ_ONLY_END = 0;
#endif
bool never_changes(const char* text) {
    const auto at = reinterpret_cast<uintptr_t>(text);
    return at >= READ_ONLY_BEGIN && at < READ_ONLY_END;
}

const Head& head_of(uint32_t slot) {
    return *std::launder(reinterpret_cast<const Head*>(&store.arena[(slot - 1) * ALIGN]));
}
const Piece* pieces_of(const Head& h) { return std::launder(reinterpret_cast<const Piece*>(&h + 1)); }
const char* text_of(const Head& h) { return reinterpret_cast<const char*>(pieces_of(h) + h.pieces); }

size_t home_of(const char* format) {
    const auto a = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(format));
    return static_cast<size_t>((a * 0x9E3779B97F4A7C15ull) >> 51);  // the top 13 bits: 0 .. SLOTS - 1
}
static_assert(SLOTS == size_t{1} << 13);

// The slot of format's address, or the empty one where it goes.
uint32_t& probe(const char* format) {
    size_t i = home_of(format);
    while (store.slots[i] && head_of(store.slots[i]).key != format) i = (i + 1) & (SLOTS - 1);
    return store.slots[i];
}

// Full: everything goes and the formats in use come back one by one as they are met again.
void clear_store() {
    store.slots.fill(0);
    store.kept = store.used = 0;
    ++store.clears;
}

// Reads format into pieces from `out` on; the number of pieces, or 0 when a conversion is not one
// formatted here.
uint32_t read_format(const char* format, unsigned char* out) {
    const char* p = format;
    for (uint32_t count = 1;; ++count, out += sizeof(Piece)) {
        const char* literal = p;
        while (*p && *p != '%') ++p;
        Piece& piece = *new (out) Piece;
        piece.text_at = static_cast<uint16_t>(literal - format);
        piece.text_len = static_cast<uint16_t>(p - literal);
        if (!*p) {
            piece.kind = Kind::End;
            return count;
        }
        p = read_spec(p + 1, piece.spec);
        if (!p) return 0;
        piece.kind = kind_of(piece.spec);
    }
}

// The entry of format, read and kept if it is new; nullptr for a format too long to keep.
const Head* lookup(const char* format) {
    uint32_t* slot = &probe(format);
    if (*slot) {
        const Head& h = head_of(*slot);
        if (never_changes(format) || std::strcmp(text_of(h), format) == 0) return &h;
    }

    // New, or a different text at a kept address: read it (again) into a new entry.
    size_t len = 0, percents = 0;
    for (const char* p = format; *p; ++p, ++len) percents += *p == '%';
    // At most one piece per '%', and the end.
    const size_t most = (sizeof(Head) + (percents + 1) * sizeof(Piece) + len + 1 + ALIGN - 1) / ALIGN * ALIGN;
    if (len > UINT16_MAX || most > ARENA) return nullptr;
    if (store.used + most > ARENA || (!*slot && store.kept >= FORMAT_CACHE_LIMIT)) {
        clear_store();
        slot = &probe(format);
    }
    if (!*slot) ++store.kept;
    const size_t at = store.used;
    Head* h = new (&store.arena[at]) Head{format, 0, static_cast<uint32_t>(len)};
    h->pieces = read_format(format, &store.arena[at + sizeof(Head)]);
    std::memcpy(&store.arena[at + sizeof(Head) + h->pieces * sizeof(Piece)], format, len + 1);
    store.used = at + (sizeof(Head) + h->pieces * sizeof(Piece) + len + 1 + ALIGN - 1) / ALIGN * ALIGN;
    *slot = static_cast<uint32_t>(at / ALIGN + 1);
    ++store.parses;
    return h;
}

}  // namespace

int format_text(char* dest, size_t cap, const char* format, va_list args) {
    const Head* entry = lookup(format);
    if (!entry || entry->pieces == 0) return std::vsnprintf(dest, cap, format, args);
    const char* const kept = text_of(*entry);  // the copy of the format, next to the pieces

    va_list again;  // for the C library, from the first argument, should a width from the arguments be huge
    va_copy(again, args);
    Sink out{dest, cap};
    for (const Piece* piece = pieces_of(*entry);; ++piece) {
        out.put(kept + piece->text_at, piece->text_len);
        char digits[24];
        char* const end = digits + sizeof digits;
        switch (piece->kind) {
            case Kind::End:
                va_end(again);
                out.finish();
                return static_cast<int>(out.n);
            case Kind::Signed: {
                const int v = va_arg(args, int);
                char* d = decimal(end, v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v));
                if (v < 0) *--d = '-';
                out.put(d, static_cast<size_t>(end - d));
                continue;
            }
            case Kind::Unsigned: {
                const char* d = decimal(end, va_arg(args, unsigned));
                out.put(d, static_cast<size_t>(end - d));
                continue;
            }
            case Kind::HexFixed: {
                char* d = hexadecimal(end, va_arg(args, unsigned), piece->spec.conv == 'X' ? UPPER_HEX : LOWER_HEX);
                while (end - d < piece->spec.width) *--d = '0';
                out.put(d, static_cast<size_t>(end - d));
                continue;
            }
            case Kind::Text: {
                const char* text = va_arg(args, const char*);
                if (!text) text = "(null)";
                out.put(text, std::strlen(text));
                continue;
            }
            case Kind::Percent:
                out.put("%", 1);
                continue;
            default:
                break;
        }

        // Everything else, with the width and precision the arguments may give.
        Spec s = piece->spec;
        if (s.width == -1) {
            const int w = va_arg(args, int);
            if (w < 0) s.left = true;
            s.width = w < -MAX_FAST_WIDTH || w > MAX_FAST_WIDTH ? MAX_FAST_WIDTH + 1 : w < 0 ? -w : w;
        }
        if (s.precision == -2) {
            const int prec = va_arg(args, int);
            s.precision = prec > MAX_FAST_WIDTH ? MAX_FAST_WIDTH + 1 : prec < 0 ? -1 : prec;
        }
        if (s.width > MAX_FAST_WIDTH || s.precision > MAX_FAST_WIDTH) {
            const int n = std::vsnprintf(dest, cap, format, again);
            va_end(again);
            return n;
        }
        switch (piece->kind) {
            case Kind::SignedAny: {
                long long v;
                switch (s.size) {
                    case 'H': v = static_cast<signed char>(va_arg(args, int)); break;
                    case 'h': v = static_cast<short>(va_arg(args, int)); break;
                    case 'l': v = va_arg(args, long); break;
                    case 'L': v = va_arg(args, long long); break;
                    case 'z': v = va_arg(args, std::make_signed_t<size_t>); break;
                    default: v = va_arg(args, int); break;
                }
                const unsigned long long magnitude =
                    v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
                put_integer(out, s, magnitude, v < 0);
                break;
            }
            case Kind::UnsignedAny: {
                unsigned long long v;
                switch (s.size) {
                    case 'H': v = static_cast<unsigned char>(va_arg(args, unsigned)); break;
                    case 'h': v = static_cast<unsigned short>(va_arg(args, unsigned)); break;
                    case 'l': v = va_arg(args, unsigned long); break;
                    case 'L': v = va_arg(args, unsigned long long); break;
                    case 'z': v = va_arg(args, size_t); break;
                    default: v = va_arg(args, unsigned); break;
                }
                put_integer(out, s, v, false);
                break;
            }
            case Kind::Char: {
                const char c = static_cast<char>(static_cast<unsigned char>(va_arg(args, int)));
                put_padded(out, s, &c, 1);
                break;
            }
            default: {  // Kind::TextAny
                const char* text = va_arg(args, const char*);
                if (!text) text = s.precision < 0 || s.precision >= 6 ? "(null)" : "";
                const size_t len =
                    s.precision < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(s.precision));
                put_padded(out, s, text, len);
                break;
            }
        }
    }
}

bool format_text_around_one_string(const char* format, const char*& before, size_t& before_len,
                                   const char*& after, size_t& after_len) {
    const Head* entry = lookup(format);
    if (!entry || entry->pieces != 2) return false;
    const Piece* pieces = pieces_of(*entry);
    if (pieces[0].kind != Kind::Text || pieces[1].kind != Kind::End) return false;
    const char* const kept = text_of(*entry);
    before = kept + pieces[0].text_at;
    before_len = pieces[0].text_len;
    after = kept + pieces[1].text_at;
    after_len = pieces[1].text_len;
    return true;
}

FormatCacheStats format_cache_stats() {
    return {store.kept, store.parses, store.clears};
}
