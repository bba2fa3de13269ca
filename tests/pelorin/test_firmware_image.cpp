// Firmware image lookups, sector marking, sector buffers, the sector table and the info block.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Connection.h"
#include "FirmwareImage.h"
#include "upgrade_test_support.h"

namespace {

// ---- lookups ------------------------------------------------------------------------------

// Two segments: 0x01010000..0x01010003 and 0x01020000..0x01020007, then the end header.
const std::vector<uint8_t> two_segments = make_image({
    {0x01010000, {0x11, 0x22, 0x33, 0x44}},
    {0x01020000, {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7}},
});

// One lookup: the image blob, the address asked for and the byte expected there.
struct ByteCase {
    const char* name;
    std::vector<uint8_t> blob;
    uint32_t address;
    int expected;  // -1: absent
};
// Shown by its name in test listings.
void PrintTo(const ByteCase& c, std::ostream* os) { *os << c.name; }

class ImageByteAt : public ::testing::TestWithParam<ByteCase> {};

// image_of views the blob as a FirmwareImage; image_byte_at must return the byte of the segment
// whose range holds the address, or nothing.
TEST_P(ImageByteAt, FindsTheByteOfTheHoldingSegment) {
    const ByteCase& c = GetParam();
    const FirmwareImage image = image_of(c.blob);
    const std::optional<uint8_t> got = image_byte_at(image, c.address);
    if (c.expected < 0) {
        EXPECT_FALSE(got.has_value());
    } else {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.expected);
    }
}

// The cases probe both ends of each segment: 0x01010003 is the last of four bytes and 0x01010004
// the first past them; a segment based at address 0 is still found.
INSTANTIATE_TEST_SUITE_P(
    Lookups, ImageByteAt,
    ::testing::Values(ByteCase{"FirstByte", two_segments, 0x01010000, 0x11},
                      ByteCase{"LastByteOfSegment", two_segments, 0x01010003, 0x44},
                      ByteCase{"JustPastSegment", two_segments, 0x01010004, -1},
                      ByteCase{"JustBeforeSegment", two_segments, 0x0100FFFF, -1},
                      ByteCase{"SecondSegment", two_segments, 0x01020005, 0xA5},
                      ByteCase{"PastLastSegment", two_segments, 0x01020008, -1},
                      ByteCase{"SegmentAtAddressZero", make_image({{0, {0x5A, 0x5B}}}), 1, 0x5B},
                      ByteCase{"EmptyImage", make_image({}), 0, -1},
                      // A length that runs past the blob: nothing is read beyond it.
                      ByteCase{"TruncatedSegment",
                               [] {
                                   // false leaves out the end header, so dropping the last byte
                                   // cuts the segment's own data to three bytes; even the first of
                                   // them is then not found, so an overrunning segment is dropped
                                   // whole.
                                   std::vector<uint8_t> b = make_image({{0x01010000, {1, 2, 3, 4}}}, false);
                                   b.resize(b.size() - 1);
                                   return b;
                               }(),
                               0x01010000, -1},
                      // Without an end header the walk stops at the end of the blob.
                      ByteCase{"NoEndHeader", make_image({{0x01010000, {9, 8}}}, false), 0x01010001, 8}),
    [](const testing::TestParamInfo<ByteCase>& i) { return std::string(i.param.name); });

// Little order puts the lowest address in the low byte, so bytes 11 22 33 44 give 0x44332211, and
// Big order gives 0x11223344.
TEST(ImageWordAt, CombinesFourBytesInEitherOrder) {
    const FirmwareImage image = image_of(two_segments);
    EXPECT_EQ(image_word_at(image, 0x01010000, WordOrder::Little), 0x44332211u);
    EXPECT_EQ(image_word_at(image, 0x01010000, WordOrder::Big), 0x11223344u);
    EXPECT_EQ(image_word_at(image, 0x01020004, WordOrder::Little), 0xA7A6A5A4u);
    // Four bytes that would run into the next header or off the blob are not a word.
    EXPECT_FALSE(image_word_at(image, 0x01010001, WordOrder::Little).has_value());
    // 0x01020005 plus four bytes reaches 0x01020008, one past the eight-byte segment.
    EXPECT_FALSE(image_word_at(image, 0x01020005, WordOrder::Big).has_value());
    EXPECT_FALSE(image_word_at(image, 0x01030000, WordOrder::Big).has_value());
}

