// Turns what the reader and the decoders report through the hooks into the report's summary, tables
// and bounded series.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "report_hooks.h"
#include "series.h"

namespace kel_report {

class CsvSink;

// What one input file held.
struct FileSummary {
    std::string name;
    uint64_t size = 0;
    uint64_t records = 0;
    uint64_t record_bytes = 0;   // sync word, sequence number, header and body
    uint64_t skipped_bytes = 0;  // bytes between records
    uint64_t skipped_runs = 0;
    uint64_t unknown_interface = 0;  // records of an interface the catalogue has no row for
    uint64_t unknown_prim = 0;       // records of a known interface naming no primitive of it
    uint64_t seq_gaps = 0;           // jumps forward by more than one
    uint64_t seq_missing = 0;        // numbers those jumps passed over that no late record brought
    uint64_t seq_late = 0;           // records numbered below the highest number seen before them
    uint64_t seq_repeated = 0;       // records numbered like the highest number seen before them
    bool have_time = false;          // a system-time record was seen
    uint32_t first_time = 0, last_time = 0;
    std::string first_time_string, last_time_string;
};

// One mark per sequence number; a run of marks is set a word at a time, so that a log of random
// numbers costs at most a thousand words per record.
class SequenceMarks {
public:
    void clear_all() { words_.fill(0); }
    // Marks first, first + 1, ... up to but not including end, across the wrap from 65535 to 0.
    void mark_run(uint16_t first, uint16_t end);
    // Whether n was marked; the mark is taken off.
    bool take(uint16_t n) {
        uint64_t& w = words_[n >> 6];
        const uint64_t bit = uint64_t{1} << (n & 63);
        const bool was = (w & bit) != 0;
        w &= ~bit;
        return was;
    }

private:
    std::array<uint64_t, 1024> words_{};
};

struct Counts {
    uint64_t records = 0, bytes = 0;
};

// Charts are this many columns wide; longer series are reduced to them.
constexpr size_t CHART_COLUMNS = 800;
constexpr size_t HEAT_MAP_COLUMNS = 160;

struct Collector {
    Collector();

    std::vector<FileSummary> files;
    uint64_t record_index = 0;  // counts records over every file; the x axis of every chart

    std::array<Counts, 256> per_interface{};
    std::vector<Counts> per_prim;  // interface id * 256 + primitive id

    BoundedSeries sequence;      // sequence number over record index
    BoundedSeries link_quality;  // Eb/N0 in dB as printed (3 dB taken off)
    uint64_t link_quality_samples = 0, link_quality_without_value = 0;

    BoundedMatrix power[2];  // 0 primary, 1 auxiliary
    uint64_t power_records[2] = {0, 0};

    BoundedSeries voltage, current, temperature, charge, state;
    uint64_t battery_updates = 0, battery_new_acr = 0;
    std::string battery_identity;  // the last serial-number line, without its line end

    CsvSink* csv = nullptr;  // every sample as it comes, when --csv is given

    // Sequence tracking of the current file.
    bool have_seq = false;
    uint16_t high_seq = 0;
    SequenceMarks seq_skipped;  // numbers passed over by a jump and not seen since

    void begin_file(const std::string& name, uint64_t size);
    FileSummary& file() { return files.back(); }

    void on_record(const RecordSeen& rec);
    void on_skipped(uint64_t offset, size_t bytes);
    void on_battery(const BatterySample& s);
    void on_battery_identity(const char* line);
    void on_power(const PowerMatrix& m);
    void on_link_quality(const LinkQualitySample& s);
    void on_system_time(uint32_t system_time, const char* time_string);
};

// Hooks that hand every event to the collector.
ReportHooks collector_hooks(Collector& c);

// Gauge conversions, as kel prints them.
inline double battery_volts(int16_t raw) { return raw * 0.00488 / 32.0; }
inline double battery_amperes(int16_t raw) { return raw * 0.001042 / 8.0; }
inline double battery_celsius(int16_t raw) { return raw / 256.0; }
// The link-quality value as kel prints it: the estimate less its 3 dB offset.
inline double printed_eb_n0(float eb_n0) { return static_cast<double>(eb_n0) - 3.0; }

}  // namespace kel_report
