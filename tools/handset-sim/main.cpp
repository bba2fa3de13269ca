// handset-sim: a handset at the far end of a pseudo-terminal, for running the upgrade tool
// without a phone. Prints the device path to open, then answers until interrupted.
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <pthread.h>
#include <signal.h>

#include "handset_sim.h"

namespace {

// Settings gathered from the command line: config goes to sim_start as it stands, and the other
// fields are acted on by main itself (the device file, the dump at exit and the two exit
// conditions).
struct Options {
    SimConfig config;
    std::string device_file;
    std::string flash_dump;
    bool exit_after_boot = false;
    int idle_seconds = 0;
};

// strtol with base 0 takes decimal, 0x hex and leading-zero octal, so "0x10" gives 16. It fails on
// overflow (errno set), on empty text, on trailing characters ("12ab") or outside min..max, and
// value may still have been written then.
bool to_int(const char* text, long min, long max, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 0);
    return errno == 0 && end != text && *end == '\0' && value >= min && value <= max;
}

// The range check comes before the narrowing cast, so the int never truncates; on failure the
// field keeps its old value.
bool set_int(const char* text, long min, long max, int& field) {
    long v = 0;
    if (!to_int(text, min, max, v)) return false;
    field = static_cast<int>(v);
    return true;
}

bool opt_link(Options& o, const char* a) { o.config.link_path = a; return true; }
bool opt_device_file(Options& o, const char* a) { o.device_file = a; return true; }
bool opt_imei(Options& o, const char* a) { o.config.imei = a; return true; }
bool opt_at_rate(Options& o, const char* a) { return set_int(a, 0, 4000000, o.config.at_rate); }
bool opt_boot_rate(Options& o, const char* a) { return set_int(a, 0, 4000000, o.config.boot_rate); }
bool opt_boot(Options& o, const char*) { o.config.start_in_boot = true; return true; }
bool opt_no_echo(Options& o, const char*) { o.config.at_echo = false; return true; }
bool opt_hw_id(Options& o, const char* a) {
    int id = 0;
    // Checked against 0..0xFFFF first, so the cast to uint16_t keeps the number unchanged.
    if (!set_int(a, 0, 0xFFFF, id)) return false;
    o.config.hardware_id = static_cast<uint16_t>(id);
    return true;
}
bool opt_erase_ms(Options& o, const char* a) { return set_int(a, 0, 600000, o.config.erase_ms); }
bool opt_chip_erase_ms(Options& o, const char* a) { return set_int(a, 0, 3600000, o.config.chip_erase_ms); }
bool opt_restart_ms(Options& o, const char* a) { return set_int(a, 0, 60000, o.config.restart_ms); }
bool opt_fault(Options& o, const char* a) {
    SimFault fault;
    if (!sim_parse_fault(a, fault)) return false;
    o.config.faults.push_back(fault);
    return true;
}
// hangup_after is a long already, so to_int writes it directly with no narrowing.
bool opt_hangup_after(Options& o, const char* a) { return to_int(a, 0, 1L << 40, o.config.hangup_after); }
bool opt_pace(Options& o, const char* a) {
    // "line" becomes -1, which the config reads as pacing at the line's own rate; any other text
    // must be a number from 0 to 4000000, where 0 means no pacing.
    if (std::string_view(a) == "line") {
        o.config.pace_baud = -1;
        return true;
    }
    return set_int(a, 0, 4000000, o.config.pace_baud);
}
bool opt_report(Options& o, const char* a) { o.config.report_path = a; return true; }
bool opt_flash_dump(Options& o, const char* a) { o.flash_dump = a; return true; }
bool opt_flash_image(Options& o, const char* a) { o.config.flash_image = a; return true; }
bool opt_exit_after_boot(Options& o, const char*) { o.exit_after_boot = true; return true; }
bool opt_idle_exit(Options& o, const char* a) { return set_int(a, 0, 86400, o.idle_seconds); }

// One row per option: parse looks rows up by name and usage prints them in table order.
struct OptionRow {
    const char* name;
    const char* argument;  // nullptr: a flag
    bool (*apply)(Options&, const char*);
    const char* help;
};

// The array size must equal the number of rows listed below, 19 at present.
constexpr std::array<OptionRow, 19> option_table{{
    {"--link", "PATH", opt_link, "make PATH a symbolic link to the device, kept across hang-ups"},
    {"--device-file", "FILE", opt_device_file, "also write the device path into FILE"},
    {"--imei", "DIGITS", opt_imei, "15-digit answer to AT+CGSN (default 300014001234567)"},
    {"--at-rate", "BAUD", opt_at_rate, "answer AT commands only at this rate, 0 any (default 19200)"},
    {"--boot-rate", "BAUD", opt_boot_rate, "boot loader answers only at this rate, 0 any (default 0)"},
    {"--boot", nullptr, opt_boot, "start in the boot loader instead of the firmware"},
    {"--no-echo", nullptr, opt_no_echo, "do not echo AT command characters"},
    {"--hw-id", "N", opt_hw_id, "hardware ID answered to GETID (default 8)"},
    {"--erase-ms", "MS", opt_erase_ms, "time a sector erase takes (default 500)"},
    {"--chip-erase-ms", "MS", opt_chip_erase_ms, "time a chip erase takes (default 3000)"},
    {"--restart-ms", "MS", opt_restart_ms, "time a restart takes (default 100)"},
    {"--fault", "FAULT", opt_fault,
     "KIND:COMMAND[:N[:HEX]]; KIND unanswered, checksum, echo, stray-before, stray-after;\n"
     "                        COMMAND a name (GETID), a code (0x83) or any; N the Nth such command\n"
     "                        (0 or left out: every one); HEX the stray bytes (repeatable)"},
    {"--hangup-after", "N", opt_hangup_after, "hang up the line after sending N bytes"},
    {"--pace", "BAUD|line", opt_pace, "carry bytes no faster than this rate, or the line's rate"},
    {"--report", "FILE", opt_report, "write what the handset was asked to do into FILE"},
    {"--flash-dump", "FILE", opt_flash_dump, "write the 8 MB FLASH into FILE at exit"},
    {"--flash-image", "FILE", opt_flash_image, "initial FLASH contents (default all 0xFF)"},
    {"--exit-after-boot", nullptr, opt_exit_after_boot, "exit once BOOT has been received"},
    {"--idle-exit", "S", opt_idle_exit, "exit after S seconds without any command (0 never)"},
}};

