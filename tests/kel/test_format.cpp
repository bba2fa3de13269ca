// The formatting engine: kept formats print the C library's text, whatever came before them.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "format.h"

// Some formats here are built at run time on purpose: the store must cope with them.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

namespace {

// The text and the count format_text gives into `cap` bytes of a buffer one longer, filled with '#'
// beforehand, so a byte written past the capacity shows.
struct Result {
    std::string text;
    int n;
    bool operator==(const Result& o) const { return text == o.text && n == o.n; }
};

std::ostream& operator<<(std::ostream& os, const Result& r) { return os << '"' << r.text << "\" (" << r.n << ')'; }

using Formatter = int (*)(char* dest, size_t cap, const char* format, va_list args);

Result formatted(Formatter formatter, size_t cap, const char* format, va_list args) {
    std::vector<char> buf(cap + 2, '#');
    buf[cap + 1] = '\0';
    const int n = formatter(buf.data(), cap, format, args);
    return {buf.data(), n};
}

Result ours_in(size_t cap, const char* format, ...) __attribute__((format(printf, 2, 3)));
Result ours_in(size_t cap, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const Result r = formatted(format_text, cap, format, args);
    va_end(args);
    return r;
}

Result library_in(size_t cap, const char* format, ...) __attribute__((format(printf, 2, 3)));
Result library_in(size_t cap, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const Result r = formatted([](char* d, size_t c, const char* f, va_list a) { return std::vsnprintf(d, c, f, a); },
                               cap, format, args);
    va_end(args);
    return r;
}

constexpr size_t ROOM = 4176;

template <typename... A>
std::string ours(const char* format, A... a) {
    return ours_in(ROOM, format, a...).text;
}

TEST(FormatEngine, ConversionsDecodersUse) {
    EXPECT_EQ(ours("client_type = %s (0x%02X)\n", "ON", 10), "client_type = ON (0x0A)\n");
    EXPECT_EQ(ours("0x%04X 0x%04X 0x%02X", 0xBEEF, 1, 0x1FF), "0xBEEF 0x0001 0x1FF");
    EXPECT_EQ(ours("%08x|%08X|%X|%x", 0xABC, 0xDEADBEEFu, 0u, 0x7Fu), "00000abc|DEADBEEF|0|7f");
    EXPECT_EQ(ours("%d %d %d", 0, -2147483647 - 1, 2147483647), "0 -2147483648 2147483647");
    EXPECT_EQ(ours("%u %u", 4294967295u, 10u), "4294967295 10");
    EXPECT_EQ(ours("%ld %lu", -5L, 18446744073709551615ul), "-5 18446744073709551615");
    EXPECT_EQ(ours("%hd %hhu %hhd", 65535, 257, 255), "-1 1 -1");
    EXPECT_EQ(ours("[%5d|%-5d|%05d|%+d|% d]", 42, 42, -42, 5, 5), "[   42|42   |-0042|+5| 5]");
    EXPECT_EQ(ours("[%.3d|%.0d|%6.3X|%-#6x]", 7, 0, 0xA, 0xA), "[007||   00A|0xa   ]");
    EXPECT_EQ(ours("%#x %#X %#o", 255, 255, 8), "0xff 0XFF 010");
    EXPECT_EQ(ours("%#x|%#02x|%#03x", 0, 5, 5), "0|0x5|0x5");
    EXPECT_EQ(ours("%c%c%3c|%-3c|", 'o', 'k', 'x', 'y'), "ok  x|y  |");
    EXPECT_EQ(ours("100%% %s", "sure"), "100% sure");
    EXPECT_EQ(ours("[%8.8s|%-6s|%.2s]", "abcdefghij", "ab", "xyz"), "[abcdefgh|ab    |xy]");
    const char* volatile none = nullptr;  // hidden from the compiler's own check of the call
    EXPECT_EQ(ours("%s", none), "(null)");
    EXPECT_EQ(ours("no conversion at all\n"), "no conversion at all\n");
    EXPECT_EQ(ours(""), "");
}

TEST(FormatEngine, KeptFormatIsReadOnce) {
    const size_t before = format_cache_stats().parses;
    EXPECT_EQ(ours("kept once = %d (0x%04X)\n", 1, 1), "kept once = 1 (0x0001)\n");
    EXPECT_EQ(format_cache_stats().parses, before + 1);
    // The second call reads nothing and prints the new values.
    EXPECT_EQ(ours("kept once = %d (0x%04X)\n", -300, 0xFFFF), "kept once = -300 (0xFFFF)\n");
    EXPECT_EQ(format_cache_stats().parses, before + 1);
}

TEST(FormatEngine, NewTextAtAKeptAddress) {
    char format[64];
    const struct {
        const char* text;
        int value;
        const char* expected;
    } cases[] = {
        {"a=%d;", 5, "a=5;"},
        {"b=%x;", 255, "b=ff;"},         // same length, another conversion
        {"%05d", 42, "00042"},           // shorter
        {"a longer text: %d!", 7, "a longer text: 7!"},
        {"a=%d;", -1, "a=-1;"},          // back to the first
    };
    for (const auto& c : cases) {
        std::strcpy(format, c.text);
        EXPECT_EQ(ours(format, c.value), c.expected) << c.text;
    }
    std::strcpy(format, "%s and %s");
    EXPECT_EQ(ours(format, "this", "that"), "this and that");
    std::strcpy(format, "%f");  // now one for the library
    EXPECT_EQ(ours(format, 0.5), "0.500000");
    std::strcpy(format, "%d%%");  // and back from it
    EXPECT_EQ(ours(format, 9), "9%");

    // A format in the program's writable data is compared too.
    static char in_data[16] = "w=%d;";
    EXPECT_EQ(ours(in_data, 1), "w=1;");
    std::strcpy(in_data, "w=%X;");
    EXPECT_EQ(ours(in_data, 255), "w=FF;");
}

TEST(FormatEngine, MoreFormatsThanTheStoreKeeps) {
    std::vector<std::string> formats;
    for (size_t i = 0; i < FORMAT_CACHE_LIMIT + 700; ++i) {
        formats.push_back("f" + std::to_string(i) + " = 0x%0" + std::to_string(i % 9) + "X, %d, %s\n");
    }
    const FormatCacheStats before = format_cache_stats();
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < formats.size(); ++i) {
            const char* f = formats[i].c_str();
            const Result got = ours_in(ROOM, f, static_cast<unsigned>(i * 7919), static_cast<int>(i) - 3000, "t");
            const Result want = library_in(ROOM, f, static_cast<unsigned>(i * 7919), static_cast<int>(i) - 3000, "t");
            ASSERT_EQ(got, want) << f;
        }
    }
    const FormatCacheStats after = format_cache_stats();
    EXPECT_GE(after.clears, before.clears + 2);
    EXPECT_LE(after.kept, FORMAT_CACHE_LIMIT);
    // A kept format still prints right after the store was emptied under it.
    EXPECT_EQ(ours("f1 = 0x%01X, %d, %s\n", 0xA, 1, "x"), "f1 = 0xA, 1, x\n");
}

