// Program entry: command-line options, the INI filter and kel's own run with its side outputs.
#include "parser.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "parse_interfaces.h"
#include "reports.h"
#include "session.h"
#include "version.h"

namespace {

constexpr size_t OUT_STREAM_BUFFER = 1 << 20;

// The streams flushed before each read of input and on every exit path.
FILE* flushed_out = nullptr;
FILE* flushed_battery_log = nullptr;

void flush_outputs() {
    if (flushed_out) std::fflush(flushed_out);
    if (flushed_battery_log) std::fflush(flushed_battery_log);
    std::fflush(stdout);
}

[[noreturn]] void end_run(int status) {
    flush_outputs();
    std::exit(status);
}

// The option's file name, or the "Must specify" message and status -1.
const char* option_argument(int argc, char** argv, int& i, const char* option) {
    if (i + 1 >= argc) {
        std::printf("Must specify a filename after %s option\n", option);
        end_run(-1);
    }
    return argv[++i];
}

// A directory opens for reading on some systems, yet every read of it fails, as does the first
// read of some special files: such an input is refused like one that does not open.
bool is_readable_input(FILE* f) {
    const int fd = fileno(f);
    struct stat st {};
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return false;
#ifndef _WIN32
    if (S_ISREG(st.st_mode)) {
        uint8_t probe = 0;  // read in place, so the reader still starts at the first byte
        if (::pread(fd, &probe, 1, 0) < 0) return false;
    }
#endif
    return true;
}

void replace_stream(FILE*& stream, FILE* opened, FILE* standard) {
    if (stream && stream != standard) std::fclose(stream);
    stream = opened;
}

}  // namespace

namespace {

// "-sort" takes a following argument only when it begins with a decimal integer.
bool leading_integer(const char* text, int& value) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (end == text) return false;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    value = static_cast<int>(v);
    return true;
}

void write_output_header(const CommandLine& cmd, int argc, char** argv) {
    FILE* out = cmd.out_file;
    std::fprintf(out, "ZENTHAR CONFIDENTIAL PROPRIETARY\n");
    std::fprintf(out, "Parsed Data Log (CP version: %s, %s Parser Built: %s %s, Command line: ", sz_cp_code_version,
                 sz_platform, sz_cp_build_date, sz_cp_build_time);
    for (int i = 0; i < argc; ++i) std::fprintf(out, "%s ", argv[i]);
    std::fprintf(out, ")\n");
    std::fprintf(out, "--------------------\n");
}

}  // namespace

void print_usage_help(const char* program, FILE* to) {
    std::fprintf(to, "Usage: %s [option(s)]\n", program);
    std::fputs(
        "Options: -ver           Print version information\n"
        "         -i filename    Specify input file (default: stdin)\n"
        "         -o filename    Specify output file (default: stdout)\n"
        "         -ini filename  Specify INI file (default: kel.ini)\n"
        "         -header        Output header info for each primitive\n"
        "         -bodyNp        Do not parse the body of primitive\n"
        "         -p             Parse out Peer-To-Peer message content\n"
        "         -sort [size]   Sort the messages by the sequence numbers\n"
        "                        The optional size field specifies the size\n"
        "                        of the look-ahead buffer.\n"
        "         -t             Create ASCII text output (default)\n"
        "         -pmpOnly       Output PwrMeasPlot information ONLY\n"
        "         -pm1Only       Output PwrMeasPlot information ONLY\n"
        "         -blog filename Log battery data to CSV file\n"
        "         -h             Print out usage information\n",
        to);
}

