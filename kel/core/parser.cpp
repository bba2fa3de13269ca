#include "parser.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "buffer.h"
#include "parse_interfaces.h"
#include "parse_msg.h"
#include "version.h"

ParseInfo parse_info;
char ini_filename[80] = "kel.ini";
int sort_flag = 0;
int sort_size = 1;
const char* input_name = "standard input";

namespace {

constexpr size_t READ_BUFFER_SIZE = 32768;
constexpr size_t RECORD_OVERHEAD = 18;  // sync word, sequence number, primitive header
constexpr size_t OUT_STREAM_BUFFER = 1 << 20;

const char* const BATTERY_CSV_HEADER =
    "Time,SBCMState,Voltage,MaxVoltage,Current,Charge,SbyEmpty,ActEmpty,Empty,ACR,Full,EEPROM writes,"
    "LifeChrgMins,Temp,MinTemp,MaxTemp,Flags,OldAcr,\n";

[[noreturn]] void end_run(int status) {
    kel_flush_outputs();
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

void init_parse_info() {
    std::memset(&parse_info, 0, sizeof parse_info);
    parse_info.in_file = stdin;
    parse_info.out_file = stdout;
    parse_info.output_format = 0;
    parse_info.output_select = OUTPUT_TEXT;
    parse_info.parse_body = 1;
    std::snprintf(parse_info.time_string, sizeof parse_info.time_string, "%s", "01Jan1996 00:00:00");
}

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

void write_output_header(int argc, char** argv) {
    FILE* out = parse_info.out_file;
    std::fprintf(out, "ZENTHAR CONFIDENTIAL PROPRIETARY\n");
    std::fprintf(out, "Parsed Data Log (CP version: %s, %s Parser Built: %s %s, Command line: ", sz_cp_code_version,
                 sz_platform, sz_cp_build_date, sz_cp_build_time);
    for (int i = 0; i < argc; ++i) std::fprintf(out, "%s ", argv[i]);
    std::fprintf(out, ")\n");
    if (parse_info.output_format == 0) std::fprintf(out, "--------------------\n");
}

// Reads up to n bytes: the count, 0 at the end of the input, -1 on a read error.
long read_input(int fd, uint8_t* dest, size_t n) {
    for (;;) {
#ifdef _WIN32
        long got = ::_read(fd, dest, static_cast<unsigned>(n));
#else
        long got = static_cast<long>(::read(fd, dest, n));
#endif
        if (got >= 0) return got;
        if (errno != EINTR) return -1;
    }
}

// Parses the primitive the sort buffer gives out next, straight from its stored copy.
bool print_next_sorted() {
    uint16_t seq_num = 0;
    const uint8_t* prim = buffer_take(&seq_num);
    if (!prim) return false;
    Kel_Main_ParseAndPrintMessage(&parse_info, prim, seq_num);
    buffer_release_taken();
    return true;
}

void hand_on(const uint8_t* prim, uint16_t seq_num, uint16_t length) {
    if (!sort_flag) {
        Kel_Main_ParseAndPrintMessage(&parse_info, prim, seq_num);
        return;
    }
    buffer_put(prim, seq_num, length);
    if (buffer_is_full()) print_next_sorted();
}

}  // namespace

size_t scan_records(const uint8_t* buf, size_t pos, size_t end) {
    while (end - pos >= RECORD_OVERHEAD) {
        const uint8_t* p = buf + pos;
        if (p[0] != 0x12 || p[1] != 0x34 || p[2] != 0x56 || p[3] != 0x78) {
            // Resynchronise: jump to the next byte that could start a sync word.
            const void* next = std::memchr(p + 1, 0x12, end - pos - RECORD_OVERHEAD);
            pos = next ? static_cast<size_t>(static_cast<const uint8_t*>(next) - buf)
                       : end - RECORD_OVERHEAD + 1;
            continue;
        }
        uint16_t seq_num = static_cast<uint16_t>(p[4] | p[5] << 8);
        size_t size = static_cast<size_t>(p[8] | p[9] << 8);
        if (size > MAX_BODY_SIZE) {  // a size above 2048 means the sync word was false
            ++pos;
            continue;
        }
        if (RECORD_OVERHEAD + size > end - pos) break;  // the rest comes with the next read
        hand_on(p + 6, seq_num, static_cast<uint16_t>(size + PRIM_HEADER_SIZE));
        pos += RECORD_OVERHEAD + size;
    }
    return pos;
}

void kel_flush_outputs() {
    if (parse_info.out_file) std::fflush(parse_info.out_file);
    if (parse_info.battery_log) std::fflush(parse_info.battery_log);
    std::fflush(stdout);
}

void print_usage_help(const char* program) {
    std::printf("Usage: %s [option(s)]\n", program);
    std::printf(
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
        "         -h             Print out usage information\n");
}

void parse_cmd_line(int argc, char** argv) {
    init_parse_info();
    const char* program = argc > 0 ? argv[0] : "kel";
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!std::strcmp(arg, "-ini")) {
            const char* name = option_argument(argc, argv, i, "-ini");
            std::snprintf(ini_filename, sizeof ini_filename, "%s", name);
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
            replace_stream(parse_info.in_file, f, stdin);
            input_name = name;
        } else if (!std::strcmp(arg, "-o")) {
            const char* name = option_argument(argc, argv, i, "-o");
            FILE* f = std::fopen(name, "w");
            if (!f) {
                std::printf("Error opening output file: %s\n", name);
                end_run(-3);
            }
            std::setvbuf(f, nullptr, _IOFBF, OUT_STREAM_BUFFER);
            replace_stream(parse_info.out_file, f, stdout);
        } else if (!std::strcmp(arg, "-blog")) {
            const char* name = option_argument(argc, argv, i, "-blog");
            FILE* f = std::fopen(name, "a");
            if (!f) {
                std::printf("Error opening output file: %s\n", name);
                end_run(-3);
            }
            replace_stream(parse_info.battery_log, f, nullptr);
            std::fputs(BATTERY_CSV_HEADER, parse_info.battery_log);
        } else if (!std::strcmp(arg, "-p")) {
            parse_info.parse_peer_to_peer = 1;
        } else if (!std::strcmp(arg, "-t")) {
            parse_info.output_format = 0;
        } else if (!std::strcmp(arg, "-pmpOnly")) {
            parse_info.output_select = OUTPUT_PMP_ONLY;
        } else if (!std::strcmp(arg, "-pm1Only")) {
            parse_info.output_select = OUTPUT_PM1_ONLY;
        } else if (!std::strcmp(arg, "-header")) {
            parse_info.print_header = 1;
        } else if (!std::strcmp(arg, "-bodyNp")) {
            parse_info.parse_body = 0;
        } else if (!std::strcmp(arg, "-debug")) {
            parse_info.debug = 1;
        } else if (!std::strcmp(arg, "-list")) {
            std::printf("/* Parser for CP version: %s\n * Parser Built: %s %s\n * Auto-generated code\n */\n",
                        sz_cp_code_version, sz_cp_build_date, sz_cp_build_time);
            parse_msg_list_prims();
            end_run(0);
        } else if (!std::strcmp(arg, "-h")) {
            print_usage_help(program);
            end_run(-1);
        } else if (!std::strcmp(arg, "-ism")) {
            parse_info.ism_mode = 1;
        } else if (!std::strcmp(arg, "-sort")) {
            sort_flag = 1;
            sort_size = MAX_SORT_BUFFER_SIZE;
            int requested = 0;
            if (i + 1 < argc && leading_integer(argv[i + 1], requested)) {
                sort_size = requested;
                ++i;
            }
        } else {
            std::printf("Unknown option: %s\n", arg);
            print_usage_help(program);
            end_run(-1);
        }
    }
}

