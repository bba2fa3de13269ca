// The JSON Lines output of kel (-json): one object per printed record, made from the same decoding
// as the text, for jq, pandas and log stores.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "report_hooks.h"

struct Session;

// The last record as JSON, its line end included, in a buffer that only grows.
struct JsonLine {
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0;
    size_t len = 0;
    char* data() { return buffer.get(); }
    std::string_view line() const { return {buffer.get(), len}; }
    void reserve(size_t n) {
        if (n <= capacity) return;
        buffer = std::make_unique_for_overwrite<char[]>(n);
        capacity = n;
    }
};

// Puts the record the session just decoded into s.json as one JSON object and a line end, and
// writes that to s.out_file when there is one.
void write_json_record(Session& s, const RecordSeen& seen, const uint8_t* prim);

// Appends text as a JSON string, quotes included. Valid UTF-8 is kept; a byte that is not part of
// valid UTF-8 becomes the character of the same number, escaped (the byte E9 gives "\u00e9").
void append_json_string(std::string& out, std::string_view text);

// One decoder line as a JSON entry: "name = value" gives name and value, any other line text.
struct JsonField {
    std::string_view name;   // empty for a text line
    std::string_view value;  // the value, or the text of a text line
    bool is_pair;
    int depth;
    std::optional<int64_t> number;
};

// The decoder lines of a record's text as entries, one per line, in order. Depth: 0 for a line at
// the indent of the decoder's first line (or less), one more for each deeper indent seen since and
// not left again; a tab stops at the next multiple of 8.
class DecoderLineReader {
public:
    explicit DecoderLineReader(std::string_view lines) : rest_(lines) {}
    // The next entry; false after the last line.
    bool next(JsonField& entry);

private:
    static constexpr int MAX_LEVELS = 64;  // deeper indents than this many share the last depth
    std::string_view rest_;
    std::array<size_t, MAX_LEVELS> levels_{};  // indents of the open levels, shallowest first
    int open_ = 0;
};

// The number a value stands for: one integer (decimal, or hex with 0x), or a name followed by its
// number in parentheses ("TMSI (0x01)", also "(0x01)" alone); blanks around it ignored. None when
// the value is anything else or the number lies beyond 2^53, where a double reader would round it.
std::optional<int64_t> value_number(std::string_view value);
