// The collector fed hook events by hand: summary counts, sequence gaps and late records, per-interface
// tables, power matrices, battery and link-quality series.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "report_harness.h"

using namespace report_test;

namespace {

constexpr uint8_t L1I_L1T = 7, WORLD_SBCM = 57, CBSMS = 35;
constexpr uint8_t REPORTED_POWER = 19, BCCH_LINK_ERROR = 20, SBCM_UPDATE = 17;

std::vector<Point> points(const BoundedSeries& s) { return s.points(); }

// Sequence numbers 100, 101, 103, 102, 104, 104, 110: a gap over 102, which comes late, 104 twice, a
// gap of five numbers (105-109) that never come.
void feed_first_file(Collector& c) {
    Feed f(c);
    c.begin_file("a.kel", 500);
    f.skipped(6);
    f.record(100, L1I_L1T, REPORTED_POWER, 10);
    f.record(101, WORLD_SBCM, SBCM_UPDATE, 32);
    f.record(103, L1I_L1T, REPORTED_POWER, 10);
    f.record(102, 210, 5, 3, false, false);
    f.skipped(2);
    f.record(104, CBSMS, 200, 2, true, false);
    f.record(104, L1I_L1T, BCCH_LINK_ERROR, 8);
    f.record(110, WORLD_SBCM, SBCM_UPDATE, 32);
}

TEST(Collector, SummaryOfOneFile) {
    Collector c;
    feed_first_file(c);
    ASSERT_EQ(c.files.size(), 1u);
    const FileSummary& s = c.files[0];
    EXPECT_EQ(s.name, "a.kel");
    EXPECT_EQ(s.size, 500u);
    EXPECT_EQ(s.records, 7u);
    // 18 bytes of framing each: 28 + 50 + 28 + 21 + 20 + 26 + 50
    EXPECT_EQ(s.record_bytes, 223u);
    EXPECT_EQ(s.skipped_bytes, 8u);
    EXPECT_EQ(s.skipped_runs, 2u);
    EXPECT_EQ(s.unknown_interface, 1u);
    EXPECT_EQ(s.unknown_prim, 1u);
    EXPECT_EQ(s.seq_gaps, 2u);
    EXPECT_EQ(s.seq_missing, 5u);
    EXPECT_EQ(s.seq_late, 1u);
    EXPECT_EQ(s.seq_repeated, 1u);
    EXPECT_FALSE(s.have_time);
}

TEST(Collector, PerInterfaceAndPerPrimitiveCounts) {
    Collector c;
    feed_first_file(c);
    EXPECT_EQ(c.per_interface[L1I_L1T].records, 3u);
    EXPECT_EQ(c.per_interface[L1I_L1T].bytes, 82u);
    EXPECT_EQ(c.per_interface[WORLD_SBCM].records, 2u);
    EXPECT_EQ(c.per_interface[WORLD_SBCM].bytes, 100u);
    EXPECT_EQ(c.per_interface[210].records, 1u);
    EXPECT_EQ(c.per_interface[210].bytes, 21u);
    EXPECT_EQ(c.per_prim[L1I_L1T * 256 + REPORTED_POWER].records, 2u);
    EXPECT_EQ(c.per_prim[L1I_L1T * 256 + BCCH_LINK_ERROR].records, 1u);
    EXPECT_EQ(c.per_prim[CBSMS * 256 + 200].bytes, 20u);
}

TEST(Collector, SequenceSeriesAndWrapAcrossFiles) {
    Collector c;
    feed_first_file(c);
    Feed f(c);
    // A second file starts its own numbering; the wrap from 65535 to 0 is a step of one.
    c.begin_file("b.kel", 90);
    for (uint16_t seq : {65534, 65535, 0, 1, 3}) f.record(seq, CBSMS, 1, 0);
    const FileSummary& s = c.files[1];
    EXPECT_EQ(s.records, 5u);
    EXPECT_EQ(s.seq_gaps, 1u);
    EXPECT_EQ(s.seq_missing, 1u);
    EXPECT_EQ(s.seq_late, 0u);
    EXPECT_EQ(s.seq_repeated, 0u);
    EXPECT_EQ(c.record_index, 12u);
    auto pts = points(c.sequence);
    const double expected[] = {100, 101, 103, 102, 104, 104, 110, 65534, 65535, 0, 1, 3};
    ASSERT_EQ(pts.size(), 12u);
    for (size_t i = 0; i < pts.size(); ++i) {
        EXPECT_EQ(pts[i].x, double(i));
        EXPECT_EQ(pts[i].y, expected[i]) << "record " << i;
    }
}

// Number 1 is skipped and reached again only after a whole turn of the counter: lost in the first
// turn, not brought by a late record; a late record of the new turn then is no lost number found.
TEST(Collector, SkippedNumberReachedAgainAfterAWholeTurn) {
    Collector c;
    Feed f(c);
    c.begin_file("turn.kel", 0);
    f.record(0, CBSMS, 1, 0);
    for (uint32_t n = 2; n <= 65535; ++n) f.record(static_cast<uint16_t>(n), CBSMS, 1, 0);
    f.record(0, CBSMS, 1, 0);
    f.record(1, CBSMS, 1, 0);
    f.record(3, CBSMS, 1, 0);
    f.record(2, CBSMS, 1, 0);  // late, and fills the gap over 2 of the new turn
    const FileSummary& s = c.files[0];
    EXPECT_EQ(s.seq_gaps, 2u);
    EXPECT_EQ(s.seq_missing, 1u);
    EXPECT_EQ(s.seq_late, 1u);
    EXPECT_EQ(s.seq_repeated, 0u);
}

// Runs of marks over word boundaries and over the wrap from 65535 to 0.
TEST(SequenceMarks, RunsAcrossWordsAndTheWrap) {
    SequenceMarks m;
    m.mark_run(60, 200);
    m.mark_run(65530, 5);
    for (uint16_t n : {60, 63, 64, 127, 128, 199, 65530, 65535, 0, 4}) EXPECT_TRUE(m.take(n)) << n;
    for (uint16_t n : {59, 200, 65529, 5, 60}) EXPECT_FALSE(m.take(n)) << n;  // 60 was taken above
}

TEST(Collector, GapOverTheWrap) {
    Collector c;
    Feed f(c);
    c.begin_file("wrap.kel", 0);
    f.record(65530, CBSMS, 1, 0);
    f.record(3, CBSMS, 1, 0);  // passes over 65531-65535, 0, 1, 2
    f.record(0, CBSMS, 1, 0);  // late
    EXPECT_EQ(c.files[0].seq_gaps, 1u);
    EXPECT_EQ(c.files[0].seq_missing, 7u);
    EXPECT_EQ(c.files[0].seq_late, 1u);
}

TEST(Collector, SystemTimeSpan) {
    Collector c;
    Feed f(c);
    c.begin_file("t.kel", 0);
    f.system_time(20, "01Jun1996 00:00:01");
    f.record(1, CBSMS, 1, 0);
    f.system_time(31, "01Jun1996 00:00:02");
    const FileSummary& s = c.files[0];
    EXPECT_TRUE(s.have_time);
    EXPECT_EQ(s.first_time, 20u);
    EXPECT_EQ(s.last_time, 31u);
    EXPECT_EQ(s.first_time_string, "01Jun1996 00:00:01");
    EXPECT_EQ(s.last_time_string, "01Jun1996 00:00:02");
}

TEST(Collector, PowerMatricesByTypeAtTheirRecord) {
    Collector c;
    Feed f(c);
    c.begin_file("p.kel", 0);
    f.record(1, L1I_L1T, REPORTED_POWER, 10);
    f.record(2, L1I_L1T, REPORTED_POWER, 10);
    f.power(1, {{2, 5, -45}, {7, 13, -80}});  // auxiliary, decoded with the second record
    f.record(3, L1I_L1T, REPORTED_POWER, 10);
    f.power(0, {{0, 0, -30}});
    EXPECT_EQ(c.power_records[0], 1u);
    EXPECT_EQ(c.power_records[1], 1u);
    ASSERT_EQ(c.power[1].columns().size(), 1u);
    const auto& aux = c.power[1].columns()[0];
    EXPECT_EQ(aux.x, 1);
    EXPECT_EQ(aux.cell[2 * 14 + 5], -45);
    EXPECT_EQ(aux.cell[7 * 14 + 13], -80);
    EXPECT_EQ(c.power[1].reported_cells(), 2u);
    ASSERT_EQ(c.power[0].columns().size(), 1u);
    EXPECT_EQ(c.power[0].columns()[0].x, 2);
    EXPECT_EQ(c.power[0].columns()[0].cell[0], -30);
    EXPECT_EQ(c.power[0].reported_cells(), 1u);
}

TEST(Collector, BatterySeriesInPhysicalUnits) {
    Collector c;
    Feed f(c);
    c.begin_file("b.kel", 0);
    f.record(1, WORLD_SBCM, SBCM_UPDATE, 32);
    // 26240 / 32 x 4.88 mV = 4.0016 V; -9 / 8 x 1.042 mA = -1.17225 mA; 6400 / 256 = 25 C
    f.battery(update_sample(2, 26240, -9, 85, 6400));
    f.record(2, WORLD_SBCM, 18, 8);
    // 25600 / 32 x 4.88 mV = 3.904 V; a new-ACR record has no current, temperature, charge or state
    f.battery(new_acr_sample(25600, 2398, 2400));
    EXPECT_EQ(c.battery_updates, 1u);
    EXPECT_EQ(c.battery_new_acr, 1u);
    auto v = points(c.voltage);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].x, 0);
    EXPECT_NEAR(v[0].y, 4.0016, 1e-12);
    EXPECT_EQ(v[1].x, 1);
    EXPECT_NEAR(v[1].y, 3.904, 1e-12);
    auto i = points(c.current);
    ASSERT_EQ(i.size(), 1u);
    EXPECT_NEAR(i[0].y, -0.00117225, 1e-12);
    ASSERT_EQ(points(c.temperature).size(), 1u);
    EXPECT_EQ(points(c.temperature)[0].y, 25.0);
    ASSERT_EQ(points(c.charge).size(), 1u);
    EXPECT_EQ(points(c.charge)[0].y, 85);
    ASSERT_EQ(points(c.state).size(), 1u);
    EXPECT_EQ(points(c.state)[0].y, 2);
}

