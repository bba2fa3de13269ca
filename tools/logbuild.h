// Builds binary handset logs from a readable text description (used by text2kel, tests and samples).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Turns the text form into log bytes. On a syntax error returns false and sets error to
// "line N: what".
bool build_log(std::string_view text, std::vector<uint8_t>& log, std::string& error);

// One record as bytes: sync word, sequence number, 12-byte header, body. The size field is the
// body's length.
std::vector<uint8_t> make_record(uint16_t seq, uint8_t interface_id, uint8_t prim_id,
                                 const std::vector<uint8_t>& body);
