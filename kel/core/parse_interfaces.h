// The catalogue: interface rows and their primitive tables (constant), and the filter over them.
#pragma once

#include <bitset>
#include <cstdint>

#include "parse_msg.h"

// One row of a primitive table. A table ends at the first row with an empty name.
struct PARSER_PRIM_T {
    const char* name;
    PrimParser parser;  // nullptr: no decoder
    uint8_t on_by_default;
};

// One interface row. Row INTERFACE_END_ROW is the end row: empty names, no table, off.
struct PARSER_IF_T {
    const char* name;
    const char* from;
    const char* to;
    const PARSER_PRIM_T* prims;  // nullptr: no primitive table
    uint8_t on_by_default;
};

constexpr int INTERFACE_COUNT = 178;      // rows, end row included
constexpr int INTERFACE_END_ROW = 177;
constexpr int MAX_PRIMS = 256;            // a primitive id is one byte

extern const PARSER_IF_T Interface_Parse_Array[INTERFACE_COUNT];

// Number of primitives of an interface: rows before the end row, 0 without a table.
int prim_count(int interface_id);

// Interface id of the row with that name, -1 when none has it.
int interface_id_of(const char* name);

// Which interfaces and primitives are printed: one bit each, starting from the catalogue's defaults.
class Filter {
public:
    Filter() { reset(); }
    void reset();
    bool interface_on(unsigned interface_id) const { return interface_id < INTERFACE_COUNT && ifs_[interface_id]; }
    bool prim_on(unsigned interface_id, unsigned prim_id) const {
        return interface_id < INTERFACE_COUNT && prim_id < MAX_PRIMS && prims_[interface_id * MAX_PRIMS + prim_id];
    }
    void set_interface(unsigned interface_id, bool on) {
        if (interface_id < INTERFACE_COUNT) ifs_[interface_id] = on;
    }
    void set_prim(unsigned interface_id, unsigned prim_id, bool on) {
        if (interface_id < INTERFACE_COUNT && prim_id < MAX_PRIMS) prims_[interface_id * MAX_PRIMS + prim_id] = on;
    }
    void all_interfaces_off() { ifs_.reset(); }

private:
    std::bitset<INTERFACE_COUNT> ifs_;
    std::bitset<INTERFACE_COUNT * MAX_PRIMS> prims_;
};

// Writes the catalogue as source text to standard output (-list).
void parse_msg_list_prims();