// An image with the three version pointers at 0x01010004/8/C and the strings given.
std::vector<uint8_t> image_with_strings(const std::string& a, const std::string& b, const std::string& c,
                                        bool terminate_last = true) {
    // A sixteen-byte prefix: bytes 0 to 3 stay zero and offsets 4, 8 and 12 each get a
    // little-endian pointer to a string appended after the prefix.
    std::vector<uint8_t> data(16, 0);
    auto put_pointer = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) data[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    const std::string* strings[3] = {&a, &b, &c};
    for (size_t i = 0; i < 3; ++i) {
        // The pointer is the segment base plus the current length, taken before the string is
        // appended, so it lands on the string's first byte; with "x" and "y" the third string
        // starts at 0x01010014.
        put_pointer(4 + 4 * i, 0x01010000 + static_cast<uint32_t>(data.size()));
        data.insert(data.end(), strings[i]->begin(), strings[i]->end());
        if (i < 2 || terminate_last) data.push_back(0);
    }
    return make_image({{0x01010000, data}});
}

// limit is the dest size passed to image_string_at, NUL included, and ok the result expected.
struct StringCase {
    const char* name;
    std::string text;
    bool terminate;
    size_t limit;
    bool ok;
};
void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }

class ImageStringAt : public ::testing::TestWithParam<StringCase> {};

// The third string is read through IMAGE_BUILD_TIME_PTR, the pointer at offset 12.
TEST_P(ImageStringAt, CopiesUpToTheNulWithinTheLimit) {
    const StringCase& c = GetParam();
    const std::vector<uint8_t> blob = image_with_strings("x", "y", c.text, c.terminate);
    char dest[64];
    // The 0x7E fill marks every byte that was not written, for the check beyond the limit.
    std::memset(dest, 0x7E, sizeof dest);
    EXPECT_EQ(image_string_at(image_of(blob), IMAGE_BUILD_TIME_PTR, dest, c.limit), c.ok);
    // A failed copy leaves the bytes within the limit unchecked.
    if (c.ok) {
        EXPECT_STREQ(dest, c.text.c_str());
    }
    // Nothing lands beyond the limit, whatever the image holds.
    EXPECT_TRUE(std::all_of(dest + c.limit, dest + sizeof dest, [](char ch) { return ch == 0x7E; }));
}

// The limit counts the NUL: 39 characters plus NUL fill 40 bytes, while 40 characters would need
// 41 and fail.
INSTANTIATE_TEST_SUITE_P(
    Strings, ImageStringAt,
    ::testing::Values(StringCase{"ShortString", "12:34:56", true, 40, true},
                      StringCase{"EmptyString", "", true, 40, true},
                      StringCase{"ThirtyNineCharactersFitForty", std::string(39, 'v'), true, 40, true},
                      StringCase{"FortyCharactersFailForty", std::string(40, 'v'), true, 40, false},
                      // The string runs to the end of the segment without a NUL.
                      StringCase{"UnterminatedAtSegmentEnd", "abc", false, 40, false}),
    [](const testing::TestParamInfo<StringCase>& i) { return std::string(i.param.name); });

TEST(ImageStringAtPointer, FailsWhenThePointerOrItsTargetIsOutsideTheImage) {
    char dest[40];
    // No segment holds the pointer address.
    EXPECT_FALSE(image_string_at(image_of(make_image({{0x02000000, {1, 2, 3, 4}}})), IMAGE_CP_VERSION_PTR, dest, 40));
    // The pointer leads outside every segment.
    std::vector<uint8_t> data(8, 0);
    // Offset 4 is where IMAGE_CP_VERSION_PTR points in a segment based at 0x01010000, and the
    // pointer is read low byte first.
    data[4] = 0x00;
    data[5] = 0x00;
    data[6] = 0x00;
    data[7] = 0x03;  // 0x03000000
    EXPECT_FALSE(image_string_at(image_of(make_image({{0x01010000, data}})), IMAGE_CP_VERSION_PTR, dest, 40));
}

