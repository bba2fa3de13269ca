// Shared helpers of the report tests: hook events made by hand, and a scratch directory.
#pragma once

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "collector.h"
#include "kel_run.h"

namespace report_test {

using namespace kel_report;

using kel_test::read_file;
using kel_test::ScratchDir;

// Hook events, built field by field as the core would hand them on.
struct Feed {
    ReportHooks hooks;
    explicit Feed(Collector& c) : hooks(collector_hooks(c)) {}

    void record(uint16_t seq, uint8_t interface_id, uint8_t prim_id, uint16_t size, bool known_if = true,
                bool known_prim = true) {
        RecordSeen r{};
        r.seq_num = seq;
        r.interface_id = interface_id;
        r.prim_id = prim_id;
        r.size = size;
        r.known_interface = known_if;
        r.known_prim = known_prim;
        hooks.record(hooks.user, r);
    }
    void skipped(size_t bytes) { hooks.skipped(hooks.user, 0, bytes); }
    void system_time(uint32_t t, const char* text) { hooks.system_time(hooks.user, t, text); }
    void link_quality(float eb_n0, uint32_t t = 0) {
        LinkQualitySample s{t, eb_n0, 7, 20};
        hooks.link_quality(hooks.user, s);
    }
    // Reports as {candidate, opportunity, power}; every other cell -100.
    void power(uint8_t type, std::initializer_list<std::array<int, 3>> reports, uint32_t t = 0, uint32_t pred = 0) {
        PowerMatrix m{};
        m.system_time = t;
        m.pred_prop = pred;
        m.type = type;
        for (auto& row : m.cell)
            for (auto& v : row) v = -100;
        for (const auto& r : reports) m.cell[r[0]][r[1]] = static_cast<int16_t>(r[2]);
        hooks.power(hooks.user, m);
    }
    void battery(const BatterySample& s) { hooks.battery(hooks.user, s); }
};

inline BatterySample update_sample(int16_t state, int16_t voltage, int16_t current, int16_t charge, int16_t temperature,
                                   const char* time = "01Jan1996 00:00:00") {
    BatterySample s{};
    s.kind = BatterySample::Kind::Update;
    std::snprintf(s.time_string, sizeof s.time_string, "%s", time);
    s.state = state;
    s.voltage = voltage;
    s.max_voltage = voltage;
    s.current = current;
    s.charge = charge;
    s.temperature = temperature;
    s.min_temperature = temperature;
    s.max_temperature = temperature;
    return s;
}

inline BatterySample new_acr_sample(int16_t voltage, int16_t acr, int16_t old_acr,
                                    const char* time = "01Jan1996 00:00:00") {
    BatterySample s{};
    s.kind = BatterySample::Kind::NewAcr;
    std::snprintf(s.time_string, sizeof s.time_string, "%s", time);
    s.voltage = voltage;
    s.max_voltage = voltage;
    s.acr = acr;
    s.old_acr = old_acr;
    return s;
}

}  // namespace report_test

