// The INI filter file and the sequence-number sort buffer, end to end and in-process.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include <memory>

#include "buffer.h"
#include "kel_run.h"

using namespace kel_test;

namespace {

// ---- INI filter ------------------------------------------------------------------------------

const char* const FILTER_LOG =
    "record 1 26 0\n"    // RR_MM_INTER RRMM_ABORT_IND_PID
    "record 2 26 2\n"    // RR_MM_INTER RRMM_DATA_IND_PID
    "record 3 35 1\n"    // CBSMS_INTER CBPH_START_REQ_ID
    "record 4 200 0\n"   // unknown interface
    "record 5 9 9\n"     // TPIPH_OBSOLETE_PID_1, disabled by default
    "record 6 152 2\n"   // SIM_INTER UNDEFINED_SIM_PRIMITIVE
    "record 7 152 4\n"   // SIM_INTER UNDEFINED_SIM_PRIMITIVE again
    "record 8 94 0\n"    // NOT_USED_INTER
    "record 9 112 0\n";  // NOT_USED_INTER again

// Keyed by each record's sequence digit in FILTER_LOG, so a string of digits picks expected
// records in file order; records 6 and 7 share one primitive name on one interface, and 8 and 9
// share one interface name under two numbers.
const std::map<char, std::string> FILTER_TEXT = {
    {'1', "RR_MM_INTER (0x1A)\t  RRMM_ABORT_IND_PID (0)     Size:0\n   Allocation Sequence Number: 1\n\n"},
    {'2', "RR_MM_INTER (0x1A)\t  RRMM_DATA_IND_PID (2)     Size:0\n   Allocation Sequence Number: 2\n\n"},
    {'3', "CBSMS_INTER (0x23)\t  CBPH_START_REQ_ID (1)     Size:0\n   Allocation Sequence Number: 3\n\n"},
    {'4', "No translation string available for interface: 200 (0xC8) Primitive: 0    Size: 0\n"
          "   Allocation Sequence Number: 4\n\n"},
    {'5', "TPIL3_L1T_INTER (0x09)\t  TPIPH_OBSOLETE_PID_1 (9)     Size:0\n   Allocation Sequence Number: 5\n\n"},
    {'6', "SIM_INTER (0x98)\t  UNDEFINED_SIM_PRIMITIVE (2)     Size:0\n   Allocation Sequence Number: 6\n\n"},
    {'7', "SIM_INTER (0x98)\t  UNDEFINED_SIM_PRIMITIVE (4)     Size:0\n   Allocation Sequence Number: 7\n\n"},
    {'8', "Primitive 0 not found on interface: NOT_USED_INTER (0x5E)    Size:0\n   Allocation Sequence Number: 8\n\n"},
    {'9', "Primitive 0 not found on interface: NOT_USED_INTER (0x70)    Size:0\n   Allocation Sequence Number: 9\n\n"},
};

// Concatenates the expected text of each digit in order, so "346789" yields records 3, 4, 6, 7, 8
// and 9 as the tool prints them; at() throws std::out_of_range for a character that is not a key,
// so a mistyped case fails instead of silently dropping a record.
std::string filter_output(const std::string& records) {
    std::string text;
    for (char c : records) text += FILTER_TEXT.at(c);
    return text;
}

// One kel.ini text with its expected results; messages is the tool's whole standard output, which
// stays empty unless a line fails to parse.
struct IniCase {
    const char* name;
    std::string ini;
    const char* printed;  // the records of FILTER_LOG that are printed
    std::string messages;
};

// Matched byte for byte against the tool's standard output, so the wording here must follow the
// tool's own text exactly.
std::string error_at(int line) { return "An error occured parsing 'kel.ini' at line " + std::to_string(line) + ".\n"; }

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const IniCase& c, std::ostream* os) { *os << c.name; }
class IniFilter : public testing::TestWithParam<IniCase> {};

// Each case gets a fresh directory with the same nine-record log and its own kel.ini, and runs
// without -ini, so the file is found by its default name; the expected output has no NO_INI line
// for that reason.
TEST_P(IniFilter, SelectsRecords) {
    const auto& c = GetParam();
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text(FILTER_LOG));
    write_file(dir / "kel.ini", c.ini);
    auto r = dir.run("-i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.messages);
    // mask_stamp hides the time stamp in the header so the header built by header_for compares
    // equal.
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")), header_for("-i in.kel -o out.txt") + filter_output(c.printed));
}

