// What a run is asked to do: filled from the command line (or by a program that links the core),
// then only read.
#pragma once

#include <cstdint>

// output_format
constexpr uint8_t OUTPUT_FORMAT_TEXT = 0;
constexpr uint8_t OUTPUT_FORMAT_JSON = 1;  // JSON Lines: one object per record (-json)

// output_select
constexpr uint8_t OUTPUT_TEXT = 0x01;
constexpr uint8_t OUTPUT_PMP_ONLY = 0x04;
constexpr uint8_t OUTPUT_PM1_ONLY = 0x10;

struct Options {
    uint8_t output_format = OUTPUT_FORMAT_TEXT;
    uint8_t output_select = OUTPUT_TEXT;  // bit set of OUTPUT_*
    bool parse_peer_to_peer = false;
    bool print_header = false;
    bool parse_body = true;
    bool ism_mode = false;
    bool debug = false;
    bool sort = false;
    int sort_size = 1;  // look-ahead of the sort buffer; out of range gives the largest
};
