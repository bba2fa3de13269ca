// The kel-report program: kel's messages and exit statuses for bad command lines and files, the
// page of a log read through the reader, and what it says without gnuplot.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "report_harness.h"

using namespace report_test;

namespace {

// What one run of the program leaves behind: its exit status, or -1 when it did not exit normally,
// and all it wrote to standard output and standard error.
struct Run {
    int status = -1;
    std::string out, err;
};

// Runs from inside the scratch directory, so relative names such as good.kel, report.html and the
// two capture files resolve there. env goes in front of the program as shell assignments, so
// "PATH=/nonexistent" holds for that one command only.
Run run(const ScratchDir& dir, const std::string& args, const std::string& env = "") {
    std::string cmd = "cd '" + dir.path().string() + "' && " + env + " " + KEL_REPORT_BINARY + " " + args +
                      " >stdout.txt 2>stderr.txt";
    int rc = std::system(cmd.c_str());
    Run r;
    // A run ended by a signal gets -1, a status no case expects.
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(dir / "stdout.txt");
    r.err = read_file(dir / "stderr.txt");
    return r;
}

// KEL_REPORT_BINARY is joined to the literals around it at compile time, so it must expand to a
// string literal; the program prints its own path, as it was run, in the first line.
const std::string USAGE =
    "Usage: " KEL_REPORT_BINARY " [option(s)] LOG...\n"
    "Options: -ini filename  Specify INI file (default: kel.ini)\n"
    "         -sort [size]   Sort the messages by the sequence numbers\n"
    "                        The optional size field specifies the size\n"
    "                        of the look-ahead buffer.\n"
    "         -o filename    Specify the report file (default: report.html)\n"
    "         --csv dir      Also write every series as CSV files into dir\n"
    "         -h             Print out usage information\n";

// log_from_text turns the text notation of the tests into the bytes of a log file.
void write_log(const ScratchDir& dir, const std::string& name, const std::string& text) {
    kel_test::write_bytes(dir / name, kel_test::log_from_text(text));
}

// name becomes the suffix of the test's name, so it must be a valid identifier; out is compared
// with the whole of standard output.
struct CliCase {
    const char* name;
    const char* args;
    int status;  // as a shell sees it
    std::string out;
};

class CommandLine : public testing::TestWithParam<CliCase> {};

TEST_P(CommandLine, KelMessagesAndStatuses) {
    const auto& c = GetParam();
    ScratchDir dir;
    // good.kel exists in every case, so a case fails only because of its arguments or a log it
    // names itself.
    write_log(dir, "good.kel", "record 1 35 1");
    auto r = run(dir, c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    // Nothing is written when the command line or an input is wrong.
    if (c.status != 0) {
        EXPECT_FALSE(std::filesystem::exists(dir / "report.html"));
    }
}

// Command-line errors exit with 255, a log that cannot be opened with 254, and an output file that
// cannot be opened with 253. A sort size of 0 or one too large only warns, and the run goes on
// with 512.
INSTANTIATE_TEST_SUITE_P(
    Report, CommandLine,
    testing::Values(CliCase{"NoLog", "", 255, USAGE}, CliCase{"Help", "-h good.kel", 255, USAGE},
                    CliCase{"UnknownOption", "-x good.kel", 255, "Unknown option: -x\n" + USAGE},
                    CliCase{"OutputWithoutName", "good.kel -o", 255, "Must specify a filename after -o option\n"},
                    CliCase{"CsvWithoutName", "good.kel --csv", 255, "Must specify a filename after --csv option\n"},
                    CliCase{"MissingLog", "good.kel missing.kel", 254, "Error opening input file: missing.kel\n"},
                    CliCase{"UnwritableOutput", "-o no/such/dir.html good.kel", 253,
                            "Error opening output file: no/such/dir.html\n"},
                    CliCase{"SortSizeOutOfRange", "-sort 0 good.kel", 0,
                            kel_test::NO_INI + "The buffer sort size specified is out-of-range. The\n"
                            "default sort size (512) will be used instead.\n"},
                    CliCase{"SortSizeTaken", "-sort 100 good.kel", 0, kel_test::NO_INI},
                    CliCase{"SortWithoutSize", "-sort good.kel", 0, kel_test::NO_INI},
                    // A log named like a number is a log, not the size.
                    CliCase{"SortThenLogNamedLikeANumber", "-sort 2024.kel", 254,
                            "Error opening input file: 2024.kel\n"},
                    CliCase{"SortSizeHuge", "-sort 99999999999 good.kel", 0,
                            kel_test::NO_INI + "The buffer sort size specified is out-of-range. The\n"
                            "default sort size (512) will be used instead.\n"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Records framed by the reader: garbage between them is counted, the sequence chart has a point per
// record.
TEST(Report, PageOfALogReadFromFile) {
    // The raw line becomes 6 bytes between two records. Sequence number 6 comes after 7, and
    // interface 210 is not a known one.
    ScratchDir dir;
    write_log(dir, "in.kel",
              "record 5 35 1\n"
              "raw 12 34 56 00 ff ff\n"
              "record 7 35 4 : 00 ff\n"
              "record 6 210 3 : aa bb cc\n");
    // The page is named r.html, and the CSV files go into the directory csv inside the scratch
    // directory.
    auto r = run(dir, "-o r.html --csv csv in.kel");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    std::string html = read_file(dir / "r.html");
    // 18 + 6 + 20 + 21 bytes
    EXPECT_NE(html.find("<tr><th>Size (bytes)</th><td>65</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Records</th><td>3</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Bytes skipped between records</th><td>6</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Records of unknown interfaces</th><td>1</td></tr>"), std::string::npos);
    // The gap over 6 is closed by the late record, so no number is left never seen.
    EXPECT_NE(html.find("<tr><th>Sequence gaps (numbers never seen)</th><td>1 (0)</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Records out of order (late)</th><td>1</td></tr>"), std::string::npos);
    auto figs = figures(html);
    ASSERT_FALSE(figs.empty());
    EXPECT_EQ(figs[0].id, "sequence_numbers");
    EXPECT_EQ(figs[0].declared, 3u);
    // Rows keep the order in which records were read, not sorted by number, and size counts only
    // payload bytes: 0, 2 and 3, without the 18 bytes of framing.
    EXPECT_EQ(read_file(dir / "csv/records.csv"),
              "record,seq_num,interface_id,prim_id,size\n"
              "0,5,35,1,0\n"
              "1,7,35,4,2\n"
              "2,6,210,3,3\n");
}

// A log that opens but cannot be read (a directory) is a failure, as in kel: the page of the logs
// before it is written, but the status and standard error say that the report is not whole.
TEST(Report, ReadFailureIsReportedNotHidden) {
    ScratchDir dir;
    write_log(dir, "good.kel", "record 1 35 1");
    // A directory opens as an input but cannot be read.
    std::filesystem::create_directory(dir / "adir");
    auto r = run(dir, "good.kel adir");
    EXPECT_EQ(r.status, 254);
    EXPECT_EQ(r.out, kel_test::NO_INI);
    EXPECT_EQ(r.err, "Error reading input file: adir\n");
    // With two logs, the Records row has one cell for each: 1 for good.kel and 0 for adir. A
    // single log gives only one cell, as in the other tests.
    EXPECT_NE(read_file(dir / "report.html").find("<tr><th>Records</th><td>1</td><td>0</td></tr>"),
              std::string::npos);
}

TEST(Report, WithoutGnuplotThePageSaysSoAndTheStatusTells) {
    ScratchDir dir;
    write_log(dir, "in.kel", "record 5 35 1");
    // An empty PATH keeps gnuplot from being found.
    auto r = run(dir, "in.kel", "PATH=/nonexistent");
    // 252 is set apart from the failures of 253 to 255, and the page with its tables is still
    // written.
    EXPECT_EQ(r.status, 252);
    EXPECT_EQ(r.err, "kel-report: the charts were not drawn: gnuplot was not found on PATH (Debian package "
                     "gnuplot-nox)\n");
    std::string html = read_file(dir / "report.html");
    EXPECT_NE(html.find("<p class=\"missing\">The charts could not be drawn: gnuplot was not found on PATH"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><th>Records</th><td>1</td></tr>"), std::string::npos);
}

}  // namespace
