/*
 * Turns a line-based text description into the bytes of a handset log. build_log walks the text
 * line by line and hands each record line to parse_record, which fills a Record from numbers,
 * key=value options and hex. The Record is held as pending so that indented lines after it can add
 * body bytes. emit writes it out only when the next record or raw line, or the end of the text,
 * arrives. raw lines bypass Record and go straight into the log.
 */
#include "logbuild.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace {

// emit writes the fields wider than a byte little-endian; ev and sub share one 16-bit word, with
// sub in the upper 12 bits and ev in the low 4.
struct Record {
    uint16_t seq = 0;
    uint8_t interface_id = 0;
    uint8_t prim_id = 0;
    std::optional<uint32_t> size;  // size field; defaults to the body's length
    uint16_t dest = 0;
    uint8_t qid = 0;
    uint8_t fid = 0;
    uint8_t ev = 0;
    uint16_t sub = 0;
    uint16_t spare = 0;
    std::optional<size_t> cut;     // write only this many bytes of the record
    std::vector<uint8_t> body;
};

// strtoul with base 0 accepts decimal, 0x hex and 0-prefixed octal; empty text, trailing
// characters such as "12k" and a leading minus (which strtoul would wrap to a huge value) give
// nullopt.
std::optional<unsigned long> parse_number(std::string_view s) {
    if (s.empty()) return std::nullopt;
    std::string tmp(s);
    char* end = nullptr;
    unsigned long v = std::strtoul(tmp.c_str(), &end, 0);
    if (end == tmp.c_str() || *end != '\0' || tmp[0] == '-') return std::nullopt;
    return v;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hex bytes: pairs of digits, blanks allowed between pairs.
bool parse_hex(std::string_view s, std::vector<uint8_t>& out, std::string& why) {
    size_t i = 0;
    while (i < s.size()) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) { ++i; continue; }
        // Each byte needs two adjacent digits, so "1 2" or an odd trailing digit fails, and the
        // message quotes up to 8 characters from that spot; blank input appends nothing and
        // succeeds.
        if (i + 1 >= s.size() || hex_digit(s[i]) < 0 || hex_digit(s[i + 1]) < 0) {
            why = "bad hex byte near '" + std::string(s.substr(i, 8)) + "'";
            return false;
        }
        out.push_back(static_cast<uint8_t>(hex_digit(s[i]) << 4 | hex_digit(s[i + 1])));
        i += 2;
    }
    return true;
}

std::vector<std::string_view> split_words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        size_t j = i;
        while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
        if (j > i) words.push_back(s.substr(i, j - i));
        i = j;
    }
    return words;
}

void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>(x >> 8 & 0xFF));
}

void emit(const Record& r, std::vector<uint8_t>& log) {
    std::vector<uint8_t> bytes = {0x12, 0x34, 0x56, 0x78};
    put16(bytes, r.seq);
    bytes.push_back(r.interface_id);
    bytes.push_back(r.prim_id);
    // With no size= key, the size is the body's length at emit time, so it counts fill=, hex and
    // continuation bytes.
    put16(bytes, r.size ? *r.size : static_cast<uint32_t>(r.body.size()));
    put16(bytes, r.dest);
    bytes.push_back(r.qid);
    bytes.push_back(r.fid);
    // Example: sub=0x123 and ev=5 pack to 0x1235, which is written as 35 12.
    put16(bytes, static_cast<uint32_t>((r.sub & 0xFFF) << 4 | (r.ev & 0xF)));
    put16(bytes, r.spare);
    bytes.insert(bytes.end(), r.body.begin(), r.body.end());
    // The cut covers the whole record, sync bytes and header included; a cut at or past the full
    // length changes nothing.
    if (r.cut && *r.cut < bytes.size()) bytes.resize(*r.cut);
    log.insert(log.end(), bytes.begin(), bytes.end());
}