TEST(FormatEngine, WidthAndPrecisionFromTheArguments) {
    EXPECT_EQ(ours("[%*d]", 5, 42), "[   42]");
    EXPECT_EQ(ours("[%*d]", -5, 42), "[42   ]");  // a negative width pads on the right
    EXPECT_EQ(ours("[%.*s]", 3, "abcdef"), "[abc]");
    EXPECT_EQ(ours("[%.*d]", -1, 7), "[7]");  // a negative precision counts as none
    EXPECT_EQ(ours("[%.*d]", 4, -7), "[-0007]");
    EXPECT_EQ(ours("[%-*.*s|]", 6, 2, "xyz"), "[xy    |]");
    EXPECT_EQ(ours("[%0*X]", 4, 0xA), "[000A]");
    // The same format with other widths: what is kept does not hold the width of the first call.
    EXPECT_EQ(ours("[%*d]", 1, 42), "[42]");
    // A width far beyond any text goes to the library, from the first argument on.
    const size_t big = 200000;
    EXPECT_EQ(ours_in(big + 16, "<%s%*d>", "a", static_cast<int>(big), 1),
              library_in(big + 16, "<%s%*d>", "a", static_cast<int>(big), 1));
    EXPECT_EQ(ours_in(64, "<%s%*d>", "a", static_cast<int>(big), 1).n, static_cast<int>(big + 3));
}

