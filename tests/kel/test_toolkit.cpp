// The output toolkit: printing through the record context and its guards, dumps that stop at the end of the primitive,
// bit fields, and the bounds-safe accessors.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "decoder_harness.h"
#include "kel_run.h"

using namespace kel_test;

namespace {

// A primitive whose body is `body`, allocated exactly to its end, and a record context over it.
struct CurrentPrim {
    std::vector<uint8_t> bytes;
    Rec r;
    // Not inlined: a caller that saw the exact allocation would have GCC warn about the reads past
    // it that the accessors' bounds checks never let happen.
    [[gnu::noinline]] explicit CurrentPrim(const std::vector<uint8_t>& body)
        : bytes(make_prim(0, 0, body)), r((fresh_session(), context_for(bytes))) {}
    const uint8_t* prim() const { return bytes.data(); }
    const uint8_t* body() const { return bytes.data() + 12; }
};

const char* const INTERNAL_ERROR =
    "\n\n*** PARSER INTERNAL ERROR ***\n\nExceeded size of tmp_str in Kel_printf. Please mail log fileto "
    "kel-support@zenthar.example together with theparser output and the parser version details\n\n";

TEST(KelPrintf, PrefixOncePerPiece) {
    CurrentPrim p({});
    p.r.print("a = %d\n", 5);
    EXPECT_EQ(text(), "    a = 5\n");
    p.r.print("two\nlines ");
    p.r.print("end\n");
    EXPECT_EQ(text(), "    a = 5\n    two\nlines     end\n");
}

TEST(KelPrintf, LongestPieceFits) {
    CurrentPrim p({});
    p.r.print("%s", std::string(4175, 'x').c_str());
    EXPECT_EQ(text().size(), 4179u);
    EXPECT_FALSE(session().text.overflowed);
}

// An overflowed text stays full: later pieces are refused and a list asking for room finds none.
void expect_overflowed_and_full(const CurrentPrim& p) {
    EXPECT_TRUE(session().text.overflowed);
    EXPECT_EQ(p.r.room(), 0u);
    p.r.print("x\n");
    p.r.dump_body_hex("d = %s\n");
    EXPECT_EQ(session().text.len, 41760u);
    EXPECT_TRUE(session().text.overflowed);
}

TEST(KelPrintf, PieceTooLongOverflowsTheText) {
    CurrentPrim p({0x01});
    p.r.print("%s", std::string(4176, 'x').c_str());
    expect_overflowed_and_full(p);
}

TEST(KelPrintf, OutputBufferFullOverflowsTheText) {
    CurrentPrim p({0x01});
    const std::string piece(4000, 'y');
    // Ten pieces of 4004 characters fill 40040; the eleventh would pass 41760.
    for (int i = 0; i < 10; ++i) p.r.print("%s", piece.c_str());
    EXPECT_EQ(p.r.room(), 41760u - 40040u);
    p.r.print("%s", std::string(41760 - 40040 - 4 - 1, 'z').c_str());  // exactly full
    EXPECT_EQ(text().size(), 41759u);
    EXPECT_EQ(p.r.room(), 1u);
    EXPECT_FALSE(session().text.overflowed);
    p.r.print("%s", "");
    expect_overflowed_and_full(p);
}

// A stopped session (a record's text overflowed) prints nothing more: what earlier records wrote
// stays in the output file, the run ends, and the caller decides (kel: status -5 and the message).
TEST(KelPrintf, StoppedSessionPrintsNothingMore) {
    const std::filesystem::path path = "kel_overflow_test.txt";
    Session& s = fresh_session();
    s.out_file = std::fopen(path.c_str(), "w");
    ASSERT_NE(s.out_file, nullptr);
    std::vector<uint8_t> prim(12, 0);
    prim[0] = 200;
    parse_and_print(s, prim.data(), 1, 0);
    s.use_sink(RecordSink::Stopped);
    parse_and_print(s, prim.data(), 2, 18);
    std::fclose(s.out_file);
    s.out_file = nullptr;
    EXPECT_EQ(read_file(path),
              "No translation string available for interface: 200 (0xC8) Primitive: 0    Size: 0\n"
              "   Allocation Sequence Number: 1\n\n");
    std::filesystem::remove(path);
    EXPECT_EQ(std::string(OVERFLOW_MESSAGE), INTERNAL_ERROR);
}

// The dump formats below are put together at run time, to the guards' limits and in every shape.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

// A hex dump's piece (the format's text and the digits) obeys the same two guards as any piece.
TEST(Dumps, DumpPieceGuards) {
    CurrentPrim p(std::vector<uint8_t>(2048, 0x5A));
    // 2048 bytes give 4096 digits: with 79 characters of format text the piece is 4175, the longest.
    const std::string fits = std::string(72, 'f') + " = %s\nggg";
    p.r.dump_body_hex(fits.c_str());
    std::string digits;
    for (int i = 0; i < 2048; ++i) digits += "5A";
    EXPECT_EQ(text(), "    " + std::string(72, 'f') + " = " + digits + "\nggg");
    const std::string one_more = fits + "h";
    p.r.dump_body_hex(one_more.c_str());
    EXPECT_TRUE(session().text.overflowed);
    session().text.clear();
    p.r.dump_body_hex(fits.c_str());
    // The record text: 4179 + 4179 * 8 = 37611; a piece of 4145 (4149 with the blanks) fills it to 41760.
    for (int i = 0; i < 8; ++i) p.r.dump_body_hex(fits.c_str());
    EXPECT_EQ(text().size(), 37611u);
    const TextOut before = session().text;
    p.r.dump_body_hex((std::string(49, 'k') + "%s").c_str());
    expect_overflowed_and_full(p);
    session().text = before;
    p.r.dump_body_hex((std::string(48, 'k') + "%s").c_str());
    EXPECT_EQ(text().size(), 41759u);
    EXPECT_EQ(std::strlen(session().text.text), 41759u);
    EXPECT_FALSE(session().text.overflowed);
}

TEST(Dumps, EveryLengthAndFormatShape) {
    // Byte i of the body is (i mod 16) * 0x11: its two digits are both the digit of i mod 16.
    std::vector<uint8_t> body(40);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i % 16 * 0x11);
    CurrentPrim p(body);
    for (int n = 0; n <= 40; ++n) {
        session().text.clear();
        p.r.dump_hex(p.body(), "d=%s.", n);
        std::string digits;
        for (int i = 0; i < n; ++i) digits += std::string(2, "0123456789ABCDEF"[i % 16]);
        EXPECT_EQ(text(), "    d=" + digits + ".") << n;
    }
    struct Case { const char* format; const char* expected; };
    for (const Case& c : {Case{"%s", "    001122"}, Case{"[%s]\n", "    [001122]\n"},
                          Case{"100%% %s\n", "    100% 001122\n"}, Case{"%8s|\n", "      001122|\n"},
                          Case{"%-8s|\n", "    001122  |\n"}, Case{"%.4s\n", "    0011\n"}}) {
        session().text.clear();
        p.r.dump_hex(p.body(), c.format, 3);
        EXPECT_EQ(text(), c.expected) << c.format;
    }
}
#pragma GCC diagnostic pop

