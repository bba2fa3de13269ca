// Program entry, options, INI filter and the record reader.
#pragma once

#include <cstddef>
#include <cstdint>

extern char ini_filename[80];
extern int sort_flag;
extern int sort_size;
extern const char* input_name;  // the -i file name, for messages

int kel_main(int argc, char** argv);
// Every field of parse_info to its value before the options are read.
void init_parse_info();
void parse_cmd_line(int argc, char** argv);
void print_usage_help(const char* program);
void parse_ini_file(const char* file_name);
void parser_ini_err(int line_number, const char* file_name);
// Reads in_file to its end; false when a read failed before the end of the input.
bool parse_log_file();
// The reader's two steps, for callers that hold the bytes themselves (fuzzing, tests): hands every
// complete record in [pos, end) on and returns the first position not consumed; then, at the end of
// the input, gives out what the sort buffer still holds.
size_t scan_records(const uint8_t* buf, size_t pos, size_t end);
void drain_sort_buffer();
// Flushes every output stream; called before reading more input and on every exit path.
void kel_flush_outputs();