// "record SEQ IF PRIM [key=value ...] [: hex]"
bool parse_record(std::string_view line, Record& r, std::string& why) {
    std::string_view head = line, hex;
    if (auto colon = line.find(':'); colon != std::string_view::npos) {
        head = line.substr(0, colon);
        hex = line.substr(colon + 1);
    }
    auto words = split_words(head);
    if (words.size() < 4) { why = "record needs SEQ IF PRIM"; return false; }
    auto seq = parse_number(words[1]), ifc = parse_number(words[2]), prim = parse_number(words[3]);
    if (!seq || *seq > 0xFFFF || !ifc || *ifc > 0xFF || !prim || *prim > 0xFF) {
        why = "bad SEQ (0-65535), IF or PRIM (0-255)";
        return false;
    }
    r.seq = static_cast<uint16_t>(*seq);
    r.interface_id = static_cast<uint8_t>(*ifc);
    r.prim_id = static_cast<uint8_t>(*prim);
    for (size_t i = 4; i < words.size(); ++i) {
        auto eq = words[i].find('=');
        if (eq == std::string_view::npos) { why = "expected key=value, got '" + std::string(words[i]) + "'"; return false; }
        auto key = words[i].substr(0, eq), val = words[i].substr(eq + 1);
        if (key == "fill") {  // fill=COUNT/BYTE appends COUNT bytes of BYTE to the body
            auto slash = val.find('/');
            auto count = parse_number(val.substr(0, slash));
            // Without /BYTE the fill byte is 0. Each fill= appends again, while a repeated scalar
            // key keeps its last value.
            auto byte = slash == std::string_view::npos ? std::optional<unsigned long>(0) : parse_number(val.substr(slash + 1));
            if (!count || !byte || *byte > 0xFF || *count > 65535) { why = "bad fill=COUNT/BYTE"; return false; }
            r.body.insert(r.body.end(), *count, static_cast<uint8_t>(*byte));
            continue;
        }
        auto v = parse_number(val);
        if (!v) { why = "bad number in '" + std::string(words[i]) + "'"; return false; }
        // A value outside a key's range falls through to the unknown-key error instead of being
        // truncated; cut has no upper bound.
        if (key == "size" && *v <= 0xFFFF) r.size = static_cast<uint32_t>(*v);
        else if (key == "dest" && *v <= 0xFFFF) r.dest = static_cast<uint16_t>(*v);
        else if (key == "qid" && *v <= 0xFF) r.qid = static_cast<uint8_t>(*v);
        else if (key == "fid" && *v <= 0xFF) r.fid = static_cast<uint8_t>(*v);
        else if (key == "ev" && *v <= 0xF) r.ev = static_cast<uint8_t>(*v);
        else if (key == "sub" && *v <= 0xFFF) r.sub = static_cast<uint16_t>(*v);
        else if (key == "spare" && *v <= 0xFFFF) r.spare = static_cast<uint16_t>(*v);
        else if (key == "cut") r.cut = *v;
        else { why = "unknown key or value out of range: '" + std::string(words[i]) + "'"; return false; }
    }
    return parse_hex(hex, r.body, why);
}

}  // namespace

// log is appended to, not cleared, so after an error it keeps the records emitted before the
// failing line; line numbers count blank and comment lines too.
bool build_log(std::string_view text, std::vector<uint8_t>& log, std::string& error) {
    std::optional<Record> pending;
    size_t line_no = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        ++line_no;
        // A # starts a comment even inside hex. A trailing \r from CRLF text counts as whitespace,
        // so split_words and parse_hex ignore it.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (split_words(line).empty()) continue;
        std::string why;
        // An indented line adds hex to the pending record's body; that record has not been emitted
        // yet, so the bytes also count toward its default size.
        bool continuation = std::isspace(static_cast<unsigned char>(line[0]));
        if (continuation) {
            if (!pending) { why = "body bytes without a record"; }
            else if (parse_hex(line, pending->body, why)) continue;
            error = "line " + std::to_string(line_no) + ": " + why;
            return false;
        }
        // Flushing first keeps the text's order: "record 1 2 3" followed by "raw ff" writes the
        // record and then ff.
        if (pending) { emit(*pending, log); pending.reset(); }
        auto words = split_words(line);
        if (words[0] == "record") {
            Record r;
            if (!parse_record(line, r, why)) { error = "line " + std::to_string(line_no) + ": " + why; return false; }
            pending = r;
        } else if (words[0] == "raw") {
            // The line starts with the word raw, so the hex begins three characters in.
            if (!parse_hex(line.substr(line.find("raw") + 3), log, why)) {
                error = "line " + std::to_string(line_no) + ": " + why;
                return false;
            }
        } else {
            error = "line " + std::to_string(line_no) + ": expected 'record' or 'raw'";
            return false;
        }
    }
    if (pending) emit(*pending, log);
    return true;
}

// Every other header field is zero, the size is the body's length and nothing is cut.
std::vector<uint8_t> make_record(uint16_t seq, uint8_t interface_id, uint8_t prim_id,
                                 const std::vector<uint8_t>& body) {
    Record r;
    r.seq = seq;
    r.interface_id = interface_id;
    r.prim_id = prim_id;
    r.body = body;
    std::vector<uint8_t> out;
    emit(r, out);
    return out;
}
