// pelorin-flash: its command line, and whole runs of the program against simulated handsets,
// three at once with one of them failing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "FlashTool.h"
#include "link_test_support.h"

namespace {

// One command line and the exact error it must produce; the name also becomes the gtest case name
// through the lambda at the end of the instantiation, so names must be unique identifiers.
struct ArgsCase {
    const char* name;
    std::vector<std::string> args;
    const char* error;  // empty: accepted
};
// Lets gtest print a failing case as its name instead of a byte dump of the struct.
void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.name; }

class FlashArgumentsTest : public ::testing::TestWithParam<ArgsCase> {};

// The return value and the message are checked together: the parser must return true exactly when
// the expected error is empty, and the error it fills must match the expected text verbatim, so an
// accepted line must leave the error empty.
TEST_P(FlashArgumentsTest, AcceptsOrNamesTheFault) {
    const ArgsCase& c = GetParam();
    FlashSettings settings;
    std::string error;
    EXPECT_EQ(parse_flash_arguments(c.args, settings, error), std::string(c.error).empty());
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FlashArgumentsTest,
    ::testing::Values(
        ArgsCase{"OneDevice", {"/dev/ttyUSB0"}, ""},
        ArgsCase{"RateAndFolder", {"-b", "921600", "-L", "logs", "3", "/dev/ttyUSB1"}, ""},
        ArgsCase{"NoDevice", {"-b", "9600"}, "No device named (pelorin-flash -h shows the usage)"},
        ArgsCase{"RateNotInTheTable", {"-b", "14400", "1"},
                 "Baud rate 14400 is not supported (9600, 19200, 38400, 57600, 115200, 230400, 460800 or 921600)"},
        ArgsCase{"RateNotANumber", {"-b", "fast", "1"},
                 "Baud rate fast is not supported (9600, 19200, 38400, 57600, 115200, 230400, 460800 or 921600)"},
        ArgsCase{"RateMissing", {"1", "-b"}, "Option -b needs an argument"},
        ArgsCase{"PortZero", {"0"}, "COM port 0 is out of range (1 to 16)"},
        ArgsCase{"Port17", {"17"}, "COM port 17 is out of range (1 to 16)"},
        ArgsCase{"UnknownOption", {"-p", "3"}, "Unknown option '-p' (options: -b RATE, -L LOG_FOLDER, -h)"},
        ArgsCase{"SameDeviceTwice", {"/dev/ttyS2", "3"}, "\"3\" is named twice (device /dev/ttyS2, log COM3.log)"},
        ArgsCase{"SameLogNameTwice", {"/dev/a/ttyUSB0", "/dev/b/ttyUSB0"},
                 "\"/dev/b/ttyUSB0\" is named twice (device /dev/b/ttyUSB0, log ttyUSB0.log)"}),
    [](const testing::TestParamInfo<ArgsCase>& i) { return std::string(i.param.name); });

// Traces the mapping: a bare number N from 1 to 16 becomes /dev/ttyS(N-1) with log COMN.log, so 3
// gives /dev/ttyS2 and COM3.log and 16 gives /dev/ttyS15; a path stays as given, with its last
// component plus ".log" as log name. Targets keep command-line order, and without -b the rate is
// 115200.
TEST(FlashArguments, DevicesAndLogNames) {
    FlashSettings settings;
    std::string error;
    ASSERT_TRUE(parse_flash_arguments({"-L", "/tmp/logs", "3", "/dev/ttyUSB0", "16"}, settings, error)) << error;
    EXPECT_EQ(settings.rate, 115200);
    EXPECT_EQ(settings.log_folder, "/tmp/logs");
    ASSERT_EQ(settings.targets.size(), 3u);
    EXPECT_EQ(settings.targets[0].device, "/dev/ttyS2");
    EXPECT_EQ(settings.targets[0].log_name, "COM3.log");
    EXPECT_EQ(settings.targets[1].device, "/dev/ttyUSB0");
    EXPECT_EQ(settings.targets[1].log_name, "ttyUSB0.log");
    EXPECT_EQ(settings.targets[2].device, "/dev/ttyS15");
    EXPECT_EQ(settings.targets[2].log_name, "COM16.log");

    // --help is accepted as a whole line and only raises the help flag.
    FlashSettings help;
    ASSERT_TRUE(parse_flash_arguments({"--help"}, help, error));
    EXPECT_TRUE(help.help);
}

