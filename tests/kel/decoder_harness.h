// Runs single primitives through the dispatcher in-process, for decoder tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "parse_msg.h"
#include "parser.h"

namespace kel_test {

// The text of one primitive as the dispatcher builds it (header line, dump, decoder lines), without the
// sequence-number line. `setup` may change parse_info (options) before the primitive is parsed.
template <typename Setup>
std::string decode_with(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body, Setup setup) {
    init_parse_info();
    setup(parse_info);
    // The primitive is placed exactly at the end of its own allocation, so ASan catches any read past it.
    std::vector<uint8_t> prim(12 + body.size());
    prim[0] = interface_id;
    prim[1] = prim_id;
    prim[2] = static_cast<uint8_t>(body.size() & 0xFF);
    prim[3] = static_cast<uint8_t>(body.size() >> 8);
    if (!body.empty()) std::memcpy(prim.data() + 12, body.data(), body.size());
    out_bufr[0] = '\0';
    if (Kel_Main_ParseMessage(prim.data(), out_bufr, &parse_info) == 0) return "";
    return out_bufr;
}

inline std::string decode(uint8_t interface_id, uint8_t prim_id, const std::vector<uint8_t>& body) {
    return decode_with(interface_id, prim_id, body, [](ParseInfo&) {});
}

// Decoder lines only: the text after the header line and the dump line.
inline std::string decoder_lines(const std::string& text) {
    size_t first = text.find('\n');
    if (first == std::string::npos) return "";
    size_t second = text.find('\n', first + 1);
    return second == std::string::npos ? "" : text.substr(second + 1);
}

// Bytes from a hex string: "01 02 0A0B".
inline std::vector<uint8_t> hex(const std::string& text) {
    std::vector<uint8_t> out;
    int hi = -1;
    for (char c : text) {
        int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (v < 0) continue;
        if (hi < 0) { hi = v; } else { out.push_back(static_cast<uint8_t>(hi << 4 | v)); hi = -1; }
    }
    return out;
}

}  // namespace kel_test
