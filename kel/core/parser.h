// Program entry: the command line, the INI filter and kel's own run of the reader.
#pragma once

#include <cstdint>
#include <cstdio>

#include "options.h"
#include "parse_interfaces.h"

// What the command line asks for: the options and the files it opened.
struct CommandLine {
    Options opt;
    char ini_filename[80] = "kel.ini";
    FILE* in_file = stdin;
    FILE* out_file = stdout;
    FILE* battery_log = nullptr;  // opened with its header row written
    FILE* pcap_file = nullptr;    // -pcap, opened for binary writing
    const char* pcap_name = nullptr;
    const char* input_name = "standard input";  // for messages
};

int kel_main(int argc, char** argv);
// Reads the options; -ver, -h, -list and errors end the program.
void parse_cmd_line(int argc, char** argv, CommandLine& cmd);
void print_usage_help(const char* program, FILE* to = stdout);
// Applies an INI file's lines to the filter; its notices go to `messages`.
void parse_ini_file(const char* file_name, Filter& filter, FILE* messages = stdout);
void parser_ini_err(int line_number, const char* file_name, FILE* messages = stdout);
