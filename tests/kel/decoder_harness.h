// Runs single primitives through the dispatcher in-process, for decoder tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "json_reader.h"
#include "parse_interfaces.h"
#include "session.h"

namespace kel_test {

// The state the in-process decodes run in: options, carried values, filter and record text. Each
// decode starts from fresh options and carried values; the filter stays as a test sets it.
inline Session& session() {
    static const std::unique_ptr<Session> s = std::make_unique<Session>();
    return *s;
}
inline RunState& run_state() { return session().run; }
inline Filter& filter() { return session().filter; }

// Switches one primitive on in the decodes' filter for the guard's life, then back as it was.
class PrimSwitchedOn {
public:
    PrimSwitchedOn(unsigned interface_id, unsigned prim_id)
        : interface_id_(interface_id), prim_id_(prim_id), was_on_(filter().prim_on(interface_id, prim_id)) {
        filter().set_prim(interface_id, prim_id, true);
    }
    ~PrimSwitchedOn() { filter().set_prim(interface_id_, prim_id_, was_on_); }
    PrimSwitchedOn(const PrimSwitchedOn&) = delete;
    PrimSwitchedOn& operator=(const PrimSwitchedOn&) = delete;

private:
    unsigned interface_id_, prim_id_;
    bool was_on_;
};

// A primitive of `body`, placed exactly at the end of its own allocation, so ASan catches any read past it.
inline std::vector<uint8_t> make_prim(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> prim(12 + body.size());
    prim[0] = interface_id;
    prim[1] = prim_id;
    prim[2] = static_cast<uint8_t>(body.size() & 0xFF);
    prim[3] = static_cast<uint8_t>(body.size() >> 8);
    if (!body.empty()) std::memcpy(prim.data() + 12, body.data(), body.size());
    return prim;
}

// Fresh options and carried values, no hooks, empty text; the filter stays.
inline Session& fresh_session() {
    Session& s = session();
    s.opt = Options{};
    s.run.reset();
    s.run.hooks = ReportHooks{};
    s.text.clear();
    s.use_sink(RecordSink::Text);
    return s;
}

// The text printed so far into the decodes' record text.
inline std::string text() { return std::string(session().text.text, session().text.len); }

// A record context over a whole primitive with the session's options and carried values, printing into
// its record text (emptied first).
inline Rec context_for(const std::vector<uint8_t>& prim) {
    Session& s = session();
    s.text.clear();
    return Rec(prim.data(), prim.data() + prim.size(), s.opt, s.run, s.text);
}

// The lines of a record's text after its header line(s) and its dump line, as a reader of the text
// finds them; one entry per line, the last one also when it has no line end.
inline std::vector<std::string> text_decoder_lines(const std::string& text, bool print_header, bool has_body) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (int skip = (print_header ? 2 : 1) + (has_body ? 1 : 0); skip > 0 && at < text.size(); --skip) {
        const size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Text as a JSON reader gets it back from kel: valid UTF-8 as it stands, any other byte as the
// character of the same number.
inline std::string as_read_from_json(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string one_char(1, text[i]);
        size_t n = 1;
        if (c >= 0x80) {
            n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
            json_reader::Value v;
            std::string error;
            const bool valid = n && json_reader::parse("\"" + text.substr(i, n) + "\"", v, error);
            if (!valid) {
                n = 1;
                one_char = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
            } else {
                one_char = v.text;
            }
        }
        out += one_char;
        i += n;
    }
    return out;
}

// The record the dispatcher just printed as text, printed again as JSON from the same carried values
// (hooks off): the object must parse, carry the header values and the body of the text, and hold
// one entry per decoder line of the text with the same name and value, or the same text. The
// session is left as the text decode left it.
inline void expect_json_matches_text(const std::vector<uint8_t>& prim, const RunState& before, const std::string& text) {
    Session& s = session();
    const RunState after = s.run;
    const Options options = s.opt;
    FILE* const out = s.out_file;
    s.run = before;
    s.run.hooks = ReportHooks{};
    s.opt.output_format = OUTPUT_FORMAT_JSON;
    s.use_sink(RecordSink::Json);
    s.opt.debug = false;
    s.out_file = nullptr;
    parse_and_print(s, prim.data(), 7, 0);
    const std::string line(s.json.line());
    const std::string json_text(s.text.text, s.text.len);
    s.run = after;
    s.opt = options;
    s.use_sink(RecordSink::Text);
    s.out_file = out;

    EXPECT_EQ(json_text, text) << "the decoding differs with -json";
    ASSERT_TRUE(!line.empty() && line.back() == '\n') << line;
    json_reader::Value record;
    std::string error;
    ASSERT_TRUE(json_reader::parse(line.substr(0, line.size() - 1), record, error)) << error << "\n" << line;
    const unsigned size = static_cast<unsigned>(prim[2] | prim[3] << 8);
    EXPECT_EQ(record.num("interface_id"), prim[0]);
    EXPECT_EQ(record.num("primitive_id"), prim[1]);
    EXPECT_EQ(record.num("size"), size);
    EXPECT_EQ(record.num("seq"), 7);
    if (size != 0) {
        const size_t dump = text.find("   Unparsed Data: ");
        ASSERT_NE(dump, std::string::npos) << text;
        EXPECT_EQ(record.str("body"), text.substr(dump + 18, 2 * size)) << line;
    }
    const json_reader::Value* fields = record.get("fields");
    ASSERT_TRUE(fields && fields->kind == json_reader::Value::Kind::Array) << line;
    if (record.has("notice")) {
        EXPECT_EQ(record.str("notice"), as_read_from_json(text.substr(0, text.find('\n'))));
        EXPECT_TRUE(fields->items.empty()) << line;
        return;
    }
    const std::vector<std::string> lines = text_decoder_lines(text, options.print_header, size != 0);
    ASSERT_EQ(fields->items.size(), lines.size()) << "one entry per decoder line\n" << text << "\n" << line;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string bare =
            as_read_from_json(lines[i].substr(std::min(lines[i].find_first_not_of(" \t"), lines[i].size())));
        const json_reader::Value& entry = fields->items[i];
        const size_t equals = bare.find(" = ");
        if (equals == std::string::npos) {
            EXPECT_EQ(entry.str("text"), bare) << "line " << i << " of\n" << text;
            EXPECT_FALSE(entry.has("name")) << line;
        } else {
            EXPECT_EQ(entry.str("name"), bare.substr(0, equals)) << "line " << i << " of\n" << text;
            EXPECT_EQ(entry.str("value"), bare.substr(equals + 3)) << "line " << i << " of\n" << text;
        }
    }
}

