// CSV files of the report: one per series, one row per sample, plus the summary tables.
#include "csv.h"

#include <cmath>
#include <filesystem>

#include "collector.h"
#include "names.h"

namespace kel_report {

namespace {

// A text field, quoted when it holds a separator or a quote (some primitive names hold commas).
std::string field(const std::string& text) {
    // Text with no comma, quote or newline is returned unchanged; otherwise it is wrapped in
    // quotes with each inner quote doubled, so a,"b" becomes "a,""b""".
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Opens dir/name for writing and writes the header row. On failure it stores the path in failed
// and returns null, so when several opens fail, failed is left holding the last one.
FILE* open_with_header(const std::string& dir, const char* name, const char* header, std::string& failed) {
    std::string path = (std::filesystem::path(dir) / name).string();
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        failed = path;
        return nullptr;
    }
    std::fputs(header, f);
    return f;
}

// A null file counts as closed and fine. The stream's error flag is read before fclose, because
// the stream cannot be queried afterwards. The pointer is nulled so that finish followed by the
// destructor never closes a file twice.
bool close(FILE*& f) {
    if (!f) return true;
    bool ok = !std::ferror(f);
    ok = std::fclose(f) == 0 && ok;
    f = nullptr;
    return ok;
}

}  // namespace

// Closes only what finish left open, and drops the results; a write error here goes unreported.
CsvSink::~CsvSink() {
    close(records_);
    close(link_quality_);
    close(power_);
    close(battery_);
}

bool CsvSink::open(const std::string& dir, std::string& failed_path) {
    dir_ = dir;
    std::error_code ec;
    // A failure to create the directory is caught in ec and ignored; it then shows up as the first
    // open failing, with that path in failed_path.
    std::filesystem::create_directories(dir, ec);
    // One column per candidate and opportunity, named candidate-major (c0o0, c0o1, ...). power()
    // writes m.cell row by row, so the names only line up if each row of cell is one candidate.
    std::string power_header = "record,system_time,pred_prop,type";
    for (int c = 0; c < PowerMatrix::CANDIDATES; ++c)
        for (int o = 0; o < PowerMatrix::OPPORTUNITIES; ++o)
            power_header += ",c" + std::to_string(c) + "o" + std::to_string(o);
    power_header += "\n";
    // The && chain stops at the first failed open, which leaves the later files null and
    // failed_path naming that file. Files already opened stay open until finish or the destructor
    // closes them.
    return (records_ = open_with_header(dir, "records.csv", "record,seq_num,interface_id,prim_id,size\n", failed_path)) &&
           (link_quality_ = open_with_header(dir, "link_quality.csv",
                                             "record,system_time,interface_id,prim_id,eb_n0_db\n", failed_path)) &&
           (power_ = open_with_header(dir, "power.csv", power_header.c_str(), failed_path)) &&
           (battery_ = open_with_header(dir, "battery.csv",
                                        "record,system_time,time,kind,state,voltage_V,max_voltage_V,current_A,"
                                        "charge_pct,acr,full,temperature_C,min_temperature_C,max_temperature_C,"
                                        "flags,old_acr\n",
                                        failed_path));
}

void CsvSink::record(uint64_t index, const RecordSeen& rec) {
    // records_ is not checked here; main sets collector.csv only after open succeeded, so every
    // sample file is open.
    std::fprintf(records_, "%llu,%u,%u,%u,%u\n", static_cast<unsigned long long>(index), rec.seq_num,
                 rec.interface_id, rec.prim_id, rec.size);
}

void CsvSink::link_quality(uint64_t index, const LinkQualitySample& s) {
    std::fprintf(link_quality_, "%llu,%u,%u,%u,", static_cast<unsigned long long>(index), s.system_time,
                 s.interface_id, s.prim_id);
    // The estimate less 3 dB. A non-finite result leaves the last field empty, so the row still
    // has five columns.
    const double db = printed_eb_n0(s.eb_n0);
    if (std::isfinite(db)) std::fprintf(link_quality_, "%f", db);  // no value for a zero or negative sqe
    std::fputc('\n', link_quality_);
}

void CsvSink::power(uint64_t index, const PowerMatrix& m) {
    // Type 0 is written as primary, and any other value as auxiliary.
    std::fprintf(power_, "%llu,%u,%u,%s", static_cast<unsigned long long>(index), m.system_time, m.pred_prop,
                 m.type == 0 ? "primary" : "auxiliary");
    for (const auto& row : m.cell)
        for (int16_t v : row) std::fprintf(power_, ",%d", v);
    std::fputc('\n', power_);
}

void CsvSink::battery(uint64_t index, const BatterySample& s) {
    std::fprintf(battery_, "%llu,%u,%s,", static_cast<unsigned long long>(index), s.system_time,
                 field(s.time_string).c_str());
    // Both kinds of row keep all 16 header columns. An update fills everything up to flags (two
    // hex digits) and leaves old_acr empty. A new_acr row fills only voltage, max voltage, acr and
    // old_acr, with empty fields between them.
    if (s.kind == BatterySample::Kind::Update) {
        std::fprintf(battery_, "update,%d,%f,%f,%f,%d,%d,%d,%f,%f,%f,%02x,\n", s.state, battery_volts(s.voltage),
                     battery_volts(s.max_voltage), battery_amperes(s.current), s.charge, s.acr, s.full,
                     battery_celsius(s.temperature), battery_celsius(s.min_temperature),
                     battery_celsius(s.max_temperature), s.flags);
    } else {
        std::fprintf(battery_, "new_acr,,%f,%f,,,%d,,,,,,%d\n", battery_volts(s.voltage), battery_volts(s.max_voltage),
                     s.acr, s.old_acr);
    }
}

bool CsvSink::finish(const Collector& c) {
    std::string failed;
    // The tables are made only now. If one cannot be opened, ok becomes false but the other tables
    // are still written; the failed path is not reported.
    FILE* summary = open_with_header(dir_, "summary.csv",
                                     "file,size,records,record_bytes,skipped_bytes,unknown_interface,unknown_prim,"
                                     "seq_gaps,seq_missing,seq_late,seq_repeated,first_system_time,last_system_time,"
                                     "first_time,last_time\n",
                                     failed);
    FILE* interfaces = open_with_header(dir_, "interfaces.csv", "interface_id,interface,records,bytes\n", failed);
    FILE* prims =
        open_with_header(dir_, "primitives.csv", "interface_id,prim_id,interface,primitive,records,bytes\n", failed);
    bool ok = summary && interfaces && prims;
    if (summary) {
        for (const FileSummary& f : c.files) {
            std::fprintf(summary, "%s,%llu,%llu,%llu,%llu,%llu,%llu,%llu,%llu,%llu,%llu,", field(f.name).c_str(),
                         (unsigned long long)f.size, (unsigned long long)f.records, (unsigned long long)f.record_bytes,
                         (unsigned long long)f.skipped_bytes, (unsigned long long)f.unknown_interface,
                         (unsigned long long)f.unknown_prim, (unsigned long long)f.seq_gaps,
                         (unsigned long long)f.seq_missing, (unsigned long long)f.seq_late,
                         (unsigned long long)f.seq_repeated);
            // A file with no system-time record gets its four time columns empty.
            if (f.have_time)
                std::fprintf(summary, "%u,%u,%s,%s\n", f.first_time, f.last_time, field(f.first_time_string).c_str(),
                             field(f.last_time_string).c_str());
            else
                std::fputs(",,,\n", summary);
        }
    }
    if (interfaces) {
        for (int i = 0; i < 256; ++i) {
            const Counts& n = c.per_interface[i];
            // Only interfaces that had at least one record get a row.
            if (!n.records) continue;
            std::fprintf(interfaces, "%d,%s,%llu,%llu\n", i, field(interface_name(static_cast<uint8_t>(i))).c_str(),
                         (unsigned long long)n.records, (unsigned long long)n.bytes);
        }
    }
    if (prims) {
        for (size_t k = 0; k < c.per_prim.size(); ++k) {
            const Counts& n = c.per_prim[k];
            if (!n.records) continue;
            // per_prim is indexed interface * 256 + primitive, so k = 770 is interface 3,
            // primitive 2.
            const auto i = static_cast<uint8_t>(k / 256), p = static_cast<uint8_t>(k % 256);
            std::fprintf(prims, "%u,%u,%s,%s,%llu,%llu\n", i, p, field(interface_name(i)).c_str(),
                         field(prim_name(i, p)).c_str(), (unsigned long long)n.records, (unsigned long long)n.bytes);
        }
    }
    // close runs before && ok, so every file is closed even after an earlier failure, the sample
    // files included. They are nulled, which leaves the destructor nothing to do.
    for (FILE** f : {&summary, &interfaces, &prims, &records_, &link_quality_, &power_, &battery_}) ok = close(*f) && ok;
    return ok;
}

}  // namespace kel_report
