// pelorin-flash: upgrades every handset named on the command line at once, one upgrade job per
// handset on a thread of its own, with a progress line per handset, a log file per handset and
// a summary table at the end. No window, no Qt.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "Upgrade.h"

constexpr int FLASH_EXIT_USAGE = 8;  // a command-line error

struct FlashTarget {
    std::string argument;  // as given: a device path or a COM port number
    std::string device;    // the serial device path
    std::string log_name;  // "ttyUSB0.log", "COM3.log"
};

struct FlashSettings {
    int rate = 115200;
    std::string log_folder = ".";
    std::vector<FlashTarget> targets;
    bool help = false;
};

// Parses the arguments (without the program name). False with the error text on a bad line.
bool parse_flash_arguments(const std::vector<std::string>& args, FlashSettings& settings, std::string& error);
// Makes the log folder as mkdir -p would (a missing folder and its missing parents) and opens every
// target's log for appending, so that a log that cannot be written is found before any handset is
// touched. False with the error text ("cannot create the log folder ...", "cannot write ...").
bool prepare_log_folder(const FlashSettings& settings, std::string& error);

// The usage text of -h.
std::string flash_usage();

struct FlashResult {
    JobOutcome outcome;
    double seconds = 0;
};

// The text of an outcome for the summary: "Upgrade successful" or the outcome type's message.
std::string flash_outcome_text(JobCode code);
// 0 when every handset succeeded, else the outcome type of the first failing one in order.
int flash_exit_code(const std::vector<FlashResult>& results);
// The summary table: a heading, then device, outcome text and seconds per handset.
std::string flash_summary(const std::vector<FlashTarget>& targets, const std::vector<FlashResult>& results);

// Upgrades every target at once with the carried image. progress receives the progress display:
// on a terminal one line per handset, rewritten in place; otherwise plain lines, one per sector.
std::vector<FlashResult> flash_all(const FlashSettings& settings, std::FILE* progress, bool terminal);
