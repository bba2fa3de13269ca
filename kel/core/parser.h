// Program entry, options, INI filter and the record reader.
#pragma once

#include <cstdint>

extern char ini_filename[80];
extern int sort_flag;
extern int sort_size;

int kel_main(int argc, char** argv);
// Every field of parse_info to its value before the options are read.
void init_parse_info();
void parse_cmd_line(int argc, char** argv);
void print_usage_help(const char* program);
void parse_ini_file(const char* file_name);
void parser_ini_err(int line_number, const char* file_name);
void parse_log_file();
// Flushes every output stream; called before reading more input and on every exit path.
void kel_flush_outputs();