TEST(FormatEngine, OtherConversionsGoToTheLibrary) {
    EXPECT_EQ(ours("Voltage = %f V (%d)\n", 3.75, 120), "Voltage = 3.750000 V (120)\n");
    EXPECT_EQ(ours("%10.2f|%o|%e", 3.14159, 8, 1.0), "      3.14|10|1.000000e+00");
    EXPECT_EQ(ours("%g Hz (%#02x)", 9.7656, 3), "9.7656 Hz (0x3)");
    int x = 0;
    EXPECT_EQ(ours_in(ROOM, "%p", static_cast<void*>(&x)), library_in(ROOM, "%p", static_cast<void*>(&x)));
    // Shapes the engine leaves alone however common the conversion.
    std::string odd = "%5%|%lc|";
    EXPECT_EQ(ours_in(ROOM, odd.c_str(), 65), library_in(ROOM, odd.c_str(), 65));
    std::string trailing = "ends in %";
    EXPECT_EQ(ours_in(ROOM, trailing.c_str()), library_in(ROOM, trailing.c_str()));
}

TEST(FormatEngine, CutToTheCapacityLikeTheLibrary) {
    // The whole text "x = 00AB, text\n" is 15 characters; the count is always 15.
    const struct {
        size_t cap;
        const char* expected;
    } cases[] = {
        {0, "#"}, {1, ""}, {2, "x"}, {5, "x = "}, {9, "x = 00AB"}, {15, "x = 00AB, text"}, {16, "x = 00AB, text\n"},
    };
    for (const auto& c : cases) {
        const Result r = ours_in(c.cap, "x = %04X, %s\n", 0xAB, "text");
        EXPECT_EQ(r.n, 15) << c.cap;
        EXPECT_EQ(r.text, c.expected) << c.cap;  // a cap of 0 leaves the buffer untouched
    }
}

// Dumps put their digits straight into the record text when the format is one plain %s between two
// literal runs; every other shape is printed by the engine.
TEST(FormatEngine, OneStringBetweenTwoRuns) {
    const struct {
        const char* format;
        const char* before;  // nullptr: not of that shape
        const char* after;
    } cases[] = {
        {"data = %s\n", "data = ", "\n"}, {"%s", "", ""}, {"  raw[] = %s", "  raw[] = ", ""},
        {"%s\tend\n", "", "\tend\n"},    {"no conversion\n", nullptr, nullptr}, {"%d = %s\n", nullptr, nullptr},
        {"%s %s", nullptr, nullptr},      {"50%% %s", nullptr, nullptr},        {"%8s\n", nullptr, nullptr},
        {"%-s\n", nullptr, nullptr},      {"%.3s\n", nullptr, nullptr},         {"%f %s", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const char *before = nullptr, *after = nullptr;
        size_t before_len = 99, after_len = 99;
        const bool split = format_text_around_one_string(c.format, before, before_len, after, after_len);
        ASSERT_EQ(split, c.before != nullptr) << c.format;
        if (!split) continue;
        EXPECT_EQ(std::string(before, before_len), c.before) << c.format;
        EXPECT_EQ(std::string(after, after_len), c.after) << c.format;
    }
}

}  // namespace
