// pelorin-flash: command line, parallel jobs, progress display, per-handset logs and summary.
#include "FlashTool.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <memory>
#include <mutex>
#include <thread>

#include "Outcome.h"
#include "Rates.h"

namespace {

#ifdef _WIN32
// On Windows a handset is named by its COM port: a number 1..16 (as in the window) or a name
// COM1..COM256 in any case. The device is the port's name ("COM3"), which the serial layer
// opens as \\.\COM3. The log is COM3-handset.log: Windows takes "COM3.log", like "COM3.txt",
// for the port itself, so a log of that name would be written onto the handset's line.
bool make_com_target(const std::string& arg, FlashTarget& target, std::string& error) {
    // OR-ing with 0x20 lowercases an ASCII letter, so "COM", "com" and "Com" all match; size > 3
    // means a bare "COM" is not taken as a name.
    const bool named = arg.size() > 3 && (arg[0] | 0x20) == 'c' && (arg[1] | 0x20) == 'o' && (arg[2] | 0x20) == 'm';
    const std::string number_text = named ? arg.substr(3) : arg;
    // One to three digits: "COM007" passes and becomes COM7, while "COM1000" is rejected.
    const bool digits = !number_text.empty() && number_text.size() <= 3 &&
                        number_text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
        error = "\"" + arg + "\" names no COM port (a number 1 to 16, or a name: COM3)";
        return false;
    }
    const int number = std::stoi(number_text);
    // A name may go up to COM256; a bare number only up to PORT_LAST, the ports shown in the
    // window.
    const int last = named ? 256 : PORT_LAST;
    if (number < PORT_FIRST || number > last) {
        error = "COM port " + arg + " is out of range (1 to " + std::to_string(last) + ")";
        return false;
    }
    // The device is rebuilt from the number, so "com07" and "COM7" give the same device and the
    // duplicate check in parse_flash_arguments catches them.
    target.device = "COM" + std::to_string(number);
    target.log_name = target.device + "-handset.log";
    return true;
}
#endif

// A COM port number 1..16 (as in the window) or a device path.
bool make_target(const std::string& arg, FlashTarget& target, std::string& error) {
    target.argument = arg;
#ifdef _WIN32
    // On Windows every argument is read as a COM port; the device-path form below applies only to
    // other platforms.
    return make_com_target(arg, target, error);
#endif
    // Only one or two digits count as a port number: "3" gives numbered_port_device(3) and
    // COM3.log, while "123" is taken as a device path.
    const bool digits = !arg.empty() && arg.size() <= 2 && arg.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
        const int number = std::stoi(arg);
        if (number < PORT_FIRST || number > PORT_LAST) {
            error = "COM port " + arg + " is out of range (1 to 16)";
            return false;
        }
        target.device = numbered_port_device(number);
        target.log_name = "COM" + std::to_string(number) + ".log";
        return true;
    }
    // The log is named after the part following the last '/': "/dev/ttyUSB0" gives ttyUSB0.log. An
    // argument ending in '/' leaves an empty base and is rejected.
    const size_t slash = arg.find_last_of('/');
    const std::string base = slash == std::string::npos ? arg : arg.substr(slash + 1);
    if (base.empty() || base == "." || base == "..") {
        error = "\"" + arg + "\" names no device";
        return false;
    }
    target.device = arg;
    target.log_name = base + ".log";
    return true;
}

#ifdef _WIN32
std::string short_name(const FlashTarget& t) { return t.device; }
#else
// Off Windows every log name ends in ".log" from make_target, so dropping the last four characters
// gives "ttyUSB0" or "COM3".
std::string short_name(const FlashTarget& t) { return t.log_name.substr(0, t.log_name.size() - 4); }
#endif

// What the progress display knows of each handset; guarded by the mutex.
struct Display {
    std::mutex mutex;
    std::FILE* out = nullptr;
    bool terminal = false;
    bool drawn = false;
    std::vector<std::string> lines;
    std::vector<int> last_sector;

    void set(size_t i, const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        // An unchanged line returns before any output, so repeated progress calls do not redraw
        // the block. Off a terminal the line is only stored.
        if (lines[i] == line) return;
        lines[i] = line;
        if (!terminal) return;
        // Back to the first line of the block and write every line again.
        if (drawn) std::fprintf(out, "\x1b[%zuA", lines.size());
        for (const std::string& l : lines) std::fprintf(out, "\r\x1b[K%s\n", l.c_str());
        drawn = true;
        std::fflush(out);
    }
    // A line of its own. On a terminal it waits below the block until every handset has ended:
    // written now, it would be taken into the block at the next redraw.
    void plain(size_t i, const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        if (terminal) {
            // Queued per handset, so finish prints these lines grouped by handset in command-line
            // order, not in the order they occurred.
            after[i].push_back(line);  // shown in command-line order
            return;
        }
        std::fprintf(out, "%s\n", line.c_str());
        std::fflush(out);
    }
    // Runs without the lock; flash_all calls it only after every worker thread has been joined.
    void finish() {
        for (const std::vector<std::string>& lines_of_one : after)
            for (const std::string& line : lines_of_one) std::fprintf(out, "%s\n", line.c_str());
        std::fflush(out);
    }
    std::vector<std::vector<std::string>> after;
};

}  // namespace