void usage(FILE* out) {
    std::fprintf(out, "usage: handset-sim [options]\n");
    for (const OptionRow& row : option_table) {
        std::string left = std::string(row.name) + (row.argument ? std::string(" ") + row.argument : "");
        // The left column is padded to 22 characters after a two-space indent, which is why the
        // continuation lines of the fault help start with 24 spaces.
        std::fprintf(out, "  %-22s%s\n", left.c_str(), row.help);
    }
    std::fprintf(out, "  %-22s%s\n", "--help", "this text");
}

// Walks argv once, left to right. --help prints to stdout and exits 0 without looking at later
// arguments. Any other repeated option overwrites the earlier value, except --fault, which appends
// one fault per occurrence.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            std::exit(0);
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& r : option_table)
            if (arg == r.name) row = &r;
        if (row == nullptr) {
            std::fprintf(stderr, "handset-sim: unknown option %s\n", argv[i]);
            return false;
        }
        // Flags hand "" to their apply function, so no apply function ever receives a null
        // pointer.
        const char* value = "";
        if (row->argument != nullptr) {
            // An option that takes a value cannot be the last argument; its value is always the
            // next argv entry, even when that entry starts with "--".
            if (i + 1 >= argc) {
                std::fprintf(stderr, "handset-sim: %s needs %s\n", row->name, row->argument);
                return false;
            }
            value = argv[++i];
        }
        if (!row->apply(options, value)) {
            std::fprintf(stderr, "handset-sim: bad value for %s: %s\n", row->name, value);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        usage(stderr);
        return 2;
    }

    // Signals are taken with sigtimedwait below, never by a handler on the simulator thread.
    sigset_t signals;
    // Blocked before sim_start, because a new thread inherits the signal mask. None of these
    // signals can then be delivered to the simulator thread, and they stay pending until
    // sigtimedwait takes them.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::string error;
    std::unique_ptr<HandsetSim> sim = sim_start(options.config, error);
    if (!sim) {
        std::fprintf(stderr, "handset-sim: %s\n", error.c_str());
        return 1;
    }
    const std::string device = sim_device(*sim);
    // Printed and flushed at once, so a script reading stdout learns which device to open while
    // the simulator keeps running.
    std::printf("%s\n", device.c_str());
    std::fflush(stdout);
    if (!options.device_file.empty()) {
        FILE* f = std::fopen(options.device_file.c_str(), "w");
        if (f == nullptr) {
            std::fprintf(stderr, "handset-sim: cannot write %s\n", options.device_file.c_str());
            // The simulator is stopped before this early return so its thread is shut down.
            sim_stop(*sim);
            return 1;
        }
        std::fprintf(f, "%s\n", device.c_str());
        std::fclose(f);
    }

    // Idle time is measured from the last change in the event count.
    size_t seen = sim_events(*sim).size();
    auto last_activity = std::chrono::steady_clock::now();
    for (;;) {
        // Each pass waits at most 100 ms for a signal. sigtimedwait returns the signal number
        // (greater than 0) or -1 on timeout, so the boot and idle checks run about ten times a
        // second.
        timespec tick{0, 100 * 1000 * 1000};
        if (sigtimedwait(&signals, nullptr, &tick) > 0) break;
        if (options.exit_after_boot && sim_booted(*sim)) break;
        // Copies all events just to count them. With --idle-exit 5, five seconds without a new
        // event end the loop.
        const size_t now_seen = sim_events(*sim).size();
        if (now_seen != seen) {
            seen = now_seen;
            last_activity = std::chrono::steady_clock::now();
        }
        if (options.idle_seconds > 0 &&
            std::chrono::steady_clock::now() - last_activity > std::chrono::seconds(options.idle_seconds))
            break;
    }
    // The simulator is stopped before the dump, so the FLASH written to the file no longer
    // changes.
    sim_stop(*sim);
    if (!options.flash_dump.empty() && !sim_write_flash_dump(*sim, options.flash_dump)) {
        std::fprintf(stderr, "handset-sim: cannot write %s\n", options.flash_dump.c_str());
        return 1;
    }
    // Exit codes: 0 when no error events were recorded, 3 when any were, 2 for bad options and 1
    // when the start fails or a file cannot be written.
    return sim_errors(*sim).empty() ? 0 : 3;
}
