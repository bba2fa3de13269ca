// kel's own side outputs: the battery CSV log, the power-measurement plot rows and the capture file,
// written from the values the decoders hand to the run state.
#pragma once

#include <cstdint>
#include <cstdio>

#include "pcap.h"
#include "report_hooks.h"

extern const char* const BATTERY_CSV_HEADER;

struct KelReports {
    FILE* battery_log = nullptr;  // -blog; nullptr: no battery rows
    FILE* plot_out = nullptr;     // where plot rows go (the record text's stream)
    uint8_t output_select = 0;    // -pmpOnly plots the auxiliary measurements, -pm1Only the primary ones
    char identity[80] = "";       // the last complete battery identity, written when the log closes
    PcapWriter* pcap = nullptr;   // -pcap; nullptr: no capture file
};

// Hooks that write the rows into `reports` (handed back as their user pointer).
ReportHooks kel_report_hooks(KelReports& reports);
// Writes the identity line and closes the battery log.
void close_battery_log(KelReports& reports);
