// The printf-style formatting engine behind every line of kel's text.
#pragma once

#include <cstdarg>
#include <cstddef>

// Writes and returns exactly what vsnprintf(dest, cap, format, args) would. Each format is read
// once: its literal runs and conversions are kept, keyed by the format's address, and the next
// call with the same text only copies runs and prints values. Conversions it does not format
// itself (floating point, %o, %p, %n, wide text...) send the whole format to vsnprintf.
int format_text(char* dest, size_t cap, const char* format, va_list args);

// A format made of a literal run, one plain "%s" and another literal run (the shape of every dump
// format, "data = %s\n"): true with the two runs, which stay valid until the next call into the
// engine. False for any other format.
bool format_text_around_one_string(const char* format, const char*& before, size_t& before_len,
                                   const char*& after, size_t& after_len);

// How many formats the engine keeps at most; one more empties the store and it starts over.
constexpr size_t FORMAT_CACHE_LIMIT = 6144;

// Counters of the store, for tests and profiles.
struct FormatCacheStats {
    size_t kept;      // formats kept now
    size_t parses;    // formats read since the start of the program
    size_t clears;    // times the store was emptied because it was full
};
FormatCacheStats format_cache_stats();
