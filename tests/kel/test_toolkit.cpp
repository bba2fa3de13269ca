// The output toolkit: Kel_printf and its guards, dumps that stop at the end of the primitive,
// bit fields, and the bounds-safe accessors.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "decoder_harness.h"
#include "kel_run.h"

using namespace kel_test;

namespace {

// A primitive whose body is `body`, allocated exactly to its end, set as the current primitive.
struct CurrentPrim {
    std::vector<uint8_t> bytes;
    // Not inlined: a caller that saw the exact allocation would have GCC warn about the reads past
    // it that the accessors' bounds checks never let happen.
    [[gnu::noinline]] explicit CurrentPrim(const std::vector<uint8_t>& body) : bytes(12 + body.size()) {
        bytes[2] = static_cast<uint8_t>(body.size() & 0xFF);
        bytes[3] = static_cast<uint8_t>(body.size() >> 8);
        if (!body.empty()) std::memcpy(bytes.data() + 12, body.data(), body.size());
        init_parse_info();
        parse_info.msg_start = bytes.data();
        parse_info.msg_end = bytes.data() + bytes.size();
        out_bufr[0] = '\0';
    }
    const uint8_t* prim() const { return bytes.data(); }
    const uint8_t* body() const { return bytes.data() + 12; }
};

const char* const INTERNAL_ERROR =
    "\n\n*** PARSER INTERNAL ERROR ***\n\nExceeded size of tmp_str in Kel_printf. Please mail log fileto "
    "kel-support@zenthar.example together with theparser output and the parser version details\n\n";

TEST(KelPrintf, PrefixOncePerPiece) {
    CurrentPrim p({});
    Kel_printf(&parse_info, out_bufr, "a = %d\n", 5);
    EXPECT_STREQ(out_bufr, "    a = 5\n");
    Kel_printf(&parse_info, out_bufr, "two\nlines ");
    Kel_printf(&parse_info, out_bufr, "end\n");
    EXPECT_STREQ(out_bufr, "    a = 5\n    two\nlines     end\n");
}

TEST(KelPrintf, LongestPieceFits) {
    CurrentPrim p({});
    Kel_printf(&parse_info, out_bufr, "%s", std::string(4175, 'x').c_str());
    EXPECT_EQ(std::string(out_bufr).size(), 4179u);
}

TEST(KelPrintfDeathTest, PieceTooLongEndsWithMinus5) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CurrentPrim p({});
    EXPECT_EXIT(Kel_printf(&parse_info, out_bufr, "%s", std::string(4176, 'x').c_str()), testing::ExitedWithCode(251),
                testing::Eq(std::string(INTERNAL_ERROR)));
}

TEST(KelPrintfDeathTest, OutputBufferFullEndsWithMinus5) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CurrentPrim p({});
    const std::string piece(4000, 'y');
    // Ten pieces of 4004 characters fill 40040; the eleventh would pass 41760.
    for (int i = 0; i < 10; ++i) Kel_printf(&parse_info, out_bufr, "%s", piece.c_str());
    Kel_printf(&parse_info, out_bufr, "%s", std::string(41760 - 40040 - 4 - 1, 'z').c_str());  // exactly full
    EXPECT_EQ(std::string(out_bufr).size(), 41759u);
    EXPECT_EXIT(Kel_printf(&parse_info, out_bufr, "%s", ""), testing::ExitedWithCode(251),
                testing::Eq(std::string(INTERNAL_ERROR)));
}

// What earlier records wrote stays in the output file when a later one overflows.
TEST(KelPrintfDeathTest, EarlierOutputSurvivesTheOverflow) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The death-test child runs this body again in a new process: the name must not depend on it.
    const std::filesystem::path path = "kel_overflow_test.txt";
    auto run = [&path] {
        init_parse_info();
        parse_info.out_file = std::fopen(path.c_str(), "w");
        std::vector<uint8_t> prim(12, 0);
        prim[0] = 200;
        Kel_Main_ParseAndPrintMessage(&parse_info, prim.data(), 1);
        Kel_printf(&parse_info, out_bufr, "%s", std::string(5000, 'x').c_str());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(251), testing::Eq(std::string(INTERNAL_ERROR)));
    EXPECT_EQ(read_file(path),
              "No translation string available for interface: 200 (0xC8) Primitive: 0    Size: 0\n"
              "   Allocation Sequence Number: 1\n\n");
    std::filesystem::remove(path);
}