// Every record except 5, whose primitive is off until an INI line turns it on.
const char* const DEFAULTS = "12346789";

// Record 4, on an unknown interface, survives DISABLE_ALL_INTERFACES in every case; the lambda
// turns each case name into the test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Kel, IniFilter,
    testing::Values(
        IniCase{"EmptyFile", "", DEFAULTS, ""},
        IniCase{"OnlyComments", "# everything\n#RR_MM_INTER OFF\n   \n", DEFAULTS, ""},
        IniCase{"EndOnFirstLine", "END\nRR_MM_INTER OFF\nDISABLE_ALL_INTERFACES\n", DEFAULTS, ""},
        IniCase{"EndStopsReading", "RR_MM_INTER OFF\nEND\nRR_MM_INTER ON\n", "346789", ""},
        IniCase{"DisableAll", "DISABLE_ALL_INTERFACES\n", "4", ""},
        IniCase{"DisableAllThenOnePrimitive", "DISABLE_ALL_INTERFACES\nRR_MM_INTER RRMM_DATA_IND_PID ON\n", "24", ""},
        IniCase{"DisableAllThenTwoPrimitives",
                "DISABLE_ALL_INTERFACES\nRR_MM_INTER RRMM_DATA_IND_PID ON\nRR_MM_INTER RRMM_ABORT_IND_PID ON\n", "124", ""},
        IniCase{"DisableAllThenInterface", "DISABLE_ALL_INTERFACES\nCBSMS_INTER ON\n", "34", ""},
        IniCase{"InterfaceOnWhenEnabledKeepsPrimitiveFlags", "RR_MM_INTER RRMM_ABORT_IND_PID OFF\nRR_MM_INTER ON\n",
                "2346789", ""},
        IniCase{"InterfaceAndPrimitiveOff", "RR_MM_INTER OFF\nCBSMS_INTER CBPH_START_REQ_ID OFF\n", "46789", ""},
        IniCase{"DefaultDisabledPrimitiveOn", "TPIL3_L1T_INTER TPIPH_OBSOLETE_PID_1 ON\n", "123456789", ""},
        IniCase{"SharedPrimitiveNameSwitchesAllRows", "SIM_INTER UNDEFINED_SIM_PRIMITIVE OFF\n", "123489", ""},
        IniCase{"SharedPrimitiveNameOnDisabledInterface", "DISABLE_ALL_INTERFACES\nSIM_INTER UNDEFINED_SIM_PRIMITIVE ON\n",
                "467", ""},
        IniCase{"SharedInterfaceNameSwitchesAllRows", "NOT_USED_INTER OFF\n", "123467", ""},
        IniCase{"BadInterfaceWord", "RR_MM_INTER MAYBE\n", DEFAULTS, error_at(1)},
        IniCase{"BadPrimitiveWord", "# first\nRR_MM_INTER RRMM_DATA_IND_PID on\n", DEFAULTS, error_at(2)},
        IniCase{"LowerCaseNameIgnored", "rr_mm_inter OFF\nRR_MM_INTER rrmm_data_ind_pid OFF\n", DEFAULTS, ""},
        IniCase{"UnknownPrimitiveIgnored", "RR_MM_INTER NO_SUCH_PID OFF\nRR_MM_INTER OFF extra\n", DEFAULTS, ""},
        IniCase{"InterfaceNameAloneIgnored", "RR_MM_INTER\n", DEFAULTS, ""},
        // 100 characters are read as a line of 79 and one of 21, so the bad line after them is line 3.
        IniCase{"LongLineCountsTwice", "#" + std::string(99, 'x') + "\nRR_MM_INTER BAD\n", DEFAULTS, error_at(3)},
        IniCase{"ErrorsDoNotStopReading", "CBSMS_INTER X\nRR_MM_INTER OFF\nCBSMS_INTER Y\n", "346789",
                error_at(1) + error_at(3)},
        IniCase{"WindowsLineEnds", "RR_MM_INTER OFF\r\nSIM_INTER OFF\r\n", "3489", ""}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(IniFilterFile, NamedByOptionAndMissing) {
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text(FILTER_LOG));
    write_file(dir / "kel.ini", "DISABLE_ALL_INTERFACES\n");
    write_file(dir / "mine.ini", "RR_MM_INTER OFF\n");
    auto r = dir.run("-ini mine.ini -i in.kel -o out.txt");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")), header_for("-ini mine.ini -i in.kel -o out.txt") +
                                                          filter_output("346789"));
    r = dir.run("-ini none.ini -i in.kel -o out.txt");
    EXPECT_EQ(r.out, "INI file 'none.ini' does not exist, parsing ALL\n");
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")), header_for("-ini none.ini -i in.kel -o out.txt") +
                                                          filter_output(DEFAULTS));
}

