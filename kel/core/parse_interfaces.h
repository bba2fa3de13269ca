// The catalogue: interface rows and their primitive tables.
#pragma once

#include <cstdint>

#include "parse_msg.h"

// One row of a primitive table. A table ends at the first row with an empty name.
struct PARSER_PRIM_T {
    const char* name;
    PrimParser parser;  // nullptr: no decoder
    uint8_t enabled;
};

// One interface row. Row INTERFACE_END_ROW is the end row: empty names, no table, disabled.
struct PARSER_IF_T {
    const char* name;
    const char* from;
    const char* to;
    PARSER_PRIM_T* prims;  // nullptr: no primitive table
    uint8_t enabled;
};

constexpr int INTERFACE_COUNT = 178;      // rows, end row included
constexpr int INTERFACE_END_ROW = 177;

extern PARSER_IF_T Interface_Parse_Array[INTERFACE_COUNT];

// Number of primitives of an interface: rows before the end row, 0 without a table.
int prim_count(int interface_id);

// Writes the catalogue as source text to standard output (-list).
void parse_msg_list_prims();