// The first failure in list order decides the status, not the most serious one: NoPhone ahead of
// ProgrammingFailed gives 3, while the three-handset run below, whose only failure is
// ProgrammingFailed, exits with 7. All Ok gives 0.
TEST(FlashResults, ExitCodeOfTheFirstFailureInOrder) {
    // Builds a result whose only set field is the outcome code, which is all flash_exit_code is
    // shown to look at.
    auto result = [](JobCode code) {
        FlashResult r;
        r.outcome.code = code;
        return r;
    };
    EXPECT_EQ(flash_exit_code({result(JobCode::Ok), result(JobCode::Ok)}), 0);
    EXPECT_EQ(flash_exit_code({result(JobCode::Ok), result(JobCode::NoPhone), result(JobCode::ProgrammingFailed)}), 3);
    EXPECT_EQ(flash_exit_code({result(JobCode::NotPermitted), result(JobCode::NoPort)}), 9);
}

// Binary mode keeps the "\r\n" line ends of the logs as written; a file that cannot be opened
// yields an empty string.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A status of -1 stays when the program could not be started or did not exit normally.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs pelorin-flash with standard error going to a file (no terminal).
ProgramRun run_flash(const std::string& arguments, const TempDir& dir) {
    // Standard error goes through the shell to a file, so the program sees no terminal and writes
    // plain progress lines; standard output comes back through the pipe. The arguments pass
    // through the shell unquoted, so paths with spaces would split.
    const std::string err_path = dir.file("stderr.txt");
    const std::string command = std::string(PELORIN_FLASH_BINARY) + " " + arguments + " 2>" + err_path;
    ProgramRun run;
    FILE* program = popen(command.c_str(), "r");
    // If popen fails, the run keeps status -1 and empty output.
    if (program == nullptr) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, program)) > 0) run.out.append(buffer, n);
    // pclose waits for the program to end, so the error file is complete when it is read below.
    const int status = pclose(program);
    // Only a normal exit gives a status; a program ended by a signal reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = read_text(err_path);
    return run;
}

