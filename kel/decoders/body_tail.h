// Dump of the variable part that ends many user-interface and interface-processor bodies.
#pragma once

#include <cstddef>

#include "parse_msg.h"

// Hex dump of the body from `from` to its end. A body shorter than its fixed part has no tail to dump
// and prints no line; an empty tail prints the label alone.
KEL_DUMP_FORMAT(3)
inline void print_body_tail_hex(Rec& r, size_t from, const char* format) {
    const int count = static_cast<int>(r.size()) - static_cast<int>(from);
    if (count < 0) return;
    r.dump_hex(r.at(from), format, count);
}