std::string flash_usage() {
    return "Usage: pelorin-flash [-b RATE] [-L LOG_FOLDER] DEVICE...\n"
           "Upgrades the firmware of every handset named, all at once.\n"
           "\n"
#ifdef _WIN32
           "  DEVICE         a COM port: its name (COM3) or its number 1-16 (3)\n"
#else
           "  DEVICE         a serial device path (/dev/ttyUSB0) or a COM port number 1-16 (/dev/ttyS0-15)\n"
#endif
           "  -b RATE        programming rate: 9600, 19200, 38400, 57600, 115200 (default), 230400,\n"
           "                 460800 or 921600\n"
#ifdef _WIN32
           "  -L LOG_FOLDER  folder of the log files, one per handset named after its port\n"
           "                 (COM3-handset.log); default: the working folder\n"
#else
           "  -L LOG_FOLDER  folder of the log files, one per handset named after its device\n"
           "                 (ttyUSB0.log, COM3.log); default: the working directory\n"
#endif
           "  -h, --help     this text\n"
           "\n"
           "Exit status: 0 when every handset was upgraded, else the outcome code of the first one\n"
           "that failed (in command-line order); 8 for a command-line error or a log that cannot be written.\n";
}

bool parse_flash_arguments(const std::vector<std::string>& args, FlashSettings& settings, std::string& error) {
    bool options_done = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help returns at once, before any target is checked, so "-h" succeeds even next to bad
        // arguments.
        if (!options_done && (a == "-h" || a == "--help")) {
            settings.help = true;
            return true;
        }
        // After "--", every argument is a device, even one beginning with '-'.
        if (!options_done && a == "--") {
            options_done = true;
            continue;
        }
        if (!options_done && (a == "-b" || a == "-L")) {
            if (i + 1 >= args.size()) {
                error = "Option " + a + " needs an argument";
                return false;
            }
            // The next argument is taken as the value even if it looks like an option: "-b -L"
            // reports "-L" as an unsupported rate.
            const std::string& value = args[++i];
            if (a == "-L") {
                if (value.empty()) {
                    error = "Option -L needs a folder";
                    return false;
                }
                settings.log_folder = value;
                continue;
            }
            // At most nine digits, so stol and stoi cannot overflow; rate_index_of decides which
            // rates are supported, so "115201" is rejected.
            const bool digits = !value.empty() && value.size() <= 9 && value.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || rate_index_of(std::stol(value)) < 0) {
                error = "Baud rate " + value +
                        " is not supported (9600, 19200, 38400, 57600, 115200, 230400, 460800 or 921600)";
                return false;
            }
            settings.rate = std::stoi(value);
            continue;
        }
        // A lone "-" is not an option and falls through to be read as a device name.
        if (!options_done && a.size() > 1 && a[0] == '-') {
            error = "Unknown option '" + a + "' (options: -b RATE, -L LOG_FOLDER, -h)";
            return false;
        }
        FlashTarget target;
        if (!make_target(a, target, error)) return false;
        for (const FlashTarget& other : settings.targets) {
            // Two jobs on one line would spoil each other's upgrade; two logs of one name, each other's log.
            if (other.device == target.device || other.log_name == target.log_name) {
                error = "\"" + a + "\" is named twice (device " + target.device + ", log " + target.log_name + ")";
                return false;
            }
        }
        settings.targets.push_back(target);
    }
    if (settings.targets.empty()) {
        error = "No device named (pelorin-flash -h shows the usage)";
        return false;
    }
    return true;
}

bool prepare_log_folder(const FlashSettings& settings, std::string& error) {
    std::error_code failure;
    // Uses the error_code overload, so failure is reported instead of thrown; an existing folder
    // is not an error.
    std::filesystem::create_directories(settings.log_folder, failure);
    if (failure) {
        error = "cannot create the log folder " + settings.log_folder + ": " + failure.message();
        return false;
    }
    for (const FlashTarget& target : settings.targets) {
        const std::string path = settings.log_folder + "/" + target.log_name;
        // Append mode creates a missing log and leaves an existing one intact; this only proves
        // each log can be written before any job starts, while flash_all reopens it with "wb".
        std::FILE* log = std::fopen(path.c_str(), "ab");
        if (log == nullptr) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            return false;
        }
        std::fclose(log);
    }
    return true;
}

