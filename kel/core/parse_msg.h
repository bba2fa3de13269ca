// The decoder toolkit: the record context, the decoder type and the helpers for the shape of a
// decoder (dense and sparse name tables, flag text, sign extension).
#pragma once

#include <cstddef>
#include <cstdint>

#include "record.h"

// A primitive decoder: reads the record through its context and prints through it.
using PrimParser = void (*)(Rec& r);

// Bit order of one byte reversed.
uint8_t parser_swap_byte(uint8_t in);

// Dense name table: a value beyond the table's last index gives "UNKNOWN".
template <size_t N>
inline const char* name_of(const char* const (&table)[N], unsigned long value) {
    return value < N ? table[value] : "UNKNOWN";
}

// One row of a sparse code table.
struct CodeName {
    unsigned long value;
    const char* name;
};
// Sparse table lookup: the name of the first row holding value, or `missing`.
template <size_t N>
inline const char* code_name(const CodeName (&table)[N], unsigned long value, const char* missing = "UNKNOWN") {
    for (const CodeName& row : table) {
        if (row.value == value) return row.name;
    }
    return missing;
}

// Flag text: any non-zero value is TRUE.
inline const char* tf(unsigned long value) { return value ? "TRUE" : "FALSE"; }

// A w-bit two's-complement field as a signed number.
inline int sign_extend(uint32_t value, unsigned width) {
    const uint32_t sign = 1u << (width - 1);
    return static_cast<int>(value & (sign - 1)) - static_cast<int>(value & sign);
}

// Bytes as upper-case hex digits into dest (2n digits and a zero); returns the position of the zero.
char* hex_bytes(char* dest, const uint8_t* data, size_t n);
