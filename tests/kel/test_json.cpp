// The JSON Lines output (-json): strings, numbers and depths of the entries, whole records, and the
// command line around it (messages on standard error, refused with the plot-only options).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoder_harness.h"
#include "json_sink.h"
#include "kel_run.h"

using namespace kel_test;

namespace {

TEST(JsonStrings, EscapedAndValidUtf8WhateverTheBytes) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"plain = 1", "\"plain = 1\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\n\t\r", "\"\\n\\t\\r\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
        {std::string("x\0y", 3), "\"x\\u0000y\""},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},                        // valid two-byte character kept
        {"\xE2\x82\xAC 5", "\"\xE2\x82\xAC 5\""},                    // three bytes
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},                // four bytes
        {"caf\xE9", "\"caf\\u00e9\""},                               // a lone Latin-1 byte
        {"\xC0\xAF", "\"\\u00c0\\u00af\""},                          // overlong form of '/'
        {"\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\""},               // a surrogate
        {"\xF4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},     // beyond U+10FFFF
        {"\xE2\x82", "\"\\u00e2\\u0082\""},                          // cut short at the end
        {"\xC3\xA9\xA9", "\"\xC3\xA9\\u00a9\""},                     // a stray continuation byte
    };
    for (const Case& c : cases) {
        std::string out;
        append_json_string(out, c.in);
        EXPECT_EQ(out, c.out);
        json_reader::Value v;
        std::string error;
        // Each output must also parse as JSON, so escaping and UTF-8 are both checked; on failure
        // the parser's error and the text are printed.
        EXPECT_TRUE(json_reader::parse(out, v, error)) << error << " " << out;
    }
}

// value_number gives a number only in three cases: the whole value is one integer (decimal or 0x
// hex, optional sign, leading blanks allowed), or it ends in one parenthesised integer after
// exactly one blank, or it is that integer in parentheses alone. So "4.001600 V (820)" gives 820,
// while "TMSI(0x01)" and "TMSI  (1)" give none. Magnitudes above 2^53 = 9007199254740992 also give
// none; 0x20000000000001 is 2^53 + 1.
TEST(JsonNumbers, OneIntegerOrANameAndItsNumber) {
    struct Case { const char* value; std::optional<int64_t> number; };
    const Case cases[] = {
        {"0x000F", 15},
        {"16", 16},
        {"    16", 16},  // printed in a field width
        {"-5", -5},
        {"+7", 7},
        {"0xFFFFFFFF", 4294967295},
        {"TMSI (0x01)", 1},
        {"UNKNOWN (0x05) ", 5},
        {"(0x3A)", 58},
        {"4.001600 V (820)", 820},
        {"-0.001172 A (-1)", -1},
        {"9007199254740992", int64_t{1} << 53},
        {"-9007199254740992", -(int64_t{1} << 53)},
        {"9007199254740993", std::nullopt},  // a double reader would round it
        {"0x20000000000001", std::nullopt},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"-", std::nullopt},
        {"0x1G", std::nullopt},
        {"1.5", std::nullopt},
        {"12 dB", std::nullopt},
        {"0x01 0x02", std::nullopt},
        {"(TMSI)", std::nullopt},
        {"TMSI(0x01)", std::nullopt},
        {"TMSI  (1)", std::nullopt},
        {"16384 [0.010300 dB Eb/N0]", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(value_number(c.value), c.number) << "'" << c.value << "'";
}

// One decoder line as JsonField reports it. The line is split at its first " = ", so "f = a = b"
// has name f and value "a = b". A line without " = " has pair false and an empty name. The
// defaulted == compares all five members.
struct Entry {
    std::string name, value;
    bool pair;
    int depth;
    std::optional<int64_t> number;
    bool operator==(const Entry&) const = default;
};
// Lets GoogleTest print a mismatching Entry readably.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << (e.pair ? e.name + " = " : "text ") << "'" << e.value << "' depth " << e.depth << " number "
              << (e.number ? std::to_string(*e.number) : "none");
}

// Collects every field DecoderLineReader yields, in order, as Entry values holding their own
// std::string text.
std::vector<Entry> entries_of(const std::string& lines) {
    std::vector<Entry> out;
    DecoderLineReader reader(lines);
    JsonField f;
    while (reader.next(f)) out.push_back({std::string(f.name), std::string(f.value), f.is_pair, f.depth, f.number});
    return out;
}