// The record goes out with its sequence-number line in one piece; the record text stays as it was.
TEST(RecordLines, HeaderAndSequenceNumberDigits) {
    struct Case { unsigned size; uint16_t seq_num; const char* size_text; const char* seq_text; };
    const Case cases[] = {{0, 0, "0", "0"},       {9, 9, "9", "9"},         {10, 10, "10", "10"},
                          {99, 99, "99", "99"},   {100, 100, "100", "100"}, {999, 1000, "999", "1000"},
                          {1000, 9999, "1000", "9999"}, {2048, 10000, "2048", "10000"},
                          {1, 65535, "1", "65535"}};
    const std::filesystem::path path = "kel_record_lines_test.txt";
    for (const Case& c : cases) {
        Session& s = fresh_session();
        s.out_file = std::fopen(path.c_str(), "w");
        ASSERT_NE(s.out_file, nullptr);
        s.opt.parse_body = false;  // the header line and the dump only
        std::vector<uint8_t> prim = make_prim(35, 1, std::vector<uint8_t>(c.size, 0xC3));
        parse_and_print(s, prim.data(), c.seq_num, 0);
        std::fclose(s.out_file);
        s.out_file = nullptr;
        std::string dump;
        for (unsigned i = 0; i < c.size; ++i) dump += "C3";
        const std::string record = std::string("CBSMS_INTER (0x23)\t  CBPH_START_REQ_ID (1)     Size:") + c.size_text +
                                   "\n" + (c.size ? "   Unparsed Data: " + dump + "\n" : "");
        EXPECT_EQ(read_file(path), record + "   Allocation Sequence Number: " + c.seq_text + "\n\n") << c.seq_num;
        EXPECT_EQ(text(), record);
        EXPECT_EQ(std::strlen(s.text.text), s.text.len);
    }
    std::filesystem::remove(path);
}

