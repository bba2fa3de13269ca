// Pelorin's command line: -a (unattended), -b RATE, -p PORT, plus -d DEVICE (the serial device
// behind the chosen port), -u (open the Utilities dialog instead of the main window) and -h / --help.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Rates.h"

struct FirmwareImage;

constexpr int WORD_MAX = 999;     // longest word of the command line
constexpr int EXIT_DEFAULT = 8;   // exit code unless an unattended run set another

struct ToolSettings {
    int port = 1;
    int rate_index = DEFAULT_RATE_INDEX;
    bool unattended = false;
    bool utilities = false;
    bool help = false;   // -h or --help: print the usage text and end; later options are not looked at
    std::string device;  // empty: the port's default device
    const FirmwareImage* image = nullptr;  // the image to write; none chosen: the carried one
};

// Parses a whole command line (without the program name). On an error returns false with the
// text to show; settings then hold whatever was parsed before the error.
bool parse_command_line(std::string_view text, ToolSettings& settings, std::string& error);

// What -h prints: every option, its default and the exit codes.
std::string usage_text();

// The arguments of main() as one command line: each argument a token, those holding blanks
// (and no quote) put in quotes so that they stay one word.
std::string join_arguments(int argc, const char* const* argv);
