// Layout of one fuzz input: three bytes that choose kel's options, then the log bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kel_fuzz {

// Byte 0: option flags.
constexpr uint8_t OPT_PEER_TO_PEER = 0x01;  // -p
constexpr uint8_t OPT_HEADER = 0x02;        // -header
constexpr uint8_t OPT_SORT = 0x04;          // -sort, its size from byte 1
constexpr uint8_t OPT_BODY_NP = 0x08;       // -bodyNp
constexpr uint8_t OPT_ISM = 0x10;           // -ism
constexpr uint8_t OPT_PLOT_MASK = 0x60;     // 0x20 -pmpOnly, 0x40 -pm1Only, 0x60 -json, 0 text
constexpr uint8_t OPT_PLOT_PMP = 0x20;
constexpr uint8_t OPT_PLOT_PM1 = 0x40;
constexpr uint8_t OPT_JSON = 0x60;          // never with a plot option, as on kel's command line
constexpr uint8_t OPT_BATTERY_LOG = 0x80;   // -blog
// Byte 1: sort size, 1-255 as it stands; 0 gives the largest size (512).
// Byte 2: bytes per read; 0 hands the reader the whole log at once.
constexpr size_t PREFIX_SIZE = 3;

inline int sort_size_of(uint8_t b) { return b == 0 ? 512 : b; }

}  // namespace kel_fuzz