void parse_cmd_line(int argc, char** argv, CommandLine& cmd) {
    const char* program = argc > 0 ? argv[0] : "kel";
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!std::strcmp(arg, "-ini")) {
            const char* name = option_argument(argc, argv, i, "-ini");
            std::snprintf(cmd.ini_filename, sizeof cmd.ini_filename, "%s", name);
        } else if (!std::strcmp(arg, "-ver")) {
            std::printf("Parser for CP version: %s Parser Built: %s %s\n", sz_cp_code_version, sz_cp_build_date,
                        sz_cp_build_time);
            end_run(0);
        } else if (!std::strcmp(arg, "-i")) {
            const char* name = option_argument(argc, argv, i, "-i");
            FILE* f = std::fopen(name, "rb");
            if (f && !is_readable_input(f)) {
                std::fclose(f);
                f = nullptr;
            }
            if (!f) {
                std::printf("Error opening input file: %s\n", name);
                end_run(-2);
            }
            replace_stream(cmd.in_file, f, stdin);
            cmd.input_name = name;
        } else if (!std::strcmp(arg, "-o")) {
            const char* name = option_argument(argc, argv, i, "-o");
            FILE* f = std::fopen(name, "w");
            if (!f) {
                std::printf("Error opening output file: %s\n", name);
                end_run(-3);
            }
            std::setvbuf(f, nullptr, _IOFBF, OUT_STREAM_BUFFER);
            replace_stream(cmd.out_file, f, stdout);
        } else if (!std::strcmp(arg, "-blog")) {
            const char* name = option_argument(argc, argv, i, "-blog");
            FILE* f = std::fopen(name, "a");
            if (!f) {
                std::printf("Error opening output file: %s\n", name);
                end_run(-3);
            }
            replace_stream(cmd.battery_log, f, nullptr);
            std::fputs(BATTERY_CSV_HEADER, cmd.battery_log);
        } else if (!std::strcmp(arg, "-pcap")) {
            const char* name = option_argument(argc, argv, i, "-pcap");
            FILE* f = std::fopen(name, "wb");
            if (!f) {
                std::printf("Error opening output file: %s\n", name);
                end_run(-3);
            }
            std::setvbuf(f, nullptr, _IOFBF, OUT_STREAM_BUFFER);
            replace_stream(cmd.pcap_file, f, nullptr);
            cmd.pcap_name = name;
        } else if (!std::strcmp(arg, "-p")) {
            cmd.opt.parse_peer_to_peer = true;
        } else if (!std::strcmp(arg, "-t")) {
            cmd.opt.output_format = OUTPUT_FORMAT_TEXT;
        } else if (!std::strcmp(arg, "-json")) {
            cmd.opt.output_format = OUTPUT_FORMAT_JSON;
        } else if (!std::strcmp(arg, "-pmpOnly")) {
            cmd.opt.output_select = OUTPUT_PMP_ONLY;
        } else if (!std::strcmp(arg, "-pm1Only")) {
            cmd.opt.output_select = OUTPUT_PM1_ONLY;
        } else if (!std::strcmp(arg, "-header")) {
            cmd.opt.print_header = true;
        } else if (!std::strcmp(arg, "-bodyNp")) {
            cmd.opt.parse_body = false;
        } else if (!std::strcmp(arg, "-debug")) {
            cmd.opt.debug = true;
        } else if (!std::strcmp(arg, "-list")) {
            std::printf("/* Parser for CP version: %s\n * Parser Built: %s %s\n * Auto-generated code\n */\n",
                        sz_cp_code_version, sz_cp_build_date, sz_cp_build_time);
            parse_msg_list_prims();
            end_run(0);
        } else if (!std::strcmp(arg, "-h")) {
            print_usage_help(program);
            end_run(-1);
        } else if (!std::strcmp(arg, "-ism")) {
            cmd.opt.ism_mode = true;
        } else if (!std::strcmp(arg, "-sort")) {
            cmd.opt.sort = true;
            cmd.opt.sort_size = MAX_SORT_BUFFER_SIZE;
            int requested = 0;
            if (i + 1 < argc && leading_integer(argv[i + 1], requested)) {
                cmd.opt.sort_size = requested;
                ++i;
            }
        } else {
            std::printf("Unknown option: %s\n", arg);
            print_usage_help(program);
            end_run(-1);
        }
    }
    if (cmd.opt.output_format == OUTPUT_FORMAT_JSON && (cmd.opt.output_select & (OUTPUT_PMP_ONLY | OUTPUT_PM1_ONLY))) {
        // Plot rows are not records: standard output stays free of anything but JSON.
        std::fprintf(stderr, "-json cannot be combined with -pmpOnly or -pm1Only\n");
        print_usage_help(program, stderr);
        end_run(-1);
    }
}

void parser_ini_err(int line_number, const char* file_name, FILE* messages) {
    std::fprintf(messages, "An error occured parsing '%s' at line %d.\n", file_name, line_number);
}