// ---- Sort buffer -----------------------------------------------------------------------------

std::string record_text(unsigned seq) {
    // Every sort test uses interface 200 with primitive 0 and no data, so only the sequence number
    // differs between records.
    return "No translation string available for interface: 200 (0xC8) Primitive: 0    Size: 0\n"
           "   Allocation Sequence Number: " + std::to_string(seq) + "\n\n";
}

// last is the number printed just before the warning and size is the buffer size the tool reports,
// 512 when -sort has no size.
std::string wrap_warning(unsigned last, unsigned size) {
    return "Sort Warning: The messages following sequence number " + std::to_string(last) +
           " are expected\n to have wrapped. Did the message sequence numbers really wrap around\n to zero or is "
           "the sort buffer size (" + std::to_string(size) + ") not big enough?\n\n";
}

// Expected between two records with the same number, with the buffer size in use.
std::string duplicate_warning(unsigned seq, unsigned size) {
    return "Sort Warning: Two primitives with identical sequencenumbers (" + std::to_string(seq) +
           ")\n were printed back-to-back. One of the messages has been sorted incorrectly.\n Either the buffer size (" +
           std::to_string(size) +
           ") is not big enough or a log from an older\n release of the ZTU software is being parsed. Note, sometimes "
           "the\n message is logged so late that increasing the buffer size will not help.\n\n";
}

// An empty size_arg runs plain -sort, which the expected warnings show as a buffer of 512.
struct SortCase {
    const char* name;
    const char* size_arg;
    std::vector<unsigned> arriving;
    std::string expected;  // records and warnings, in the order they reach standard output
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }
class SortOrder : public testing::TestWithParam<SortCase> {};

// Each arriving number becomes one record on interface 200; with no -o, records and warnings share
// standard output, so the test also checks how they interleave.
TEST_P(SortOrder, RecordsAndWarnings) {
    const auto& c = GetParam();
    ScratchDir dir;
    std::string text;
    for (unsigned seq : c.arriving) text += "record " + std::to_string(seq) + " 200 0\n";
    write_bytes(dir / "in.kel", log_from_text(text));
    // Text and warnings both go to standard output, so their order shows.
    std::string args = std::string("-i in.kel -sort") + (*c.size_arg ? " " : "") + c.size_arg;
    auto r = dir.run(args);
    EXPECT_EQ(r.status, 0);
    // NO_INI comes first because the scratch directory has no kel.ini.
    EXPECT_EQ(mask_stamp(r.out), NO_INI + header_for(args) + c.expected);
}

