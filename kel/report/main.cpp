// kel-report: reads handset logs with kel's core and writes one HTML page of summary, tables and
// charts (and, with --csv, every series as CSV).
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "collector.h"
#include "csv.h"
#include "drive.h"
#include "page.h"

using namespace kel_report;

namespace {

constexpr int MAX_SORT_SIZE = 512;
// Exit statuses beside kel's own (-1 usage, -2 input, -3 output): the page was written, but without
// its charts because gnuplot is missing or failed.
constexpr int EXIT_NO_CHARTS = -4;

void print_usage(const char* program) {
    std::printf("Usage: %s [option(s)] LOG...\n", program);
    std::printf(
        "Options: -ini filename  Specify INI file (default: kel.ini)\n"
        "         -sort [size]   Sort the messages by the sequence numbers\n"
        "                        The optional size field specifies the size\n"
        "                        of the look-ahead buffer.\n"
        "         -o filename    Specify the report file (default: report.html)\n"
        "         --csv dir      Also write every series as CSV files into dir\n"
        "         -h             Print out usage information\n");
}

struct ReportArgs {
    std::string ini = "kel.ini";
    bool sort = false;
    int sort_size = MAX_SORT_SIZE;
    std::string output = "report.html";
    std::string csv_dir;
    std::vector<std::string> logs;
};

[[noreturn]] void usage_exit(const char* program) {
    print_usage(program);
    std::exit(-1);
}

const char* argument_of(int argc, char** argv, int& i, const char* option) {
    if (i + 1 >= argc) {
        std::printf("Must specify a filename after %s option\n", option);
        std::exit(-1);
    }
    return argv[++i];
}

// The size after -sort: the next argument when it is a decimal integer (blanks and a sign allowed
// before it). kel also takes an argument that only begins with one; here logs follow the options,
// and a log named 2024-05-01.kel must stay a log.
bool sort_size_argument(const char* text, int& size) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0') return false;
    size = errno == ERANGE || v > INT_MAX || v < INT_MIN ? 0 : static_cast<int>(v);  // out of range: 512
    return true;
}

ReportArgs parse_command_line(int argc, char** argv) {
    ReportArgs o;
    const char* program = argc > 0 ? argv[0] : "kel-report";
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!std::strcmp(arg, "-ini")) {
            o.ini = argument_of(argc, argv, i, "-ini");
        } else if (!std::strcmp(arg, "-o")) {
            o.output = argument_of(argc, argv, i, "-o");
        } else if (!std::strcmp(arg, "--csv")) {
            o.csv_dir = argument_of(argc, argv, i, "--csv");
        } else if (!std::strcmp(arg, "-sort")) {
            o.sort = true;
            o.sort_size = MAX_SORT_SIZE;
            if (i + 1 < argc && sort_size_argument(argv[i + 1], o.sort_size)) ++i;
        } else if (!std::strcmp(arg, "-h")) {
            usage_exit(program);
        } else if (arg[0] == '-' && arg[1]) {
            std::printf("Unknown option: %s\n", arg);
            usage_exit(program);
        } else {
            o.logs.push_back(arg);
        }
    }
    if (o.logs.empty()) usage_exit(program);
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    ReportArgs o = parse_command_line(argc, argv);

    // Every input is checked before anything is written, as kel opens its input while reading options.
    std::vector<uint64_t> sizes;
    for (const std::string& log : o.logs) {
        FILE* f = std::fopen(log.c_str(), "rb");
        struct stat st {};
        if (!f || ::fstat(fileno(f), &st) != 0) {
            if (f) std::fclose(f);
            std::printf("Error opening input file: %s\n", log.c_str());
            return -2;
        }
        std::fclose(f);
        sizes.push_back(static_cast<uint64_t>(st.st_size));
    }
    std::ofstream page(o.output, std::ios::binary | std::ios::trunc);
    if (!page) {
        std::printf("Error opening output file: %s\n", o.output.c_str());
        return -3;
    }

    Collector collector;
    CsvSink csv;
    if (!o.csv_dir.empty()) {
        std::string failed;
        if (!csv.open(o.csv_dir, failed)) {
            std::printf("Error opening output file: %s\n", failed.c_str());
            return -3;
        }
        collector.csv = &csv;
    }

    // As in kel: the INI file is read once the files are open, then the sort size is checked. The
    // filter applies to every log, and kel's message about a missing INI file comes once.
    Filter filter;
    read_filter(o.ini.c_str(), filter);
    if (o.sort && (o.sort_size < 1 || o.sort_size > MAX_SORT_SIZE)) {
        std::printf("The buffer sort size specified is out-of-range. The\n");
        std::printf("default sort size (%d) will be used instead.\n", MAX_SORT_SIZE);
        o.sort_size = MAX_SORT_SIZE;
    }

    const ReportHooks hooks = collector_hooks(collector);
    DriveOptions drive;
    drive.filter = &filter;
    drive.sort = o.sort;
    drive.sort_size = o.sort_size;
    int status = 0;
    for (size_t i = 0; i < o.logs.size() && status == 0; ++i) {
        collector.begin_file(o.logs[i], sizes[i]);
        status = read_log(o.logs[i].c_str(), drive, hooks);
    }
    // A failed read still gives the page of what was read, but the run reports the failure.

    std::vector<Chart> charts = make_charts(collector);
    ChartOutcome outcome;
    const std::string gnuplot = find_gnuplot();
    if (charts.empty()) {
        outcome.drawn = true;
    } else if (gnuplot.empty()) {
        outcome.problem = "gnuplot was not found on PATH (Debian package gnuplot-nox)";
    } else {
        outcome.drawn = render_charts(charts, gnuplot, outcome.problem);
    }
    write_page(page, collector, charts, outcome);
    page.close();
    if (!page) {
        std::fprintf(stderr, "Error writing output file: %s\n", o.output.c_str());
        return -3;
    }
    if (collector.csv && !csv.finish(collector)) {
        std::fprintf(stderr, "Error writing output file: %s\n", o.csv_dir.c_str());
        return -3;
    }
    if (status) return status;
    if (!outcome.drawn) {
        std::fprintf(stderr, "kel-report: the charts were not drawn: %s\n", outcome.problem.c_str());
        return EXIT_NO_CHARTS;
    }
    return 0;
}