namespace report_test {

// One chart of a page: the points it says it has, and the point markers drawn in its plot.
struct Figure {
    std::string id;
    size_t declared = 0;
    size_t drawn = 0;
    bool has_plot = false;
};

// Reads the figures of a page (as written, or as a browser's DOM dump gives it back).
inline std::vector<Figure> figures(const std::string& html) {
    std::vector<Figure> out;
    const std::string open = "<figure class=\"chart\" id=\"";
    for (size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
        Figure f;
        size_t id_start = at + open.size();
        f.id = html.substr(id_start, html.find('"', id_start) - id_start);
        size_t dp = html.find("data-points=\"", at);
        f.declared = std::stoul(html.substr(dp + 13));
        size_t end = html.find("</figure>", at);
        size_t plot = html.find("id=\"" + f.id + "-gnuplot_plot_1\"", at);
        if (plot != std::string::npos && plot < end) {
            f.has_plot = true;
            // Markers anywhere inside the plot's group, which holds groups of its own.
            int depth = 0;
            for (size_t i = html.rfind("<g", plot); i < end; ++i) {
                if (html[i] != '<') continue;
                if (html.compare(i, 3, "<g ") == 0 || html.compare(i, 3, "<g>") == 0) ++depth;
                else if (html.compare(i, 4, "</g>") == 0 && --depth == 0) break;
                else if (html.compare(i, 4, "<use") == 0) ++f.drawn;
            }
        }
        out.push_back(f);
    }
    return out;
}

// Every chart of the page, in order, with the points it should have, declared and drawn.
inline void expect_figures(const std::string& html, const std::vector<std::pair<std::string, size_t>>& expected) {
    auto figs = figures(html);
    ASSERT_EQ(figs.size(), expected.size());
    for (size_t i = 0; i < figs.size(); ++i) {
        EXPECT_EQ(figs[i].id, expected[i].first);
        EXPECT_EQ(figs[i].declared, expected[i].second) << figs[i].id;
        EXPECT_EQ(figs[i].drawn, expected[i].second) << figs[i].id;
    }
}

inline bool have_chromium() { return std::system("command -v chromium >/dev/null 2>&1") == 0; }

// The DOM headless Chromium builds from a page file, checked to have logged no console message.
inline std::string browser_dom(const ScratchDir& dir, const std::string& page) {
    std::string cmd = "chromium --headless --no-sandbox --disable-gpu --enable-logging=stderr --v=0 --user-data-dir='" +
                      (dir / "profile").string() + "' --dump-dom 'file://" + page + "' >'" +
                      (dir / "dom.html").string() + "' 2>'" + (dir / "log.txt").string() + "'";
    int rc = std::system(cmd.c_str());
    std::string log = read_file(dir / "log.txt");
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << log;
    EXPECT_EQ(log.find("CONSOLE"), std::string::npos) << log;
    EXPECT_EQ(log.find("Uncaught"), std::string::npos) << log;
    return read_file(dir / "dom.html");
}

// A made-up collection with data in every chart, and the points each chart draws:
// 2000 records numbered from 1000 with a gap of 250 after the 1000th and the 1501st numbered 2100,
// late, from that gap (2000 samples in 800 columns: 500 columns of 4, each drawn as its lowest and
// highest);
// 300 link-quality estimates; 10 primary power records of 3 cells and 5 auxiliary ones of 2;
// 50 battery updates and 5 new-ACR records.
inline std::vector<std::pair<std::string, size_t>> feed_demo(Collector& c) {
    Feed f(c);
    c.begin_file("demo.kel", 123456);
    char text[32];
    for (int i = 0; i < 2000; ++i) {
        int seq = 1000 + i + (i >= 1000 ? 250 : 0);
        if (i == 1500) seq = 2100;  // late: a number from the gap
        f.record(static_cast<uint16_t>(seq), i % 3 ? 7 : 57, i % 3 ? 20 : 17, 16);
        if (i % 20 == 0) {
            uint32_t t = 4000000u + static_cast<uint32_t>(i) * 10;
            std::snprintf(text, sizeof text, "21Mar2001 10:%02d:%02d", (i * 9 / 600) % 60, (i * 9 / 10) % 60);
            f.system_time(t, text);
        }
        if (i < 300) f.link_quality(static_cast<float>(8.0 + 4.0 * std::sin(i / 20.0)));
        if (i % 200 == 100)
            f.power(0, {{0, i % 14, -40 - i / 100}, {3, (i / 7) % 14, -70}, {6, 13, -90 + i / 100}});
        if (i % 400 == 300) f.power(1, {{1, 2, -55}, {5, 9, -65}});
        if (i % 40 == 10) {
            const int k = i / 40;
            f.battery(update_sample(static_cast<int16_t>(k < 20 ? 1 : k < 40 ? 2 : 4),
                                    static_cast<int16_t>(27000 - k * 40), static_cast<int16_t>(-800 + k * 10),
                                    static_cast<int16_t>(100 - k), static_cast<int16_t>(5120 + k * 30)));
        }
        if (i % 400 == 20) f.battery(new_acr_sample(static_cast<int16_t>(27000 - i), 2000, 2100));
    }
    return {{"sequence_numbers", 1000}, {"link_quality_eb_n0", 300}, {"power_primary", 30},
            {"power_auxiliary", 10},    {"battery_voltage", 55},     {"battery_current", 50},
            {"battery_temperature", 50}, {"battery_charge", 50},     {"battery_state", 50}};
}

}  // namespace report_test