// ---- the carried image --------------------------------------------------------------------

TEST(CarriedImage, OneSegmentWithTheVersionStrings) {
    // The segment ends at 0x01010000 + 2121644 = 0x01215FAC, so 0x01215FAB is its last byte and
    // 0x01215FAC the first address outside it.
    const FirmwareImage& image = *carried_image();
    const std::vector<SegmentSpec> segments = segments_of(image);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].address, 0x01010000u);
    EXPECT_EQ(segments[0].data.size(), 2121644u);
    EXPECT_EQ(image.size, 8u + 2121644u + 8u);  // the segment and the end header
    EXPECT_EQ(image_byte_at(image, 0x01215FAB), segments[0].data.back());
    EXPECT_FALSE(image_byte_at(image, 0x01215FAC).has_value());
    // Each version string must be readable, non-empty and shorter than INFO_STRING_FIELD, so it
    // fits with its NUL.
    for (const uint32_t pointer : {IMAGE_CP_VERSION_PTR, IMAGE_BUILD_DATE_PTR, IMAGE_BUILD_TIME_PTR}) {
        char text[2000];
        ASSERT_TRUE(image_string_at(image, pointer, text, sizeof text)) << std::hex << pointer;
        EXPECT_GT(std::strlen(text), 0u);
        EXPECT_LT(std::strlen(text), INFO_STRING_FIELD);  // fits its info block field
    }
    // Erased FLASH is all 0xFF; the firmware is not.
    const auto& d = segments[0].data;
    // Fewer than one byte in 64 may be 0xFF, so an image that is mostly erased filler fails.
    EXPECT_LT(std::count(d.begin(), d.end(), uint8_t{0xFF}), static_cast<long>(d.size() / 64));
}

// An image given to select_image is returned as it is, with or without a hardware row.
TEST(SelectImage, KeepsAnImageChosenOtherwise) {
    const std::vector<uint8_t> blob = make_image({{0x01010000, {1}}});
    const FirmwareImage other = image_of(blob);
    EXPECT_EQ(select_image(&other, nullptr), &other);
    EXPECT_EQ(select_image(&other, &hardware_table[0]), &other);
}

// ---- FLASH map and sectors ----------------------------------------------------------------

struct SizeCase {
    const char* name;
    uint32_t address;
    uint32_t size;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class FlashSectorSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FlashSectorSize, FollowsTheMap) { EXPECT_EQ(flash_sector_size(GetParam().address), GetParam().size); }

// 8 KB sectors cover 0x01000000 to 0x0100FFFF and 0x017F0000 to 0x017FFFFF, 64 KB sectors lie
// between, and addresses below 0x01000000 or from 0x01800000 give 0.
INSTANTIATE_TEST_SUITE_P(Map, FlashSectorSize,
                         ::testing::Values(SizeCase{"BelowFlash", 0x00FFFFFF, 0}, SizeCase{"FlashBase", 0x01000000, 0x2000},
                                           SizeCase{"InfoBlock", 0x01004000, 0x2000},
                                           SizeCase{"LastSmallLow", 0x0100E000, 0x2000},
                                           SizeCase{"FirstLarge", 0x01010000, 0x10000},
                                           SizeCase{"LastLarge", 0x017E0000, 0x10000},
                                           SizeCase{"FirstSmallHigh", 0x017F0000, 0x2000},
                                           SizeCase{"LastByte", 0x017FFFFF, 0x2000},
                                           SizeCase{"AboveFlash", 0x01800000, 0}),
                         [](const testing::TestParamInfo<SizeCase>& i) { return std::string(i.param.name); });