TEST(Dumps, ByteDumpsStopAtTheEnd) {
    CurrentPrim p({0x01, 0xAB, 0x00, 0x41, 0x42, 0x00});
    const uint8_t* next = prim_print_bytes_hex(p.prim(), out_bufr, &parse_info, p.body() + 2, "data = %s\n", 10);
    EXPECT_EQ(next, p.body() + 6);
    next = prim_print_bytes_char(p.prim(), out_bufr, &parse_info, p.body() + 2, "text = %s\n", 3);
    EXPECT_EQ(next, p.body() + 5);
    next = prim_print_bytes_hex(p.prim(), out_bufr, &parse_info, p.body() + 6, "rest = %s\n", 4);
    EXPECT_EQ(next, p.body() + 6);
    prim_print_data_hex(p.prim(), out_bufr, &parse_info, "all = %s\n");
    EXPECT_STREQ(out_bufr, "    data = 00414200\n    text = AB\n    rest = \n    all = 01AB00414200\n");
}

TEST(Dumps, WordDumpsNoteTheCut) {
    CurrentPrim p({0x12, 0x34, 0x56, 0x78, 0x9A});
    const uint8_t* next = prim_print_dsp_msg(p.prim(), out_bufr, &parse_info, p.body(), "be = %s\n", 3);
    EXPECT_EQ(next, p.body() + 6);
    next = prim_print_lewords_hex(p.prim(), out_bufr, &parse_info, p.body(), "le = %s\n", 2);
    EXPECT_EQ(next, p.body() + 4);
    EXPECT_STREQ(out_bufr,
                 "    be = 12345678 *** PRINT TERMINATED DUE TO BAD MSG ***\n"
                 "    le = 34127856\n");
}

TEST(BitFields, FromTheMostSignificantBit) {
    CurrentPrim p({0xA5, 0x0F, 0x00, 0x00, 0xFF});
    struct Case { unsigned offset, width; uint32_t expected; };
    for (const Case& c : {Case{4, 8, 0x50}, Case{0, 3, 5}, Case{0, 8, 0xA5}, Case{12, 4, 0xF},
                          Case{7, 26, 0x21E0001}, Case{4, 31, 0x28780007}}) {
        EXPECT_EQ(Util_GetBitfield(p.body(), static_cast<uint8_t>(c.offset), static_cast<uint8_t>(c.width)), c.expected)
            << c.offset << "/" << c.width;
    }
}

// Bits past the end of the primitive read as 0; nothing past it is read (the ASan build checks).
TEST(BitFields, PastTheEndReadsZero) {
    CurrentPrim p({0xFF, 0x81});
    EXPECT_EQ(Util_GetBitfield(p.body(), 8, 16), 0x8100u);
    EXPECT_EQ(Util_GetBitfield(p.body(), 15, 3), 0x4u);
    EXPECT_EQ(Util_GetBitfield(p.body(), 200, 8), 0u);
}

TEST(SwapByte, ReversesBitOrder) {
    struct Case { uint8_t in, out; };
    for (const Case& c : {Case{0x01, 0x80}, Case{0xA5, 0xA5}, Case{0x0F, 0xF0}, Case{0x12, 0x48}}) {
        EXPECT_EQ(parser_swap_byte(&c.in), c.out);
    }
}

TEST(Accessors, BytesPastTheEndReadAsZero) {
    CurrentPrim p({0x01, 0x02, 0x03});
    EXPECT_EQ(body_le32(p.prim(), &parse_info, 0), 0x00030201u);
    EXPECT_EQ(body_be32(p.prim(), &parse_info, 1), 0x02030000u);
    EXPECT_EQ(body_le16(p.prim(), &parse_info, 2), 0x0003u);
    EXPECT_EQ(body_u8(p.prim(), &parse_info, 3), 0u);
    EXPECT_EQ(body_u8(p.prim(), &parse_info, static_cast<size_t>(-1)), 0u);
    EXPECT_EQ(get_le16s(&parse_info, p.body() + 1), 0x0302);
    EXPECT_EQ(msg_advance(&parse_info, p.body(), 1000), parse_info.msg_end);
    char text[8];
    EXPECT_STREQ(get_cstr(&parse_info, p.body(), text, sizeof text), "\x01\x02\x03");
    EXPECT_STREQ(get_cstr(&parse_info, p.body(), text, 3), "\x01\x02");
}

TEST(NameTables, BeyondTheTableIsUnknown) {
    static const char* const three[] = {"zero", "one", "two"};
    EXPECT_STREQ(name_of(three, 2), "two");
    EXPECT_STREQ(name_of(three, 3), "UNKNOWN");
    EXPECT_STREQ(tf(0), "FALSE");
    EXPECT_STREQ(tf(0x01000000), "TRUE");
}

}  // namespace
