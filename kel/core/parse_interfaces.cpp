// The catalogue: primitive counts of the interface rows and the -list writer. The rows themselves
// are defined with the primitive tables they name.
#include "parse_interfaces.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// Rows before the end row of a table. The catalogue never changes at run time, so the counts are taken once and reused for every record.
int count_rows(const PARSER_PRIM_T* prims) {
    int n = 0;
    if (prims != nullptr) {
        while (prims[n].name[0] != '\0') ++n;
    }
    return n;
}

const std::array<int, INTERFACE_COUNT>& prim_counts() {
    static const std::array<int, INTERFACE_COUNT> counts = [] {
        std::array<int, INTERFACE_COUNT> c{};
        for (int i = 0; i < INTERFACE_COUNT; ++i) c[i] = count_rows(Interface_Parse_Array[i].prims);
        return c;
    }();
    return counts;
}

}  // namespace

int prim_count(int interface_id) {
    if (interface_id < 0 || interface_id >= INTERFACE_COUNT) return 0;
    return prim_counts()[static_cast<size_t>(interface_id)];
}

int interface_id_of(const char* name) {
    for (int i = 0; i < INTERFACE_END_ROW; ++i) {
        if (std::strcmp(Interface_Parse_Array[i].name, name) == 0) return i;
    }
    return -1;
}

void Filter::reset() {
    ifs_.reset();
    prims_.reset();
    for (int i = 0; i < INTERFACE_COUNT; ++i) {
        const PARSER_IF_T& row = Interface_Parse_Array[i];
        ifs_[static_cast<size_t>(i)] = row.on_by_default != 0;
        const int n = prim_count(i);
        for (int j = 0; j < n && j < MAX_PRIMS; ++j) {
            prims_[static_cast<size_t>(i * MAX_PRIMS + j)] = row.prims[j].on_by_default != 0;
        }
    }
}

void parse_msg_list_prims() {
    FILE* out = stdout;
    for (int i = 0; i < INTERFACE_END_ROW; ++i) {
        const PARSER_IF_T& row = Interface_Parse_Array[i];
        if (row.prims == nullptr) continue;
        std::fprintf(out, "/*\n * Prims for interface %03d(%s)\n */\n", i, row.name);
        std::fprintf(out, "PARSER_PRIM_T PrimIf%03d[] ={\n", i);
        const int n = prim_count(i);
        for (int j = 0; j < n; ++j) std::fprintf(out, "/* %03d */\"%s\",\n", j, row.prims[j].name);
        std::fputs("};\n\n", out);
    }
    std::fputs("/*\n * All interfaces\n */\n", out);
    std::fputs("PARSER_IF_T interfaces[] = {\n", out);
    for (int i = 0; i < INTERFACE_END_ROW; ++i) {
        const PARSER_IF_T& row = Interface_Parse_Array[i];
        std::fprintf(out, "/* %03d */{\"%s\",", i, row.name);
        if (row.prims != nullptr) {
            std::fprintf(out, "PrimIf%03d,%d},\n", i, prim_count(i));
        } else {
            std::fputs("NULL,0},\n", out);
        }
    }
    std::fputs("};\n\n", out);
    std::fflush(out);
}
