// The report page: summary and tables from the collection, charts drawn by gnuplot, all in one file
// that needs nothing else to be viewed.
#include "page.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "names.h"

namespace kel_report {

namespace {

// Cap on rows in the busiest-primitives table; write_primitives cuts its sorted list to this many,
// so the rows kept are the ones with the most records.
constexpr size_t BUSIEST_PRIMITIVES = 20;

const char* const LINK_QUALITY_SOURCES =
    "L1IL1T_BCCH_LINK_ERROR_IND_PID, L1IL1T_RCH_LINK_ERROR_IND_PID, L1IL1T_LINK_INFO_IND_PID and the DSP "
    "link-error messages of PHLOG_UNUSED_MSG_IND_PID";
// Like LINK_QUALITY_SOURCES, these strings are only text for captions and "no records" notes;
// nothing here selects records by them.
const char* const POWER_SOURCES = "L1IL1T_REPORTED_POWER_IND_PID and PHTPI_REPORTED_POWER_IND_PID";
const char* const BATTERY_SOURCES = "SBCM_UPDATE_PRIM_ID and SBCM_NEWACR_PRIM_ID";

// Labels for battery-manager state values 0 to 7, indexed by the value; make_charts turns them
// into y tics for the state chart, whose y range of -0.5 to 7.5 fits exactly these eight entries.
const char* const SBCM_STATES[] = {"IDLE",    "FAST_CHARGING",    "PULSE_CHARGING_ON",     "PULSE_CHARGING_OFF",
                                   "CHARGED", "BAD_BATTERY", "TEMPERATURE_ERROR", "TIMEOUT"};

std::string number(uint64_t n) { return std::to_string(n); }

// Decimal text with a chosen number of places; for example, fixed(3.6, 2) gives "3.60".
std::string fixed(double v, int decimals) {
    // snprintf never writes past these 64 bytes; longer text is cut to fit.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// A note on reduction for a caption: how many samples stand behind the drawn points.
std::string sample_note(uint64_t samples, size_t points) {
    // Equal counts mean every sample is drawn, so the short form is used, with the singular for
    // one sample; otherwise it is something like " 10000 samples, drawn as 800 points: …".
    if (samples == points) return " " + number(samples) + (samples == 1 ? " sample." : " samples.");
    return " " + number(samples) + " samples, drawn as " + number(points) +
           " points: the lowest and the highest of each column.";
}

// Turns a reduced series into a chart whose x is the record index; settings carries extra plotting
// commands and defaults to none, and the caption gets the sample note appended.
Chart series_chart(const char* id, const char* title, std::string caption, const char* ylabel,
                   const BoundedSeries& s, ChartStyle style = ChartStyle::Line, std::string settings = {}) {
    Chart c;
    c.id = id;
    c.title = title;
    c.xlabel = "record index (output order)";
    c.ylabel = ylabel;
    c.style = style;
    c.settings = std::move(settings);
    // Each kept point becomes one (x, y) row, in column order, so the drawn line follows the order
    // in which the records came.
    for (const Point& p : s.points()) c.rows.push_back({p.x, p.y});
    // Uses rows.size() after filling, so the note counts the points actually drawn, not the
    // columns.
    c.caption = std::move(caption) + sample_note(s.count(), c.rows.size());
    return c;
}

// Builds a heat map with one row per reported cell: x is the column's record index, y is the cell
// index and z is the power.
Chart heat_map(const char* id, const char* title, const char* type_name, const BoundedMatrix& m) {
    Chart c;
    c.id = id;
    c.title = title;
    c.xlabel = "record index (output order)";
    c.ylabel = "candidate (opportunities 0-13 downward)";
    c.zlabel = "reported power";
    c.style = ChartStyle::HeatMap;
    // One y label per candidate, placed in the middle of its 14 cell rows; candidate 2 covers
    // cells 28 to 41, so its label sits at 2*14+6.5 = 34.5.
    std::string tics = "set ytics (";
    for (int cand = 0; cand < 8; ++cand)
        tics += (cand ? ", '" : "'") + std::to_string(cand) + "' " + std::to_string(cand * 14 + 6.5);
    // The reversed range puts cell 0 at the top and cell 111 (the last of 8*14) at the bottom,
    // with half a row of margin on each side; "scale 0" hides the tick marks and keeps the labels.
    c.settings = tics + ")\nset yrange [111.5:-0.5]\nset ytics scale 0\n";
    // Cells equal to NONE give no row, so they stay blank in the map rather than being drawn as a
    // value.
    for (const BoundedMatrix::Column& col : m.columns())
        for (int i = 0; i < BoundedMatrix::CELLS; ++i)
            if (col.cell[i] != BoundedMatrix::NONE) c.rows.push_back({col.x, double(i), double(col.cell[i])});
    // The "group" wording appears only when there are more records than columns, which means
    // reduction merged records and each cell shows the maximum that BoundedMatrix kept.
    c.caption = std::string("Reported power per candidate and measurement opportunity in ") + POWER_SOURCES +
                " records of type " + type_name + "; one column per record" +
                (m.count() > m.columns().size() ? " group (the strongest report of the group)" : "") +
                ", blank where nothing was reported. " + number(m.count()) + " records, " + number(c.rows.size()) +
                " cells drawn.";
    return c;
}

// A page section: id is the HTML anchor and also the prefix that claims charts; title is the
// heading and the contents entry.
struct Section {
    const char* id;
    const char* title;
};

// Sections in page order; a chart section holds the charts whose ids begin with its id.
constexpr Section SECTIONS[] = {
    {"summary", "Summary"},
    {"interfaces", "Records and bytes per interface"},
    {"primitives", "Busiest primitives"},
    {"sequence", "Sequence numbers"},
    {"link_quality", "Link quality"},
    {"power", "Power measurements"},
    {"battery", "Battery"},
};

// The data-points attribute is the number of data rows. Without a drawing, the figure keeps its
// title and caption and shows the outcome's problem text instead.
void write_figure(std::ostream& out, const Chart& c, const ChartOutcome& outcome) {
    out << "<figure class=\"chart\" id=\"" << c.id << "\" data-points=\"" << c.rows.size() << "\">\n"
        << "<h3>" << html_escape(c.title) << "</h3>\n";
    // The SVG is markup produced for the page, so it is inserted as it is, without escaping.
    if (outcome.drawn && !c.svg.empty()) out << c.svg << "\n";
    else out << "<p class=\"missing\">Chart not drawn: " << html_escape(outcome.problem) << "</p>\n";
    out << "<figcaption>" << html_escape(c.caption) << "</figcaption>\n</figure>\n";
}

// One row per figure, one column per file.
void write_summary(std::ostream& out, const Collector& c) {
    // Writes one table row: a header cell, then one cell per file in the order of c.files. Each
    // value_of returns a std::string that is already escaped where needed.
    auto row = [&](const char* label, auto value_of) {
        out << "<tr><th>" << label << "</th>";
        for (const FileSummary& f : c.files) out << "<td>" << value_of(f) << "</td>";
        out << "</tr>\n";
    };
    out << "<table class=\"summary\">\n";
    // File names are escaped; the numeric rows below need no escaping.
    row("File", [](const FileSummary& f) { return html_escape(f.name); });
    row("Size (bytes)", [](const FileSummary& f) { return number(f.size); });
    row("Records", [](const FileSummary& f) { return number(f.records); });
    row("Bytes skipped between records", [](const FileSummary& f) { return number(f.skipped_bytes); });
    row("Records of unknown interfaces", [](const FileSummary& f) { return number(f.unknown_interface); });
    row("Records of unknown primitives", [](const FileSummary& f) { return number(f.unknown_prim); });
    // Shows the gap count with the count of numbers never seen in brackets, for example "3 (17)".
    row("Sequence gaps (numbers never seen)",
        [](const FileSummary& f) { return number(f.seq_gaps) + " (" + number(f.seq_missing) + ")"; });
    row("Records out of order (late)", [](const FileSummary& f) { return number(f.seq_late); });
    row("Repeated sequence numbers", [](const FileSummary& f) { return number(f.seq_repeated); });
    // Both branches must return std::string for the lambda's return type to be deduced, so the
    // literal is wrapped.
    row("System time", [](const FileSummary& f) {
        if (!f.have_time) return std::string("no system-time records");
        // System time counts 90 ms frames.
        const double seconds = (double(f.last_time) - double(f.first_time)) * 0.09;
        return html_escape(f.first_time_string) + " (" + number(f.first_time) + ") to " +
               html_escape(f.last_time_string) + " (" + number(f.last_time) + "), " + fixed(seconds, 2) + " s";
    });
    out << "</table>\n";
    if (!c.battery_identity.empty())
        out << "<p>Battery identity: <code>" << html_escape(c.battery_identity) << "</code></p>\n";
}

// per_interface is indexed by the 8-bit interface id, so all 256 ids are scanned and only those
// with records are listed.
void write_interfaces(std::ostream& out, const Collector& c) {
    std::vector<int> ids;
    for (int i = 0; i < 256; ++i)
        if (c.per_interface[i].records) ids.push_back(i);
    // Sorted by record count, highest first; stable_sort keeps equal counts in ascending id order.
    std::stable_sort(ids.begin(), ids.end(),
                     [&](int a, int b) { return c.per_interface[a].records > c.per_interface[b].records; });
    if (ids.empty()) {
        out << "<p class=\"none\">This log has no records.</p>\n";
        return;
    }
    out << "<table>\n<tr><th>Interface</th><th>Id</th><th>Records</th><th>Bytes</th></tr>\n";
    // Ids without a catalogue row read "unknown", so the id column is what tells them apart.
    for (int i : ids)
        out << "<tr><td>" << html_escape(interface_name(uint8_t(i))) << "</td><td>" << i << "</td><td>"
            << c.per_interface[i].records << "</td><td>" << c.per_interface[i].bytes << "</td></tr>\n";
    out << "</table>\n";
}

// per_prim is keyed by interface * 256 + primitive; the key is split again at the row loop.
void write_primitives(std::ostream& out, const Collector& c) {
    std::vector<size_t> keys;
    for (size_t k = 0; k < c.per_prim.size(); ++k)
        if (c.per_prim[k].records) keys.push_back(k);
    std::stable_sort(keys.begin(), keys.end(),
                     [&](size_t a, size_t b) { return c.per_prim[a].records > c.per_prim[b].records; });
    // Truncation comes after the sort, so the rows kept are the busiest; a tie at the cut keeps
    // the lower key.
    if (keys.size() > BUSIEST_PRIMITIVES) keys.resize(BUSIEST_PRIMITIVES);
    if (keys.empty()) {
        out << "<p class=\"none\">This log has no records.</p>\n";
        return;
    }
    out << "<table>\n<tr><th>Primitive</th><th>Interface</th><th>Records</th><th>Bytes</th></tr>\n";
    for (size_t k : keys) {
        // For example, key 1283 gives interface 5 and primitive 3.
        const auto i = uint8_t(k / 256), p = uint8_t(k % 256);
        out << "<tr><td>" << html_escape(prim_name(i, p)) << " (" << int(p) << ")</td><td>"
            << html_escape(interface_name(i)) << " (" << int(i) << ")" << "</td><td>" << c.per_prim[k].records << "</td><td>"
            << c.per_prim[k].bytes << "</td></tr>\n";
    }
    out << "</table>\n";
}

// A chart section: its charts, or a sentence saying why there are none.
void write_charts(std::ostream& out, const std::string& section, const std::vector<Chart>& charts,
                  const ChartOutcome& outcome, const std::string& none) {
    bool any = false;
    for (const Chart& c : charts) {
        // Prefix match: section "power" claims "power_primary" and "power_auxiliary". An id
        // shorter than the section compares as a whole and never matches.
        if (c.id.compare(0, section.size(), section) != 0) continue;
        write_figure(out, c, outcome);
        any = true;
    }
    // The fallback sentence appears only when no chart matched and one was given; power and
    // battery pass an empty one and write their own notes.
    if (!any && !none.empty()) out << "<p class=\"none\">" << html_escape(none) << "</p>\n";
}

void note(std::ostream& out, const std::string& text) { out << "<p class=\"none\">" << html_escape(text) << "</p>\n"; }

// Power charts, and a note for a type that has no records or whose records reported no cell.
void write_power(std::ostream& out, const Collector& c, const std::vector<Chart>& charts, const ChartOutcome& outcome) {
    // Index 0 holds the primary type and index 1 the auxiliary type, matching types[] below and
    // the heat maps in make_charts.
    if (!c.power_records[0] && !c.power_records[1]) {
        note(out, std::string("This log has no reported-power records (") + POWER_SOURCES + ").");
        return;
    }
    write_charts(out, "power", charts, outcome, "");
    const char* const types[] = {"primary", "auxiliary"};
    for (int t = 0; t < 2; ++t) {
        // A type with records but no reported cell gets no heat map from make_charts, so this note
        // stands in its place.
        if (!c.power_records[t])
            note(out, std::string("This log has no ") + types[t] + " reported-power records.");
        else if (!c.power[t].reported_cells())
            note(out, "The " + number(c.power_records[t]) + " " + types[t] +
                          " reported-power records report no candidate and opportunity in range.");
    }
}

// Battery charts; new accumulated charge records alone give only the voltage.
void write_battery(std::ostream& out, const Collector& c, const std::vector<Chart>& charts,
                   const ChartOutcome& outcome) {
    if (!c.battery_updates && !c.battery_new_acr) {
        note(out, std::string("This log has no battery records (") + BATTERY_SOURCES + ").");
        return;
    }
    write_charts(out, "battery", charts, outcome, "");
    // Without update records only voltage can be charted, so the missing quantities are named.
    if (!c.battery_updates)
        note(out, "This log has no battery updates (SBCM_UPDATE_PRIM_ID): current, temperature, charge and state "
                  "are not known.");
}

}  // namespace

// Replaces &, <, > and " with their entities; every other byte, including multibyte UTF-8, is
// copied unchanged. For example, "a<b" becomes "a&lt;b".
std::string html_escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

// Charts are pushed in page order; within a section, this order is the order of the figures and of
// the contents entries.
std::vector<Chart> make_charts(const Collector& c) {
    std::vector<Chart> charts;
    if (c.sequence.count())
        charts.push_back(series_chart("sequence_numbers", "Sequence number over record index",
                                      "Allocation sequence number of every record in output order: a step down "
                                      "is a late record, a jump up a gap.",
                                      "sequence number", c.sequence));
    if (c.link_quality.count()) {
        std::string caption = std::string("Eb/N0 estimate as kel prints it (3 dB offset taken off), from the sqe of ") +
                              LINK_QUALITY_SOURCES + ".";
        // Estimates that had no value are counted but absent from the series, so only the caption
        // mentions them.
        if (c.link_quality_without_value)
            caption += " " + number(c.link_quality_without_value) + " estimates from a zero or negative sqe have no "
                       "value and are not drawn.";
        charts.push_back(series_chart("link_quality_eb_n0", "Link quality (Eb/N0)", caption, "Eb/N0 (dB)", c.link_quality));
    }
    // A heat map needs at least one reported cell; records whose cells are all NONE would give an
    // empty map.
    if (c.power[0].reported_cells())
        charts.push_back(heat_map("power_primary", "Primary power measurements", "L1_PRIMARY_PM", c.power[0]));
    if (c.power[1].reported_cells())
        charts.push_back(heat_map("power_auxiliary", "Auxiliary power measurements", "L1_AUXILIARY_PM", c.power[1]));
    if (c.voltage.count())
        charts.push_back(series_chart("battery_voltage", "Battery voltage",
                                      std::string("Battery voltage of ") + BATTERY_SOURCES + " records (raw / 32 x 4.88 mV).",
                                      "voltage (V)", c.voltage));
    if (c.current.count())
        charts.push_back(series_chart("battery_current", "Battery current",
                                      "Battery current of SBCM_UPDATE_PRIM_ID records (raw / 8 x 1.042 mA).",
                                      "current (A)", c.current));
    if (c.temperature.count())
        charts.push_back(series_chart("battery_temperature", "Battery temperature",
                                      "Battery temperature of SBCM_UPDATE_PRIM_ID records (raw / 256 degrees Celsius).",
                                      "temperature (deg C)", c.temperature));
    if (c.charge.count())
        charts.push_back(series_chart("battery_charge", "Battery charge",
                                      "Charge in percent of SBCM_UPDATE_PRIM_ID records.", "charge (%)", c.charge));
    // Eight "'LABEL' value" pairs, one per SBCM_STATES entry at values 0 to 7.
    if (c.state.count()) {
        std::string tics = "set ytics (";
        for (int s = 0; s < 8; ++s) tics += (s ? ", '" : "'") + std::string(SBCM_STATES[s]) + "' " + std::to_string(s);
        // Points style, because the state is a discrete value and a line between states would
        // suggest values in between.
        charts.push_back(series_chart("battery_state", "Battery manager state",
                                      "SBCM state of SBCM_UPDATE_PRIM_ID records.", "state", c.state,
                                      ChartStyle::Points, tics + ")\nset yrange [-0.5:7.5]\n"));
    }
    return charts;
}

void write_page(std::ostream& out, const Collector& c, const std::vector<Chart>& charts, const ChartOutcome& outcome) {
    std::string names;
    // The file names joined with ", " serve as both the page title and the heading.
    for (const FileSummary& f : c.files) names += (names.empty() ? "" : ", ") + f.name;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>kel-report: " << html_escape(names) << "</title>\n"
        << "<style>\n"
           "body{font-family:sans-serif;margin:1.5em auto;max-width:920px;color:#222}\n"
           "table{border-collapse:collapse;margin:.5em 0;font-size:.9em}\n"
           "th,td{border:1px solid #bbb;padding:.2em .5em;text-align:left;vertical-align:top}\n"
           "th{background:#eef2f7}\n"
           "figure{margin:1em 0;border-top:1px solid #ddd}\n"
           "figure svg{max-width:100%;height:auto}\n"
           "figcaption{font-size:.85em;color:#444}\n"
           "p.none,p.missing{font-style:italic;color:#844}\n"
           "</style>\n</head>\n<body>\n"
        << "<h1>Log report: " << html_escape(names) << "</h1>\n";
    // A page-wide notice appears only when drawing failed with a stated reason; each figure below
    // still shows its own message as well.
    if (!outcome.drawn && !outcome.problem.empty())
        out << "<p class=\"missing\">The charts could not be drawn: " << html_escape(outcome.problem) << "</p>\n";

    out << "<nav id=\"contents\">\n<h2>Contents</h2>\n<ol>\n";
    for (const Section& s : SECTIONS) {
        out << "<li><a href=\"#" << s.id << "\">" << s.title << "</a>";
        std::string sub;
        // Lists the charts a section claims by prefix; a chart whose id equals the section id is
        // left out, since the section link already points there.
        for (const Chart& ch : charts)
            if (ch.id.compare(0, std::char_traits<char>::length(s.id), s.id) == 0 && ch.id != s.id)
                sub += "<li><a href=\"#" + ch.id + "\">" + html_escape(ch.title) + "</a></li>\n";
        if (!sub.empty()) out << "\n<ol>\n" << sub << "</ol>\n";
        out << "</li>\n";
    }
    out << "</ol>\n</nav>\n";

    // Sections are written in SECTIONS order, each dispatched on its id; an id without a branch
    // below would get only a heading.
    for (const Section& s : SECTIONS) {
        const std::string id = s.id;
        out << "<section id=\"" << id << "\">\n<h2>" << s.title << "</h2>\n";
        if (id == "summary") write_summary(out, c);
        else if (id == "interfaces") write_interfaces(out, c);
        else if (id == "primitives") write_primitives(out, c);
        else if (id == "sequence") write_charts(out, id, charts, outcome, "This log has no records.");
        else if (id == "link_quality")
            write_charts(out, id, charts, outcome,
                         std::string("This log has no link-quality estimates (") + LINK_QUALITY_SOURCES + ").");
        else if (id == "power")
            write_power(out, c, charts, outcome);
        else if (id == "battery")
            write_battery(out, c, charts, outcome);
        out << "</section>\n";
    }
    out << "</body>\n</html>\n";
}

}  // namespace kel_report
