// A report of the bundled sample, opened in headless Chromium: the summary, and every chart with the
// points the sample's records give it.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "chart.h"
#include "drive.h"
#include "report_harness.h"

using namespace report_test;

namespace {

// kel-report on the sample, then the DOM Chromium builds from the page.
std::string sample_dom(const ScratchDir& dir) {
    std::string cmd = "cd '" + dir.path().string() + "' && TZ=UTC " + KEL_REPORT_BINARY + " -o sample.html '" +
                      KEL_SOURCE_DIR + "/examples/sample.kel' >report.txt 2>&1";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << read_file(dir / "report.txt");
    return browser_dom(dir, (dir / "sample.html").string());
}

bool tools_missing() { return find_gnuplot().empty() || !have_chromium(); }

// 24 records, 6 garbage bytes; interface 210 unknown, primitives 1/3 and 35/200 unknown; 115 never
// comes, 117 comes after 118, 99 after 110.
TEST(SampleReport, SummaryAndSequenceChart) {
    if (tools_missing()) GTEST_SKIP() << "gnuplot or chromium is not installed (./setup.sh test)";
    ScratchDir dir;
    std::string dom = sample_dom(dir);
    for (const char* row : {"<tr><th>Records</th><td>24</td></tr>",
                            "<tr><th>Bytes skipped between records</th><td>6</td></tr>",
                            "<tr><th>Records of unknown interfaces</th><td>1</td></tr>",
                            "<tr><th>Records of unknown primitives</th><td>2</td></tr>",
                            "<tr><th>Sequence gaps (numbers never seen)</th><td>2 (1)</td></tr>",
                            "<tr><th>Records out of order (late)</th><td>2</td></tr>"})
        EXPECT_NE(dom.find(row), std::string::npos) << row;
    auto figs = figures(dom);
    ASSERT_FALSE(figs.empty());
    EXPECT_EQ(figs[0].id, "sequence_numbers");
    EXPECT_EQ(figs[0].declared, 24u);
    EXPECT_EQ(figs[0].drawn, 24u);
}

// Link quality of records 112-114; power cells of 116 and 117 (primary) and 118 (auxiliary);
// battery voltage of 120-122, the rest of the updates 120 and 122; system time of 111 and 119.
TEST(SampleReport, EveryChartHasItsPoints) {
    if (!DRIVE_RUNS_DECODERS) GTEST_SKIP() << "the report does not run kel's decoders yet";
    if (tools_missing()) GTEST_SKIP() << "gnuplot or chromium is not installed (./setup.sh test)";
    ScratchDir dir;
    std::string dom = sample_dom(dir);
    EXPECT_NE(dom.find("<tr><th>System time</th><td>02Jun1996 01:00:00 (1000000) to 02Jun1996 01:00:09 (1000100), "
                       "9.00 s</td></tr>"),
              std::string::npos);
    const std::vector<std::pair<std::string, size_t>> expected = {
        {"sequence_numbers", 24}, {"link_quality_eb_n0", 3}, {"power_primary", 5},   {"power_auxiliary", 2},
        {"battery_voltage", 3},   {"battery_current", 2},    {"battery_temperature", 2}, {"battery_charge", 2},
        {"battery_state", 2}};
    expect_figures(dom, expected);
}

// The page of kel-report run on the sample with `args`; the charts' declared points are read from
// the page itself.
std::string sample_page(const ScratchDir& dir, const std::string& args) {
    std::string cmd = "cd '" + dir.path().string() + "' && TZ=UTC " + KEL_REPORT_BINARY + " " + args +
                      " -o sample.html '" + KEL_SOURCE_DIR + "/examples/sample.kel' >report.txt 2>&1";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << read_file(dir / "report.txt");
    return read_file(dir / "sample.html");
}

// The INI filter decides which records are decoded, so the battery interface turned off takes the
// battery charts away; the summary and the sequence chart still count every record of the log.
TEST(SampleReport, FilterLimitsTheDecodedValuesNotTheCounts) {
    if (find_gnuplot().empty()) GTEST_SKIP() << "gnuplot is not installed (./setup.sh test)";
    ScratchDir dir;
    {
        std::ofstream ini(dir / "quiet.ini");
        ini << "WORLD_SBCM_INTER OFF\n";
    }
    std::string html = sample_page(dir, "-ini quiet.ini");
    EXPECT_EQ(read_file(dir / "report.txt"), "");  // the INI file exists: kel says nothing
    EXPECT_NE(html.find("<tr><th>Records</th><td>24</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("This log has no battery records (SBCM_UPDATE_PRIM_ID and SBCM_NEWACR_PRIM_ID)."),
              std::string::npos);
    EXPECT_EQ(html.find("Device 0x01 SerialNo"), std::string::npos);
    const std::vector<std::pair<std::string, size_t>> expected = {
        {"sequence_numbers", 24}, {"link_quality_eb_n0", 3}, {"power_primary", 5}, {"power_auxiliary", 2}};
    auto figs = figures(html);
    ASSERT_EQ(figs.size(), expected.size());
    for (size_t i = 0; i < figs.size(); ++i) {
        EXPECT_EQ(figs[i].id, expected[i].first);
        EXPECT_EQ(figs[i].declared, expected[i].second) << figs[i].id;
    }
}

// -sort takes the records through kel's sort buffer: 99 and 117 come back into place, so nothing is
// late, and the one number never seen (115) is the one gap.
TEST(SampleReport, SortPutsLateRecordsBackInPlace) {
    if (find_gnuplot().empty()) GTEST_SKIP() << "gnuplot is not installed (./setup.sh test)";
    ScratchDir dir;
    std::string html = sample_page(dir, "-sort");
    EXPECT_NE(html.find("<tr><th>Records</th><td>24</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Sequence gaps (numbers never seen)</th><td>1 (1)</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Records out of order (late)</th><td>0</td></tr>"), std::string::npos);
}

}  // namespace