// Eight 8 KB rows, then (0x017F0000 - 0x01010000) / 0x10000 = 126 rows of 64 KB, then eight 8 KB
// rows: 142 in all; row 133 = 8 + 125 starts at 0x01010000 + 125 * 0x10000 = 0x017E0000.
TEST(SectorTable, WalksTheWholeFlash) {
    SectorTable table;
    ASSERT_TRUE(build_sector_table(hardware_table[0], table));
    ASSERT_EQ(table.count, 142);
    EXPECT_EQ(table.rows[0].address, 0x01000000u);
    EXPECT_EQ(table.rows[0].length, 0x2000u);
    EXPECT_EQ(table.rows[2].address, 0x01004000u);  // the info block sector
    EXPECT_EQ(table.rows[8].address, 0x01010000u);
    EXPECT_EQ(table.rows[8].length, 0x10000u);
    EXPECT_EQ(table.rows[133].address, 0x017E0000u);
    EXPECT_EQ(table.rows[134].address, 0x017F0000u);
    EXPECT_EQ(table.rows[134].length, 0x2000u);
    EXPECT_EQ(table.rows[141].address, 0x017FE000u);
    // Each row must start where the one before ends, and a freshly built table has no row marked
    // used.
    for (int i = 1; i < table.count; ++i)
        EXPECT_EQ(table.rows[i].address, table.rows[i - 1].address + table.rows[i - 1].length) << i;
    for (int i = 0; i < table.count; ++i) EXPECT_EQ(table.rows[i].used, 0) << i;
}

// One-byte sectors across the low 64 KB, and 0 everywhere else.
uint32_t tiny_sectors(uint32_t address) { return address >= 0x01000000 && address < 0x01010000 ? 1 : 0; }

TEST(SectorTable, AMapTooLargeForTheTableLeavesItEmpty) {
    SectorTable table;
    HardwareRow row = hardware_table[0];
    row.sector_size = tiny_sectors;  // 65536 one-byte sectors
    // More rows than the table can hold make the build fail and leave count at 0 rather than a
    // partial table.
    EXPECT_FALSE(build_sector_table(row, table));
    EXPECT_EQ(table.count, 0);
}

struct HardwareCase {
    const char* name;
    int id;
    int row;  // -1: unsupported
};
void PrintTo(const HardwareCase& c, std::ostream* os) { *os << c.name; }

class FindHardware : public ::testing::TestWithParam<HardwareCase> {};

// Every supported row shares the same info block address, FLASH base, 8192-byte transfer chunk and
// 1000 ms erase time.
TEST_P(FindHardware, ChoosesTheRowByRange) {
    const HardwareCase& c = GetParam();
    const HardwareRow* row = find_hardware(c.id);
    EXPECT_EQ(hardware_supported(c.id), c.row >= 0);
    if (c.row < 0) {
        EXPECT_EQ(row, nullptr);
        return;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, &hardware_table[static_cast<size_t>(c.row)]);
    EXPECT_EQ(row->info_block_addr, 0x01004000u);
    EXPECT_EQ(row->flash_base, 0x01000000u);
    EXPECT_EQ(row->transfer_chunk, 8192u);
    EXPECT_EQ(row->erase_ms, 1000);
    // image_selector is the row index plus one, so the two rows select images 1 and 2.
    EXPECT_EQ(row->image_selector, c.row + 1);
}

// 6 and 11 lie just outside row 0's range of 7 to 10, 1999 and 2100 just outside row 1's range of
// 2000 to 2099.
INSTANTIATE_TEST_SUITE_P(Table, FindHardware,
                         ::testing::Values(HardwareCase{"Id6", 6, -1}, HardwareCase{"Id7", 7, 0},
                                           HardwareCase{"Id10", 10, 0}, HardwareCase{"Id11", 11, -1},
                                           HardwareCase{"Id1999", 1999, -1}, HardwareCase{"Id2000", 2000, 1},
                                           HardwareCase{"Id2099", 2099, 1}, HardwareCase{"Id2100", 2100, -1}),
                         [](const testing::TestParamInfo<HardwareCase>& i) { return std::string(i.param.name); });

// Indices of the rows marked used, in ascending order.
std::vector<int> used_rows(const SectorTable& table) {
    std::vector<int> used;
    for (int i = 0; i < table.count; ++i)
        if (table.rows[i].used != 0) used.push_back(i);
    return used;
}

