// gnuplot runs for the report's charts: one script, one run, one SVG per chart.
#include "chart.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

// The process environment, handed to posix_spawn so that gnuplot runs with the same variables,
// PATH among them.
extern char** environ;

namespace kel_report {

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, because
// nothing is copied from the unopened buffer.
std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A gnuplot string in single quotes (which take no escapes; a quote is doubled).
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // Doubles each quote, so the text it's Hz becomes 'it''s Hz'.
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

// Appends one chart to the shared script: the defaults, the rows as an inline data block, the
// plot, and then unset output so that this SVG is closed before the next chart's set output.
void write_chart(std::ostream& gp, const Chart& c, const std::filesystem::path& dir) {
    const bool heat = c.style == ChartStyle::HeatMap;
    // Heat maps are 480 high and the other charts 320, all 860 wide. noenhanced keeps underscores
    // and carets in labels from being read as text markup.
    gp << "reset\n"
       << "set terminal svg size 860," << (heat ? 480 : 320)
       << " fixed noenhanced font 'sans,11' background '#ffffff'\n"
       << "set output " << quoted((dir / (c.id + ".svg")).string()) << "\n"
       << "unset key\nset grid\nset border 3\nset tics nomirror\n"
       << "set xlabel " << quoted(c.xlabel) << "\nset ylabel " << quoted(c.ylabel) << "\n";
    // The z label and a colour palette are set only for heat maps, whose third column colours each
    // point.
    if (heat) gp << "set cblabel " << quoted(c.zlabel) << "\nset palette rgb 33,13,10\n";
    // A little room around the data, so that points on the first and last record, or on the lowest
    // and highest value, are not cut in half by the border (axes with a fixed range keep it).
    gp << "set offsets graph 0.02, graph 0.02, graph 0.05, graph 0.05\n";
    // Chart settings come after the defaults so that they can override them. They must end in a
    // newline, or the data block header would join their last line.
    gp << c.settings;
    // The data block is named $ followed by the id, and the plot command below reads the same name
    // back; two charts with one id would also write the same SVG file.
    gp << "$" << c.id << " << EOD\n";
    // 40 bytes holds a leading space plus any %.10g double, which is at most 17 characters, such
    // as -1.234567890e+308.
    char number[40];
    for (const auto& row : c.rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            // Columns are separated by single spaces with none before the first; %.10g keeps ten
            // significant digits, so 3.25 prints as 3.25 and 1e20 as 1e+20.
            std::snprintf(number, sizeof number, "%s%.10g", i ? " " : "", row[i]);
            gp << number;
        }
        gp << "\n";
    }
    gp << "EOD\n";
    // The using list matches the row shape: columns 1:2 for line and point charts, and 1:2:3 for
    // heat maps, where the third column picks the palette colour.
    switch (c.style) {
    case ChartStyle::Line:
        gp << "plot $" << c.id << " using 1:2 with linespoints pt 7 ps 0.35 lw 1.2 lc rgb '#1f5fa8'\n";
        break;
    case ChartStyle::Points:
        gp << "plot $" << c.id << " using 1:2 with points pt 7 ps 0.5 lc rgb '#1f5fa8'\n";
        break;
    case ChartStyle::HeatMap:
        gp << "plot $" << c.id << " using 1:2:3 with points pt 5 ps 0.5 lc palette\n";
        break;
    }
    gp << "unset output\n";
}

}  // namespace

// Walks PATH the way a shell does: each colon-separated entry in turn, with an empty entry meaning
// the current directory. The first executable gnuplot found wins, and with PATH unset it tries
// /usr/bin and then /bin.
std::string find_gnuplot() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The test uses <= so that an empty last entry is tried too: PATH=/a: tries /a and then the
    // current directory, after which start passes the end.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/gnuplot";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

