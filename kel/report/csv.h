// The report's series as CSV files in one directory (--csv): samples are written as they come, at
// full resolution, and the tables at the end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "report_hooks.h"

namespace kel_report {

struct Collector;

class CsvSink {
public:
    CsvSink() = default;
    CsvSink(const CsvSink&) = delete;
    CsvSink& operator=(const CsvSink&) = delete;
    ~CsvSink();

    // Creates the directory if needed and opens the sample files; on failure names the path.
    bool open(const std::string& dir, std::string& failed_path);

    void record(uint64_t index, const RecordSeen& rec);
    void link_quality(uint64_t index, const LinkQualitySample& s);
    void power(uint64_t index, const PowerMatrix& m);
    void battery(uint64_t index, const BatterySample& s);

    // Summary, per-interface and per-primitive tables; closes every file. False on a write error.
    bool finish(const Collector& c);

private:
    std::string dir_;
    FILE* records_ = nullptr;
    FILE* link_quality_ = nullptr;
    FILE* power_ = nullptr;
    FILE* battery_ = nullptr;
};

}  // namespace kel_report
