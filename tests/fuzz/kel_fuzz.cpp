// Coverage-guided fuzzing of kel: arbitrary bytes through the record reader, the sort buffer, the
// dispatcher and every decoder, with the options chosen by the first bytes (see fuzz_input.h).
// Text goes to /dev/null; only faults (sanitizer reports, crashes, leaks, an exit) are findings, and
// with -json a line that is not one valid JSON object (UTF-8 included).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "../kel/json_reader.h"
#include "fuzz_input.h"
#include "reports.h"
#include "session.h"

namespace {

FILE* null_stream() {
    static FILE* f = std::fopen("/dev/null", "w");
    return f;
}

// Emulates reads of `slice` bytes into a reader buffer, the way a pipe delivers a log in pieces:
// records straddle reads and the partial one moves to the buffer's start.
size_t scan_in_slices(Session& s, const uint8_t* log, size_t size, size_t slice) {
    // Large enough for the largest record (18 + 2048 bytes) and a full read behind a partial one.
    constexpr size_t CAPACITY = 2 * (18 + MAX_BODY_SIZE);
    auto buffer = std::make_unique<uint8_t[]>(CAPACITY);
    size_t pos = 0, end = 0, taken = 0;
    uint64_t base = 0;  // input offset of the buffer's first byte
    while (taken < size) {
        // The records the sort buffer holds in place must not change under it.
        if (!s.sort.keep_copies()) __builtin_trap();
        std::copy(buffer.get() + pos, buffer.get() + end, buffer.get());
        end -= pos;
        base += pos;
        pos = 0;
        size_t n = std::min({slice, size - taken, CAPACITY - end});
        std::copy(log + taken, log + taken + n, buffer.get() + end);
        taken += n;
        end += n;
        pos = scan_records(s, buffer.get(), pos, end, base);
    }
    if (!s.sort.keep_copies()) __builtin_trap();  // the buffer goes before the sort buffer is drained
    return static_cast<size_t>(base + pos);
}

// Every line of a JSON Lines output is one object that a strict reader accepts.
void check_json_lines(const char* text, size_t size) {
    std::string_view rest(text, size);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        if (end == std::string_view::npos) __builtin_trap();  // a record always ends its line
        json_reader::Value record;
        std::string error;
        if (!json_reader::parse(rest.substr(0, end), record, error)) __builtin_trap();
        if (record.kind != json_reader::Value::Kind::Object || !record.has("fields")) __builtin_trap();
        rest.remove_prefix(end + 1);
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

    static const std::unique_ptr<Session> session = std::make_unique<Session>();
    Session& s = *session;
    s.opt = Options{};
    s.opt.parse_peer_to_peer = (flags & OPT_PEER_TO_PEER) != 0;
    s.opt.print_header = (flags & OPT_HEADER) != 0;
    s.opt.parse_body = (flags & OPT_BODY_NP) == 0;
    s.opt.ism_mode = (flags & OPT_ISM) != 0;
    switch (flags & OPT_PLOT_MASK) {
        case OPT_PLOT_PMP: s.opt.output_select = OUTPUT_PMP_ONLY; break;
        case OPT_PLOT_PM1: s.opt.output_select = OUTPUT_PM1_ONLY; break;
        case OPT_JSON: s.opt.output_format = OUTPUT_FORMAT_JSON; break;
        default: break;
    }
    s.opt.sort = (flags & OPT_SORT) != 0;
    s.opt.sort_size = s.opt.sort ? sort_size_of(data[1]) : 1;
    // JSON goes to memory, to be read back; text to /dev/null.
    char* json = nullptr;
    size_t json_size = 0;
    const bool to_json = s.opt.output_format == OUTPUT_FORMAT_JSON;
    s.out_file = to_json ? open_memstream(&json, &json_size) : null_stream();
    s.run.reset();
    KelReports reports;
    reports.battery_log = (flags & OPT_BATTERY_LOG) ? null_stream() : nullptr;
    reports.plot_out = null_stream();
    reports.output_select = s.opt.output_select;
    s.run.hooks = kel_report_hooks(reports);
    s.start();

    const uint8_t* log = data + PREFIX_SIZE;
    const size_t log_size = size - PREFIX_SIZE;
    const size_t used = data[2] == 0 ? scan_records(s, log, 0, log_size) : scan_in_slices(s, log, log_size, data[2]);
    // End of input: what the sort buffer holds comes out, so nothing stays allocated.
    finish_input(s, used, log_size);
    if (reports.battery_log) std::fputs(reports.identity, reports.battery_log);
    if (s.sort.copies_held() != 0) __builtin_trap();
    if (to_json) {
        std::fclose(s.out_file);
        check_json_lines(json, json_size);
        std::free(json);
    }
    return 0;
}