std::string flash_outcome_text(JobCode code) {
    return code == JobCode::Ok ? std::string("Upgrade successful") : outcome_message(code);
}

// Results are in command-line order, so the first failure's code wins whatever order the jobs
// finished in.
int flash_exit_code(const std::vector<FlashResult>& results) {
    for (const FlashResult& r : results)
        if (!r.outcome.ok()) return static_cast<int>(r.outcome.code);
    return 0;
}

std::string flash_summary(const std::vector<FlashTarget>& targets, const std::vector<FlashResult>& results) {
    // The column is at least as wide as the "Device" header and as wide as the longest device
    // name.
    size_t width = 6;  // "Device"
    for (const FlashTarget& t : targets) width = std::max(width, t.device.size());
    std::string text;
    char line[512];
    std::snprintf(line, sizeof line, "%-*s  %8s  %s\n", static_cast<int>(width), "Device", "Seconds", "Outcome");
    text += line;
    // Rows stop at the shorter of the two lists.
    for (size_t i = 0; i < targets.size() && i < results.size(); ++i) {
        std::snprintf(line, sizeof line, "%-*s  %8.1f  %s\n", static_cast<int>(width), targets[i].device.c_str(),
                      results[i].seconds, flash_outcome_text(results[i].outcome.code).c_str());
        text += line;
    }
    return text;
}

std::vector<FlashResult> flash_all(const FlashSettings& settings, std::FILE* progress, bool terminal) {
    const size_t n = settings.targets.size();
    // Each thread writes only results[i], so no lock is needed; the results are read only after
    // the joins.
    std::vector<FlashResult> results(n);
    Display display;
    display.out = progress;
    display.terminal = terminal;
    display.lines.assign(n, {});
    display.last_sector.assign(n, 0);
    display.after.assign(n, {});
    // Every line is set before the threads start, so the terminal block already has its full
    // height when the first progress call arrives.
    for (size_t i = 0; i < n; ++i) display.set(i, short_name(settings.targets[i]) + ": checking the connection");

    std::vector<std::thread> threads;
    for (size_t i = 0; i < n; ++i) {
        // Captures by reference: settings, display, results and terminal outlive every thread,
        // because all threads are joined before return.
        threads.emplace_back([&, i] {
            const FlashTarget& target = settings.targets[i];
            const std::string name = short_name(target);
            const std::string path = settings.log_folder + "/" + target.log_name;
            // "wb" empties the log from any earlier run. If the log cannot be opened, the log hook
            // does nothing and the upgrade still runs.
            std::FILE* log = std::fopen(path.c_str(), "wb");
            JobHooks hooks;
            hooks.log = [log](std::string_view text) {
                if (log == nullptr) return;
                std::fwrite(text.data(), 1, text.size(), log);
                std::fflush(log);  // the log is complete whenever the tool stops
            };
            // position / 10 is printed as the percentage, so 537 shows as 53% and 1000 as 100%.
            hooks.progress = [&, i, name](int position, int sector, int sector_count) {
                char line[160];
                std::snprintf(line, sizeof line, "%s: %3d%%  sector %d of %d", name.c_str(), position / 10, sector,
                              sector_count);
                if (terminal) {
                    display.set(i, line);
                } else if (sector != display.last_sector[i]) {
                    display.last_sector[i] = sector;  // only this thread writes its own entry
                    display.plain(i, line);
                }
            };
            UpgradeJob job(target.device, hooks);
            const auto t0 = std::chrono::steady_clock::now();
            results[i].outcome = job.upgrade(settings.rate);
            results[i].seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (log != nullptr) std::fclose(log);
            const std::string port_line = port_failure_line(target.device, results[i].outcome);
            std::string end = name + ": " + flash_outcome_text(results[i].outcome.code);
            // The link status is added only when the upgrade failed and its link value tests
            // false.
            if (!results[i].outcome.link && !results[i].outcome.ok())
                end += " (" + link_status_text(results[i].outcome.link) + ")";
            if (terminal) display.set(i, end);
            else display.plain(i, end);
            // Any port failure line follows the handset's end line; on a terminal it waits in the
            // queue for finish.
            if (!port_line.empty()) display.plain(i, port_line);
        });
    }
    // Joining every thread comes first, so finish prints the queued lines below a block that no
    // longer changes.
    for (std::thread& t : threads) t.join();
    display.finish();
    return results;
}