// The first line's column is level 0. In Nesting that base is column 4, so c at column 6 is level
// 1, d at column 8 is level 2 and e at column 10 is level 3: every two columns add a level. Lines
// at or left of the base get level 0, as next and deeper do after a first line at column 8. A last
// line without a newline still counts, each blank line is an empty text entry, and empty input
// gives none.
TEST(JsonFields, OneEntryPerLineWithItsDepth) {
    struct Case { const char* name; std::string lines; std::vector<Entry> entries; };
    const Case cases[] = {
        {"Nesting",
         "    a = 1\n    b\n      c = x (2)\n    \td = 0x10\n          e = \n    f = a = b\n",
         {{"a", "1", true, 0, 1},
          {"", "b", false, 0, {}},
          {"c", "x (2)", true, 1, 2},
          {"d", "0x10", true, 2, 16},  // four blanks and a tab: column 8
          {"e", "", true, 3, {}},      // column 10: one level deeper again
          {"f", "a = b", true, 0, {}}}},
        {"FirstLineSetsTheBase",
         "    \trace_flag = 0x0B\n    next = 2\n      deeper\n",
         {{"race_flag", "0x0B", true, 0, 11}, {"next", "2", true, 0, 2}, {"", "deeper", false, 0, {}}}},
        {"PieceOfTwoLinesAndNoLastLineEnd",
         "    two\nlines     end\n    tail",
         {{"", "two", false, 0, {}}, {"", "lines     end", false, 0, {}}, {"", "tail", false, 0, {}}}},
        {"EmptyLines", "    \n\n", {{"", "", false, 0, {}}, {"", "", false, 0, {}}}},
        {"None", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(entries_of(c.lines), c.entries) << c.name;
}

// The record as the JSON sink writes it, for a primitive with the given header bytes and body.
std::string json_record(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body, uint16_t seq,
                        uint64_t offset, bool print_header = false, const std::vector<uint8_t>& routing = {}) {
    // The format and header options are set before start(). The function ends by restoring default
    // Options and calling start() again, so later tests see the text setup.
    Session& s = fresh_session();
    s.opt.output_format = OUTPUT_FORMAT_JSON;
    s.opt.print_header = print_header;
    s.start();
    std::vector<uint8_t> prim = make_prim(interface_id, prim_id, body);
    // These bytes overwrite prim from index 4 on. In the first record case, 02 01 becomes DestSub
    // 0x0102 = 258, and CD AB becomes 0xABCD, split into Ev 0xD = 13 and SubAddr 0xABC = 2748.
    for (size_t i = 0; i < routing.size(); ++i) prim[4 + i] = routing[i];
    // len starts at 0, so line() holds only this record's output; an empty result means the sink
    // wrote nothing.
    s.json.len = 0;
    parse_and_print(s, prim.data(), seq, offset);
    const std::string line(s.json.line());
    s.opt = Options{};
    s.start();
    return line;
}

// Interface 210 has no names, so both name keys are left out and a notice carries the text
// message. Interface 35 with unknown primitive 200 keeps only the interface name. Offset 2^32 is
// written in full, seq 65535 is the top of its 16-bit range, and an empty body gives size 0 and
// "body":"".
TEST(JsonRecords, HeaderValuesNoticesAndBody) {
    // DestSub 0x0102, Qid 3, Fid 4, Ev/SubAddr 0xABCD: Ev 0xD, SubAddr 0xABC.
    EXPECT_EQ(json_record(0, 11, {0x0B, 0, 0, 0}, 102, 35, true, {0x02, 0x01, 0x03, 0x04, 0xCD, 0xAB}),
              "{\"offset\":35,\"seq\":102,\"interface\":\"OS_TIMER_EXPIRE_INTER\",\"interface_id\":0,"
              "\"primitive\":\"DL_SERVICE_VTID\",\"primitive_id\":11,\"size\":4,"
              "\"routing\":{\"DestSub\":258,\"Qid\":3,\"Fid\":4,\"Ev\":13,\"SubAddr\":2748},"
              "\"body\":\"0B000000\",\"fields\":[{\"name\":\"race_flag\",\"value\":\"0x0B\",\"number\":11,\"depth\":0}]}\n");
    EXPECT_EQ(json_record(210, 7, {0xDE, 0xAD, 0xBE, 0xEF}, 108, 4294967296),
              "{\"offset\":4294967296,\"seq\":108,\"interface_id\":210,\"primitive_id\":7,\"size\":4,"
              "\"notice\":\"No translation string available for interface: 210 (0xD2) Primitive: 7    Size: 4\","
              "\"body\":\"DEADBEEF\",\"fields\":[]}\n");
    EXPECT_EQ(json_record(35, 200, {0xBB, 0xCC}, 107, 0),
              "{\"offset\":0,\"seq\":107,\"interface\":\"CBSMS_INTER\",\"interface_id\":35,\"primitive_id\":200,"
              "\"size\":2,\"notice\":\"Primitive 200 not found on interface: CBSMS_INTER (0x23)    Size:2\","
              "\"body\":\"BBCC\",\"fields\":[]}\n");
    EXPECT_EQ(json_record(35, 1, {}, 65535, 7),
              "{\"offset\":7,\"seq\":65535,\"interface\":\"CBSMS_INTER\",\"interface_id\":35,"
              "\"primitive\":\"CBPH_START_REQ_ID\",\"primitive_id\":1,\"size\":0,\"body\":\"\",\"fields\":[]}\n");
}

// A filtered record gives no line at all, as it gives no text.
TEST(JsonRecords, FilteredRecordGivesNoLine) {
    PrimSwitchedOn guard(35, 1);
    // Primitive 35/1 is switched off in the filter, so the sink writes nothing and the line is
    // empty.
    filter().set_prim(35, 1, false);
    EXPECT_EQ(json_record(35, 1, {}, 1, 0), "");
}

// ---- kel -json ----

const char* const JSON_REFUSED = "-json cannot be combined with -pmpOnly or -pm1Only\n";

// Two records: an unknown interface at offset 0 (18 + 1 bytes), then a timer expiry at offset 19.
const char* const TWO_RECORDS = "record 5 210 7 : AA\nrecord 6 0 11 : 0b 00 00 00\n";
const char* const TWO_RECORDS_JSON =
    "{\"offset\":0,\"seq\":5,\"interface_id\":210,\"primitive_id\":7,\"size\":1,"
    "\"notice\":\"No translation string available for interface: 210 (0xD2) Primitive: 7    Size: 1\","
    "\"body\":\"AA\",\"fields\":[]}\n"
    "{\"offset\":19,\"seq\":6,\"interface\":\"OS_TIMER_EXPIRE_INTER\",\"interface_id\":0,"
    "\"primitive\":\"DL_SERVICE_VTID\",\"primitive_id\":11,\"size\":4,\"body\":\"0B000000\","
    "\"fields\":[{\"name\":\"race_flag\",\"value\":\"0x0B\",\"number\":11,\"depth\":0}]}\n";

// Every case exits with 0 and writes exactly the two JSON lines on standard output. Notices, such
// as the out-of-range warning for -sort 0, go to standard error. A -t before -json still yields
// JSON.
TEST(JsonRun, StandardOutputCarriesOnlyRecords) {
    ScratchDir dir;
    write_bytes(dir / "log.kel", log_from_text(TWO_RECORDS));
    struct Case { const char* args; std::string err; };
    const Case cases[] = {
        {"-json -i log.kel", NO_INI},
        {"-i log.kel -json -sort 0", NO_INI +
                                         "The buffer sort size specified is out-of-range. The\n"
                                         "default sort size (512) will be used instead.\n"},
        {"-t -json -i log.kel", NO_INI},
    };
    for (const Case& c : cases) {
        const RunResult r = dir.run(c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        EXPECT_EQ(r.out, TWO_RECORDS_JSON) << c.args;
        EXPECT_EQ(r.err, c.err) << c.args;
    }
    // To a file, and with the sort warnings of records that arrive out of order on standard error.
    const RunResult to_file = dir.run("-json -o out.json -i log.kel");
    // With -o the records go to the file and standard output stays empty.
    EXPECT_EQ(to_file.status, 0);
    EXPECT_EQ(to_file.out, "");
    EXPECT_EQ(read_file(dir / "out.json"), TWO_RECORDS_JSON);
    // -t after -json: the text again.
    const RunResult text = dir.run("-json -t -i log.kel");
    // rfind(prefix, 0) == 0 holds only when the text output starts with the notice and header, so
    // with -json -t the later -t wins.
    EXPECT_EQ(mask_stamp(text.out).rfind(NO_INI + header_for("-json -t -i log.kel"), 0), 0u) << text.out;
}

// Both records are written, the second at offset 18 (an 18-byte header and empty body before it).
// replace(10, 1, "18") turns the 0 after "offset": into 18.
TEST(JsonRun, DuplicateSequenceWarningGoesToStandardError) {
    ScratchDir dir;
    write_bytes(dir / "log.kel", log_from_text("record 9 35 1\nrecord 9 35 1\n"));
    const RunResult r = dir.run("-json -sort -i log.kel");
    EXPECT_EQ(r.status, 0);
    const std::string line =
        "{\"offset\":0,\"seq\":9,\"interface\":\"CBSMS_INTER\",\"interface_id\":35,"
        "\"primitive\":\"CBPH_START_REQ_ID\",\"primitive_id\":1,\"size\":0,\"body\":\"\",\"fields\":[]}\n";
    EXPECT_EQ(r.out, line + std::string(line).replace(10, 1, "18"));
    EXPECT_NE(r.err.find("Sort Warning: Two primitives with identical sequencenumbers (9)"), std::string::npos) << r.err;
}

// In any order, and with -header too, the combination exits with 255, writes nothing on standard
// output, and puts the refusal and then the usage text on standard error.
TEST(JsonRun, RefusedWithThePlotOnlyOptions) {
    ScratchDir dir;
    for (const char* args : {"-json -pmpOnly", "-pm1Only -json", "-pmpOnly -json -header"}) {
        const RunResult r = dir.run(args);
        EXPECT_EQ(r.status, 255) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_EQ(r.err, JSON_REFUSED + usage()) << args;
    }
}

}  // namespace
