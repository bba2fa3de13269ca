// The JSON Lines output: a record's header values, its body and its decoder lines as one object.
#include "json_sink.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "parse_interfaces.h"
#include "session.h"

namespace {

constexpr char LOWER_HEX[] = "0123456789abcdef";

// Bytes a JSON string takes as they are: printable ASCII but the quote and the backslash. The rest
// is escaped, or checked as UTF-8 (from 0x80).
constexpr std::array<bool, 256> PLAIN = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// Length of the valid UTF-8 sequence at the start of s (a character above 0x7F), 0 when it is none:
// no overlong forms, no surrogates, nothing above U+10FFFF.
size_t utf8_sequence(const unsigned char* s, size_t n) {
    const unsigned c = s[0];
    auto cont = [&](size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) { return i < n && s[i] >= lo && s[i] <= hi; };
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return cont(1, lo, hi) && cont(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return cont(1, lo, hi) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

// Writes into memory the caller has sized for the whole record (json_bound), without checks.
struct JsonWriter {
    char* p;

    void raw(const char* s, size_t n) {
        std::memcpy(p, s, n);
        p += n;
    }
    void raw(std::string_view s) { raw(s.data(), s.size()); }
    template <size_t N>
    void lit(const char (&s)[N]) {
        raw(s, N - 1);
    }
    void put(char c) { *p++ = c; }
    void number(int64_t v) {
        char digits[24];
        char* const end = digits + sizeof digits;
        char* d = end;
        uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        do {
            *--d = static_cast<char>('0' + m % 10);
            m /= 10;
        } while (m);
        if (v < 0) *--d = '-';
        raw(d, static_cast<size_t>(end - d));
    }
    // ,"key": -- a member after the first.
    void key(std::string_view k) {
        put(',');
        put('"');
        raw(k);
        put('"');
        put(':');
    }
    void member(std::string_view k, int64_t v) {
        key(k);
        number(v);
    }
    void escaped_byte(unsigned char c) {
        switch (c) {
            case '"': lit("\\\""); return;
            case '\\': lit("\\\\"); return;
            case '\n': lit("\\n"); return;
            case '\t': lit("\\t"); return;
            case '\r': lit("\\r"); return;
            default: break;
        }
        const char u[6] = {'\\', 'u', '0', '0', LOWER_HEX[c >> 4], LOWER_HEX[c & 0x0F]};
        raw(u, sizeof u);
    }
    // At most 6 bytes of output per byte of text, and the quotes.
    void string(std::string_view text) {
        put('"');
        const auto* s = reinterpret_cast<const unsigned char*>(text.data());
        const size_t n = text.size();
        size_t run = 0;  // start of the bytes not yet copied, which need no escape
        for (size_t i = 0; i < n;) {
            if (PLAIN[s[i]]) {
                ++i;
                continue;
            }
            const unsigned char c = s[i];
            if (const size_t valid = c >= 0x80 ? utf8_sequence(s + i, n - i) : 0) {
                i += valid;
                continue;
            }
            raw(text.data() + run, i - run);
            escaped_byte(c);
            run = ++i;
        }
        raw(text.data() + run, n - run);
        put('"');
    }
};

// Room enough for any record of this text: every byte escaped six-fold, a line's entry around every
// byte (a line holds at least its line end), the names, the body's digits and the fixed members.
size_t json_bound(size_t text_len, size_t names_len, size_t size) {
    constexpr size_t ENTRY = 96;  // {"name":"","value":"","number":-9007199254740992,"depth":NNNNNNNNNN},
    return 6 * text_len + ENTRY * (text_len + 1) + 6 * names_len + 2 * size + 512;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

constexpr int64_t LARGEST_EXACT = int64_t{1} << 53;  // a double holds every integer up to here

// An integer of the whole text: decimal with an optional sign, or 0x and hex digits.
std::optional<int64_t> integer_of(std::string_view t) {
    bool negative = false;
    const bool hex = t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
    if (hex) {
        t.remove_prefix(2);
    } else if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    const int64_t base = hex ? 16 : 10;
    int64_t v = 0;
    for (const char c : t) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        v = v * base + digit;
        if (v > LARGEST_EXACT) return std::nullopt;
    }
    return negative ? -v : v;
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
    const size_t at = out.size();
    out.resize(at + 6 * text.size() + 2);
    JsonWriter w{out.data() + at};
    w.string(text);
    out.resize(static_cast<size_t>(w.p - out.data()));
}

std::optional<int64_t> value_number(std::string_view value) {
    while (!value.empty() && is_blank(value.front())) value.remove_prefix(1);
    while (!value.empty() && is_blank(value.back())) value.remove_suffix(1);
    if (auto whole = integer_of(value)) return whole;
    // "NAME (number)" or "(number)".
    if (value.size() < 3 || value.back() != ')') return std::nullopt;
    const size_t open = value.rfind('(');
    if (open == std::string_view::npos) return std::nullopt;
    if (open != 0 && (open < 2 || value[open - 1] != ' ' || is_blank(value[open - 2]))) return std::nullopt;
    return integer_of(value.substr(open + 1, value.size() - open - 2));
}

bool DecoderLineReader::next(JsonField& entry) {
    if (rest_.empty()) return false;
    const size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);

    size_t column = 0, lead = 0;
    for (; lead < line.size() && is_blank(line[lead]); ++lead) {
        column = line[lead] == '\t' ? (column / 8 + 1) * 8 : column + 1;
    }
    line.remove_prefix(lead);
    // Leave the levels deeper than this line (the first line's stays); a deeper line opens a level.
    while (open_ > 1 && levels_[static_cast<size_t>(open_ - 1)] > column) --open_;
    if ((open_ == 0 || column > levels_[static_cast<size_t>(open_ - 1)]) && open_ < MAX_LEVELS) {
        levels_[static_cast<size_t>(open_++)] = column;
    }
    entry.depth = open_ - 1;

    const size_t equals = line.find(" = ");
    entry.is_pair = equals != std::string_view::npos;
    if (entry.is_pair) {
        entry.name = line.substr(0, equals);
        entry.value = line.substr(equals + 3);
        entry.number = value_number(entry.value);
    } else {
        entry.name = {};
        entry.value = line;
        entry.number.reset();
    }
    return true;
}

void write_json_record(Session& s, const RecordSeen& seen, const uint8_t* prim) {
    const PARSER_IF_T* row = seen.known_interface ? &Interface_Parse_Array[seen.interface_id] : nullptr;
    const char* if_name = row ? row->name : nullptr;
    const char* prim_name = row && seen.known_prim ? row->prims[seen.prim_id].name : nullptr;
    const std::string_view text(s.text.text, s.text.len);
    const size_t names = (if_name ? std::strlen(if_name) : 0) + (prim_name ? std::strlen(prim_name) : 0);
    JsonLine& line = s.json;
    line.reserve(json_bound(text.size(), names, seen.size));
    JsonWriter w{line.data()};

    w.lit("{\"offset\":");
    w.number(static_cast<int64_t>(seen.offset));
    w.member("seq", seen.seq_num);
    if (if_name) {
        w.key("interface");
        w.string(if_name);
    }
    w.member("interface_id", seen.interface_id);
    if (prim_name) {
        w.key("primitive");
        w.string(prim_name);
    }
    w.member("primitive_id", seen.prim_id);
    w.member("size", seen.size);
    if (s.opt.print_header) {
        const unsigned ev_sub = static_cast<unsigned>(prim[8] | prim[9] << 8);
        w.lit(",\"routing\":{\"DestSub\":");
        w.number(prim[4] | prim[5] << 8);
        w.member("Qid", prim[6]);
        w.member("Fid", prim[7]);
        w.member("Ev", ev_sub & 0x000F);
        w.member("SubAddr", (ev_sub & 0xFFF0) >> 4);
        w.put('}');
    }
    if (!seen.known_prim) {
        // The notice is the first line of the record's text.
        w.key("notice");
        w.string(text.substr(0, text.find('\n')));
    }
    w.key("body");
    w.put('"');
    w.p = hex_bytes(w.p, prim + PRIM_HEADER_SIZE, seen.size);
    w.put('"');

    w.key("fields");
    w.put('[');
    const size_t from = s.decoder_lines_from < text.size() ? s.decoder_lines_from : text.size();
    DecoderLineReader lines(text.substr(from));
    JsonField entry;
    for (bool first = true; lines.next(entry); first = false) {
        if (!first) w.put(',');
        if (entry.is_pair) {
            w.lit("{\"name\":");
            w.string(entry.name);
            w.key("value");
        } else {
            w.lit("{\"text\":");
        }
        w.string(entry.value);
        if (entry.number) w.member("number", *entry.number);
        w.member("depth", entry.depth);
        w.put('}');
    }
    w.lit("]}\n");
    line.len = static_cast<size_t>(w.p - line.data());
    if (s.out_file) fwrite_unlocked(line.data(), 1, line.len, s.out_file);
}
