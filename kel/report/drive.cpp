// The report's reading of a log: kel's own run of the reader, sort buffer and decoders, with the
// record text discarded.
#include "drive.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "options.h"
#include "parser.h"
#include "run_reader.h"

namespace kel_report {

namespace {

// The decoders that call the hooks or set carried values: physical-layer link quality, reported
// power and the propagation delay; the DSP log's system time and link errors; the test port's
// reported power; the battery monitor. Text formatting of every other record is most of a run's
// time, so these alone are decoded.
constexpr std::string_view HOOK_INTERFACES[] = {"L1I_L1T_INTER", "L1I_DLOG_INTER", "L1T_TPI_INTER",
                                                "WORLD_SBCM_INTER"};

}  // namespace

bool feeds_hooks(unsigned interface_id) {
    if (interface_id >= static_cast<unsigned>(INTERFACE_END_ROW)) return false;
    const std::string_view name = Interface_Parse_Array[interface_id].name;
    return std::find(std::begin(HOOK_INTERFACES), std::end(HOOK_INTERFACES), name) != std::end(HOOK_INTERFACES);
}

void read_filter(const char* ini_file, Filter& filter) {
    parse_ini_file(ini_file, filter);
    for (unsigned i = 0; i < static_cast<unsigned>(INTERFACE_COUNT); ++i)
        if (!feeds_hooks(i)) filter.set_interface(i, false);
}

int read_log(const char* path, const DriveOptions& options, const ReportHooks& hooks) {
    FILE* in = std::fopen(path, "rb");
    if (!in) {
        std::printf("Error opening input file: %s\n", path);
        return -2;
    }
    Options opt;
    opt.sort = options.sort;
    opt.sort_size = options.sort_size;
    // No text stream: the decoders run for the values they hand to the hooks, and nothing is printed.
    const KelRunResult result = kel_run(opt, hooks, in, nullptr, options.filter);
    std::fclose(in);
    if (result.overflow) {
        std::fflush(stdout);
        std::fputs(OVERFLOW_MESSAGE, stderr);
        return -5;
    }
    if (!result.read_to_end) {
        // What was read is still reported, but the page does not show the whole log.
        std::fflush(stdout);
        std::fprintf(stderr, "Error reading input file: %s\n", path);
        return -2;
    }
    return 0;
}

}  // namespace kel_report