bool render_charts(std::vector<Chart>& charts, const std::string& gnuplot, std::string& error) {
    // mkdtemp replaces the six X characters in place with a unique name and creates the directory.
    char tmpl[] = "/tmp/kel-report-XXXXXX";
    if (!::mkdtemp(tmpl)) {
        error = "cannot make a temporary directory for gnuplot";
        return false;
    }
    const std::filesystem::path dir = tmpl;
    const std::filesystem::path script = dir / "charts.gp", messages = dir / "gnuplot.err";
    {
        // The stream closes at the end of this block, which flushes the script before gnuplot
        // reads it.
        std::ofstream gp(script);
        // Charts without rows get no script entry and no SVG; their svg field is left untouched.
        for (const Chart& c : charts)
            if (!c.rows.empty()) write_chart(gp, c, dir);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // gnuplot reads nothing from standard input. Its output, and its errors through the dup2
    // below, go to gnuplot.err, whose text becomes the error message on failure.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This is applied after the open above, so stderr shares the file just opened on stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string script_path = script.string();
    // argv[0] is the gnuplot path and argv[1] the script; script_path lives past the spawn, which
    // its data() pointer needs.
    char* argv[] = {const_cast<char*>(gnuplot.c_str()), script_path.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn takes the path as given with no PATH search, so gnuplot must be a full path such
    // as the one find_gnuplot returns.
    int rc = ::posix_spawn(&pid, gnuplot.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Success needs a started child, a reaped pid and a normal exit with status 0; a gnuplot
    // killed by a signal counts as a failure.
    bool ok = rc == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok) {
        // A nonzero rc means the spawn itself failed; otherwise gnuplot ran and its own messages
        // are reported.
        error = rc ? "cannot run " + gnuplot : "gnuplot failed: " + read_text(messages);
    } else {
        for (Chart& c : charts) {
            if (c.rows.empty()) continue;
            // Each SVG gets its own id prefix, so a chart with id power has every internal id
            // begin with power-.
            c.svg = inline_svg(read_text(dir / (c.id + ".svg")), c.id + "-", c.title);
            // A missing or broken SVG fails the call, but the loop still reads the remaining
            // charts.
            if (c.svg.empty()) {
                ok = false;
                error = "gnuplot drew no chart " + c.id;
            }
        }
    }
    std::error_code ignored;
    // Removes the temporary directory and its contents on every path after mkdtemp; a removal
    // error is ignored.
    std::filesystem::remove_all(dir, ignored);
    return ok;
}

// The output starts at the first <svg, so the XML prolog and anything else before it are dropped.
// A text with no <svg gives an empty string.
std::string inline_svg(const std::string& svg, const std::string& prefix, const std::string& title) {
    size_t start = svg.find("<svg");
    if (start == std::string::npos) return {};
    std::string out;
    out.reserve(svg.size() + svg.size() / 8);
    // Attribute forms gnuplot writes ids and references in.
    static constexpr std::string_view marks[] = {" id='", " id=\"", "\tid='", "\tid=\"", "href='#", "href=\"#", "url(#"};
    // The next place of each form at or after i, looked for again only once i has passed it: one pass
    // over the SVG, however many points it draws.
    constexpr size_t FORMS = std::size(marks);
    std::array<size_t, FORMS> next{};
    for (size_t k = 0; k < FORMS; ++k) next[k] = svg.find(marks[k], start);
    size_t i = start;
    while (i < svg.size()) {
        size_t form = 0;
        for (size_t k = 1; k < FORMS; ++k)
            if (next[k] < next[form]) form = k;
        const size_t best = next[form];
        if (best == std::string::npos) {
            out.append(svg, i, std::string::npos);
            break;
        }
        // Copies up to and including the mark, then adds the prefix: with prefix c1-, id='grid'
        // becomes id='c1-grid' and url(#clip) becomes url(#c1-clip).
        out.append(svg, i, best + marks[form].size() - i);
        out += prefix;
        i = best + marks[form].size();
        // Searches again only the forms whose match now lies behind i, starting from i. This also
        // drops any match that overlapped the mark just rewritten.
        for (size_t k = 0; k < FORMS; ++k)
            if (next[k] != std::string::npos && next[k] < i) next[k] = svg.find(marks[k], i);
    }
    const std::string generic = "<title>Gnuplot</title>";
    size_t t = out.find(generic);
    // Replaces only the first generic title, with the title text inserted exactly as given.
    if (t != std::string::npos) out.replace(t, generic.size(), "<title>" + title + "</title>");
    return out;
}

}  // namespace kel_report
