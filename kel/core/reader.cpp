// The record reader: finds records in the input by their sync word, hands them on (through the sort
// buffer when sorting) and reports the bytes that formed no record; and the run API over it.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "run_reader.h"
#include "session.h"

namespace {

constexpr size_t READ_SIZE = 32768;
// Records being sorted stay where they were read: the sort buffer holds them in place. The input
// window then takes eight reads before it starts again at its front, and only then are the records
// still held copied out: at most one look-ahead (512) per window instead of every record. A window
// of 256 KB stays in the cache.
constexpr size_t SORT_WINDOW_SIZE = 8 * READ_SIZE;
constexpr size_t RECORD_OVERHEAD = 18;  // sync word, sequence number, primitive header

void report_skipped(Session& s) {
    if (s.skip_len != 0 && s.run.hooks.skipped) {
        s.run.hooks.skipped(s.run.hooks.user, s.skip_start, static_cast<size_t>(s.skip_len));
    }
    s.skip_len = 0;
}

// Bytes [at, at + n) of the input formed no record: joined to the run before them when they follow it.
void skip(Session& s, uint64_t at, uint64_t n) {
    if (n == 0) return;
    if (s.skip_len != 0 && s.skip_start + s.skip_len == at) {
        s.skip_len += n;
        return;
    }
    report_skipped(s);
    s.skip_start = at;
    s.skip_len = n;
}

// Parses the primitive the sort buffer gives out next, straight from its stored copy.
bool print_next_sorted(Session& s) {
    uint16_t seq_num = 0;
    uint64_t offset = 0;
    const uint8_t* prim = s.sort.take(&seq_num, &offset);
    if (!prim) return false;
    parse_and_print(s, prim, seq_num, offset);
    s.sort.release_taken();
    return true;
}

void hand_on(Session& s, const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset) {
    if (!s.opt.sort) {
        parse_and_print(s, prim, seq_num, offset);
        return;
    }
    // The record waits in the sort buffer; once that is full, the lowest it holds comes out. Its slot
    // stays given out until the next record takes it.
    uint16_t next_seq = 0;
    uint64_t next_offset = 0;
    if (const uint8_t* next = s.sort.hold_and_take(prim, seq_num, length, offset, &next_seq, &next_offset)) {
        parse_and_print(s, next, next_seq, next_offset);
    }
}

// Reads up to n bytes: the count, 0 at the end of the input, -1 on a read error.
long read_some(int fd, uint8_t* dest, size_t n) {
    for (;;) {
#ifdef _WIN32
        long got = ::_read(fd, dest, static_cast<unsigned>(n));
#else
        long got = static_cast<long>(::read(fd, dest, n));
#endif
        if (got >= 0) return got;
        if (errno != EINTR) return -1;
    }
}

}  // namespace

int Session::start() {
    use_sink(opt.output_format == OUTPUT_FORMAT_JSON ? RecordSink::Json : RecordSink::Text);
    return sort.init(opt.sort_size, opt.debug ? 1 : 0, messages);
}

size_t scan_records(Session& s, const uint8_t* buf, size_t pos, size_t end, uint64_t base) {
    while (end - pos >= RECORD_OVERHEAD) {
        const uint8_t* p = buf + pos;
        if (p[0] != 0x12 || p[1] != 0x34 || p[2] != 0x56 || p[3] != 0x78) {
            // Resynchronise: jump to the next byte that could start a sync word.
            const void* next = std::memchr(p + 1, 0x12, end - pos - RECORD_OVERHEAD);
            const size_t to = next ? static_cast<size_t>(static_cast<const uint8_t*>(next) - buf)
                                   : end - RECORD_OVERHEAD + 1;
            skip(s, base + pos, to - pos);
            pos = to;
            continue;
        }
        uint16_t seq_num = static_cast<uint16_t>(p[4] | p[5] << 8);
        size_t size = static_cast<size_t>(p[8] | p[9] << 8);
        if (size > MAX_BODY_SIZE) {  // a size above 2048 means the sync word was false
            skip(s, base + pos, 1);
            ++pos;
            continue;
        }
        if (RECORD_OVERHEAD + size > end - pos) break;  // the rest comes with the next read
        report_skipped(s);
        hand_on(s, p + 6, seq_num, static_cast<uint16_t>(size + PRIM_HEADER_SIZE), base + pos);
        pos += RECORD_OVERHEAD + size;
    }
    return pos;
}

