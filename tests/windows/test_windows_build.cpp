// The Windows console build of kel, run under wine64, against the Unix build on the same cases:
// after CR LF becomes LF and the platform word "Win32" becomes "Sun", standard output, standard
// error, the output file, the battery log and the exit status must be the same.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kel_run.h"

using namespace kel_test;
namespace fs = std::filesystem;

namespace {

// Records whose bodies, sequence numbers and sizes hold the bytes a text-mode stream would spoil:
// CR LF pairs (0D 0A), lone CR and LF, and the end-of-file byte 1A.
const char* const TEXT_MODE_TRAPS = R"(
record 100 26 2 : 0F 00  05 02 13 F0 21 12 34 17 05 F4 01 02 03 04 A1
record 101 21 0 : 0D 0A 1A 0A 0D 0D 0A 1A 00 1A 0D
raw 1A 0D 0A 1A
record 0x0A0D 4 5 : 1A 0D
record 0x1A1A 26 2 : 0D 00  05 04 0D  0D 0A 0D 0A 1A 1A 0A 0D 0A
record 103 57 3 fill=0x1A/0x0D : 1A 0D 0A 00
record 104 35 200 : 0D 0A
record 99 25 2 : 0A 00  05 01 57 05 F4 0D 0A 1A 0D 0A
)";
constexpr int ALL = 7;  // records in the log above

enum class Input { None, Redirected, Piped };

struct WinCase {
    const char* name;
    const char* args;
    Input input;
    const char* ini;  // kel.ini in the working directory, or nullptr
    int records;      // records printed (standard output and output file together), so that both
                      // builds cannot agree on too little
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

struct RunOutput {
    int status = -1;
    std::string out, err, out_file, battery_log;
};

std::string crlf_to_lf(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        s += text[i];
    }
    return s;
}

// What differs by build anyway: the stamp, and the invocation name in the header and the usage text.
std::string comparable(const std::string& text) {
    static const std::regex invocation("(Command line: |Usage: )\\S+ ");
    return std::regex_replace(mask_stamp(text), invocation, "$1kel ");
}

std::string as_unix(const std::string& windows_text) {
    return comparable(std::regex_replace(crlf_to_lf(windows_text), std::regex("Win32"), "Sun"));
}

class WindowsBuild : public testing::TestWithParam<WinCase> {
public:
    static fs::path wine() { return KEL_WINE; }
    static fs::path wineserver() { return wine().parent_path() / "wineserver"; }

    // One wine session for every case: the prefix is made (or checked) once, and a wineserver that
    // stays up between the cases (until the suite ends, or 30 s after its last client if the suite
    // dies) keeps every later start short.
    static void SetUpTestSuite() {
        std::string cmd = "'" + wineserver().string() + "' -p30 >/dev/null 2>&1; '" + wine().string() + "' '" +
                          KEL_WINDOWS_BINARY + "' -ver >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << "the Windows build does not start under wine64";
    }
    static void TearDownTestSuite() {
        std::string cmd = "'" + wineserver().string() + "' -k >/dev/null 2>&1";
        (void)std::system(cmd.c_str());
    }

protected:
    // Runs one build in its own working directory with the case's input and files.
    static RunOutput run(const fs::path& dir, const std::string& program, const WinCase& c, const std::string& log) {
        fs::create_directories(dir);
        write_file(dir / "log.kel", log);
        if (c.ini) write_file(dir / "kel.ini", c.ini);
        std::string cmd = "cd '" + dir.string() + "' && ";
        std::string redirect = " >stdout.txt 2>stderr.txt";
        switch (c.input) {
            case Input::None: cmd += program + " " + c.args + " </dev/null" + redirect; break;
            case Input::Redirected: cmd += program + " " + c.args + " <log.kel" + redirect; break;
            case Input::Piped: cmd += "cat log.kel | " + program + " " + c.args + redirect; break;
        }
        int rc = std::system(cmd.c_str());
        RunOutput r;
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        r.out = read_file(dir / "stdout.txt");
        r.err = read_file(dir / "stderr.txt");
        r.out_file = read_file(dir / "out.txt");
        r.battery_log = read_file(dir / "battery.csv");
        return r;
    }
};