// The dispatcher's text for a primitive the caller built (header bytes of its choice); "" when
// filtered. Every decode is checked against its JSON record as well.
inline std::string decode_prim(const std::vector<uint8_t>& prim) {
    const RunState before = session().run;
    if (parse_message(session(), prim.data()) == 0) return "";
    std::string decoded = text();
    if (!session().text.overflowed) expect_json_matches_text(prim, before, decoded);
    return decoded;
}

// The text of one primitive as the dispatcher builds it (header line, dump, decoder lines), without the
// sequence-number line. `setup` may change the options (taking Options&), the carried values (taking
// RunState&) or both and the hooks (taking Session&) before the primitive is parsed.
template <typename Setup>
std::string decode_with(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body, Setup setup) {
    Session& s = fresh_session();
    if constexpr (std::is_invocable_v<Setup, Session&>) {
        setup(s);
    } else if constexpr (std::is_invocable_v<Setup, Options&>) {
        setup(s.opt);
    } else {
        setup(s.run);
    }
    return decode_prim(make_prim(interface_id, prim_id, body));
}

inline std::string decode(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body) {
    return decode_with(interface_id, prim_id, body, [](Options&) {});
}

// Decoder lines only: the text after the header line and the dump line.
inline std::string decoder_lines(const std::string& text) {
    size_t first = text.find('\n');
    if (first == std::string::npos) return "";
    size_t second = text.find('\n', first + 1);
    return second == std::string::npos ? "" : text.substr(second + 1);
}

// The decoder lines of one primitive with header bytes 6-8 (queue, function, event) and -ism set as
// given; "<filtered>" when the primitive is filtered out.
inline std::string decoder_lines_with_header(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body,
                                             uint8_t qid = 0, uint8_t fid = 0, uint8_t ev = 0, bool ism = false) {
    fresh_session().opt.ism_mode = ism;
    std::vector<uint8_t> prim = make_prim(interface_id, prim_id, body);
    prim[6] = qid;
    prim[7] = fid;
    prim[8] = ev;
    const std::string text = decode_prim(prim);
    return text.empty() ? "<filtered>" : decoder_lines(text);
}

