// The log builder that every fixture is written with, and the bundled sample.
#include "kel_run.h"

using namespace kel_test;

// The 18-byte header holds four fixed bytes, seq, IF, PRIM, size, dest, qid, fid, ev and sub
// packed as one word (0xABCD here), and spare. Two-byte values are stored low byte first. size=5
// overrides the count of the four body bytes, body bytes may continue on the next line, # starts a
// comment, and raw appends its bytes as given.
TEST(LogBuild, RecordLayout) {
    auto log = log_from_text(
        "# comment\n"
        "record 0x1234 26 2 size=5 dest=0xBEEF qid=1 fid=2 ev=0xD sub=0xABC spare=0x0506 : 01 02\n"
        "   0304  # continuation\n"
        "raw ff 00\n");
    const std::vector<uint8_t> expected = {0x12, 0x34, 0x56, 0x78, 0x34, 0x12, 26, 2, 5, 0, 0xEF, 0xBE, 1, 2,
                                           0xCD, 0xAB, 0x06, 0x05, 1, 2, 3, 4, 0xFF, 0x00};
    EXPECT_EQ(log, expected);
}

TEST(LogBuild, FillAndCut) {
    // fill=3/0xAA appends three 0xAA body bytes; cut=20 keeps the first 20 bytes, so only two of
    // them remain.
    auto log = log_from_text("record 1 2 3 fill=3/0xAA cut=20\n");
    ASSERT_EQ(log.size(), 20u);
    EXPECT_EQ(log[8], 3);  // size counts the whole body, even the part cut off
    EXPECT_EQ(log[18], 0xAA);
}

// build_log returns false and names the 1-based text line it stopped at.
TEST(LogBuild, ErrorsNameTheLine) {
    struct Case { const char* text; const char* error; };
    for (const Case& c : {Case{"record 1 2\n", "line 1: record needs SEQ IF PRIM"},
                          Case{"\nrecord 70000 1 1\n", "line 2: bad SEQ (0-65535), IF or PRIM (0-255)"},
                          Case{"record 1 1 1 : 0G\n", "line 1: bad hex byte near '0G'"},
                          Case{"  01 02\n", "line 1: body bytes without a record"},
                          Case{"record 1 1 1 colour=3\n", "line 1: unknown key or value out of range: 'colour=3'"},
                          Case{"bytes 01\n", "line 1: expected 'record' or 'raw'"}}) {
        std::vector<uint8_t> log;
        std::string error;
        EXPECT_FALSE(build_log(c.text, log, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(LogBuild, BundledSampleMatchesItsText) {
    std::string text = read_file(std::string(KEL_SOURCE_DIR) + "/examples/sample.txt");
    std::string binary = read_file(std::string(KEL_SOURCE_DIR) + "/examples/sample.kel");
    auto log = log_from_text(text);
    EXPECT_EQ(std::string(log.begin(), log.end()), binary);
}