void parser_ini_err(int line_number, const char* file_name) {
    std::printf("An error occured parsing '%s' at line %d.\n", file_name, line_number);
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

void ini_primitive_line(PARSER_IF_T& row, const char* prim_name, const char* state, int line_number,
                        const char* file_name) {
    int count = prim_count(static_cast<int>(&row - Interface_Parse_Array));
    for (int j = 0; j < count; ++j) {
        if (std::strcmp(row.prims[j].name, prim_name) != 0) continue;
        if (!std::strcmp(state, "ON")) {
            // Enabling one primitive of a disabled interface prints only the primitives named so.
            if (!row.enabled) {
                row.enabled = 1;
                for (int k = 0; k < count; ++k) row.prims[k].enabled = 0;
            }
            row.prims[j].enabled = 1;
        } else if (!std::strcmp(state, "OFF")) {
            row.prims[j].enabled = 0;
        } else {
            parser_ini_err(line_number, file_name);
        }
    }
}

}  // namespace

void parse_ini_file(const char* file_name) {
    FILE* f = std::fopen(file_name, "r");
    if (!f) {
        std::printf("INI file '%s' does not exist, parsing ALL\n", file_name);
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
            for (int i = 0; Interface_Parse_Array[i].name[0]; ++i) Interface_Parse_Array[i].enabled = 0;
            continue;
        }
        if (n < 2) continue;
        for (int i = 0; Interface_Parse_Array[i].name[0]; ++i) {
            PARSER_IF_T& row = Interface_Parse_Array[i];
            if (std::strcmp(row.name, words[0]) != 0) continue;
            if (n == 3) {
                ini_primitive_line(row, words[1], words[2], line_number, file_name);
            } else if (!std::strcmp(words[1], "ON")) {
                row.enabled = 1;
            } else if (!std::strcmp(words[1], "OFF")) {
                row.enabled = 0;
            } else {
                parser_ini_err(line_number, file_name);
            }
        }
    }
    std::fclose(f);
}