TEST(Dumps, ByteDumpsStopAtTheEnd) {
    CurrentPrim p({0x01, 0xAB, 0x00, 0x41, 0x42, 0x00});
    const uint8_t* next = p.r.dump_hex(p.body() + 2, "data = %s\n", 10);
    EXPECT_EQ(next, p.body() + 6);
    next = p.r.dump_chars(p.body() + 2, "text = %s\n", 3);
    EXPECT_EQ(next, p.body() + 5);
    next = p.r.dump_hex(p.body() + 6, "rest = %s\n", 4);
    EXPECT_EQ(next, p.body() + 6);
    p.r.dump_body_hex("all = %s\n");
    EXPECT_EQ(text(), "    data = 00414200\n    text = AB\n    rest = \n    all = 01AB00414200\n");
}

TEST(Dumps, WordDumpsNoteTheCut) {
    CurrentPrim p({0x12, 0x34, 0x56, 0x78, 0x9A});
    const uint8_t* next = p.r.dump_be_words(p.body(), "be = %s\n", 3);
    EXPECT_EQ(next, p.body() + 6);
    next = p.r.dump_le_words(p.body(), "le = %s\n", 2);
    EXPECT_EQ(next, p.body() + 4);
    EXPECT_EQ(text(),
                 "    be = 12345678 *** PRINT TERMINATED DUE TO BAD MSG ***\n"
                 "    le = 34127856\n");
}

TEST(BitFields, FromTheMostSignificantBit) {
    CurrentPrim p({0xA5, 0x0F, 0x00, 0x00, 0xFF});
    struct Case { unsigned offset, width; uint32_t expected; };
    for (const Case& c : {Case{4, 8, 0x50}, Case{0, 3, 5}, Case{0, 8, 0xA5}, Case{12, 4, 0xF},
                          Case{7, 26, 0x21E0001}, Case{4, 31, 0x28780007}}) {
        EXPECT_EQ(p.r.bits(p.body(), c.offset, c.width), c.expected)
            << c.offset << "/" << c.width;
    }
}

// Bits past the end of the primitive read as 0; nothing past it is read (the ASan build checks).
TEST(BitFields, PastTheEndReadsZero) {
    CurrentPrim p({0xFF, 0x81});
    EXPECT_EQ(p.r.bits(p.body(), 8, 16), 0x8100u);
    EXPECT_EQ(p.r.bits(p.body(), 15, 3), 0x4u);
    EXPECT_EQ(p.r.bits(p.body(), 200, 8), 0u);
}

TEST(SwapByte, ReversesBitOrder) {
    struct Case { uint8_t in, out; };
    for (const Case& c : {Case{0x01, 0x80}, Case{0xA5, 0xA5}, Case{0x0F, 0xF0}, Case{0x12, 0x48}}) {
        EXPECT_EQ(parser_swap_byte(c.in), c.out);
    }
}

TEST(Accessors, BytesPastTheEndReadAsZero) {
    CurrentPrim p({0x01, 0x02, 0x03});
    EXPECT_EQ(p.r.le32(0), 0x00030201u);
    EXPECT_EQ(p.r.be32(1), 0x02030000u);
    EXPECT_EQ(p.r.le16(2), 0x0003u);
    EXPECT_EQ(p.r.u8(3), 0u);
    EXPECT_EQ(p.r.u8(static_cast<size_t>(-1)), 0u);
    EXPECT_EQ(p.r.le16s_at(p.body() + 1), 0x0302);
    EXPECT_EQ(p.r.advance(p.body(), 1000), p.r.end());
    char text[8];
    EXPECT_STREQ(p.r.cstr(p.body(), text, sizeof text), "\x01\x02\x03");
    EXPECT_STREQ(p.r.cstr(p.body(), text, 3), "\x01\x02");
}

TEST(NameTables, BeyondTheTableIsUnknown) {
    static const char* const three[] = {"zero", "one", "two"};
    EXPECT_STREQ(name_of(three, 2), "two");
    EXPECT_STREQ(name_of(three, 3), "UNKNOWN");
    EXPECT_STREQ(tf(0), "FALSE");
    EXPECT_STREQ(tf(0x01000000), "TRUE");
}

}  // namespace
