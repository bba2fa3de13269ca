// Column reduction of the report's series and power matrices.
#include "series.h"

#include <algorithm>

namespace kel_report {

namespace {

// Halves the number of columns by merging neighbours; `merge(into, from)` folds one into the other.
template <typename C, typename Merge>
void merge_pairs(std::vector<C>& kept, Merge merge) {
    // Compacts the vector in place: pair i, i+1 goes to slot i/2, so 5 columns become 3 (0+1, 2+3,
    // and 4 alone). Writing to out never overtakes reading from i.
    size_t out = 0;
    for (size_t i = 0; i < kept.size(); i += 2, ++out) {
        kept[out] = kept[i];
        if (i + 1 < kept.size()) merge(kept[out], kept[i + 1]);
    }
    kept.resize(out);
}

}  // namespace

// Rounds down to an even count, at least 2 (7 gives 6, and 0 or 1 gives 2), so a merge halves the
// columns exactly.
BoundedSeries::BoundedSeries(size_t columns) : columns_(std::max<size_t>(2, columns & ~size_t{1})) {}

void BoundedSeries::add(double x, double y) {
    uint64_t index = count_ / span_;
    // With 4 columns, samples 0 to 3 each get a column; sample 4 gives index 4, so the columns
    // merge to 2 with span 2, and sample 4 opens column 2. After a merge, kept_.size() always
    // equals the new index.
    if (index == columns_) {
        merge_pairs(kept_, [](Column& into, const Column& from) {
            // Strict comparisons keep into's sample on a tie, and into is the earlier column, so
            // the first of equal values survives.
            if (from.low.p.y < into.low.p.y) into.low = from.low;
            if (from.high.p.y > into.high.p.y) into.high = from.high;
        });
        span_ *= 2;
        index = count_ / span_;
    }
    Kept k{count_++, {x, y}};
    // The sample opens a new column as both its low and its high; otherwise it joins the last
    // column.
    if (index == kept_.size()) {
        kept_.push_back({k, k});
        return;
    }
    Column& c = kept_.back();
    if (y < c.low.p.y) c.low = k;
    if (y > c.high.p.y) c.high = k;
}

std::vector<Point> BoundedSeries::points() const {
    std::vector<Point> out;
    out.reserve(kept_.size() * 2);
    for (const Column& c : kept_) {
        // Low and high are the same sample: one point. Otherwise they are emitted in ordinal
        // order, so the line keeps time order.
        if (c.low.n == c.high.n) {
            out.push_back(c.low.p);
        } else if (c.low.n < c.high.n) {
            out.push_back(c.low.p);
            out.push_back(c.high.p);
        } else {
            out.push_back(c.high.p);
            out.push_back(c.low.p);
        }
    }
    return out;
}

BoundedMatrix::BoundedMatrix(size_t columns) : columns_(std::max<size_t>(2, columns & ~size_t{1})) {}

void BoundedMatrix::add(double x, const int16_t (&cell)[CELLS]) {
    auto fold = [](int16_t (&into)[CELLS], const int16_t (&from)[CELLS]) {
        for (int i = 0; i < CELLS; ++i) {
            if (from[i] == NONE) continue;
            // A report replaces an empty cell whatever its value; otherwise the larger power wins.
            if (into[i] == NONE || from[i] > into[i]) into[i] = from[i];
        }
    };
    uint64_t index = count_ / span_;
    if (index == columns_) {
        merge_pairs(kept_, [&](Column& into, const Column& from) { fold(into.cell, from.cell); });
        span_ *= 2;
        index = count_ / span_;
    }
    ++count_;
    if (index == kept_.size()) {
        // The new column's x is this record's; merges keep the first column's x, so x is always
        // that of the column's first record.
        Column c{x, {}};
        std::copy(std::begin(cell), std::end(cell), c.cell);
        kept_.push_back(c);
        return;
    }
    fold(kept_.back().cell, cell);
}

size_t BoundedMatrix::reported_cells() const {
    size_t n = 0;
    for (const Column& c : kept_)
        n += static_cast<size_t>(std::count_if(std::begin(c.cell), std::end(c.cell), [](int16_t v) { return v != NONE; }));
    return n;
}

}  // namespace kel_report
