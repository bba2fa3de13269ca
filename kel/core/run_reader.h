// Running the reader from another program: its own options, filter and hooks, the text optional.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "options.h"
#include "parse_interfaces.h"
#include "report_hooks.h"

struct KelRunResult {
    bool read_to_end = true;  // false: a read failed before the end of the input
};

// Reads `input` (from where it stands) to its end with `options` and `hooks`; the record text goes to
// `text_out`, or nowhere when it is null. `filter` null: the catalogue's defaults. The sort buffer's
// warnings and the -debug traces go to standard output as in kel.
KelRunResult kel_run(const Options& options, const ReportHooks& hooks, FILE* input, FILE* text_out = nullptr,
                     const Filter* filter = nullptr);
// The same over bytes in memory.
KelRunResult kel_run_bytes(const Options& options, const ReportHooks& hooks, const uint8_t* data, size_t size,
                           FILE* text_out = nullptr, const Filter* filter = nullptr);