TEST(Collector, BatteryIdentityKeepsTheLastLineWithoutItsEnd) {
    Collector c;
    Feed f(c);
    f.hooks.battery_identity(f.hooks.user, "Device 0x01 SerialNo 0x000000000001 CRC 0x11\n");
    f.hooks.battery_identity(f.hooks.user, "Device 0x01 SerialNo 0x0000000000A2 CRC 0x22\n");
    EXPECT_EQ(c.battery_identity, "Device 0x01 SerialNo 0x0000000000A2 CRC 0x22");
}

TEST(Collector, LinkQualityAsPrintedAndWithoutValue) {
    Collector c;
    Feed f(c);
    f.record(1, L1I_L1T, BCCH_LINK_ERROR, 8);
    f.link_quality(13.0f);  // printed 10 dB
    f.record(2, L1I_L1T, BCCH_LINK_ERROR, 8);
    f.link_quality(std::numeric_limits<float>::infinity());  // sqe 0
    f.record(3, L1I_L1T, BCCH_LINK_ERROR, 8);
    f.link_quality(std::nanf(""));  // negative sqe
    f.record(4, L1I_L1T, BCCH_LINK_ERROR, 8);
    f.link_quality(3.0f);  // printed 0 dB
    EXPECT_EQ(c.link_quality_samples, 4u);
    EXPECT_EQ(c.link_quality_without_value, 2u);
    auto pts = points(c.link_quality);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[0].x, 0);
    EXPECT_EQ(pts[0].y, 10.0);
    EXPECT_EQ(pts[1].x, 3);
    EXPECT_EQ(pts[1].y, 0.0);
}

}  // namespace
