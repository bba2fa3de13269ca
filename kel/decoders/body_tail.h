// Dump of the variable part that ends many user-interface and interface-processor bodies.
#pragma once

#include <cstddef>

#include "parse_msg.h"

// Hex dump of the body from `from` to its end. A body shorter than its fixed part has no tail to dump
// and prints no line; an empty tail prints the label alone.
KEL_DUMP_FORMAT(5)
inline void print_body_tail_hex(const uint8_t* prim, char* out, ParseInfo* state, size_t from, const char* format) {
    const int count = static_cast<int>(prim_size(prim)) - static_cast<int>(from);
    if (count < 0) return;
    prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), from), format, count);
}
