// The one call from the report into kel's core: read one log and report what it holds through hooks.
#pragma once

#include "parse_interfaces.h"
#include "report_hooks.h"

namespace kel_report {

// Whether read_log runs kel's decoders (and so calls the battery, power, link-quality and
// system-time hooks) or only frames the records.
constexpr bool DRIVE_RUNS_DECODERS = true;

struct DriveOptions {
    const Filter* filter = nullptr;  // from the INI file, read once for every log; null: the catalogue's defaults
    bool sort = false;               // -sort
    int sort_size = 512;             // slots of the sort buffer, 1 to 512
};

// Whether the decoders of an interface hand values to the hooks: found at build time by running
// every decoder of the catalogue (hook_probe.h). A value a decoder only carries for others to hand
// on (the propagation delay) comes from an interface that calls hooks itself.
bool feeds_hooks(unsigned interface_id);

// Applies the INI file `ini_file` to `filter` (with kel's message when it does not exist), then turns
// off every interface whose decoders feed no hook: the report needs none of their text, and the
// record hook still sees their records. The hooks get what they would get under the INI filter alone.
void read_filter(const char* ini_file, Filter& filter);

// Reads the log at `path` to its end with kel's reader and decoders, calling the hooks in output
// order; no text is written. Returns 0, or kel's exit status after writing kel's message: -2 when
// the file cannot be opened or a read fails.
int read_log(const char* path, const DriveOptions& options, const ReportHooks& hooks);

}  // namespace kel_report
