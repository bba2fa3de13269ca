// Writes the seed corpus of kel_fuzz: every test fixture log, and one record for every primitive of
// every interface id (and for ids past the catalogue), each behind an option prefix.
//
//   make_seeds FIXTURE_DIR OUTPUT_DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "logbuild.h"
#include "parse_interfaces.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

void write_seed(const fs::path& file, std::initializer_list<uint8_t> prefix, const Bytes& log) {
    std::ofstream out(file, std::ios::binary);
    Bytes all(prefix);
    all.insert(all.end(), log.begin(), log.end());
    out.write(reinterpret_cast<const char*>(all.data()), static_cast<std::streamsize>(all.size()));
}

// A body of small numbers (counts, lengths, enumerations) with a few large bytes among them, so that
// decoders read plausible lengths and still see every bit pattern now and then.
Bytes seed_body(unsigned interface_id, unsigned prim_id) {
    Bytes body(24 + (prim_id % 4) * 24);
    for (size_t k = 0; k < body.size(); ++k) {
        unsigned v = (k * 7 + prim_id * 3 + interface_id) & 0xFF;
        body[k] = static_cast<uint8_t>(k % 5 == 4 ? v : v % 6);
    }
    return body;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kel_fuzz;
    if (argc != 3) {
        std::fputs("usage: make_seeds FIXTURE_DIR OUTPUT_DIR\n", stderr);
        return 2;
    }
    const fs::path fixtures = argv[1], out = argv[2];
    fs::create_directories(out);
    int written = 0;

    // Fixture logs: once with the default options, once with -p -header -sort 8 read in pieces.
    if (fs::is_directory(fixtures)) {
        for (const auto& entry : fs::directory_iterator(fixtures)) {
            if (entry.path().extension() != ".txt") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string text{std::istreambuf_iterator<char>(in), {}};
            Bytes log;
            std::string error;
            if (!build_log(text, log, error)) {
                std::fprintf(stderr, "make_seeds: %s: %s (skipped)\n", entry.path().c_str(), error.c_str());
                continue;
            }
            const std::string stem = "fixture_" + entry.path().stem().string();
            write_seed(out / (stem + "_a"), {0, 0, 0}, log);
            write_seed(out / (stem + "_b"), {OPT_PEER_TO_PEER | OPT_HEADER | OPT_SORT, 8, 61}, log);
            write_seed(out / (stem + "_j"), {OPT_JSON | OPT_PEER_TO_PEER | OPT_HEADER, 0, 0}, log);
            written += 3;
        }
    }

    // Every primitive of every interface, one past each table's end, and ids past the catalogue.
    const uint8_t options = OPT_PEER_TO_PEER | OPT_ISM;
    for (unsigned i = 0; i < 256; ++i) {
        const int count = i < static_cast<unsigned>(INTERFACE_COUNT) ? prim_count(static_cast<int>(i)) : 0;
        if (i >= static_cast<unsigned>(INTERFACE_COUNT) && i % 16 != 0) continue;
        for (int j = 0; j <= count; ++j) {
            const auto id = static_cast<uint8_t>(i), prim = static_cast<uint8_t>(j);
            Bytes log = make_record(static_cast<uint16_t>(j), id, prim, seed_body(i, static_cast<unsigned>(j)));
            char name[32];
            std::snprintf(name, sizeof name, "if%03u_prim%03d", i, j);
            write_seed(out / name, {options, 0, 0}, log);
            ++written;
        }
    }
    std::printf("make_seeds: %d seeds in %s\n", written, out.c_str());
    return 0;
}
