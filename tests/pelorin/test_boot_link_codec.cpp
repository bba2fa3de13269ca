// Group encoding, transfer checksum, parameter block and reply layout of the boot-loader
// protocol, without a line.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "BootLink.h"

namespace {

using Group = std::array<uint8_t, 7>;
using Wire = std::array<uint8_t, 8>;

// Wraps bl_encode_group so each test can compare a whole 8-byte wire group by value with ==.
Wire encode(const Group& g) {
    Wire w{};
    bl_encode_group(g.data(), w.data());
    return w;
}

TEST(GroupEncoding, WorkedExamples) {
    struct Case {
        Group payload;
        Wire wire;
    };
    // Each case is checked both ways: the payload must encode to exactly these wire bytes, and
    // decoding those wire bytes must report them clean and give the payload back.
    const Case cases[] = {
        {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}, {0x55, 0x66, 0x78, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}},
        {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
        // One payload byte 0x80 lands in bit 0 of the last wire byte; the last payload byte's
        // bit 0 is bit 6 of the first wire byte.
        {{0x80, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0x01}},
        {{0, 0, 0, 0, 0, 0, 0x01}, {0x40, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encode(c.payload), c.wire);
        Group back{};
        EXPECT_TRUE(bl_decode_group(c.wire.data(), back.data()));
        EXPECT_EQ(back, c.payload);
    }
}

// Every payload bit travels alone in its own wire position, so the code is a bijection between
// 56-bit payloads and 8 wire bytes below 0x80; random groups cover the rest.
TEST(GroupEncoding, InverseAndSevenBitClean) {
    // The first 56 groups each carry one set bit (7 bytes times 8 bits), in order byte by byte;
    // the tally below looks only at n < 56 and relies on these coming first.
    std::vector<Group> groups;
    for (int byte = 0; byte < 7; ++byte)
        for (int bit = 0; bit < 8; ++bit) {
            Group g{};
            g[static_cast<size_t>(byte)] = static_cast<uint8_t>(1u << bit);
            groups.push_back(g);
        }
    // A fixed seed keeps the 20000 random groups the same on every run, so a failure can be
    // repeated.
    std::mt19937 rng(12345);
    for (int i = 0; i < 20000; ++i) {
        Group g{};
        for (uint8_t& b : g) b = static_cast<uint8_t>(rng());
        groups.push_back(g);
    }
    // Counts how often each of the 64 wire bits is the single set bit across the single-bit
    // groups; the final loop needs bits 0..6 of every wire byte hit exactly once and bit 7 never,
    // so the 56 payload bits fill the 56 usable wire positions one to one.
    std::array<int, 64> wire_bits_used{};
    for (size_t n = 0; n < groups.size(); ++n) {
        const Wire w = encode(groups[n]);
        for (uint8_t b : w) ASSERT_LT(b, 0x80);
        Group back{};
        ASSERT_TRUE(bl_decode_group(w.data(), back.data()));
        ASSERT_EQ(back, groups[n]);
        if (n < 56) {
            int set = 0;
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 8; ++j)
                    if (w[static_cast<size_t>(i)] & (1u << j)) {
                        ++set;
                        ++wire_bits_used[static_cast<size_t>(i * 8 + j)];
                    }
            ASSERT_EQ(set, 1);
        }
    }
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) EXPECT_EQ(wire_bits_used[static_cast<size_t>(i * 8 + j)], j < 7 ? 1 : 0);
}

// Setting bit 7 in any one wire byte must make the decoder return false while still writing the
// same payload, so the bit is reported but does not change the data.
TEST(GroupEncoding, DecoderReportsBitSevenAndIgnoresIt) {
    const Wire clean{0x55, 0x66, 0x78, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (size_t i = 0; i < 8; ++i) {
        Wire dirty = clean;
        dirty[i] |= 0x80;
        Group g{};
        EXPECT_FALSE(bl_decode_group(dirty.data(), g.data()));
        EXPECT_EQ(g, (Group{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}));
    }
}

TEST(GroupEncoding, GroupCounts) {
    struct Case {
        uint32_t bytes, groups;
    };
    // The expected counts are the byte count divided by 7, rounded up: 8192 / 7 = 1170.3 gives
    // 1171, 65536 / 7 = 9362.3 gives 9363, and 0 bytes need no group.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{6, 1}, Case{7, 1}, Case{8, 2}, Case{10, 2}, Case{14, 2},
                         Case{15, 3}, Case{8192, 1171}, Case{65536, 9363}})
        EXPECT_EQ(bl_group_count(c.bytes), c.groups) << c.bytes;
    // 1171 groups making 9368 wire bytes holds only with BL_GROUP_WIRE equal to 8.
    EXPECT_EQ(bl_group_count(8192) * BL_GROUP_WIRE, 9368u);
}

