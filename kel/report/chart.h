// Charts of the report, drawn by gnuplot as SVG and made fit to sit side by side in one page.
#pragma once

#include <string>
#include <vector>

namespace kel_report {

enum class ChartStyle { Line, Points, HeatMap };

// One chart: its data and how to draw it. Every data row is drawn as one point marker, which the
// page's checks count.
struct Chart {
    std::string id;       // HTML id; also prefixes every id inside its SVG
    std::string title;    // heading in the page
    std::string caption;  // what it shows and which primitives it came from
    std::string xlabel, ylabel, zlabel;
    ChartStyle style = ChartStyle::Line;
    std::vector<std::vector<double>> rows;  // x y, or x y value for a heat map
    std::string settings;                   // further gnuplot settings (tics, ranges)
    std::string svg;                        // filled by render_charts
};

// Where gnuplot is: a path, or empty when it is not on PATH.
std::string find_gnuplot();

// Draws every chart that has rows in one gnuplot run; false with a message when gnuplot failed.
bool render_charts(std::vector<Chart>& charts, const std::string& gnuplot, std::string& error);

// Makes a gnuplot SVG fit inline in a page that holds several: drops the XML prolog, and prefixes
// every id and reference to one with `prefix` so that the charts' definitions do not collide.
std::string inline_svg(const std::string& svg, const std::string& prefix, const std::string& title);

}  // namespace kel_report