// Bytes from a hex string: "01 02 0A0B".
inline std::vector<uint8_t> hex(const std::string& text) {
    std::vector<uint8_t> out;
    int hi = -1;
    for (char c : text) {
        int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (v < 0) continue;
        if (hi < 0) { hi = v; } else { out.push_back(static_cast<uint8_t>(hi << 4 | v)); hi = -1; }
    }
    return out;
}

// Interface id of a catalogue row by its name; 255 (no row) for a name the catalogue lacks.
inline uint8_t interface_id(const char* name) {
    const int id = interface_id_of(name);
    return static_cast<uint8_t>(id < 0 ? 255 : id);
}

// One decoder case: a primitive's body and the lines its decoder prints.
struct DecoderCase {
    const char* name;
    uint8_t interface_id;
    uint8_t prim_id;
    std::string body;   // hex
    std::string lines;  // the decoder's lines, after the header and the dump
};
// Failure messages and test names name the case instead of dumping its bytes.
inline void PrintTo(const DecoderCase& c, std::ostream* os) { *os << c.name; }
inline std::string case_name(const testing::TestParamInfo<DecoderCase>& i) { return i.param.name; }

// The body of a table-driven decoder test: the record is printed, with exactly the expected lines.
inline void expect_decoder_case(const DecoderCase& c) {
    const std::string text = decode(c.interface_id, c.prim_id, hex(c.body));
    ASSERT_FALSE(text.empty()) << c.name;
    EXPECT_EQ(decoder_lines(text), c.lines) << c.name;
}

// A case compared only from the "Data (HEX)" dump on when `from_data` is set: the lines before it
// (the frame's fields) are checked by other tables.
struct DecoderTailCase {
    const char* name;
    uint8_t interface_id;
    uint8_t prim_id;
    std::string body;        // hex
    std::string lines;       // the decoder's lines
    bool from_data = false;  // compare only from the "Data (HEX)" line on
};
inline std::string tail_case_name(const testing::TestParamInfo<DecoderTailCase>& i) { return i.param.name; }

inline void expect_decoder_tail_case(const DecoderTailCase& c) {
    std::string text = decoder_lines(decode(c.interface_id, c.prim_id, hex(c.body)));
    if (c.from_data) {
        const size_t at = text.find("    Data (HEX) =\n");
        ASSERT_NE(at, std::string::npos) << text;
        text = text.substr(at);
    }
    EXPECT_EQ(text, c.lines);
}

// `text` n times over, for long runs of expected digits or body bytes.
inline std::string repeat(const std::string& text, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += text;
    return s;
}

// "Data (HEX)" of 32 zero bytes: every byte a piece of its own, a line-end piece after every tenth
// and after the last.
inline const std::string TEN_ZEROS = repeat("    00", 10) + "    \n";
inline const std::string DATA_32_ZEROS = "    Data (HEX) =\n" + TEN_ZEROS + TEN_ZEROS + TEN_ZEROS + "    00    00    \n";

// Every prefix of a record (1 byte up to all of it) through its decoder: each is printed with its own
// size, and with `whole_lines` its text ends with a line end. The record sits at the very end of its
// allocation, so the ASan build catches any read past it. `setup` as for decode_with.
template <typename Setup>
void expect_every_prefix_safe(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& full, Setup setup,
                              const char* label = "", bool whole_lines = false) {
    for (size_t n = 1; n <= full.size(); ++n) {
        const std::vector<uint8_t> body(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        const std::string text = decode_with(interface_id, prim_id, body, setup);
        ASSERT_FALSE(text.empty()) << label << " size " << n;
        EXPECT_NE(text.find("Size:" + std::to_string(n) + "\n"), std::string::npos) << label << " size " << n;
        if (whole_lines) {
            EXPECT_EQ(text.back(), '\n') << label << " size " << n;
        }
    }
}
inline void expect_every_prefix_safe(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& full,
                                     const char* label = "") {
    expect_every_prefix_safe(interface_id, prim_id, full, [](Options&) {}, label);
}

}  // namespace kel_test
