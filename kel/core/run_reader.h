// Running the reader from another program: its own options, filter and hooks, the text optional.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "options.h"
#include "parse_interfaces.h"
#include "report_hooks.h"

// What kel writes to standard error when a record's text overflowed.
extern const char* const OVERFLOW_MESSAGE;

struct KelRunResult {
    bool read_to_end = true;  // false: a read failed before the end of the input
    bool overflow = false;    // a record's text overflowed: the run stopped there (kel exits with -5)
};

// Reads `input` (from where it stands) to its end with `options` and `hooks`; the record text goes to
// `text_out` (as text, or JSON Lines when options.output_format says so), or nowhere when it is null.
// `filter` null: the catalogue's defaults. The sort buffer's warnings and the -debug traces go to
// `messages`.
KelRunResult kel_run(const Options& options, const ReportHooks& hooks, FILE* input, FILE* text_out = nullptr,
                     const Filter* filter = nullptr, FILE* messages = stdout);
// The same over bytes in memory.
KelRunResult kel_run_bytes(const Options& options, const ReportHooks& hooks, const uint8_t* data, size_t size,
                           FILE* text_out = nullptr, const Filter* filter = nullptr, FILE* messages = stdout);