// The image spans 0x01010000 to 0x01215FAB, rows 8 to 8 + 0x205FAB / 0x10000 = 40, so 33 rows of
// 64 KB are marked; the totals add the info block's 0x2000-byte sector without marking its row: 33
// * 65536 + 8192 = 2170880 bytes in 34 sectors.
TEST(MarkUsedSectors, CarriedImageUsesThirtyThreeSectorsAndTheInfoBlock) {
    SectorTable table;
    ASSERT_TRUE(build_sector_table(hardware_table[1], table));
    const SectorTotals totals = mark_used_sectors(*carried_image(), table, 0x2000);
    EXPECT_EQ(totals.sector_count, 34);
    EXPECT_EQ(totals.total_bytes, 2170880);
    std::vector<int> expected;
    for (int i = 8; i <= 40; ++i) expected.push_back(i);  // 0x01010000 .. 0x01210000
    EXPECT_EQ(used_rows(table), expected);
}

TEST(MarkUsedSectors, MarksEverySectorAByteFallsInAndNothingOutsideFlash) {
    SectorTable table;
    ASSERT_TRUE(build_sector_table(hardware_table[0], table));
    table.rows[100].used = 1;  // left over from an earlier upgrade
    const std::vector<uint8_t> blob = make_image({
        {0x00F00000, {1, 2, 3}},             // below FLASH: marks nothing
        {0x01001FFF, {1, 2}},                // last byte of sector 0, first of sector 1
        {0x0101FFFF, {7}},                   // last byte of the first 64 KB sector
        {0x017FFFFF, {9}},                   // the very last byte of FLASH
        {0x01800000, std::vector<uint8_t>(16, 1)},  // above FLASH
    });
    const SectorTotals totals = mark_used_sectors(image_of(blob), table, 0x2000);
    // Row 100 is absent from the result, so old marks are cleared before new ones are set.
    EXPECT_EQ(used_rows(table), (std::vector<int>{0, 1, 8, 141}));
    // Four marked rows plus the info block sector make 5.
    EXPECT_EQ(totals.sector_count, 5);
    EXPECT_EQ(totals.total_bytes, 0x2000 + 0x2000 + 0x10000 + 0x2000 + 0x2000);
}

// An image with no segments marks no row, yet the totals still count the one info block sector.
TEST(MarkUsedSectors, EmptyImageLeavesOnlyTheInfoBlock) {
    SectorTable table;
    ASSERT_TRUE(build_sector_table(hardware_table[0], table));
    const SectorTotals totals = mark_used_sectors(*empty_image(), table, 0x2000);
    EXPECT_TRUE(used_rows(table).empty());
    EXPECT_EQ(totals.sector_count, 1);
    EXPECT_EQ(totals.total_bytes, 0x2000);
}

// Sector 0x01210000 begins 0x200000 bytes into a segment of 0x205FAC bytes, so 0x5FAC image bytes
// are copied and the rest of the 64 KB becomes 0xFF; none of the zeros put in the buffer
// beforehand may survive.
TEST(FillSectorBuffer, PartlyCoveredSectorIsErasedBeyondTheImage) {
    const std::vector<SegmentSpec> segments = segments_of(*carried_image());
    std::vector<uint8_t> buffer(0x10000, 0x00);  // anything left from before must go
    fill_sector_buffer(*carried_image(), SectorRecord{0x01210000, 0x10000, 1}, buffer);
    const auto& data = segments[0].data;
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 0x5FAC, data.begin() + 0x200000));
    EXPECT_TRUE(std::all_of(buffer.begin() + 0x5FAC, buffer.end(), [](uint8_t b) { return b == 0xFF; }));
}

