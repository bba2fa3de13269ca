// Runs the built kel binary in a scratch directory and collects what it wrote.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logbuild.h"

namespace kel_test {

struct RunResult {
    int status = -1000;   // exit status as a shell sees it (0-255)
    std::string out;      // standard output
    std::string err;      // standard error
};

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void write_file(const std::filesystem::path& p, const std::string& data) {
    std::ofstream out(p, std::ios::binary);
    out << data;
}

inline void write_bytes(const std::filesystem::path& p, const std::vector<uint8_t>& data) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

inline std::vector<uint8_t> log_from_text(const std::string& text) {
    std::vector<uint8_t> log;
    std::string error;
    EXPECT_TRUE(build_log(text, log, error)) << error;
    return log;
}

// A fresh, empty working directory per test (so no stray kel.ini is picked up).
class ScratchDir {
public:
    ScratchDir() {
        auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (auto& c : name) if (c == '/') c = '_';
        dir_ = std::filesystem::temp_directory_path() / ("kel_test_" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        // The per-process parent goes too once its last test directory is gone.
        std::filesystem::remove(dir_.parent_path(), ignored);
    }
    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

    // Runs kel with the arguments (already shell-quoted where needed) and optional standard input.
    RunResult run(const std::string& args, const std::string& stdin_file = "/dev/null") const {
        std::string cmd = "cd '" + dir_.string() + "' && " + KEL_BINARY + std::string(" ") + args + " <" +
                          stdin_file + " >stdout.txt 2>stderr.txt";
        int rc = std::system(cmd.c_str());
        RunResult r;
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        r.out = read_file(dir_ / "stdout.txt");
        r.err = read_file(dir_ / "stderr.txt");
        return r;
    }

private:
    std::filesystem::path dir_;
};

// The build stamp changes with every build; tests compare everything else.
inline std::string mask_stamp(const std::string& text) {
    static const std::regex stamp("Parser Built: [A-Z][a-z][a-z] [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(text, stamp, "Parser Built: STAMP");
}

// The output header of a text run, with the stamp masked; args as kel saw them, each followed by a blank.
inline std::string header_for(const std::string& args) {
    std::string line = std::string("ZENTHAR CONFIDENTIAL PROPRIETARY\n") +
                       "Parsed Data Log (CP version: KX09002, Sun Parser Built: STAMP, Command line: " + KEL_BINARY +
                       " ";
    std::istringstream words(args);
    std::string w;
    while (words >> w) line += w + " ";
    return line + ")\n--------------------\n";
}

// kel's usage text, with the invocation name of the binary under test.
inline std::string usage() {
    return std::string("Usage: ") + KEL_BINARY +
           " [option(s)]\n"
           "Options: -ver           Print version information\n"
           "         -i filename    Specify input file (default: stdin)\n"
           "         -o filename    Specify output file (default: stdout)\n"
           "         -ini filename  Specify INI file (default: kel.ini)\n"
           "         -header        Output header info for each primitive\n"
           "         -bodyNp        Do not parse the body of primitive\n"
           "         -p             Parse out Peer-To-Peer message content\n"
           "         -sort [size]   Sort the messages by the sequence numbers\n"
           "                        The optional size field specifies the size\n"
           "                        of the look-ahead buffer.\n"
           "         -t             Create ASCII text output (default)\n"
           "         -pmpOnly       Output PwrMeasPlot information ONLY\n"
           "         -pm1Only       Output PwrMeasPlot information ONLY\n"
           "         -blog filename Log battery data to CSV file\n"
           "         -h             Print out usage information\n";
}

inline const std::string NO_INI = "INI file 'kel.ini' does not exist, parsing ALL\n";

}  // namespace kel_test