// Overlapping matches are counted because the search resumes one character after each hit: "aaa"
// holds "aa" twice.
size_t count_of(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// Three handsets at once; the second one's third sector write comes back with a wrong checksum.
// The other two are upgraded, the second fails with its own log, and the exit status says 7.
TEST(FlashProgram, ThreeHandsetsAtOnceOneFailing) {
    // Each handset gets its own link file in the temporary folder, starts in its boot loader and
    // has erase_ms set to 20.
    TempDir dir;
    std::vector<std::unique_ptr<HandsetSim>> sims;
    for (const char* name : {"phoneA", "phoneB", "phoneC"}) {
        SimConfig config;
        config.start_in_boot = true;
        config.erase_ms = 20;
        config.link_path = dir.file(name);
        // Only phoneB gets the fault: the third occurrence of command 0x8F answers with a wrong
        // checksum.
        if (std::string(name) == "phoneB") config.faults = {SimFault{SimFaultKind::WrongChecksum, 0x8F, 3, {}}};
        sims.push_back(start_sim(config));
        // A simulator that failed to start stops the test before the tool runs.
        ASSERT_TRUE(sims.back());
    }
    const ProgramRun run =
        run_flash("-L " + dir.path + " " + dir.file("phoneA") + " " + dir.file("phoneB") + " " + dir.file("phoneC"), dir);
    EXPECT_EQ(run.status, 7);

    // Logs use "\r\n" line ends, unlike the "\n" lines on standard error.
    const std::string finished = "Phone booted.\r\n-----[ Finished Programming ]-----\r\n";
    for (const char* name : {"phoneA", "phoneC"}) {
        const std::string log = read_text(dir.file(std::string(name) + ".log"));
        // rfind with position 0 tests whether the log starts with this text.
        EXPECT_EQ(log.rfind("Phone H/W ID = 8:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n", 0), 0u)
            << name;
        ASSERT_GE(log.size(), finished.size()) << name;
        EXPECT_EQ(log.substr(log.size() - finished.size()), finished) << name;
        // Plain progress lines, one for each sector, then the outcome: nothing else of this handset.
        EXPECT_EQ(count_of(run.err, std::string(name) + ": "), 35u) << run.err;
        // These counts are over all of standard error: sectors 4 to 34 appear once for each of the
        // two successful handsets, and sectors 1 to 3 appear a third time because phoneB reached
        // them before failing.
        for (int sector = 1; sector <= 34; ++sector)
            EXPECT_EQ(count_of(run.err, " sector " + std::to_string(sector) + " of 34\n"), sector <= 3 ? 3u : 2u)
                << sector;
        // The first progress line shows 0 % because nothing has been sent yet.
        EXPECT_EQ(count_of(run.err, std::string(name) + ":   0%  sector 1 of 34\n"), 1u) << run.err;
        EXPECT_EQ(count_of(run.err, std::string(name) + ": Upgrade successful\n"), 1u) << run.err;
    }
    const std::string failed = read_text(dir.file("phoneB.log"));
    // The failing log shows how far phoneB got: the third sector, at 0x01030000, was erased and
    // its data sent.
    EXPECT_NE(failed.find("Sector 0x01030000 (3 of 34) - erase - send........"), std::string::npos) << failed;
    // The log must end right after the write step with the checksum message, so nothing is written
    // after the failure.
    const std::string checksum_end = " - write\r\n\r\n*** Invalid checksum ***\r\n";
    ASSERT_GE(failed.size(), checksum_end.size());
    EXPECT_EQ(failed.substr(failed.size() - checksum_end.size()), checksum_end);
    EXPECT_EQ(failed.find("Finished Programming"), std::string::npos);
    // The outcome line names the failing command and its reason.
    EXPECT_EQ(count_of(run.err, "phoneB: Programming failed (WRITESECT: bad checksum)\n"), 1u) << run.err;
    // Two 64 KB sectors of 2170880 bytes had gone over when the third began: 6 %.
    EXPECT_EQ(count_of(run.err, "phoneB:   6%  sector 3 of 34\n"), 1u) << run.err;
    EXPECT_EQ(count_of(run.err, "phoneB: "), 4u) << run.err;  // sectors 1 to 3 and the outcome

    // The summary: a heading and one row per handset in command-line order.
    std::istringstream summary(run.out);
    // The summary is split into lines; exactly a heading and three rows are expected.
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(summary, line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0].rfind("Device", 0), 0u);
    EXPECT_NE(lines[0].find("Seconds"), std::string::npos);
    EXPECT_NE(lines[0].find("Outcome"), std::string::npos);
    // Rows follow command-line order even though the three handsets run at the same time, and each
    // row starts with the device path as given.
    EXPECT_EQ(lines[1].rfind(dir.file("phoneA"), 0), 0u);
    EXPECT_NE(lines[1].find("  Upgrade successful"), std::string::npos);
    EXPECT_EQ(lines[2].rfind(dir.file("phoneB"), 0), 0u);
    EXPECT_NE(lines[2].find("  Programming failed"), std::string::npos);
    EXPECT_EQ(lines[3].rfind(dir.file("phoneC"), 0), 0u);
    EXPECT_NE(lines[3].find("  Upgrade successful"), std::string::npos);

    // The injected bad checksum is not counted as a simulator error, so all three lists stay
    // empty. Only phoneB never received BOOT.
    for (const auto& sim : sims) EXPECT_TRUE(sim_errors(*sim).empty());
    EXPECT_TRUE(sim_booted(*sims[0]));
    EXPECT_FALSE(sim_booted(*sims[1]));
    EXPECT_TRUE(sim_booted(*sims[2]));
    // The simulators are stopped explicitly; a failed ASSERT above returns early and skips this.
    for (const auto& sim : sims) sim_stop(*sim);
}

// A device that is not there: exit status 1, and the device named with the system's reason.
TEST(FlashProgram, MissingDeviceIsNamedWithTheReason) {
    // No simulator is started, so the device path names nothing.
    TempDir dir;
    const std::string device = dir.file("ttyNone");
    const ProgramRun run = run_flash("-L " + dir.path + " " + device, dir);
    EXPECT_EQ(run.status, 1);
    // The reason is the system's text for a missing file, after the device path.
    EXPECT_EQ(count_of(run.err, device + ": No such file or directory\n"), 1u) << run.err;
    // The log is still written in the folder, holding only the open failure.
    EXPECT_EQ(read_text(dir.file("ttyNone.log")), "*** Can't open COM port ***\r\n");
}