// Bytes that no segment covers become 0xFF, and only the first sector-length bytes of the buffer
// are written.
TEST(FillSectorBuffer, FollowsOnlyTheImage) {
    const std::vector<uint8_t> blob = make_image({{0x01000010, {0xA1, 0xA2}}, {0x01001FFE, {0xB1, 0xB2, 0xB3}}});
    std::vector<uint8_t> buffer(0x10000, 0x3C);
    fill_sector_buffer(image_of(blob), SectorRecord{0x01000000, 0x2000, 1}, buffer);
    std::vector<uint8_t> expected(0x2000, 0xFF);
    expected[0x10] = 0xA1;
    expected[0x11] = 0xA2;
    expected[0x1FFE] = 0xB1;
    expected[0x1FFF] = 0xB2;  // 0xB3 belongs to the next sector
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
    // Only the sector's length is touched.
    EXPECT_TRUE(std::all_of(buffer.begin() + 0x2000, buffer.end(), [](uint8_t b) { return b == 0x3C; }));

    // The next sector picks up the segment's third byte at its offset 0.
    fill_sector_buffer(image_of(blob), SectorRecord{0x01002000, 0x2000, 1}, buffer);
    EXPECT_EQ(buffer[0], 0xB3);
    EXPECT_TRUE(std::all_of(buffer.begin() + 1, buffer.begin() + 0x2000, [](uint8_t b) { return b == 0xFF; }));
}

// ---- info block ---------------------------------------------------------------------------

InfoBlock bare_block() {
    // "INFO" at bytes 0 to 3, byte 4 zero, four magic bytes at 5 to 8 and version 2 at byte 9; the
    // checksum bytes 254 and 255 stay zero here.
    InfoBlock b{};
    std::memcpy(b.data(), "INFO", 4);
    b[5] = 0xE3;
    b[6] = 0xE4;
    b[7] = 0xEC;
    b[8] = 0xE5;
    b[9] = 2;
    return b;
}

// Stores the checksum low byte first, at byte 254.
void set_checksum(InfoBlock& b, uint8_t low, uint8_t high) {
    b[254] = low;
    b[255] = high;
}

TEST(InfoBlockChecksum, MinimalBlock) {
    // 300 for "INFO", 920 for the magic, 2 for the version: 0x04C6, XOR 0xAAAA = 0xAE6C.
    InfoBlock b = bare_block();
    EXPECT_EQ(info_block_checksum(b), 0xAE6C);
    set_checksum(b, 0x6C, 0xAE);
    EXPECT_TRUE(info_block_valid(b));
    // Bytes 254 and 255 are not summed.
    b[254] = 0x00;
    EXPECT_EQ(info_block_checksum(b), 0xAE6C);
    // The sum wraps at 16 bits: 254 bytes of 0xFF sum to 0xFD02.
    InfoBlock ff;
    ff.fill(0xFF);
    EXPECT_EQ(info_block_checksum(ff), 0xFD02 ^ 0xAAAA);
}

// fix_checksum picks between storing the checksum of the changed block and storing the minimal
// block's 0xAE6C.
struct ValidCase {
    const char* name;
    size_t offset;  // byte changed after the checksum was stored (256: none)
    uint8_t value;
    bool fix_checksum;
    bool valid;
};
void PrintTo(const ValidCase& c, std::ostream* os) { *os << c.name; }

class InfoBlockValid : public ::testing::TestWithParam<ValidCase> {};

TEST_P(InfoBlockValid, NeedsMagicAndChecksum) {
    const ValidCase& c = GetParam();
    InfoBlock b = bare_block();
    if (c.offset < 256) b[c.offset] = c.value;
    const uint16_t sum = info_block_checksum(b);
    if (c.fix_checksum)
        set_checksum(b, static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8));
    else
        set_checksum(b, 0x6C, 0xAE);
    EXPECT_EQ(info_block_valid(b), c.valid);
}

// ByteFourMayBeAnything shows byte 4 is not checked for any value; WrongMagic changes one magic
// byte behind a matching checksum; ChecksumOffByOne raises the sum by 1 while 0xAE6C stays stored.
INSTANTIATE_TEST_SUITE_P(Checks, InfoBlockValid,
                         ::testing::Values(ValidCase{"Minimal", 256, 0, false, true},
                                           ValidCase{"ByteFourMayBeAnything", 4, 0x77, true, true},
                                           ValidCase{"WrongName", 0, 'i', true, false},
                                           ValidCase{"WrongMagic", 8, 0xE6, true, false},
                                           ValidCase{"ChecksumOffByOne", 200, 1, false, false}),
                         [](const testing::TestParamInfo<ValidCase>& i) { return std::string(i.param.name); });

