// The report's reading of a log: kel's own run of the reader, sort buffer and decoders, with the
// record text discarded.
#include "drive.h"

#include <cstdio>

#include "options.h"
#include "parser.h"
#include "run_reader.h"

namespace kel_report {

void read_filter(const char* ini_file, Filter& filter) { parse_ini_file(ini_file, filter); }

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
    if (!result.read_to_end) {
        // What was read is still reported, but the page does not show the whole log.
        std::fflush(stdout);
        std::fprintf(stderr, "Error reading input file: %s\n", path);
        return -2;
    }
    return 0;
}

}  // namespace kel_report
