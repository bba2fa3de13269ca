// text2kel: turns a text description of log records into a binary handset log.
// Usage: text2kel [input.txt|-] [output.kel|-]   (defaults: standard input, standard output)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "logbuild.h"

// Reads all of the input, either from the named file in binary mode or from standard input when
// there is no argument or it is "-", and passes it to build_log. The bytes go to the second
// argument or to standard output. A build error is reported before any output file is created.
// Exits with 2 for bad usage, 1 for a failure to read, build, write or close, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc > 3 || (argc > 1 && std::string(argv[1]) == "-h")) {
        std::fprintf(stderr, "Usage: %s [input.txt|-] [output.kel|-]\n", argv[0]);
        return 2;
    }
    std::string text;
    if (argc < 2 || std::string(argv[1]) == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) { std::fprintf(stderr, "text2kel: cannot open %s\n", argv[1]); return 1; }
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<uint8_t> log;
    std::string error;
    if (!build_log(text, log, error)) {
        std::fprintf(stderr, "text2kel: %s\n", error.c_str());
        return 1;
    }
    FILE* out = stdout;
    if (argc == 3 && std::string(argv[2]) != "-") {
        out = std::fopen(argv[2], "wb");
        if (!out) { std::fprintf(stderr, "text2kel: cannot create %s\n", argv[2]); return 1; }
    }
    if (!log.empty() && std::fwrite(log.data(), 1, log.size(), out) != log.size()) {
        std::fprintf(stderr, "text2kel: write failed\n");
        return 1;
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
