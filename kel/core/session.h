// One run of the reader: its options, carried values, filter, sort buffer and record text, and the
// steps from bytes to records to their output (kel's text, or JSON Lines with -json).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "buffer.h"
#include "json_sink.h"
#include "options.h"
#include "parse_interfaces.h"
#include "record.h"
#include "run_reader.h"
#include "run_state.h"

enum class RecordSink : uint8_t { Text, Json, Stopped };

struct Session {
    Options opt;
    RunState run;
    Filter filter;
    SortBuffer sort;
    TextOut text;
    size_t decoder_lines_from = 0;  // where the decoder's lines start in `text`
    JsonLine json;                  // the last record as JSON (-json)
    FILE* out_file = nullptr;  // where the records go; nullptr: they are discarded
    // Sort warnings and -debug traces: kel's standard output, standard error with -json.
    FILE* messages = stdout;
    // Where the records go, chosen by start() from the options. Stopped once a record's text
    // overflowed: that record and everything after it are not printed, and the caller ends the run
    // (kel with status -5 and OVERFLOW_MESSAGE).
    RecordSink sink = RecordSink::Text;
    // The sink's printer of one record (parse_and_print), so a record pays no choice of sink.
    void (*print)(Session& s, const uint8_t* prim, uint16_t seq_num, uint64_t offset);
    // Bytes that formed no record, gathered into one run until a record follows.
    uint64_t skip_start = 0;
    uint64_t skip_len = 0;

    Session() { use_sink(RecordSink::Text); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    bool stopped() const { return sink == RecordSink::Stopped; }
    void use_sink(RecordSink chosen);
    // Chooses the sink and sizes the sort buffer from the options; returns the sort size used (out
    // of range gives the largest).
    int start();
};

// The text of one primitive in s.text (header line, dump, decoder lines); 0 when filtered out.
// A text that overflowed stays marked so until it is cleared.
int parse_message(Session& s, const uint8_t* prim);
// Parses one primitive, reports it to the record hooks and writes it to the session's sink: its text
// and sequence-number line, or its JSON line.
inline void parse_and_print(Session& s, const uint8_t* prim, uint16_t seq_num, uint64_t offset) {
    s.print(s, prim, seq_num, offset);
}
// Hands every complete record in [pos, end) on and returns the first position not consumed;
// buf[0] stands at `base` in the input. When sorting, the records wait in the sort buffer where they
// stand in buf: before changing bytes of buf, call s.sort.keep_copies().
size_t scan_records(Session& s, const uint8_t* buf, size_t pos, size_t end, uint64_t base = 0);
// At the end of the input: reports the bytes from unused_from on as forming no record and gives out
// what the sort buffer still holds.
void finish_input(Session& s, uint64_t unused_from, uint64_t input_end);
// Reads fd to its end through scan_records and finish_input; false when a read failed first.
// `before_read` (may be null) is called before each read (kel flushes its outputs there).
bool read_input_fd(Session& s, int fd, void (*before_read)(void* user) = nullptr, void* user = nullptr);
