// The report's reading of a log: kel's own run of the reader, sort buffer and decoders, with the
// record text discarded.
#include "drive.h"

#include <algorithm>
#include <cstdio>

#include "hook_interfaces.h"
#include "options.h"
#include "parser.h"
#include "run_reader.h"

namespace kel_report {

// Whether the interface is among those whose decoders handed values to the hooks when every decoder
// ran at build time (generated/hook_interfaces.h names them). Text formatting of every other record
// is most of a run's time, so these alone are decoded.
bool feeds_hooks(unsigned interface_id) {
    return std::find(HOOK_INTERFACES.begin(), HOOK_INTERFACES.end(), interface_id) != HOOK_INTERFACES.end();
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
