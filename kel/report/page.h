// The report page: one self-contained HTML file with a table of contents, the summary, the tables
// and one chart per series.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "chart.h"
#include "collector.h"

namespace kel_report {

// The charts the collection calls for, with their data; series without samples give no chart.
std::vector<Chart> make_charts(const Collector& c);

// How the charts came out: drawn, or why not (then each chart's place says so).
struct ChartOutcome {
    bool drawn = false;
    std::string problem;
};

void write_page(std::ostream& out, const Collector& c, const std::vector<Chart>& charts, const ChartOutcome& outcome);

// Text made safe for HTML.
std::string html_escape(const std::string& text);

}  // namespace kel_report
