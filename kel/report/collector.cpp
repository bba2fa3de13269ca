// Collection of the report: summary counts, sequence tracking and the series behind the charts.
#include "collector.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "csv.h"

namespace kel_report {

// per_prim holds one counter per interface and primitive pair, 256 by 256, indexed as interface *
// 256 + prim. The series are sized by CHART_COLUMNS and the two power heat maps by
// HEAT_MAP_COLUMNS.
Collector::Collector()
    : per_prim(256 * 256),
      sequence(CHART_COLUMNS),
      link_quality(CHART_COLUMNS),
      power{BoundedMatrix(HEAT_MAP_COLUMNS), BoundedMatrix(HEAT_MAP_COLUMNS)},
      voltage(CHART_COLUMNS),
      current(CHART_COLUMNS),
      temperature(CHART_COLUMNS),
      charge(CHART_COLUMNS),
      state(CHART_COLUMNS) {}

// Opens a new summary that later counts go to. Sequence tracking restarts here, but record_index
// does not, so chart x values run on across files.
void Collector::begin_file(const std::string& name, uint64_t size) {
    files.push_back({});
    files.back().name = name;
    files.back().size = size;
    have_seq = false;  // a new file starts its own numbering
    seq_skipped.clear_all();
}

// Sets the bits of the numbers from first up to but not including end, one 64-bit word at a time.
// For first 65534 and end 2, stop is 65538, so the run marks 65534 and 65535 in word 1023, then 0
// and 1 in word 0. When first equals end, nothing is marked.
void SequenceMarks::mark_run(uint16_t first, uint16_t end) {
    uint32_t n = first;
    const uint32_t stop = end < first ? end + 65536u : end;  // the run wraps past 65535
    while (n < stop) {
        const uint32_t at = n & 0xFFFF;
        const uint32_t in_word = std::min<uint32_t>(64 - (at & 63), stop - n);
        // A full word is handled apart because shifting a 64-bit one left by 64 is undefined.
        const uint64_t bits = in_word == 64 ? ~uint64_t{0} : ((uint64_t{1} << in_word) - 1) << (at & 63);
        words_[at >> 6] |= bits;
        n += in_word;
    }
}

void Collector::on_record(const RecordSeen& rec) {
    if (files.empty()) begin_file("", 0);
    FileSummary& f = file();
    // Counts 18 bytes on top of the body size for each record, so a 10-byte body adds 28.
    const uint64_t bytes = 18u + rec.size;
    ++f.records;
    f.record_bytes += bytes;
    // A record with an unknown interface is counted only as that, never also as an unknown
    // primitive.
    if (!rec.known_interface) ++f.unknown_interface;
    else if (!rec.known_prim) ++f.unknown_prim;
    per_interface[rec.interface_id].records++;
    per_interface[rec.interface_id].bytes += bytes;
    Counts& p = per_prim[rec.interface_id * 256u + rec.prim_id];
    p.records++;
    p.bytes += bytes;

    // Distance from the highest number so far, modulo the counter's wrap: below half the range it
    // is a step forward, above it the record came late.
    if (have_seq) {
        // The 16-bit subtraction wraps. High 65535 and seq 2 give step 3, a forward step with 2
        // missing; high 10 and seq 8 give 65534, which is above 0x8000, so that record is late.
        const uint16_t step = static_cast<uint16_t>(rec.seq_num - high_seq);
        if (step == 0) {
            ++f.seq_repeated;
        } else if (step < 0x8000) {
            // For high 10 and seq 14 this counts one gap and 3 missing, and marks 11 to 13 as
            // skipped.
            if (step > 1) {
                ++f.seq_gaps;
                f.seq_missing += step - 1u;
                seq_skipped.mark_run(static_cast<uint16_t>(high_seq + 1), rec.seq_num);
            }
            // A number reached again after a whole turn of the counter stays counted for that turn.
            seq_skipped.take(rec.seq_num);
            high_seq = rec.seq_num;
        } else {
            // The missing count drops only when take reports that the number was marked, so a late
            // number that was never skipped leaves it unchanged.
            ++f.seq_late;
            if (seq_skipped.take(rec.seq_num)) --f.seq_missing;  // it was not missing, only late
        }
    } else {
        // The first record of a file only starts the numbering; it is never a gap, a repeat or
        // late.
        have_seq = true;
        high_seq = rec.seq_num;
    }
    // x is the overall record index, not the index within the file.
    sequence.add(static_cast<double>(record_index), rec.seq_num);
    if (csv) csv->record(record_index, rec);
    ++record_index;
}

// The offset is unused. A skipped run before any file opens an unnamed summary.
void Collector::on_skipped(uint64_t, size_t bytes) {
    if (files.empty()) begin_file("", 0);
    file().skipped_bytes += bytes;
    ++file().skipped_runs;
}

// Samples belong to the record being decoded, the last one counted.
static uint64_t sample_record(const Collector& c) { return c.record_index ? c.record_index - 1 : 0; }
// After three records, record_index is 3, so samples fall at x = 2; before any record they fall at
// 0.
static double sample_x(const Collector& c) { return static_cast<double>(sample_record(c)); }

// Voltage is drawn for every battery sample; current, temperature, charge and state only for
// updates, while the other kind is only counted.
void Collector::on_battery(const BatterySample& s) {
    const double x = sample_x(*this);
    voltage.add(x, battery_volts(s.voltage));
    if (s.kind == BatterySample::Kind::Update) {
        ++battery_updates;
        current.add(x, battery_amperes(s.current));
        temperature.add(x, battery_celsius(s.temperature));
        charge.add(x, s.charge);
        state.add(x, s.state);
    } else {
        ++battery_new_acr;
    }
    if (csv) csv->battery(sample_record(*this), s);
}

// Keeps only the last identity line seen, with trailing newlines and carriage returns removed.
void Collector::on_battery_identity(const char* line) {
    battery_identity = line;
    while (!battery_identity.empty() && (battery_identity.back() == '\n' || battery_identity.back() == '\r'))
        battery_identity.pop_back();
}

void Collector::on_power(const PowerMatrix& m) {
    // Power type 0 goes to the first heat map and any other type to the second.
    const int which = m.type == 0 ? 0 : 1;
    ++power_records[which];
    int16_t cells[BoundedMatrix::CELLS];
    // Copies CELLS cells into a local array before handing them on, so m.cell must hold at least
    // that many.
    std::memcpy(cells, m.cell, sizeof cells);
    power[which].add(sample_x(*this), cells);
    if (csv) csv->power(sample_record(*this), m);
}

void Collector::on_link_quality(const LinkQualitySample& s) {
    ++link_quality_samples;
    const double db = printed_eb_n0(s.eb_n0);
    // A zero or negative sqe gives an infinite or undefined estimate: counted, not drawn.
    if (std::isfinite(db)) link_quality.add(sample_x(*this), db);
    else ++link_quality_without_value;
    if (csv) csv->link_quality(sample_record(*this), s);
}

// The first time seen in a file is kept and the last is overwritten each time, which gives the
// file's time span.
void Collector::on_system_time(uint32_t system_time, const char* time_string) {
    if (files.empty()) begin_file("", 0);
    FileSummary& f = file();
    if (!f.have_time) {
        f.have_time = true;
        f.first_time = system_time;
        f.first_time_string = time_string;
    }
    f.last_time = system_time;
    f.last_time_string = time_string;
}

// Each hook is a captureless lambda that casts the user pointer back to the collector, so the
// collector must outlive every use of these hooks.
ReportHooks collector_hooks(Collector& c) {
    ReportHooks h;
    h.user = &c;
    h.record = [](void* u, const RecordSeen& r) { static_cast<Collector*>(u)->on_record(r); };
    h.skipped = [](void* u, uint64_t offset, size_t bytes) { static_cast<Collector*>(u)->on_skipped(offset, bytes); };
    h.battery = [](void* u, const BatterySample& s) { static_cast<Collector*>(u)->on_battery(s); };
    h.battery_identity = [](void* u, const char* line) { static_cast<Collector*>(u)->on_battery_identity(line); };
    h.power = [](void* u, const PowerMatrix& m) { static_cast<Collector*>(u)->on_power(m); };
    h.link_quality = [](void* u, const LinkQualitySample& s) { static_cast<Collector*>(u)->on_link_quality(s); };
    h.system_time = [](void* u, uint32_t t, const char* text) { static_cast<Collector*>(u)->on_system_time(t, text); };
    return h;
}

}  // namespace kel_report