bool parse_log_file() {
    static uint8_t read_buffer[READ_BUFFER_SIZE];
    int fd = fileno(parse_info.in_file);
    // Start at the beginning of a file; a pipe simply goes on from where it stands.
    ::lseek(fd, 0, SEEK_SET);
    size_t pos = 0, end = 0;
    bool clean_end = true;
    for (;;) {
        if (pos < end) std::memmove(read_buffer, read_buffer + pos, end - pos);
        end -= pos;
        pos = 0;
        // Whatever was parsed reaches the reader of a live pipe before we wait for more input.
        kel_flush_outputs();
        long got = read_input(fd, read_buffer + end, READ_BUFFER_SIZE - end);
        if (got <= 0) {
            clean_end = got == 0;
            break;
        }
        end += static_cast<size_t>(got);
        pos = scan_records(read_buffer, pos, end);
    }
    // The records read before a read error are still good: they are given out all the same.
    drain_sort_buffer();
    return clean_end;
}

void drain_sort_buffer() {
    if (!sort_flag) return;
    while (!buffer_is_empty()) {
        if (!print_next_sorted()) break;
    }
}

int kel_main(int argc, char** argv) {
#ifdef _WIN32
    // A log is binary: a text-mode standard input would turn CR LF into LF and stop at a 0x1A byte.
    ::_setmode(::_fileno(stdin), _O_BINARY);
#endif
    // Large buffers: the text is flushed before each read of input and at every exit.
    std::setvbuf(stdout, nullptr, _IOFBF, OUT_STREAM_BUFFER);
    parse_cmd_line(argc, argv);
    parse_ini_file(ini_filename);
    int used = buffer_init(sort_size, parse_info.debug);
    if (used != sort_size) {
        std::printf("The buffer sort size specified is out-of-range. The\n");
        std::printf("default sort size (%d) will be used instead.\n", MAX_SORT_BUFFER_SIZE);
    }
    if (!(parse_info.output_select & (OUTPUT_PMP_ONLY | OUTPUT_PM1_ONLY))) write_output_header(argc, argv);
    const bool read_to_end = parse_log_file();
    if (parse_info.battery_log) {
        std::fprintf(parse_info.battery_log, "%s", parse_info.battery_pending_line);
        std::fclose(parse_info.battery_log);
        parse_info.battery_log = nullptr;
    }
    kel_flush_outputs();
    if (parse_info.in_file != stdin) std::fclose(parse_info.in_file);
    if (parse_info.out_file != stdout) std::fclose(parse_info.out_file);
    if (!read_to_end) {
        // The input failed part way: the text above is not the whole log, which a clean end would claim.
        std::fprintf(stderr, "Error reading input file: %s\n", input_name);
        return -2;
    }
    return 0;
}
