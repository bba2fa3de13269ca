// Which rows of the catalogue carry a decoder: the count per interface and in all.
#include <gtest/gtest.h>

#include <cstddef>

#include "parse_interfaces.h"

namespace {

// One expected row per interface id. A row with 0 decoders still checks that none of that
// interface's rows has a parser set.
struct DecoderCount {
    // Index into Interface_Parse_Array. When a count differs, the test prints it along with that
    // entry's name.
    int id;
    int decoders;  // rows of the interface's primitive table that name a decoder
};

// Every interface with a primitive table.
const DecoderCount kDecoderCounts[] = {
    {0, 69},   {4, 8},    {5, 6},   {6, 3},   {7, 19},  {8, 2},   {9, 16},  {11, 21}, {13, 1},  {14, 0},
    {15, 3},   {16, 2},   {17, 0},  {18, 1},  {20, 36}, {21, 2},  {22, 1},  {23, 1},  {24, 3},  {25, 4},
    {26, 9},   {27, 8},   {30, 1},  {31, 4},  {32, 1},  {33, 17}, {35, 0},  {36, 0},  {39, 2},  {40, 1},
    {41, 1},   {42, 10},  {43, 5},  {45, 1},  {46, 2},  {47, 5},  {48, 0},  {49, 0},  {50, 2},  {51, 1},
    {52, 1},   {53, 1},   {54, 0},  {55, 1},  {56, 1},  {57, 8},  {58, 0},  {59, 0},  {60, 2},  {61, 1},
    {63, 0},   {64, 5},   {65, 4},  {66, 3},  {67, 3},  {68, 0},  {70, 2},  {72, 7},  {73, 4},  {74, 1},
    {75, 0},   {76, 4},   {77, 2},  {79, 2},  {80, 5},  {81, 2},  {82, 3},  {83, 0},  {84, 0},  {85, 2},
    {86, 3},   {87, 3},   {88, 0},  {89, 3},  {90, 3},  {91, 2},  {92, 2},  {93, 1},  {95, 2},  {96, 0},
    {97, 0},   {98, 2},   {99, 1},  {100, 0}, {101, 2}, {102, 3}, {103, 1}, {104, 0}, {105, 5}, {106, 1},
    {107, 1},  {108, 3},  {109, 1}, {116, 3}, {118, 0}, {119, 0}, {120, 0}, {132, 0}, {140, 23}, {141, 17},
    {144, 136}, {145, 29}, {148, 4}, {152, 6}, {156, 0}, {157, 0}, {161, 2}, {162, 3}, {163, 3}, {164, 1},
    {165, 6},  {167, 18}, {168, 38}, {169, 2}, {170, 1}, {171, 1}, {172, 0}, {174, 0}, {175, 1}, {176, 0},
};

int decoders_of(int id) {
    const PARSER_PRIM_T* prims = Interface_Parse_Array[id].prims;
    int n = 0;
    // The null check on prims comes first, so an interface without a table gives 0 and is never
    // indexed. Each row adds 1 only when its parser pointer is non-null.
    for (int k = 0; prims != nullptr && k < prim_count(id); ++k) n += prims[k].parser != nullptr;
    return n;
}

TEST(CatalogueDecoders, EachInterfaceHasItsNumberOfDecoders) {
    // Guards the table itself. Dropping or adding a row fails here first, and because this is
    // ASSERT, the per-interface checks then do not run.
    ASSERT_EQ(std::size(kDecoderCounts), 120u);
    for (const DecoderCount& c : kDecoderCounts) {
        EXPECT_EQ(decoders_of(c.id), c.decoders) << "interface " << c.id << " " << Interface_Parse_Array[c.id].name;
    }
}

TEST(CatalogueDecoders, SixHundredSixtyFiveInAll) {
    int total = 0;
    // Walks every id below INTERFACE_COUNT, not only the listed ones. A decoder added to an
    // interface missing from kDecoderCounts still moves this total.
    for (int id = 0; id < INTERFACE_COUNT; ++id) total += decoders_of(id);
    EXPECT_EQ(total, 665);
}

}  // namespace