// With size 1 every record leaves as the next arrives, so output keeps file order and a warning
// follows each drop to a lower number (5 to 3, 9 to 1); with size 2, {65534, 0, 65535, 1} comes
// out 65534, 65535, warning, 0, 1, so 0 and 1 are treated as following 65535.
INSTANTIATE_TEST_SUITE_P(
    Kel, SortOrder,
    testing::Values(
        SortCase{"FewerThanSizeComeOutAscending", "", {10, 2, 30, 5},
                 record_text(2) + record_text(5) + record_text(10) + record_text(30)},
        SortCase{"SizeThree", "3", {5, 3, 4}, record_text(3) + record_text(4) + record_text(5)},
        SortCase{"SizeOneKeepsFileOrderAndWarnsOnEveryDrop", "1", {5, 3, 4, 9, 1},
                 record_text(5) + wrap_warning(5, 1) + record_text(3) + record_text(4) + record_text(9) +
                     wrap_warning(9, 1) + record_text(1)},
        SortCase{"WrapInOrder", "2", {65534, 0, 65535, 1},
                 record_text(65534) + record_text(65535) + wrap_warning(65535, 2) + record_text(0) + record_text(1)},
        SortCase{"WrapWithLateRecord", "2", {65535, 0, 65534, 1},
                 record_text(65535) + wrap_warning(65535, 2) + record_text(0) + record_text(1) + record_text(65534)},
        SortCase{"HighNumbersAtStartAreOlder", "", {64500, 3},
                 record_text(64500) + wrap_warning(64500, 512) + record_text(3)},
        SortCase{"Duplicates", "", {7, 7}, record_text(7) + duplicate_warning(7, 512) + record_text(7)},
        SortCase{"LargeBufferAcrossWrap", "512", {65530, 65533, 2, 65531, 0, 65535, 1},
                 record_text(65530) + record_text(65531) + record_text(65533) + record_text(65535) +
                     wrap_warning(65535, 512) + record_text(0) + record_text(1) + record_text(2)}),
    [](const auto& tp) { return std::string(tp.param.name); });

// With -o, record text goes to out.txt and only the traces reach standard output; both records are
// inserted before the first get, so 3 at location 1 leaves first, and every trace line, including
// the hex message dump, is matched exactly.
TEST(SortBuffer, DebugTraces) {
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text("record 5 200 0\nrecord 3 200 0\n"));
    auto r = dir.run("-debug -sort 2 -i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, NO_INI +
                         "Buffer: sorting with a buffer size of 2\n"
                         "Buffer: inserting a message.\n"
                         "Buffer insert: location 0 found for seq_num 5.\n"
                         "Buffer: inserting a message.\n"
                         "Buffer insert: location 1 found for seq_num 3.\n"
                         "Buffer: getting a message.\n"
                         "Buffer: first unwrapped seq num index 512\n"
                         "lowest seq num = 3 with index = 1 \n"
                         "Buffer: count = 1\n\n"
                         "Begin parsing message: C80000000000000000000000\n"
                         "In parser,inter 200/178,End parsing message\n"
                         "Buffer: getting a message.\n"
                         "Buffer: first unwrapped seq num index 0\n"
                         "lowest seq num = 5 with index = 0 \n"
                         "Buffer: count = 0\n\n"
                         "Begin parsing message: C80000000000000000000000\n"
                         "In parser,inter 200/178,End parsing message\n");
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")),
              header_for("-debug -sort 2 -i in.kel -o out.txt") + record_text(3) + record_text(5));
}