// The expected values show the checksum as the sum of the bytes XOR 0xAAAAAAAA: 'a' + 'b' + 'c' =
// 294 = 0x126, and 0x126 ^ 0xAAAAAAAA = 0xAAAAAB8C; no bytes leaves the mask alone.
TEST(TransferChecksum, Values) {
    const uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(bl_transfer_checksum(abc, 3), 0xAAAAAB8Cu);
    EXPECT_EQ(bl_transfer_checksum(nullptr, 0), 0xAAAAAAAAu);
    // Bytes count 0..255, not as signed chars.
    const uint8_t high[] = {0xFF, 0x80};
    EXPECT_EQ(bl_transfer_checksum(high, 2), (0x17Fu ^ 0xAAAAAAAAu));
    // The sum wraps modulo 2^32: 16843010 bytes of 0xFF sum to 2^32 + 254.
    const std::vector<uint8_t> many(16843010, 0xFF);
    EXPECT_EQ(bl_transfer_checksum(many.data(), many.size()), (254u ^ 0xAAAAAAAAu));
}

// Fourteen bytes: size and buff_addr as their low three bytes each, then flash_addr and misc as
// four bytes each, every field with its most significant byte first.
TEST(ParamBlock, BigEndianFieldsAndLow24Bits) {
    ParamBlock p;
    p.size = 0xAB123456;       // only 12 34 56 travels
    p.buff_addr = 0xFF654321;  // only 65 43 21 travels
    p.flash_addr = 0x01020304;
    p.misc = 0xA1B2C3D4;
    const std::array<uint8_t, 14> expected{0x12, 0x34, 0x56, 0x65, 0x43, 0x21, 0x01,
                                           0x02, 0x03, 0x04, 0xA1, 0xB2, 0xC3, 0xD4};
    EXPECT_EQ(bl_param_bytes(p), expected);
}

// Byte 0 is the tag, bytes 1 and 2 give id16 high byte first (0x07D0 = 2000), bytes 3 to 6 give
// value32 high byte first.
TEST(ReplyLayout, TagIdAndValueBigEndian) {
    const uint8_t payload[7] = {0x83, 0x07, 0xD0, 0xDE, 0xAD, 0xBE, 0xEF};
    const Reply r = bl_parse_reply(payload);
    EXPECT_EQ(r.tag, 0x83);
    EXPECT_EQ(r.id16, 2000);
    EXPECT_EQ(r.value32, 0xDEADBEEFu);
}

// Each row says whether the command sends a parameter block, reads an echo and reads a reply; PING
// sends nothing but reads an echo, BOOT sends parameters and reads neither, and INVALID does none
// of the three.
TEST(CommandTable, CodesAndSteps) {
    struct Case {
        const char* name;
        unsigned code;
        bool params, echo, reply;
    };
    const Case cases[] = {
        {"PING", 128, false, true, false},      {"GETID", 131, true, true, true},
        {"WRITEBUFF", 133, true, true, true},   {"READBUFF", 134, true, true, true},
        {"CLEARBUFF", 137, true, true, true},   {"ERASECHIP", 138, true, true, true},
        {"ERASESECT", 140, true, true, true},   {"WRITESECT", 143, true, true, true},
        {"READSECT", 192, true, true, true},    {"BOOT", 198, true, false, false},
        {"INVALID", 230, false, false, false},
    };
    for (const Case& c : cases) {
        const BlCommandRow* row = bl_find_command(c.code);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->sends_params, c.params) << c.name;
        EXPECT_EQ(row->reads_echo, c.echo) << c.name;
        EXPECT_EQ(row->reads_reply, c.reply) << c.name;
    }
    // A code without a row gives nullptr; 0x81 lies between PING (128) and GETID (131) and has
    // none.
    EXPECT_EQ(bl_find_command(0x81), nullptr);
}

}  // namespace
