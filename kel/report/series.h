// Series of bounded size for the report's charts: a long series keeps only the lowest and the highest
// value of each column, so memory and page size stay flat however long the log is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kel_report {

struct Point {
    double x, y;
};

// Samples are grouped into columns of `span` consecutive samples; when a sample would open one
// column too many, neighbouring columns are merged in pairs and the span doubles. A column keeps its
// lowest and its highest sample (the first of equal ones), so spikes survive the reduction.
class BoundedSeries {
public:
    explicit BoundedSeries(size_t columns);
    void add(double x, double y);
    uint64_t count() const { return count_; }
    // The samples as given while they fit the columns; after that, per column, its lowest and its
    // highest sample in the order they came (one point when they are the same sample).
    std::vector<Point> points() const;

private:
    struct Kept {
        uint64_t n;  // ordinal of the sample
        Point p;
    };
    struct Column {
        Kept low, high;
    };
    size_t columns_;
    uint64_t span_ = 1, count_ = 0;
    std::vector<Column> kept_;
};

// Reported-power matrices over time, reduced the same way: a column keeps, per cell, the strongest
// power reported in any of its records.
class BoundedMatrix {
public:
    static constexpr int CELLS = 8 * 14;
    static constexpr int16_t NONE = -100;  // the cell had no report
    struct Column {
        double x;  // of the column's first record
        int16_t cell[CELLS];
    };
    explicit BoundedMatrix(size_t columns);
    void add(double x, const int16_t (&cell)[CELLS]);
    uint64_t count() const { return count_; }
    const std::vector<Column>& columns() const { return kept_; }
    // Cells with a report, over all columns: the points a heat map draws.
    size_t reported_cells() const;

private:
    size_t columns_;
    uint64_t span_ = 1, count_ = 0;
    std::vector<Column> kept_;
};

}  // namespace kel_report