TEST(FlashProgram, HelpAndCommandLineErrors) {
    TempDir dir;
    // Help goes to standard output with status 0.
    ProgramRun run = run_flash("-h", dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: pelorin-flash [-b RATE] [-L LOG_FOLDER] DEVICE...\n", 0), 0u);
    // A rate outside the table ends the run with status 8, the message prefixed with the program
    // name on standard error, and nothing on standard output.
    run = run_flash("-b 1000 1", dir);
    EXPECT_EQ(run.status, 8);
    EXPECT_EQ(run.err,
              "pelorin-flash: Baud rate 1000 is not supported (9600, 19200, 38400, 57600, 115200, 230400, 460800 or "
              "921600)\n");
    EXPECT_EQ(run.out, "");
}

// -L makes a missing folder with its missing parents, as mkdir -p; only a folder that cannot be
// made, or a log in it that cannot be written, ends the run before any handset is touched.
TEST(FlashProgram, LogFolderIsMadeOrRefused) {
    // Three runs against one missing device; each checks how the log folder is handled first.
    TempDir dir;
    const std::string device = dir.file("ttyNone");
    const std::string nested = dir.file("logs/today/bench");
    // The nested folder and its parents do not exist yet.
    ProgramRun run = run_flash("-L " + nested + " " + device, dir);
    // Status 1 comes from the missing device; the folder itself was made, which the log read below
    // confirms.
    EXPECT_EQ(run.status, 1) << run.err;  // the device is missing, the folder is not
    EXPECT_EQ(read_text(nested + "/ttyNone.log"), "*** Can't open COM port ***\r\n");

    // A plain file where a folder is needed makes the path below it impossible to create.
    std::ofstream(dir.file("plain-file")) << "not a folder";
    run = run_flash("-L " + dir.file("plain-file/logs") + " " + device, dir);
    // Refusing the folder ends the run with status 8 and an empty summary.
    EXPECT_EQ(run.status, 8);
    EXPECT_EQ(run.err, "pelorin-flash: cannot create the log folder " + dir.file("plain-file/logs") + ": Not a directory\n");
    EXPECT_EQ(run.out, "");

    // A folder that is there but holds a folder where the log would go.
    std::filesystem::create_directories(dir.file("taken/ttyNone.log"));
    // The folder exists but a directory occupies the log's name, so opening the log for writing
    // fails and the run ends with status 8.
    run = run_flash("-L " + dir.file("taken") + " " + device, dir);
    EXPECT_EQ(run.status, 8);
    EXPECT_EQ(run.err, "pelorin-flash: cannot write " + dir.file("taken") + "/ttyNone.log: Is a directory\n");
}

// On a terminal: one line per handset, the block redrawn in place (cursor up by its height), and
// the lines of their own (a port that would not open) only below the finished block.
TEST(FlashProgram, TerminalShowsOneLinePerHandset) {
    // The tool runs with standard error on a pseudo-terminal, so it draws its terminal display
    // instead of plain lines.
    TempDir dir;
    RawPty pty;
    ASSERT_TRUE(raw_pty_open(pty));
    const std::string a = dir.file("ttyA"), b = dir.file("ttyB");
    // A fork and exec stand in for popen here, to attach the terminal to standard error alone.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Standard output goes to /dev/null, so only the display reaches the terminal.
        dup2(pty.slave, STDERR_FILENO);
        const int null_out = open("/dev/null", O_WRONLY);
        dup2(null_out, STDOUT_FILENO);
        execl(PELORIN_FLASH_BINARY, "pelorin-flash", "-L", dir.path.c_str(), a.c_str(), b.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit ends the child at once, without running the rest of
        // the test process.
        _exit(127);
    }
    int status = 0;
    // The child is waited for before the terminal is read, so all of its output is already
    // buffered on the master side.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::string screen;
    // Reads until one 300 ms wait brings nothing.
    for (std::vector<uint8_t> got = master_read(pty, 65536, 300); !got.empty(); got = master_read(pty, 65536, 300))
        screen.append(got.begin(), got.end());
    raw_pty_close(pty);
    // Cursor up by 2, the height of a block of two handsets, moves to the block's top before each
    // redraw.
    const std::string up = "\x1b[2A";
    ASSERT_NE(screen.find(up), std::string::npos) << screen;
    // Block lines use the last part of the path and start with carriage return plus erase-line, so
    // each redraw overwrites the old text; the error lines after the block use the full paths.
    const std::string block_end = "\r\x1b[KttyA: Could not open COM port. Check that no other application is using the port.\n"
                                  "\r\x1b[KttyB: Could not open COM port. Check that no other application is using the port.\n";
    const std::string tail = block_end + a + ": No such file or directory\n" + b + ": No such file or directory\n";
    ASSERT_GE(screen.size(), tail.size());
    EXPECT_EQ(screen.substr(screen.size() - tail.size()), tail) << screen;
    // The first "No such file" sits just after the finished block and "<ttyA path>: ", so no error
    // line broke into the redrawn block.
    EXPECT_EQ(screen.find("No such file"), screen.size() - tail.size() + block_end.size() + a.size() + 2);
    // The first drawing shows ttyA checking the connection and an empty line for ttyB, which has
    // not started yet.
    EXPECT_EQ(screen.rfind("\r\x1b[KttyA: checking the connection\n\r\x1b[K\n", 0), 0u) << screen;
}

}  // namespace