// An all-0xFF block fails the name and the checksum alike: the stored 0xFFFF differs from 0xFD02 ^
// 0xAAAA = 0x57A8.
TEST(InfoBlockValid, ErasedFlashIsNotABlock) {
    InfoBlock b;
    b.fill(0xFF);
    EXPECT_FALSE(info_block_valid(b));
}

// Version byte 0 gives major and minor 0, the date at offset 11 and the CP version at 128 are read
// up to their NUL, a build date field left zero reads as empty, and changing byte 0 after storing
// the checksum makes parsing fail.
TEST(ParseInfoBlock, FactoryBlock) {
    InfoBlock b = bare_block();
    b[9] = 0;
    std::memcpy(b.data() + 11, "FACTORY PROGRAMMED", 19);
    std::memcpy(b.data() + 128, "V1", 3);
    const uint16_t sum = info_block_checksum(b);
    set_checksum(b, static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8));
    InfoBlockFields f;
    ASSERT_TRUE(parse_info_block(b, f));
    EXPECT_EQ(f.major, 0);
    EXPECT_EQ(f.minor, 0);
    EXPECT_STREQ(f.date, "FACTORY PROGRAMMED");
    EXPECT_STREQ(f.cp_version, "V1");
    EXPECT_STREQ(f.build_date, "");
    b[0] = 'X';
    EXPECT_FALSE(parse_info_block(b, f));
}

// Fields: date 26 bytes from 11, CP version 40 from 128, build date 40 from 168, build time 40
// from 208; filled without a NUL, each comes back at its full size, so each InfoBlockFields string
// holds one byte more than its field.
TEST(ParseInfoBlock, FieldsWithoutNulStopAtTheirSize) {
    InfoBlock b = bare_block();
    std::memset(b.data() + 11, 'd', 26);
    std::memset(b.data() + 128, 'v', 40);
    std::memset(b.data() + 168, 'w', 40);
    std::memset(b.data() + 208, 'x', 40);
    const uint16_t sum = info_block_checksum(b);
    set_checksum(b, static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8));
    InfoBlockFields f;
    ASSERT_TRUE(parse_info_block(b, f));
    EXPECT_EQ(std::string(f.date), std::string(26, 'd'));
    EXPECT_EQ(std::string(f.cp_version), std::string(40, 'v'));
    EXPECT_EQ(std::string(f.build_date), std::string(40, 'w'));
    EXPECT_EQ(std::string(f.build_time), std::string(40, 'x'));
}

// Local time in UTC for the date field, whatever the machine's zone.
class BuildInfoBlock : public ::testing::Test {
protected:
    // saved and had remember any TZ value so TearDown can put back exactly what was there, or
    // remove TZ if there was none.
    std::string saved;
    bool had = false;
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            saved = tz;
            had = true;
        }
        // With TZ set to UTC and tzset called, local time formatting gives the same date string on
        // every machine.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (had)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        // tzset again so the restored zone takes effect for the tests that follow.
        tzset();
    }
};