TEST_P(WindowsBuild, SameTextAndStatusAsUnix) {
    const auto& c = GetParam();
    ScratchDir dir;
    std::vector<uint8_t> bytes = log_from_text(TEXT_MODE_TRAPS);
    std::string log(bytes.begin(), bytes.end());

    RunOutput unix_run = run(dir / "unix", KEL_BINARY, c, log);
    RunOutput win_run = run(dir / "win", "'" + wine().string() + "' '" + KEL_WINDOWS_BINARY + "'", c, log);

    EXPECT_EQ(win_run.status, unix_run.status);
    EXPECT_EQ(as_unix(win_run.out), comparable(unix_run.out));
    EXPECT_EQ(as_unix(win_run.err), unix_run.err);
    EXPECT_EQ(as_unix(win_run.out_file), comparable(unix_run.out_file));
    EXPECT_EQ(as_unix(win_run.battery_log), unix_run.battery_log);

    std::string text = unix_run.out + unix_run.out_file;
    int printed = 0;
    for (size_t at = text.find("Allocation Sequence Number: "); at != std::string::npos;
         at = text.find("Allocation Sequence Number: ", at + 1)) {
        ++printed;
    }
    EXPECT_EQ(printed, c.records);

    // Every line end the Windows build writes is CR LF.
    for (const std::string* written : {&win_run.out, &win_run.out_file, &win_run.battery_log}) {
        EXPECT_EQ(std::count(written->begin(), written->end(), '\n'), std::count(written->begin(), written->end(), '\r'));
        EXPECT_EQ(written->find("\r\r"), std::string::npos);
    }
}

const char* const INI_ONLY_RR_MM = "DISABLE_ALL_INTERFACES\nRR_MM_INTER ON\n";

INSTANTIATE_TEST_SUITE_P(
    Kel, WindowsBuild,
    testing::Values(
        WinCase{"Version", "-ver", Input::None, nullptr, 0},
        WinCase{"Usage", "-h", Input::None, nullptr, 0},
        WinCase{"UnknownOption", "-i log.kel -x", Input::None, nullptr, 0},
        WinCase{"InputWithoutName", "-i", Input::None, nullptr, 0},
        WinCase{"InputMissing", "-i missing.kel", Input::None, nullptr, 0},
        WinCase{"InputIsADirectory", "-i .", Input::None, nullptr, 0},
        WinCase{"OutputUncreatable", "-o no/such/out.txt", Input::None, nullptr, 0},
        WinCase{"SortSizeOutOfRange", "-sort 600 -i log.kel", Input::None, nullptr, ALL},
        WinCase{"FileInput", "-i log.kel", Input::None, nullptr, ALL},
        WinCase{"FileInputDecoded", "-p -i log.kel", Input::None, nullptr, ALL},
        WinCase{"FileInputToOutputFile", "-p -header -i log.kel -o out.txt", Input::None, nullptr, ALL},
        WinCase{"PipedInput", "-p", Input::Piped, nullptr, ALL},
        WinCase{"PipedInputSorted", "-sort 4 -p", Input::Piped, nullptr, ALL},
        WinCase{"RedirectedInput", "-p -o out.txt", Input::Redirected, nullptr, ALL},
        WinCase{"RedirectedInputSorted", "-sort", Input::Redirected, nullptr, ALL},
        WinCase{"BodiesNotParsed", "-bodyNp -header -i log.kel", Input::None, nullptr, ALL},
        WinCase{"BatteryLog", "-i log.kel -o out.txt -blog battery.csv", Input::None, nullptr, ALL},
        WinCase{"PlotRowsOnly", "-pmpOnly", Input::Piped, nullptr, 0},
        WinCase{"FilterFile", "-p", Input::Piped, INI_ONLY_RR_MM, 2},
        WinCase{"FilterFileWithCrLf", "-i log.kel", Input::None,
                "DISABLE_ALL_INTERFACES\r\nRR_MM_INTER ON\r\nMM_RR_INTER ON\r\n", 3},
        WinCase{"Debug", "-debug -sort 2", Input::Piped, nullptr, ALL},
        WinCase{"CatalogueListing", "-list", Input::None, nullptr, 0}),
    [](const testing::TestParamInfo<WinCase>& i) { return std::string(i.param.name); });

}  // namespace
