// The report page: what it says when a log has no battery or power records, and charts drawn by
// gnuplot with one marker per point, in the page as written and in a browser.
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "chart.h"
#include "page.h"
#include "report_harness.h"

using namespace report_test;

namespace {

std::string page_of(const Collector& c, std::vector<Chart>& charts, bool draw) {
    ChartOutcome outcome;
    if (draw) {
        std::string gnuplot = find_gnuplot();
        outcome.drawn = render_charts(charts, gnuplot, outcome.problem);
        EXPECT_TRUE(outcome.drawn) << outcome.problem;
    } else {
        outcome.problem = "not drawn in this test";
    }
    std::ostringstream out;
    write_page(out, c, charts, outcome);
    return out.str();
}

TEST(Page, LogWithoutBatteryOrPowerRecordsSaysSo) {
    Collector c;
    Feed f(c);
    c.begin_file("calls.kel", 100);
    f.record(1, 7, 20, 8);
    f.link_quality(13.0f);
    auto charts = make_charts(c);
    std::string html = page_of(c, charts, false);
    EXPECT_NE(html.find("<p class=\"none\">This log has no battery records (SBCM_UPDATE_PRIM_ID and "
                        "SBCM_NEWACR_PRIM_ID).</p>"),
              std::string::npos);
    EXPECT_NE(html.find("<p class=\"none\">This log has no reported-power records (L1IL1T_REPORTED_POWER_IND_PID "
                        "and PHTPI_REPORTED_POWER_IND_PID).</p>"),
              std::string::npos);
    std::vector<std::string> ids;
    for (const Figure& fig : figures(html)) ids.push_back(fig.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"sequence_numbers", "link_quality_eb_n0"}));
    // Without gnuplot each chart's place says why it is empty.
    EXPECT_NE(html.find("<p class=\"missing\">Chart not drawn: not drawn in this test</p>"), std::string::npos);
}

// Auxiliary power reports only, one of them with nothing in range, and new-ACR records only.
TEST(Page, PartlyMissingSeriesSaySo) {
    Collector c;
    Feed f(c);
    c.begin_file("partial.kel", 100);
    f.record(1, 45, 1, 10);
    f.power(1, {{1, 3, -70}});
    f.record(2, 57, 18, 8);
    f.battery(new_acr_sample(25600, 2398, 2400));
    auto charts = make_charts(c);
    std::string html = page_of(c, charts, false);
    EXPECT_NE(html.find("<p class=\"none\">This log has no primary reported-power records.</p>"), std::string::npos);
    EXPECT_NE(html.find("<p class=\"none\">This log has no battery updates (SBCM_UPDATE_PRIM_ID): current, "
                        "temperature, charge and state are not known.</p>"),
              std::string::npos);
    EXPECT_EQ(html.find("This log has no battery records"), std::string::npos);
    std::vector<std::string> ids;
    for (const Figure& fig : figures(html)) ids.push_back(fig.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"sequence_numbers", "power_auxiliary", "battery_voltage"}));

    Collector none_in_range;
    Feed g(none_in_range);
    g.record(1, 7, 19, 6);
    g.power(0, {});  // every report out of range: all cells -100
    charts = make_charts(none_in_range);
    html = page_of(none_in_range, charts, false);
    EXPECT_NE(html.find("<p class=\"none\">The 1 primary reported-power records report no candidate and opportunity "
                        "in range.</p>"),
              std::string::npos);
}

TEST(Page, EmptyLogHasNoCharts) {
    Collector c;
    c.begin_file("empty.kel", 0);
    auto charts = make_charts(c);
    EXPECT_TRUE(charts.empty());
    std::string html = page_of(c, charts, false);
    EXPECT_NE(html.find("<p class=\"none\">This log has no link-quality estimates ("), std::string::npos);
    EXPECT_TRUE(figures(html).empty());
}

TEST(Page, TextIsEscaped) {
    Collector c;
    c.begin_file("<b>&.kel", 0);
    auto charts = make_charts(c);
    std::string html = page_of(c, charts, false);
    EXPECT_EQ(html.find("<b>&.kel"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;&amp;.kel"), std::string::npos);
}

// Every id and every reference to one gets the chart's prefix, in each form gnuplot writes them (the
// same form many times over, forms mixed and one inside another's attribute), and what comes before
// the <svg> element is left out.
TEST(Chart, InlineSvgPrefixesEveryIdAndReference) {
    const std::string svg =
        "<?xml version=\"1.0\"?>\n<svg id='a' width='9'><title>Gnuplot</title>\n"
        "<use href='#p'/><use href='#p'/><use href='#q'/>\n"
        "<g\tid=\"b\" fill=\"url(#c)\" stroke='url(#c)'><use xlink:href=\"#d\"/></g>\n"
        "<path id=\"e\" d='M0,0'/>\t<g\tid='f'/></svg>\n";
    EXPECT_EQ(inline_svg(svg, "x-", "Battery voltage"),
              "<svg id='x-a' width='9'><title>Battery voltage</title>\n"
              "<use href='#x-p'/><use href='#x-p'/><use href='#x-q'/>\n"
              "<g\tid=\"x-b\" fill=\"url(#x-c)\" stroke='url(#x-c)'><use xlink:href=\"#x-d\"/></g>\n"
              "<path id=\"x-e\" d='M0,0'/>\t<g\tid='x-f'/></svg>\n");
    EXPECT_EQ(inline_svg("no picture here", "x-", "T"), "");
}

TEST(Page, EveryChartDrawsItsPoints) {
    if (find_gnuplot().empty()) GTEST_SKIP() << "gnuplot is not installed (./setup.sh test)";
    Collector c;
    auto expected = feed_demo(c);
    auto charts = make_charts(c);
    std::string html = page_of(c, charts, true);
    expect_figures(html, expected);
    // Every chart's definitions have ids of their own: no id appears twice in the page.
    std::set<std::string> ids;
    for (const char* mark : {" id=\"", " id='"}) {
        const size_t len = std::strlen(mark);
        for (size_t at = html.find(mark); at != std::string::npos; at = html.find(mark, at + 1)) {
            size_t start = at + len;
            std::string id = html.substr(start, html.find(mark[len - 1], start) - start);
            EXPECT_TRUE(ids.insert(id).second) << "id " << id << " twice";
        }
    }
    EXPECT_GT(ids.size(), 100u);
    // Self-contained: nothing is fetched from elsewhere.
    EXPECT_EQ(html.find(" src="), std::string::npos);
    EXPECT_EQ(html.find("<link"), std::string::npos);
    // Flat: far below a few megabytes for any length of log.
    EXPECT_LT(html.size(), 2u * 1024 * 1024);
}

// The page in headless Chromium: no console messages, and the DOM it builds holds every chart
// with its points. The page is kept in the build directory (docs/kel-report.png is a screenshot of it).
TEST(Page, OpensInABrowserWithoutConsoleErrors) {
    if (find_gnuplot().empty()) GTEST_SKIP() << "gnuplot is not installed (./setup.sh test)";
    if (!have_chromium()) GTEST_SKIP() << "chromium is not installed (./setup.sh test)";
    ScratchDir dir;
    Collector c;
    auto expected = feed_demo(c);
    auto charts = make_charts(c);
    const std::string page = KEL_REPORT_DEMO_PAGE;
    {
        std::ofstream out(page, std::ios::binary);
        out << page_of(c, charts, true);
    }
    expect_figures(browser_dom(dir, page), expected);
}

}  // namespace
