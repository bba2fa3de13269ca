// Differential fuzzing of the record text's own formatting against the C library's: a format of up to
// three conversions (flags, width, precision, size, conversion all from the input), with arguments
// from the input, must give the same text as vsnprintf, four blanks in front.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "record.h"

// The formats are built from the input on purpose.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

namespace {

struct Input {
    const uint8_t* p;
    size_t n;
    // Past the end of the input, byte gives 0, so parsing never reads beyond it.
    uint8_t byte() { return n ? (--n, *p++) : 0; }
    uint64_t word() {
        uint64_t v = 0;
        // Big-endian with zero padding: remaining bytes 01 02 give 0x0102000000000000.
        for (int i = 0; i < 8; ++i) v = v << 8 | byte();
        return v;
    }
};

// Argument kinds by how they travel through "...".
enum Kind : uint8_t { INT, WIDE, REAL, TEXT };
// Each conversion takes up to three arguments (a star width, a star precision and a value). The
// loop stops adding conversions before the total would exceed five.
constexpr size_t MAX_ARGS = 5;

struct Args {
    Kind kind[MAX_ARGS];
    uint64_t value[MAX_ARGS];
    size_t count = 0;
};

const char* const TEXTS[] = {"", "a", "text", "a longer piece of text", "tab\there", "0123456789ABCDEF"};

std::string expected_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string expected_text(const char* format, ...) {
    char text[8192];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return std::string("    ") + text;
}

template <typename... A>
void compare(const std::string& format, A... a) {
    // Made once and kept for the whole run; it is cleared before each comparison.
    static TextOut* const text = new TextOut;
    text->clear();
    text->print(format.c_str(), a...);
    const char* out = text->text;
    const std::string expected = expected_text(format.c_str(), a...);
    if (expected != out) {
        std::fprintf(stderr, "format \"%s\": expected \"%s\", got \"%s\"\n", format.c_str(), expected.c_str(), out);
        // After the format and both texts are printed, the trap makes the fuzzer keep this input
        // as a crash.
        __builtin_trap();
    }
}

// Turns the argument list into a typed call, one argument at a time.
template <typename... A>
void call(const std::string& format, const Args& args, A... a) {
    // k counts the arguments gathered so far. Each step appends args.value[k] cast to its kind and
    // recurses; the if constexpr stops instantiation at five arguments.
    constexpr size_t k = sizeof...(A);
    if constexpr (k < MAX_ARGS) {
        if (k < args.count) {
            const uint64_t v = args.value[k];
            switch (args.kind[k]) {
                case INT: return call(format, args, a..., static_cast<int>(v));
                case WIDE: return call(format, args, a..., static_cast<long long>(v));
                // The value is read as signed and scaled, so all ones (-1) gives -0.001.
                case REAL: return call(format, args, a..., static_cast<double>(static_cast<int64_t>(v)) / 1000.0);
                case TEXT: return call(format, args, a..., TEXTS[v % std::size(TEXTS)]);
            }
        }
    }
    compare(format, a...);
}

// No bound check here; the caller tests needed against MAX_ARGS before adding.
void add(Args& args, Kind kind, uint64_t value) {
    args.kind[args.count] = kind;
    args.value[args.count++] = value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in{data, size};
    std::string format;
    Args args;
    static const char* const LITERALS[] = {"", "x = ", "\n", " (", ") ", "\t"};
    static const char CONVERSIONS[] = "diuxXcs%of";
    static const char* const SIZES[] = {"", "hh", "h", "l", "ll", "z"};
    for (int c = 0; c < 3 && in.n; ++c) {
        format += LITERALS[in.byte() % std::size(LITERALS)];
        const uint8_t flags = in.byte(), shape = in.byte();
        // Subtracting one leaves the terminating NUL out, so ten conversions can be picked.
        const char conv = CONVERSIONS[in.byte() % (sizeof CONVERSIONS - 1)];
        // One for the value, even for %%, plus one for each star. Shape 0x0F needs three.
        const size_t needed = 1 + ((shape & 0x03) == 3) + ((shape >> 2 & 0x03) == 3);
        if (args.count + needed > MAX_ARGS) break;
        format += '%';
        for (int f = 0; f < 5; ++f) {
            // Bits 0 to 4 pick '-', '+', ' ', '#' and '0' in that order, so flags 0x05 adds "- ".
            if (flags >> f & 1) format += "-+ #0"[f];
        }
        switch (shape & 0x03) {  // width
            case 1: format += std::to_string(in.byte() % 24); break;
            case 2: format += std::to_string(in.byte()); break;
            // A signed byte as star width, so negative widths, which mean left justification, are
            // tested too.
            case 3: format += '*'; add(args, INT, static_cast<uint64_t>(static_cast<int8_t>(in.byte()))); break;
            default: break;
        }
        switch (shape >> 2 & 0x03) {  // precision
            // A lone '.' means precision zero.
            case 1: format += '.'; break;
            case 2: format += '.' + std::to_string(in.byte() % 24); break;
            case 3: format += ".*"; add(args, INT, static_cast<uint64_t>(static_cast<int8_t>(in.byte()))); break;
            default: break;
        }
        // The high four bits, taken modulo six, choose the size: shape 0x30 gives "l".
        const char* length = SIZES[(shape >> 4) % std::size(SIZES)];
        if (conv == 'c' || conv == 's' || conv == 'f' || conv == '%') length = "";
        format += length;
        format += conv;
        const uint64_t v = in.word();
        switch (conv) {
            case '%': break;
            case 'c': add(args, INT, v & 0xFF); break;
            case 's': add(args, TEXT, v); break;
            case 'f': add(args, REAL, v); break;
            // l, ll and z take a long long argument; no size, hh and h take an int, as their
            // arguments are promoted to int anyway.
            default: add(args, (length[0] == 'l' || length[0] == 'z') ? WIDE : INT, v); break;
        }
    }
    format += LITERALS[in.byte() % std::size(LITERALS)];
    // The recursion starts with no arguments and gathers them one at a time.
    call(format, args);
    return 0;
}
