// The one call from the report into kel's core: read one log and report what it holds through hooks.
#pragma once

#include "report_hooks.h"

namespace kel_report {

// Whether read_log runs kel's decoders (and so calls the battery, power, link-quality and
// system-time hooks) or only frames the records.
constexpr bool DRIVE_RUNS_DECODERS = false;

struct DriveOptions {
    const char* ini_file = "kel.ini";  // the INI filter, as kel's -ini
    bool sort = false;                 // -sort
    int sort_size = 512;               // slots of the sort buffer, 1 to 512
};

// Reads the log at `path` to its end, calling the hooks in output order. Returns 0, or kel's exit
// status after writing kel's message: -2 when the file cannot be opened or a read fails.
int read_log(const char* path, const DriveOptions& options, const ReportHooks& hooks);

}  // namespace kel_report
