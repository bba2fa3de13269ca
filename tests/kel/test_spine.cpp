// End-to-end runs of kel: options, exit statuses, the output header, record framing and dispatch.
#include <string>
#include <vector>

#include "kel_run.h"

using namespace kel_test;

namespace {

// Each case runs kel with args and expects its exit status, and the standard output shown, once
// mask_stamp has been applied, since the expected texts write STAMP for the build stamp.
struct OptionCase {
    const char* name;
    const char* args;
    int status;
    std::string stdout_text;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }
class OptionErrors : public testing::TestWithParam<OptionCase> {};

// An empty in.kel is written so that cases naming -i in.kel get past opening the input; standard
// error must stay empty, so every one of these messages goes to standard output.
TEST_P(OptionErrors, MessageAndStatus) {
    const auto& c = GetParam();
    ScratchDir dir;
    write_file(dir / "in.kel", "");
    auto r = dir.run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(mask_stamp(r.out), c.stdout_text);
    EXPECT_EQ(r.err, "");
}

// Exit statuses are the low 8 bits of kel's result: 255 for help and option errors, 254 when the
// input will not open, 253 when an output file will not open. -ver and -h end the run where they
// stand, so an option after them is never looked at, while an unknown option after -i still fails.
INSTANTIATE_TEST_SUITE_P(
    Kel, OptionErrors,
    testing::Values(
        OptionCase{"Version", "-ver", 0, "Parser for CP version: KX09002 Parser Built: STAMP\n"},
        OptionCase{"VersionStopsBeforeBadOption", "-ver -x", 0, "Parser for CP version: KX09002 Parser Built: STAMP\n"},
        OptionCase{"Help", "-h", 255, usage()},
        OptionCase{"HelpStopsBeforeVersion", "-h -ver", 255, usage()},
        OptionCase{"UnknownOption", "-x", 255, "Unknown option: -x\n" + usage()},
        OptionCase{"UnknownAfterInput", "-i in.kel -x", 255, "Unknown option: -x\n" + usage()},
        OptionCase{"CaseMatters", "-I in.kel", 255, "Unknown option: -I\n" + usage()},
        OptionCase{"InputWithoutName", "-i", 255, "Must specify a filename after -i option\n"},
        OptionCase{"OutputWithoutName", "-o", 255, "Must specify a filename after -o option\n"},
        OptionCase{"IniWithoutName", "-ini", 255, "Must specify a filename after -ini option\n"},
        OptionCase{"BlogWithoutName", "-blog", 255, "Must specify a filename after -blog option\n"},
        OptionCase{"InputMissing", "-i missing.kel", 254, "Error opening input file: missing.kel\n"},
        // Inputs that open but cannot be read are refused the same way, before anything is written.
        OptionCase{"InputIsADirectory", "-i .", 254, "Error opening input file: .\n"},
        OptionCase{"InputIsADirectoryAfterOutput", "-o out.txt -i /tmp", 254, "Error opening input file: /tmp\n"},
        OptionCase{"InputUnreadable", "-i /proc/self/mem", 254, "Error opening input file: /proc/self/mem\n"},
        OptionCase{"OutputUncreatable", "-o no/such/dir.txt", 253, "Error opening output file: no/such/dir.txt\n"},
        OptionCase{"BlogUncreatable", "-blog no/such/b.csv", 253, "Error opening output file: no/such/b.csv\n"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The output file is named before the missing input; it reads back empty, so nothing, not even the
// header, is written before the input check fails.
TEST(KelOptions, OutputFileErrorWritesNothingElse) {
    ScratchDir dir;
    auto r = dir.run("-o out.txt -i missing.kel");
    EXPECT_EQ(r.status, 254);
    EXPECT_EQ(read_file(dir / "out.txt"), "");
}

// A directory opens but cannot be read, and still no header reaches out.txt.
TEST(KelOptions, DirectoryInputWritesNoOutputFile) {
    ScratchDir dir;
    auto r = dir.run("-o out.txt -i .");
    EXPECT_EQ(r.status, 254);
    EXPECT_EQ(read_file(dir / "out.txt"), "");
}

// A read that fails is no end of input: kel says so on standard error and ends with -2.
TEST(KelInput, ReadErrorIsReported) {
    // The command runs in the scratch directory with stdin opened for appending to in.kel, so the
    // input opens without error and only the first read fails.
    ScratchDir dir;
    // Standard input opened for writing only: every read of it fails.
    std::string cmd = "cd '" + dir.path().string() + "' && " + KEL_BINARY +
                      " -sort 0>>in.kel >stdout.txt 2>stderr.txt";
    // std::system returns a wait status, not the exit code, so it is decoded with WIFEXITED and
    // WEXITSTATUS; 254 is the -2 the comment above names.
    int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 254);
    // Opening succeeded, so the header for "-sort" is already out before the read fails.
    EXPECT_EQ(mask_stamp(read_file(dir / "stdout.txt")), NO_INI + header_for("-sort"));
    EXPECT_EQ(read_file(dir / "stderr.txt"), "Error reading input file: standard input\n");
}

// The bundled sample shows the decoders at work, the carried messages' contents included.
TEST(KelSample, DecodesCarriedMessagesWithP) {
    // The sample is read from the source tree by an absolute path, since the run happens inside
    // the scratch directory.
    ScratchDir dir;
    auto r = dir.run("-p -i '" + std::string(KEL_SOURCE_DIR) + "/examples/sample.kel' -o out.txt");
    EXPECT_EQ(r.status, 0);
    std::string text = read_file(dir / "out.txt");
    // The first string spans several lines and must appear as one block, so those lines have to
    // come out next to each other and in this order.
    for (const char* line : {"    message type = (MM) LOCATION UPDATE ACCEPT\n"
                             "    LAI:\n"
                             "       MCC = 0x310\n"
                             "       MNC = 0x12\n"
                             "       LAC = 0x1234\n"
                             "    length of mobile identity IE = 0x05\n"
                             "    type of identity = TMSI\n"
                             "    OEI = 0\n"
                             "    identity digits =     10203040\n"
                             "    follow on proceed IE (0xA1)\n"
                             "   Allocation Sequence Number: 100\n",
                             "    message type = (MM) LOCATION UPDATE REQUEST\n"
                             "    updating type = periodic updating\n"}) {
        // Only presence is checked, anywhere in out.txt; the rest of the sample's output may
        // change without failing this test.
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

// ---- Records through the reader and the dispatcher -----------------------------------------

struct RecordCase {
    // Used as the test's name through the generator at the end of the suite.
    const char* name;
    // Options placed in front of "-i in.kel -o out.txt"; empty for most cases.
    const char* extra_args;
    // Text that log_from_text turns into log bytes: "record" lines give a sequence number,
    // interface, primitive and, after the colon, the body; "raw" lines give bytes as they stand.
    const char* log_text;
    std::string expected;  // output after the header
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
class Records : public testing::TestWithParam<RecordCase> {};

// Each case runs with the input and output files named, so standard output should hold only NO_INI
// and out.txt should hold the header followed by the expected records.
TEST_P(Records, PrintAsDescribed) {
    const auto& c = GetParam();
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text(c.log_text));
    // The space is added only after non-empty extras, so "-header" gives "-header -i in.kel -o
    // out.txt" and "" gives "-i in.kel -o out.txt"; header_for gets exactly this string.
    std::string args = std::string(c.extra_args) + (*c.extra_args ? " " : "") + "-i in.kel -o out.txt";
    auto r = dir.run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, NO_INI);
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")), header_for(args) + c.expected);
}

// What record 7 on interface 200, primitive 5, with body 01 02 03 prints; several cases must
// reduce to this same text.
const std::string UNKNOWN_200 =
    "No translation string available for interface: 200 (0xC8) Primitive: 5    Size: 3\n"
    "   Unparsed Data: 010203\n"
    "   Allocation Sequence Number: 7\n\n";

// Lowercase body hex is accepted and printed in upper case. Interface 35 has primitives 0 to 64,
// so 65 is one past the end. A record whose size asks for more bytes than remain is dropped
// without a trace. With -header, a fields line comes first and the interface name is padded to 23
// columns, e.g. "CBSMS_INTER" plus 12 spaces, instead of the hex and a tab; unknown interfaces
// print as without it.
INSTANTIATE_TEST_SUITE_P(
    Kel, Records,
    testing::Values(
        RecordCase{"EmptyInput", "", "", ""},
        RecordCase{"UnknownInterface", "", "record 7 200 5 : 01 02 03", UNKNOWN_200},
        RecordCase{"GarbageBeforeFirstRecord", "", "raw 00 11 12 34 56 FF 12 12 34\nrecord 7 200 5 : 01 02 03",
                   UNKNOWN_200},
        // 2049 is no size: scanning goes on one byte after the false sync word and finds the record.
        RecordCase{"SizeAboveLimitIsFalseSync", "",
                   "raw 12 34 56 78  0100 2301 0108 0000 0000 0000\nrecord 7 200 5 : 01 02 03", UNKNOWN_200},
        RecordCase{"SizeZeroHasNoDump", "", "record 1 35 1",
                   "CBSMS_INTER (0x23)\t  CBPH_START_REQ_ID (1)     Size:0\n"
                   "   Allocation Sequence Number: 1\n\n"},
        RecordCase{"KnownPrimitive", "", "record 65535 35 4 : 00 FF 7a",
                   "CBSMS_INTER (0x23)\t  CBPH_DATA_IND_ID (4)     Size:3\n"
                   "   Unparsed Data: 00FF7A\n"
                   "   Allocation Sequence Number: 65535\n\n"},
        RecordCase{"PrimitiveIdAtCount", "", "record 2 35 65 : AA",
                   "Primitive 65 not found on interface: CBSMS_INTER (0x23)    Size:1\n"
                   "   Unparsed Data: AA\n"
                   "   Allocation Sequence Number: 2\n\n"},
        RecordCase{"InterfaceWithoutTable", "", "record 3 1 0",
                   "Primitive 0 not found on interface: OBS:NOT_USED_INTER (0x01)    Size:0\n"
                   "   Allocation Sequence Number: 3\n\n"},
        RecordCase{"EndRowAndDisabledPrimitiveAreSilent", "", "record 4 177 0 : 01\nrecord 5 9 9 : 01", ""},
        RecordCase{"CutFinalRecordDropped", "", "record 6 200 0 : 0102\nrecord 7 200 0 size=4 : 01",
                   "No translation string available for interface: 200 (0xC8) Primitive: 0    Size: 2\n"
                   "   Unparsed Data: 0102\n"
                   "   Allocation Sequence Number: 6\n\n"},
        RecordCase{"SyncWordInsideBodyIsNotLookedAt", "", "record 10 255 2 : 12345678 1234 5678 0000 0000 0000 0000 00",
                   "No translation string available for interface: 255 (0xFF) Primitive: 2    Size: 17\n"
                   "   Unparsed Data: 1234567812345678000000000000000000\n"
                   "   Allocation Sequence Number: 10\n\n"},
        RecordCase{"HeaderOption", "-header", "record 8 35 1 dest=0x1234 qid=0x56 fid=0x78 ev=0xD sub=0xABC : 0A0B",
                   "DestSub=0x1234 Qid=0x56 Fid=0x78 Ev=0xD SubAddr=0xABC\n"
                   "CBSMS_INTER            CBPH_START_REQ_ID (1)     Size:2\n"
                   "   Unparsed Data: 0A0B\n"
                   "   Allocation Sequence Number: 8\n\n"},
        RecordCase{"HeaderOptionLongName", "-header -bodyNp", "record 9 0 1 : 01",
                   "DestSub=0x0000 Qid=0x00 Fid=0x00 Ev=0x0 SubAddr=0x000\n"
                   "OS_TIMER_EXPIRE_INTER  L1_HODELAY_VTID (1)     Size:1\n"
                   "   Unparsed Data: 01\n"
                   "   Allocation Sequence Number: 9\n\n"},
        RecordCase{"HeaderOptionUnknownInterfaceUnchanged", "-header", "record 7 200 5 : 01 02 03", UNKNOWN_200}),
    [](const auto& tp) { return std::string(tp.param.name); });

// run's second argument is fed as standard input; with no -o, the header and the records follow
// NO_INI on standard output.
TEST(KelRecords, NoArgumentsReadsStdinWritesStdout) {
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text("record 7 200 5 : 01 02 03"));
    auto r = dir.run("", "in.kel");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(mask_stamp(r.out), NO_INI + header_for("") + UNKNOWN_200);
}

// Each option gets its own scratch directory, so the second run cannot see the first run's
// out.txt.
TEST(KelRecords, PlotOnlyWritesNoHeaderAndNoText) {
    for (const char* option : {"-pmpOnly", "-pm1Only"}) {
        ScratchDir dir;
        write_bytes(dir / "in.kel", log_from_text("record 7 200 5 : 01 02 03\nrecord 1 35 1"));
        auto r = dir.run(std::string(option) + " -i in.kel -o out.txt");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(read_file(dir / "out.txt"), "") << option;
    }
}

// Many records of varying sizes cross several 32768-byte reads; each comes out once, in order, intact.
TEST(KelRecords, RecordsAcrossReadBoundaries) {
    ScratchDir dir;
    std::vector<uint8_t> log;
    std::string expected;
    const char* hex = "0123456789ABCDEF";
    for (unsigned i = 0; i < 300; ++i) {
        // garbage between some records, sizes 0..2048 including the limit
        if (i % 7 == 3) log.insert(log.end(), {0x12, 0x34, 0x00, 0x99});
        // Sizes from the formula stay below 700, e.g. i=1 gives 389 and i=2 gives 778 % 700 = 78;
        // record 17 alone takes the 2048 limit.
        size_t size = i == 17 ? 2048 : (i * 389) % 700;
        std::vector<uint8_t> body(size);
        for (size_t k = 0; k < size; ++k) body[k] = static_cast<uint8_t>(k * 7 + i);
        // The primitive byte is i & 0xFF, so record 256 prints as primitive 0; the sequence number
        // is i itself.
        auto rec = make_record(static_cast<uint16_t>(i), 200, static_cast<uint8_t>(i & 0xFF), body);
        log.insert(log.end(), rec.begin(), rec.end());
        expected += "No translation string available for interface: 200 (0xC8) Primitive: " + std::to_string(i & 0xFF) +
                    "    Size: " + std::to_string(size) + "\n";
        // A record with no body has no Unparsed Data line, as in SizeZeroHasNoDump.
        if (size) {
            expected += "   Unparsed Data: ";
            // Two upper-case hex digits per byte, high nibble first: 0xA7 gives "A7".
            for (auto b : body) expected += std::string{hex[b >> 4], hex[b & 15]};
            expected += "\n";
        }
        expected += "   Allocation Sequence Number: " + std::to_string(i) + "\n\n";
    }
    // Guards the test's purpose: the log must outgrow three reads (98304 bytes), or it would no
    // longer cross several read boundaries.
    ASSERT_GT(log.size(), 3u * 32768u);
    write_bytes(dir / "in.kel", log);
    auto r = dir.run("-i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")), header_for("-i in.kel -o out.txt") + expected);
}

// A record that begins 8 bytes before the first read ends and one that ends exactly at the input's end.
TEST(KelRecords, RecordStraddlingFirstReadBoundary) {
    ScratchDir dir;
    // 32760 filler bytes leave 8 bytes of the record's start inside the first 32768-byte read; the
    // body of 2048 bytes, the limit, fills out the rest of the file.
    std::vector<uint8_t> log(32760, 0x00);
    auto rec = make_record(42, 200, 1, std::vector<uint8_t>(2048, 0x5A));
    log.insert(log.end(), rec.begin(), rec.end());
    write_bytes(dir / "in.kel", log);
    auto r = dir.run("-i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0);
    std::string expected = "No translation string available for interface: 200 (0xC8) Primitive: 1    Size: 2048\n"
                           "   Unparsed Data: ";
    for (int i = 0; i < 2048; ++i) expected += "5A";
    expected += "\n   Allocation Sequence Number: 42\n\n";
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")), header_for("-i in.kel -o out.txt") + expected);
}

// With -debug and no -sort, the buffer holds one record, and the traces go to standard output
// while the records still go to out.txt.
TEST(KelRecords, DebugTraces) {
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text("record 5 35 1 : 0A0B\nrecord 6 177 0\nrecord 7 200 5"));
    auto r = dir.run("-debug -i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0);
    // Each record's bytes are dumped with its 12-byte header first, e.g. 23 01 02 00 then eight
    // zeros then 0A0B for interface 0x23, primitive 1 and size 2. Interface 177 stops after the
    // interface check and prints nothing, while 200 lies past the 178 rows and falls to the
    // no-translation text.
    EXPECT_EQ(r.out, NO_INI +
                         "Buffer: sorting with a buffer size of 1\n"
                         "Begin parsing message: 2301020000000000000000000A0B\n"
                         "In parser,inter 35/178,enabled,prim 1/65 enabled,call parser.\n"
                         "End parsing message\n"
                         "Begin parsing message: B10000000000000000000000\n"
                         "In parser,inter 177/178,End parsing message\n"
                         "Begin parsing message: C80500000000000000000000\n"
                         "In parser,inter 200/178,End parsing message\n");
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")),
              header_for("-debug -i in.kel -o out.txt") +
                  "CBSMS_INTER (0x23)\t  CBPH_START_REQ_ID (1)     Size:2\n"
                  "   Unparsed Data: 0A0B\n"
                  "   Allocation Sequence Number: 5\n\n"
                  "No translation string available for interface: 200 (0xC8) Primitive: 5    Size: 0\n"
                  "   Allocation Sequence Number: 7\n\n");
}

// The same b.csv is used for both runs; two header rows show that each run appends to it instead
// of starting it over.
TEST(KelOptions, BatteryLogGetsOneHeaderRowPerRun) {
    ScratchDir dir;
    write_file(dir / "in.kel", "");
    const std::string row =
        "Time,SBCMState,Voltage,MaxVoltage,Current,Charge,SbyEmpty,ActEmpty,Empty,ACR,Full,EEPROM writes,"
        "LifeChrgMins,Temp,MinTemp,MaxTemp,Flags,OldAcr,\n";
    EXPECT_EQ(dir.run("-blog b.csv -i in.kel -o out.txt").status, 0);
    EXPECT_EQ(dir.run("-blog b.csv -i in.kel -o out.txt").status, 0);
    EXPECT_EQ(read_file(dir / "b.csv"), row + row);
}

struct SortSizeCase {
    const char* name;
    const char* args;
    bool warning;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const SortSizeCase& c, std::ostream* os) { *os << c.name; }
class SortSize : public testing::TestWithParam<SortSizeCase> {};

// Sizes 1 to 512 pass silently, 0, 600 and -5 warn and fall back to 512, and -sort with no value
// gives no warning.
TEST_P(SortSize, WarnsOnlyOutOfRange) {
    const auto& c = GetParam();
    ScratchDir dir;
    write_file(dir / "in.kel", "");
    auto r = dir.run(std::string(c.args) + " -i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0);
    std::string warning = c.warning ? "The buffer sort size specified is out-of-range. The\n"
                                      "default sort size (512) will be used instead.\n"
                                    : "";
    EXPECT_EQ(r.out, NO_INI + warning);
}

// The quoted value reaches kel as " +20abc" and is read as 20, with leading blanks, the sign and
// trailing text set aside, so no warning is printed.
INSTANTIATE_TEST_SUITE_P(Kel, SortSize,
                         testing::Values(SortSizeCase{"Default", "-sort", false},
                                         SortSizeCase{"Hundred", "-sort 100", false},
                                         SortSizeCase{"One", "-sort 1", false},
                                         SortSizeCase{"Max", "-sort 512", false},
                                         SortSizeCase{"Zero", "-sort 0", true},
                                         SortSizeCase{"TooLarge", "-sort 600", true},
                                         SortSizeCase{"Negative", "-sort -5", true},
                                         SortSizeCase{"LeadingBlanksAndTrailingText", "-sort ' +20abc'", false}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A value beginning with '-' is not taken as the sort size, so -header still takes effect and no
// range warning appears.
TEST(KelOptions, SortFollowedByOptionTakesItAsOption) {
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text("record 8 35 1"));
    auto r = dir.run("-i in.kel -o out.txt -sort -header");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, NO_INI);
    EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")), header_for("-i in.kel -o out.txt -sort -header") +
                                                          "DestSub=0x0000 Qid=0x00 Fid=0x00 Ev=0x0 SubAddr=0x000\n"
                                                          "CBSMS_INTER            CBPH_START_REQ_ID (1)     Size:0\n"
                                                          "   Allocation Sequence Number: 8\n\n");
}

}  // namespace

namespace {

// -list ends the run before -x is looked at, so the status is 0, and the catalogue is checked only
// at its start and its end.
TEST(KelOptions, ListWritesVersionCommentAndCatalogue) {
    ScratchDir dir;
    auto r = dir.run("-list -x");
    EXPECT_EQ(r.status, 0);
    const std::string head =
        "/* Parser for CP version: KX09002\n * Parser Built: STAMP\n * Auto-generated code\n */\n"
        "/*\n * Prims for interface 000(OS_TIMER_EXPIRE_INTER)\n */\nPARSER_PRIM_T PrimIf000[] ={\n"
        "/* 000 */\"DTMF_TWAITTONE_VTID\",\n";
    std::string out = mask_stamp(r.out);
    EXPECT_EQ(out.substr(0, head.size()), head);
    const std::string tail = "/* 175 */{\"RR_INTER\",PrimIf175,1},\n/* 176 */{\"MM_INTER\",PrimIf176,2},\n};\n\n";
    // Without this guard a short output would make the substr start wrap around and throw instead
    // of failing cleanly.
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

}  // namespace