void finish_input(Session& s, uint64_t unused_from, uint64_t input_end) {
    // Bytes after the last record (too few for one, or a record cut off) formed none.
    if (input_end > unused_from) skip(s, unused_from, input_end - unused_from);
    report_skipped(s);
    if (!s.opt.sort) return;
    while (!s.sort.is_empty()) {
        if (!print_next_sorted(s)) break;
    }
    s.sort.release_taken();  // the record given out last keeps its slot until released
}

bool read_input_fd(Session& s, int fd, void (*before_read)(void* user), void* user) {
    const size_t window = s.opt.sort ? SORT_WINDOW_SIZE : READ_SIZE;
    static thread_local std::unique_ptr<uint8_t[]> read_buffer;
    static thread_local size_t read_buffer_size = 0;
    if (read_buffer_size < window) {
        read_buffer = std::make_unique_for_overwrite<uint8_t[]>(window);  // no need to clear it
        read_buffer_size = window;
    }
    uint8_t* buf = read_buffer.get();
    size_t pos = 0, end = 0;
    uint64_t base = 0;  // input offset of buf[0]
    bool clean_end = true;
    for (;;) {
        if (window - end < READ_SIZE) {
            // No room for a full read: the bytes not used yet move to the front, over records the sort
            // buffer may still hold in place. Those are copied out first; should that fail, they are
            // given out now.
            if (!s.sort.keep_copies()) {
                while (!s.sort.is_empty() && print_next_sorted(s)) {
                }
            }
            if (pos < end) std::memmove(buf, buf + pos, end - pos);
            end -= pos;
            base += pos;
            pos = 0;
        }
        if (before_read) before_read(user);
        // Reads of at most READ_SIZE: the records are parsed while the bytes read are still in the cache.
        long got = read_some(fd, buf + end, std::min(READ_SIZE, window - end));
        if (got <= 0) {
            clean_end = got == 0;
            break;
        }
        end += static_cast<size_t>(got);
        pos = scan_records(s, buf, pos, end, base);
        if (s.stopped()) break;  // nothing more is printed: the rest of the input need not be read
    }
    // The records read before a read error are still good: they are given out all the same.
    finish_input(s, base + pos, base + end);
    return clean_end;
}

namespace {

std::unique_ptr<Session> session_for(const Options& options, const ReportHooks& hooks, FILE* text_out,
                                     const Filter* filter, FILE* messages) {
    auto s = std::make_unique<Session>();
    s->opt = options;
    s->run.hooks = hooks;
    if (filter) s->filter = *filter;
    s->out_file = text_out;
    s->messages = messages;
    s->start();
    return s;
}

}  // namespace

KelRunResult kel_run(const Options& options, const ReportHooks& hooks, FILE* input, FILE* text_out,
                     const Filter* filter, FILE* messages) {
    auto s = session_for(options, hooks, text_out, filter, messages);
    KelRunResult result;
    // The text of what was parsed reaches a live pipe before the reader waits for more input.
    result.read_to_end = read_input_fd(
        *s, fileno(input), [](void* out) { if (out) std::fflush(static_cast<FILE*>(out)); }, text_out);
    if (text_out) std::fflush(text_out);
    result.overflow = s->stopped();
    return result;
}

KelRunResult kel_run_bytes(const Options& options, const ReportHooks& hooks, const uint8_t* data, size_t size,
                           FILE* text_out, const Filter* filter, FILE* messages) {
    auto s = session_for(options, hooks, text_out, filter, messages);
    const size_t pos = scan_records(*s, data, 0, size, 0);
    finish_input(*s, pos, size);
    if (text_out) std::fflush(text_out);
    KelRunResult result;
    result.overflow = s->stopped();
    return result;
}