namespace {

// Up to three blank-separated words of an INI line; further words are ignored.
int split_ini_words(char* line, char* words[3]) {
    int n = 0;
    char* p = line;
    while (n < 3) {
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f') ++p;
        if (!*p) break;
        words[n++] = p;
        while (*p && !(*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f')) ++p;
        if (*p) *p++ = '\0';
    }
    return n;
}

void ini_primitive_line(Filter& filter, int interface_id, const char* prim_name, const char* state,
                        int line_number, const char* file_name, FILE* messages) {
    const PARSER_IF_T& row = Interface_Parse_Array[interface_id];
    const int count = prim_count(interface_id);
    const auto id = static_cast<unsigned>(interface_id);
    for (int j = 0; j < count; ++j) {
        if (std::strcmp(row.prims[j].name, prim_name) != 0) continue;
        if (!std::strcmp(state, "ON")) {
            // Enabling one primitive of a disabled interface prints only the primitives named so.
            if (!filter.interface_on(id)) {
                filter.set_interface(id, true);
                for (int k = 0; k < count; ++k) filter.set_prim(id, static_cast<unsigned>(k), false);
            }
            filter.set_prim(id, static_cast<unsigned>(j), true);
        } else if (!std::strcmp(state, "OFF")) {
            filter.set_prim(id, static_cast<unsigned>(j), false);
        } else {
            parser_ini_err(line_number, file_name, messages);
        }
    }
}

}  // namespace

void parse_ini_file(const char* file_name, Filter& filter, FILE* messages) {
    FILE* f = std::fopen(file_name, "r");
    if (!f) {
        std::fprintf(messages, "INI file '%s' does not exist, parsing ALL\n", file_name);
        return;
    }
    char line[80];  // longer lines are read, and counted, in pieces of 79 characters
    int line_number = 0;
    while (std::fgets(line, sizeof line, f)) {
        ++line_number;
        char* words[3] = {nullptr, nullptr, nullptr};
        int n = split_ini_words(line, words);
        if (n == 0) continue;
        if (words[0][0] == '#') continue;
        if (!std::strcmp(words[0], "END")) break;
        if (!std::strcmp(words[0], "DISABLE_ALL_INTERFACES")) {
            filter.all_interfaces_off();
            continue;
        }
        if (n < 2) continue;
        for (int i = 0; Interface_Parse_Array[i].name[0]; ++i) {
            const PARSER_IF_T& row = Interface_Parse_Array[i];
            if (std::strcmp(row.name, words[0]) != 0) continue;
            if (n == 3) {
                ini_primitive_line(filter, i, words[1], words[2], line_number, file_name, messages);
            } else if (!std::strcmp(words[1], "ON")) {
                filter.set_interface(static_cast<unsigned>(i), true);
            } else if (!std::strcmp(words[1], "OFF")) {
                filter.set_interface(static_cast<unsigned>(i), false);
            } else {
                parser_ini_err(line_number, file_name, messages);
            }
        }
    }
    std::fclose(f);
}

int kel_main(int argc, char** argv) {
#ifdef _WIN32
    // A log is binary: a text-mode standard input would turn CR LF into LF and stop at a 0x1A byte.
    ::_setmode(::_fileno(stdin), _O_BINARY);
#endif
    // Large buffers: the text is flushed before each read of input and at every exit.
    std::setvbuf(stdout, nullptr, _IOFBF, OUT_STREAM_BUFFER);
    CommandLine cmd;
    flushed_out = stdout;
    parse_cmd_line(argc, argv, cmd);
    flushed_out = cmd.out_file;
    flushed_battery_log = cmd.battery_log;
    auto session = std::make_unique<Session>();
    Session& s = *session;
    s.opt = cmd.opt;
    s.out_file = cmd.out_file;
    // With -json standard output carries JSON Lines only; kel's own messages go to standard error.
    s.messages = cmd.opt.output_format == OUTPUT_FORMAT_JSON ? stderr : stdout;
    parse_ini_file(cmd.ini_filename, s.filter, s.messages);
    KelReports reports;
    reports.battery_log = cmd.battery_log;
    reports.plot_out = cmd.out_file;
    reports.output_select = cmd.opt.output_select;
    PcapWriter pcap;
    if (cmd.pcap_file) {
        pcap_start(pcap, cmd.pcap_file);
        reports.pcap = &pcap;
    }
    s.run.hooks = kel_report_hooks(reports);
    int used = s.start();
    if (used != cmd.opt.sort_size) {
        std::fprintf(s.messages, "The buffer sort size specified is out-of-range. The\n");
        std::fprintf(s.messages, "default sort size (%d) will be used instead.\n", MAX_SORT_BUFFER_SIZE);
    }
    // A JSON Lines stream has no header: every line is a record.
    if (!(cmd.opt.output_select & (OUTPUT_PMP_ONLY | OUTPUT_PM1_ONLY)) && cmd.opt.output_format == OUTPUT_FORMAT_TEXT)
        write_output_header(cmd, argc, argv);
    const int fd = fileno(cmd.in_file);
    // Start at the beginning of a file; a pipe simply goes on from where it stands.
    ::lseek(fd, 0, SEEK_SET);
    // Whatever was parsed reaches the reader of a live pipe before we wait for more input.
    const bool read_to_end = read_input_fd(s, fd, [](void*) { flush_outputs(); });
    if (s.stopped()) {
        // A record's text overflowed: what earlier records wrote is kept, the run ends here.
        std::fputs(OVERFLOW_MESSAGE, stderr);
        end_run(-5);
    }
    close_battery_log(reports);
    bool pcap_written = true;
    if (cmd.pcap_file) {
        pcap_written = pcap_finish(pcap);
        if (std::fclose(cmd.pcap_file) != 0) pcap_written = false;
    }
    flushed_battery_log = nullptr;
    flush_outputs();
    if (cmd.in_file != stdin) std::fclose(cmd.in_file);
    if (cmd.out_file != stdout) std::fclose(cmd.out_file);
    flushed_out = nullptr;
    if (!read_to_end) {
        // The input failed part way: the text above is not the whole log, which a clean end would claim.
        std::fprintf(stderr, "Error reading input file: %s\n", cmd.input_name);
        return -2;
    }
    if (!pcap_written) {
        std::fprintf(stderr, "Error writing output file: %s\n", cmd.pcap_name);
        return -3;
    }
    return 0;
}
