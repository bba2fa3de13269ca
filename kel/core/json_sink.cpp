// The JSON Lines output: a record's header values, its body and its decoder lines as one object.
#include "json_sink.h"

#include <cstdio>
#include <cstring>

#include "parse_interfaces.h"
#include "session.h"

namespace {

constexpr char LOWER_HEX[] = "0123456789abcdef";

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

void append_escaped_byte(std::string& out, unsigned char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\t': out += "\\t"; return;
        case '\r': out += "\\r"; return;
        default: break;
    }
    const char u[6] = {'\\', 'u', '0', '0', LOWER_HEX[c >> 4], LOWER_HEX[c & 0x0F]};
    out.append(u, sizeof u);
}

void append_number(std::string& out, int64_t v) {
    char digits[24];
    const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(v));
    out.append(digits, static_cast<size_t>(n));
}

void append_key(std::string& out, std::string_view key) {
    out += '"';
    out += key;
    out += "\":";
}

void append_uint_member(std::string& out, std::string_view key, uint64_t v) {
    append_key(out, key);
    append_number(out, static_cast<int64_t>(v));
    out += ',';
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
    out += '"';
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t run = 0;  // start of the bytes not yet copied, which need no escape
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        size_t valid = c >= 0x80 ? utf8_sequence(s + i, n - i) : 0;
        if (valid) {
            i += valid;
            continue;
        }
        out.append(text.data() + run, i - run);
        append_escaped_byte(out, c);
        run = ++i;
    }
    out.append(text.data() + run, n - run);
    out += '"';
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
    std::string& out = s.json_line;
    out.clear();
    out += '{';
    append_uint_member(out, "offset", seen.offset);
    append_uint_member(out, "seq", seen.seq_num);
    const PARSER_IF_T* row = seen.known_interface ? &Interface_Parse_Array[seen.interface_id] : nullptr;
    if (row) {
        append_key(out, "interface");
        append_json_string(out, row->name);
        out += ',';
    }
    append_uint_member(out, "interface_id", seen.interface_id);
    if (row && seen.known_prim) {
        append_key(out, "primitive");
        append_json_string(out, row->prims[seen.prim_id].name);
        out += ',';
    }
    append_uint_member(out, "primitive_id", seen.prim_id);
    append_uint_member(out, "size", seen.size);
    if (s.opt.print_header) {
        const unsigned ev_sub = static_cast<unsigned>(prim[8] | prim[9] << 8);
        append_key(out, "routing");
        out += '{';
        append_uint_member(out, "DestSub", static_cast<unsigned>(prim[4] | prim[5] << 8));
        append_uint_member(out, "Qid", prim[6]);
        append_uint_member(out, "Fid", prim[7]);
        append_uint_member(out, "Ev", ev_sub & 0x000F);
        append_uint_member(out, "SubAddr", (ev_sub & 0xFFF0) >> 4);
        out.back() = '}';
        out += ',';
    }
    const std::string_view text(s.text.text, s.text.len);
    if (!seen.known_prim) {
        // The notice is the first line of the record's text.
        append_key(out, "notice");
        append_json_string(out, text.substr(0, text.find('\n')));
        out += ',';
    }
    append_key(out, "body");
    out += '"';
    const size_t body_at = out.size();
    out.resize(body_at + 2 * size_t{seen.size});
    hex_bytes(out.data() + body_at, prim + PRIM_HEADER_SIZE, seen.size);  // its zero is the string's own
    out += "\",";

    append_key(out, "fields");
    out += '[';
    const size_t from = s.decoder_lines_from < text.size() ? s.decoder_lines_from : text.size();
    DecoderLineReader lines(text.substr(from));
    JsonField entry;
    bool first = true;
    while (lines.next(entry)) {
        if (!first) out += ',';
        first = false;
        out += '{';
        if (entry.is_pair) {
            append_key(out, "name");
            append_json_string(out, entry.name);
            out += ',';
            append_key(out, "value");
        } else {
            append_key(out, "text");
        }
        append_json_string(out, entry.value);
        out += ',';
        if (entry.number) {
            append_key(out, "number");
            append_number(out, *entry.number);
            out += ',';
        }
        append_key(out, "depth");
        append_number(out, entry.depth);
        out += '}';
    }
    out += "]}\n";
    if (s.out_file) fwrite_unlocked(out.data(), 1, out.size(), s.out_file);
}
