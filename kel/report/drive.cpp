// The report's reading of a log.
//
// INTERIM: until the core offers a run of the reader with hooks and without text output, this file
// frames the records itself and reports only `record` and `skipped`; the INI filter and the sort
// buffer are not applied and no decoder runs, so battery, power, link-quality and system-time hooks
// are never called. Replace the body of read_log with the core's call; nothing else depends on it.
#include "drive.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "names.h"

namespace kel_report {

namespace {

constexpr size_t READ_BUFFER = 32768;
constexpr size_t RECORD_OVERHEAD = 18;  // sync word, sequence number, primitive header
constexpr size_t MAX_BODY = 2048;

// Hands on every complete record in [pos, end); returns the first position not consumed.
size_t scan(const uint8_t* buf, size_t pos, size_t end, uint64_t base, const ReportHooks& hooks,
            uint64_t& skip_start, size_t& skipping) {
    auto flush_skip = [&] {
        if (skipping && hooks.skipped) hooks.skipped(hooks.user, skip_start, skipping);
        skipping = 0;
    };
    while (end - pos >= RECORD_OVERHEAD) {
        const uint8_t* p = buf + pos;
        size_t size = static_cast<size_t>(p[8] | p[9] << 8);
        bool sync = p[0] == 0x12 && p[1] == 0x34 && p[2] == 0x56 && p[3] == 0x78;
        if (!sync || size > MAX_BODY) {  // a size above 2048 means the sync word was false
            if (!skipping) skip_start = base + pos;
            ++skipping;
            ++pos;
            continue;
        }
        if (RECORD_OVERHEAD + size > end - pos) break;
        flush_skip();
        RecordSeen rec{};
        rec.offset = base + pos;
        rec.seq_num = static_cast<uint16_t>(p[4] | p[5] << 8);
        rec.interface_id = p[6];
        rec.prim_id = p[7];
        rec.size = static_cast<uint16_t>(size);
        rec.known_interface = known_interface(rec.interface_id);
        rec.known_prim = known_prim(rec.interface_id, rec.prim_id);
        if (hooks.record) hooks.record(hooks.user, rec);
        pos += RECORD_OVERHEAD + size;
    }
    return pos;
}

}  // namespace

int read_log(const char* path, const DriveOptions&, const ReportHooks& hooks) {
    FILE* in = std::fopen(path, "rb");
    if (!in) {
        std::printf("Error opening input file: %s\n", path);
        return -2;
    }
    std::vector<uint8_t> buf(READ_BUFFER);
    size_t pos = 0, end = 0, skipping = 0;
    uint64_t base = 0, skip_start = 0;  // base: file offset of buf[0]
    bool failed = false;
    for (;;) {
        if (pos < end) std::copy(buf.begin() + long(pos), buf.begin() + long(end), buf.begin());
        base += pos;
        end -= pos;
        pos = 0;
        size_t got = std::fread(buf.data() + end, 1, buf.size() - end, in);
        if (got == 0) {
            failed = std::ferror(in);
            break;
        }
        end += got;
        pos = scan(buf.data(), pos, end, base, hooks, skip_start, skipping);
    }
    // Bytes of a record cut short by the end of the input, and any run being skipped, formed no record.
    if (!skipping) skip_start = base + pos;
    skipping += end - pos;
    if (skipping && hooks.skipped) hooks.skipped(hooks.user, skip_start, skipping);
    std::fclose(in);
    if (failed) {
        std::fflush(stdout);
        std::fprintf(stderr, "Error reading input file: %s\n", path);
        return -2;
    }
    return 0;
}

}  // namespace kel_report