// The buffer holds copies only while they wait: never more than its size, none once drained.
TEST(SortBuffer, HoldsAtMostItsSizeAndFreesOnGet) {
    // 112 bytes of 0xAB; standard output is captured because the buffer prints its failure
    // messages there.
    std::vector<uint8_t> prim(12 + 100, 0xAB);
    uint8_t dest[MAX_PRIM_SIZE];
    uint16_t seq = 0;
    auto buffer = std::make_unique<SortBuffer>();
    testing::internal::CaptureStdout();
    // init returns the size it will use, here the 3 asked for.
    ASSERT_EQ(buffer->init(3, 0), 3);
    for (uint16_t s = 1; s <= 3; ++s) EXPECT_EQ(buffer->put(prim.data(), s, static_cast<uint16_t>(prim.size())), 1);
    EXPECT_TRUE(buffer->is_full());
    // A put into a full buffer returns 0 and keeps nothing, as copies_held still being 3 shows.
    EXPECT_EQ(buffer->put(prim.data(), 4, static_cast<uint16_t>(prim.size())), 0);
    EXPECT_EQ(buffer->copies_held(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buffer->get(dest, &seq), 1);
    // Every put used the same bytes, so whichever record left last, dest must hold them all.
    EXPECT_EQ(std::vector<uint8_t>(dest, dest + prim.size()), prim);
    EXPECT_TRUE(buffer->is_empty());
    EXPECT_EQ(buffer->copies_held(), 0);
    // A get on an empty buffer returns 0 and prints the second captured line.
    EXPECT_EQ(buffer->get(dest, &seq), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Buffer insert failed: buffer is full!\nBuffer get failed: buffer is empty.\n");
}

// One buffer is initialised again and again; sizes outside 1 to 512 give 512, and 1, 2 and 512 are
// kept.
TEST(SortBuffer, SizeFallsBackTo512) {
    auto buffer = std::make_unique<SortBuffer>();
    for (int size : {0, -1, 513, 100000}) EXPECT_EQ(buffer->init(size, 0), 512) << size;
    for (int size : {1, 2, 512}) EXPECT_EQ(buffer->init(size, 0), size);
}

// A long log through a small buffer: every record comes out exactly once.
TEST(SortBuffer, LongLogThroughSmallBuffer) {
    // 2000 records in swapped pairs; standard output being only NO_INI shows that no warning was
    // printed.
    ScratchDir dir;
    std::string text;
    std::string expected;
    // Pairs arrive swapped: 1 0 3 2 5 4 ...; a buffer of 2 restores the order.
    for (unsigned i = 0; i < 2000; i += 2) {
        text += "record " + std::to_string(i + 1) + " 200 0\nrecord " + std::to_string(i) + " 200 0\n";
    }
    for (unsigned i = 0; i < 2000; ++i) expected += record_text(i);
    write_bytes(dir / "in.kel", log_from_text(text));
    auto r = dir.run("-sort 2 -i in.kel -o out.txt");
    EXPECT_EQ(r.out, NO_INI);
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")), header_for("-sort 2 -i in.kel -o out.txt") + expected);
}

// Records wait in the sort buffer where the reader read them, and are copied out only when its input
// window starts again at the front. A log of 1.2 MB takes the window round more than once, with
// records cut by its end; the first record (the highest number) waits through every round, and every
// record keeps its own bytes.
TEST(SortBuffer, RecordsWaitThroughTheReadersWindow) {
    ScratchDir dir;
    // Two hex bytes, low byte first: 1 gives "0100" and 60000 (0xEA60) gives "60EA"; eight bytes
    // hold the four digits and the terminator.
    auto body = [](unsigned seq) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X%02X", seq & 0xFF, (seq >> 8) & 0xFF);
        return std::string(hex);
    };
    // The tool's text for a two-byte record, with its bytes echoed as Unparsed Data, so a record
    // copied with another record's bytes shows up.
    auto text_of = [&](unsigned seq) {
        return "No translation string available for interface: 200 (0xC8) Primitive: 5    Size: 2\n"
               "   Unparsed Data: " + body(seq) + "\n   Allocation Sequence Number: " + std::to_string(seq) + "\n\n";
    };
    // The bytes follow the colon as two hex pairs, for example "record 1 200 5 : 01 00".
    auto record = [&](unsigned seq) {
        const std::string hex = body(seq);
        return "record " + std::to_string(seq) + " 200 5 : " + hex.substr(0, 2) + " " + hex.substr(2) + "\n";
    };
    // Record 60000 comes first but is the highest, so it waits through the whole log and is
    // printed last, with no wrap warning.
    std::string log = record(60000);
    std::string expected;
    // Pairs arrive swapped: 1 0 3 2 ...; 20 bytes a record.
    for (unsigned i = 0; i < 60000; i += 2) log += record(i + 1) + record(i);
    for (unsigned i = 0; i < 60000; ++i) expected += text_of(i);
    expected += text_of(60000);
    write_bytes(dir / "in.kel", log_from_text(log));
    // Both the default size and a size of 3 must give the same text.
    for (const char* args : {"-sort -i in.kel -o out.txt", "-sort 3 -i in.kel -o out.txt"}) {
        auto r = dir.run(args);
        EXPECT_EQ(r.out, NO_INI);
        // Eight megabytes of text: a failure names where it first differs instead of printing both.
        const std::string got = mask_stamp(read_file(dir / "out.txt"));
        const std::string want = header_for(args) + expected;
        // When got is a prefix of want, differs.first is got.end(), the offset is got's length and
        // substr gives an empty string.
        const auto differs = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
        EXPECT_TRUE(got == want) << args << ": first difference at byte " << (differs.first - got.begin()) << ": "
                                 << got.substr(differs.first - got.begin(), 200);
    }
}

}  // namespace
