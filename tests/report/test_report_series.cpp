// The bounded series and power matrices: samples kept as given while they fit, lowest and highest of
// each column after that.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "series.h"

using namespace kel_report;

namespace {

struct SeriesCase {
    const char* name;
    size_t columns;
    std::vector<double> ys;       // at x = 0, 1, 2, ...
    std::vector<Point> expected;
};

std::vector<Point> points_of(const SeriesCase& c) {
    BoundedSeries s(c.columns);
    for (size_t i = 0; i < c.ys.size(); ++i) s.add(double(i), c.ys[i]);
    EXPECT_EQ(s.count(), c.ys.size());
    return s.points();
}

class Reduction : public testing::TestWithParam<SeriesCase> {};

TEST_P(Reduction, KeepsLowestAndHighestPerColumn) {
    const auto& c = GetParam();
    auto got = points_of(c);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, c.expected[i].x) << "point " << i;
        EXPECT_EQ(got[i].y, c.expected[i].y) << "point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Series, Reduction,
    testing::Values(
        SeriesCase{"FitsUnchanged", 4, {3, 3, 1, 2}, {{0, 3}, {1, 3}, {2, 1}, {3, 2}}},
        // Four columns: the fifth sample merges them into two of two samples, the ninth into two of
        // four; per column the lowest and the highest sample in their order, the last column alone.
        SeriesCase{"TwiceMerged", 4, {5, 1, 7, 3, 2, 8, 6, 4, 9}, {{1, 1}, {2, 7}, {4, 2}, {5, 8}, {8, 9}}},
        // Equal samples keep the first: one point for the merged column.
        SeriesCase{"FlatColumnIsOnePoint", 2, {2, 2, 2}, {{0, 2}, {2, 2}}},
        // The highest came first: points stay in the order of the samples.
        SeriesCase{"HighBeforeLow", 2, {9, 1, 5}, {{0, 9}, {1, 1}, {2, 5}}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(Series, LongSeriesStaysWithinItsColumnsAndKeepsItsExtremes) {
    BoundedSeries s(800);
    // A slow ramp with one spike down and one up, far from the column edges.
    for (int i = 0; i < 1000000; ++i) {
        double y = i % 1000;
        if (i == 500001) y = -7;
        if (i == 700003) y = 5000;
        s.add(i, y);
    }
    auto pts = s.points();
    EXPECT_LE(pts.size(), 1600u);
    EXPECT_GT(pts.size(), 400u);
    auto lowest = std::min_element(pts.begin(), pts.end(), [](auto a, auto b) { return a.y < b.y; });
    auto highest = std::max_element(pts.begin(), pts.end(), [](auto a, auto b) { return a.y < b.y; });
    EXPECT_EQ(lowest->x, 500001);
    EXPECT_EQ(lowest->y, -7);
    EXPECT_EQ(highest->x, 700003);
    EXPECT_EQ(highest->y, 5000);
    EXPECT_TRUE(std::is_sorted(pts.begin(), pts.end(), [](auto a, auto b) { return a.x < b.x; }));
}

TEST(Matrix, MergedColumnsKeepTheStrongestReportPerCell) {
    BoundedMatrix m(2);
    int16_t a[BoundedMatrix::CELLS], b[BoundedMatrix::CELLS], c[BoundedMatrix::CELLS];
    std::fill(std::begin(a), std::end(a), BoundedMatrix::NONE);
    std::fill(std::begin(b), std::end(b), BoundedMatrix::NONE);
    std::fill(std::begin(c), std::end(c), BoundedMatrix::NONE);
    a[0] = -50;
    b[0] = -40;
    b[1] = -120;  // weaker than the no-report mark, still a report
    c[5] = -60;
    m.add(10, a);
    m.add(11, b);
    m.add(12, c);  // third record: the first two become one column
    EXPECT_EQ(m.count(), 3u);
    ASSERT_EQ(m.columns().size(), 2u);
    const auto& first = m.columns()[0];
    EXPECT_EQ(first.x, 10);
    EXPECT_EQ(first.cell[0], -40);
    EXPECT_EQ(first.cell[1], -120);
    EXPECT_EQ(first.cell[5], BoundedMatrix::NONE);
    const auto& second = m.columns()[1];
    EXPECT_EQ(second.x, 12);
    EXPECT_EQ(second.cell[5], -60);
    EXPECT_EQ(second.cell[0], BoundedMatrix::NONE);
    EXPECT_EQ(m.reported_cells(), 3u);
}

}  // namespace