TEST_F(BuildInfoBlock, LayoutOfAFreshBlock) {
    const std::vector<uint8_t> blob = image_with_strings("CP-9.8.7", "Jan 02 2027", "23:59:58");
    std::vector<uint8_t> buffer(0x10000, 0x11);
    // The block written without an image is a first layout in the buffer; the second call must
    // replace every byte of it.
    build_info_block(buffer, 0x2000, nullptr, 0);  // an earlier block, overwritten below
    const FirmwareImage image = image_of(blob);
    build_info_block(buffer, 0x2000, &image, 1000000000);

    std::vector<uint8_t> expected(256, 0);
    auto put = [&](size_t at, const std::string& s) { std::copy(s.begin(), s.end(), expected.begin() + at); };
    put(0, "INFO");
    expected[5] = 0xE3;
    expected[6] = 0xE4;
    expected[7] = 0xEC;
    expected[8] = 0xE5;
    expected[9] = 2;
    expected[10] = 0;
    put(11, "Sun Sep  9 01:46:40 2001");  // 1000000000 seconds after the epoch, UTC
    put(128, "CP-9.8.7");
    put(168, "Jan 02 2027");
    put(208, "23:59:58");
    // The checksum is built as info_block_checksum does: the sum of bytes 0 to 253, XOR 0xAAAA,
    // low byte at 254 and high byte at 255.
    unsigned sum = 0;
    for (size_t i = 0; i < 254; ++i) sum += expected[i];
    expected[254] = static_cast<uint8_t>((sum ^ 0xAAAA) & 0xFF);
    expected[255] = static_cast<uint8_t>(((sum & 0xFFFF) ^ 0xAAAA) >> 8);

    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 256), expected);
    // The rest of the 0x2000-byte sector becomes 0xFF, while bytes past that length keep their
    // 0x11, so the second argument bounds every write.
    EXPECT_TRUE(std::all_of(buffer.begin() + 256, buffer.begin() + 0x2000, [](uint8_t b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(buffer.begin() + 0x2000, buffer.end(), [](uint8_t b) { return b == 0x11; }));

    InfoBlock block;
    std::copy_n(buffer.begin(), 256, block.begin());
    InfoBlockFields f;
    ASSERT_TRUE(parse_info_block(block, f));
    EXPECT_EQ(f.major, 2);
    EXPECT_STREQ(f.date, "Sun Sep  9 01:46:40 2001");
    EXPECT_STREQ(f.cp_version, "CP-9.8.7");
    EXPECT_STREQ(f.build_time, "23:59:58");
}

TEST_F(BuildInfoBlock, UnreadableStringsLeaveTheRestValid) {
    // The build time string has 40 characters and no NUL within its field.
    const std::vector<uint8_t> blob = image_with_strings("A", "B", std::string(45, 't'));
    const FirmwareImage image = image_of(blob);
    std::vector<uint8_t> buffer(0x2000, 0);
    build_info_block(buffer, 0x2000, &image, 0);
    InfoBlock block;
    std::copy_n(buffer.begin(), 256, block.begin());
    // Time 0 gives the epoch in UTC; the 24-character date fills bytes 11 to 34, so 35 and 36 stay
    // zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 11)), "Thu Jan  1 00:00:00 1970");
    EXPECT_EQ(block[35], 0);
    EXPECT_EQ(block[36], 0);
    // The copy stops at its field; the bytes behind it stay zero and the block stays valid.
    EXPECT_TRUE(std::all_of(block.begin() + 248, block.begin() + 254, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(info_block_valid(block));
    InfoBlockFields f;
    ASSERT_TRUE(parse_info_block(block, f));
    EXPECT_STREQ(f.cp_version, "A");
    // The over-long build time is cut to its 40-byte field instead of being refused, and the CP
    // version is read as usual.
    EXPECT_EQ(std::string(f.build_time), std::string(40, 't'));

    // Without an image the strings stay empty.
    build_info_block(buffer, 0x2000, nullptr, 0);
    std::copy_n(buffer.begin(), 256, block.begin());
    EXPECT_TRUE(info_block_valid(block));
    EXPECT_TRUE(std::all_of(block.begin() + 128, block.begin() + 254, [](uint8_t b) { return b == 0; }));
}

// Counting from one, the fifth and sixth digits must be "14": "41" and "15" there are refused, as
// is a 14-digit string, while the all-nine case shows the other digits do not matter.
TEST(ImeiType, FifthAndSixthDigitsSayHandset) {
    EXPECT_TRUE(imei_type_permitted("300014001234567"));
    EXPECT_TRUE(imei_type_permitted("999914999999999"));
    EXPECT_FALSE(imei_type_permitted("300041001234567"));
    EXPECT_FALSE(imei_type_permitted("300015001234567"));
    EXPECT_FALSE(imei_type_permitted("30001400123456"));
}

}  // namespace
