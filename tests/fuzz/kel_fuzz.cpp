// Coverage-guided fuzzing of kel: arbitrary bytes through the record reader, the sort buffer, the
// dispatcher and every decoder, with the options chosen by the first bytes (see fuzz_input.h).
// Text goes to /dev/null; only faults (sanitizer reports, crashes, leaks, an exit) are findings.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "buffer.h"
#include "fuzz_input.h"
#include "parse_msg.h"
#include "parser.h"

namespace {

FILE* null_stream() {
    static FILE* f = std::fopen("/dev/null", "w");
    return f;
}

// Emulates reads of `slice` bytes into a reader buffer, the way a pipe delivers a log in pieces:
// records straddle reads and the partial one moves to the buffer's start.
void scan_in_slices(const uint8_t* log, size_t size, size_t slice) {
    // Large enough for the largest record (18 + 2048 bytes) and a full read behind a partial one.
    constexpr size_t CAPACITY = 2 * (18 + MAX_BODY_SIZE);
    auto buffer = std::make_unique<uint8_t[]>(CAPACITY);
    size_t pos = 0, end = 0, taken = 0;
    while (taken < size) {
        std::copy(buffer.get() + pos, buffer.get() + end, buffer.get());
        end -= pos;
        pos = 0;
        size_t n = std::min({slice, size - taken, CAPACITY - end});
        std::copy(log + taken, log + taken + n, buffer.get() + end);
        taken += n;
        end += n;
        pos = scan_records(buffer.get(), pos, end);
    }
}

}  // namespace

// Warnings and traces (sort buffer, -debug) go to standard output; the fuzzer does not read them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kel_fuzz;
    if (size < PREFIX_SIZE) return -1;  // not worth keeping in the corpus
    const uint8_t flags = data[0];

    init_parse_info();
    parse_info.in_file = nullptr;
    parse_info.out_file = null_stream();
    parse_info.parse_peer_to_peer = (flags & OPT_PEER_TO_PEER) != 0;
    parse_info.print_header = (flags & OPT_HEADER) != 0;
    parse_info.parse_body = (flags & OPT_BODY_NP) == 0;
    parse_info.ism_mode = (flags & OPT_ISM) != 0;
    switch (flags & OPT_PLOT_MASK) {
        case OPT_PLOT_PMP: parse_info.output_select = OUTPUT_PMP_ONLY; break;
        case OPT_PLOT_PM1: parse_info.output_select = OUTPUT_PM1_ONLY; break;
        default: break;
    }
    parse_info.battery_log = (flags & OPT_BATTERY_LOG) ? null_stream() : nullptr;
    sort_flag = (flags & OPT_SORT) != 0;
    sort_size = sort_flag ? sort_size_of(data[1]) : 1;
    buffer_init(sort_size, 0);

    const uint8_t* log = data + PREFIX_SIZE;
    const size_t log_size = size - PREFIX_SIZE;
    if (data[2] == 0) {
        scan_records(log, 0, log_size);
    } else {
        scan_in_slices(log, log_size, data[2]);
    }
    // End of input: what the sort buffer holds comes out, so nothing stays allocated.
    drain_sort_buffer();
    if (parse_info.battery_log) std::fputs(parse_info.battery_pending_line, parse_info.battery_log);
    if (buffer_copies_held() != 0) __builtin_trap();
    return 0;
}
