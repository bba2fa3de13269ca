// The capture file of -pcap: which carried messages the carriers hand on (bytes, discriminator,
// direction, name), and the pcapng blocks the writer makes of records and messages, byte by byte.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoder_harness.h"
#include "logbuild.h"
#include "pcap.h"
#include "run_reader.h"

namespace {

using kel_test::interface_id;
using Bytes = std::vector<uint8_t>;

// What the run hands on, in order: 'M' a carried message, 'R' a decoded record.
struct Seen {
    std::string order;
    std::vector<Bytes> messages;
    std::vector<CarriedMessage> carried;
};

Seen run_log(const Bytes& log) {
    Seen seen;
    ReportHooks h;
    h.user = &seen;
    h.carried_message = [](void* u, const CarriedMessage& m) {
        auto* s = static_cast<Seen*>(u);
        s->order += 'M';
        s->messages.emplace_back(m.msg, m.msg + m.size);
        s->carried.push_back(m);
    };
    h.record_decoded = [](void* u, const RecordDecoded&) { static_cast<Seen*>(u)->order += 'R'; };
    kel_run_bytes(Options{}, h, log.data(), log.size());
    return seen;
}

struct CarrierCase {
    const char* what;
    const char* interface;
    uint8_t prim_id;
    Bytes body;
    Bytes message;  // the octets handed on
    uint8_t discriminator;
    uint16_t direction;
    const char* name;
};

// Each carrier's message: where it starts, how far its length field reaches (never past the record).
const CarrierCase CARRIERS[] = {
    {"CM->MM data request: length at 2, message at 4", "CM_MM_INTER", 0,
     {0x09, 0x00, 0x03, 0x00, 0x09, 0x01, 0x55, 0xEE}, {0x09, 0x01, 0x55}, 9, 0, "(SMS) CP_DATA_MSG_ID"},
    {"MM->CM data indication: length at 4, message at 6", "MM_CM_INTER", 1,
     {0x0B, 0x00, 0x00, 0x00, 0x02, 0x00, 0x0B, 0x3A, 0xEE}, {0x0B, 0x3A}, 11, 1, "(SS) FACILITY_MSG_ID"},
    {"MM->CM establish indication", "MM_CM_INTER", 2,
     {0x03, 0x00, 0x00, 0x00, 0x03, 0x00, 0x03, 0x05, 0x04}, {0x03, 0x05, 0x04}, 3, 1, "(CC) SETUP_MSG_ID"},
    {"MM->RR data request: the length reaches past the record", "MM_RR_INTER", 2,
     {0x40, 0x00, 0x05, 0x08, 0x79, 0x13, 0xF0}, {0x05, 0x08, 0x79, 0x13, 0xF0}, 5, 0,
     "(MM) LOCATION UPDATE REQUEST"},
    {"RR->MM data indication: bytes after the message stay out", "RR_MM_INTER", 2,
     {0x03, 0x00, 0x05, 0x02, 0x13, 0xAA, 0xBB}, {0x05, 0x02, 0x13}, 5, 1, "(MM) LOCATION UPDATE ACCEPT"},
    {"RR->DL data send: SDU size at 10, message at 12", "RR_DL_INTER", 2,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x00, 0x76, 0x00, 0xEE}, {0x76, 0x00}, 6, 0,
     "(SBM) ACCESS REQUEST MSG"},
    {"DL->RR data receive: SDU size at 2, message at 4", "DL_RR_INTER", 0,
     {0x00, 0x00, 0x03, 0x00, 0x06, 0x3A, 0x01}, {0x06, 0x3A, 0x01}, 6, 1, "(RR) RELEASE CHANNEL"},
    {"a length below 2 still hands on the two octets that were named", "RR_MM_INTER", 2,
     {0x00, 0x00, 0x0E, 0x99, 0x01}, {0x0E, 0x99}, 14, 1, "unknown message type"},
};

TEST(PcapCarriedMessage, EachCarrierHandsOnItsMessageBeforeItsRecord) {
    for (const CarrierCase& c : CARRIERS) {
        SCOPED_TRACE(c.what);
        const Seen seen = run_log(make_record(1, interface_id(c.interface), c.prim_id, c.body));
        ASSERT_EQ(seen.order, "MR");
        EXPECT_EQ(seen.messages[0], c.message);
        EXPECT_EQ(seen.carried[0].discriminator, c.discriminator);
        EXPECT_EQ(seen.carried[0].direction, c.direction);
        EXPECT_STREQ(seen.carried[0].name, c.name);
    }
}

TEST(PcapCarriedMessage, AMessageWhollyOutsideTheRecordIsNotHandedOn) {
    // A DL->RR record that ends before its message begins.
    const Seen seen = run_log(make_record(1, interface_id("DL_RR_INTER"), 0, {0x00, 0x00, 0x03}));
    EXPECT_EQ(seen.order, "R");
}

// ---- The writer's blocks ----

uint32_t le32(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

struct Block {
    uint32_t type;
    Bytes bytes;  // the whole block
};

// The file cut into blocks; every block's two length fields agree and are a multiple of four.
std::vector<Block> blocks_of(const Bytes& file) {
    std::vector<Block> blocks;
    size_t at = 0;
    while (at < file.size()) {
        EXPECT_GE(file.size() - at, 12u);
        if (file.size() - at < 12) break;
        const uint32_t length = le32(file, at + 4);
        EXPECT_EQ(length % 4, 0u);
        EXPECT_LE(length, file.size() - at);
        if (length < 12 || length > file.size() - at) break;
        EXPECT_EQ(le32(file, at + length - 4), length);
        blocks.push_back({le32(file, at), Bytes(file.begin() + static_cast<ptrdiff_t>(at),
                                                file.begin() + static_cast<ptrdiff_t>(at + length))});
        at += length;
    }
    return blocks;
}

// A writer over a temporary file, and what it wrote.
struct Capture {
    FILE* file = std::tmpfile();
    PcapWriter w;
    Capture() { pcap_start(w, file); }
    ~Capture() { std::fclose(file); }
    Bytes bytes() {
        EXPECT_TRUE(pcap_finish(w));
        Bytes b(static_cast<size_t>(std::ftell(file)));
        std::rewind(file);
        EXPECT_EQ(std::fread(b.data(), 1, b.size(), file), b.size());
        return b;
    }
};

// A record's primitive: interface 26, primitive 2, body AA BB CC, routing bytes 01 02 03 04 05 06.
const Bytes PRIM = {26, 2, 3, 0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x00, 0x00, 0xAA, 0xBB, 0xCC};

RecordDecoded decoded(uint16_t seq, std::string_view text) {
    return RecordDecoded{RecordSeen{0, seq, 26, 2, 3, true, true}, PRIM.data(), text};
}

// Microseconds since 1970 of a handset system time (90 ms frames from 1 June 1996 00:00:00 UTC,
// 833587200 s), as the two words of a packet block.
std::pair<uint32_t, uint32_t> stamp(uint64_t system_time) {
    const uint64_t us = 833587200ull * 1000000 + system_time * 90000;
    return {static_cast<uint32_t>(us >> 32), static_cast<uint32_t>(us)};
}

TEST(PcapWriter, SectionHeaderAndExportedPduInterface) {
    Capture c;
    const std::vector<Block> blocks = blocks_of(c.bytes());
    ASSERT_EQ(blocks.size(), 2u);
    // Type, length 40, byte-order magic, version 1.0, unknown section length, the application "kel"
    // as option 4 (padded to four bytes), the end of options, the length again.
    const Bytes shb = {0x0A, 0x0D, 0x0D, 0x0A, 40, 0, 0, 0, 0x4D, 0x3C, 0x2B, 0x1A, 1, 0, 0, 0,
                       0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 4, 0, 3, 0, 'k', 'e', 'l', 0,
                       0, 0, 0, 0, 40, 0, 0, 0};
    EXPECT_EQ(blocks[0].bytes, shb);
    // Link type 252 (exported PDU), no snapshot limit.
    const Bytes idb = {1, 0, 0, 0, 20, 0, 0, 0, 252, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0};
    EXPECT_EQ(blocks[1].bytes, idb);
}

TEST(PcapWriter, RecordPacketWithItsTagsPayloadAndComment) {
    Capture c;
    pcap_system_time(c.w, 20);  // 1.8 s after the epoch
    pcap_record(c.w, decoded(0x1234, "text\n"));
    const std::vector<Block> blocks = blocks_of(c.bytes());
    ASSERT_EQ(blocks.size(), 3u);
    const auto [high, low] = stamp(20);
    Bytes epb = {6, 0, 0, 0, 76, 0, 0, 0, 0, 0, 0, 0};
    for (uint32_t word : {high, low})
        for (int i = 0; i < 4; ++i) epb.push_back(static_cast<uint8_t>(word >> (8 * i)));
    // 12 bytes of tags and 17 of record: 29 captured, padded to 32.
    const Bytes rest = {29, 0, 0, 0, 29, 0, 0, 0,
                        0, 12, 0, 4, 'k', 'e', 'l', 0, 0, 0, 0, 0,                        // dissector "kel", end
                        0x34, 0x12, 26, 2, 3, 0, 1, 2, 3, 4, 5, 6, 0, 0, 0xAA, 0xBB, 0xCC,  // seq, header, body
                        0, 0, 0,                                                          // padding
                        1, 0, 4, 0, 't', 'e', 'x', 't', 0, 0, 0, 0,  // comment without the line end, end of options
                        76, 0, 0, 0};
    epb.insert(epb.end(), rest.begin(), rest.end());
    EXPECT_EQ(blocks[2].bytes, epb);
}

TEST(PcapWriter, CarriedMessagesFollowTheirRecordNamedToTheirDissector) {
    Capture c;
    pcap_system_time(c.w, 0);
    const uint8_t dtap[] = {0x05, 0x02, 0x13};
    const uint8_t own[] = {0x06, 0x3A};
    pcap_carried_message(c.w, CarriedMessage{dtap, sizeof dtap, 5, 1, "(MM) LOCATION UPDATE ACCEPT"});
    pcap_carried_message(c.w, CarriedMessage{own, sizeof own, 6, 0, "(RR) X"});
    pcap_record(c.w, decoded(1, "r"));
    pcap_record(c.w, decoded(2, "r"));  // carries nothing: the messages went with the first
    const std::vector<Block> blocks = blocks_of(c.bytes());
    ASSERT_EQ(blocks.size(), 6u);
    const size_t data = 28;
    // Layer-3 message: dissector "gsm_a_dtap" (10 characters, padded to 12), protocol column
    // "GSM DTAP", direction received.
    const Bytes dtap_data = {0, 12, 0, 12, 'g', 's', 'm', '_', 'a', '_', 'd', 't', 'a', 'p', 0, 0,
                             0, 33, 0, 8, 'G', 'S', 'M', ' ', 'D', 'T', 'A', 'P',
                             0, 35, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0x05, 0x02, 0x13};
    EXPECT_EQ(le32(blocks[3].bytes, 20), dtap_data.size());
    EXPECT_EQ(Bytes(blocks[3].bytes.begin() + data, blocks[3].bytes.begin() + data + dtap_data.size()), dtap_data);
    // The handset's own message: kel's dissector for them, direction sent, kel's name before the octets.
    const Bytes own_data = {0, 12, 0, 8, 'k', 'e', 'l', '_', 'a', 'i', 'r', 0, 0, 35, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0,
                            6, '(', 'R', 'R', ')', ' ', 'X', 0x06, 0x3A};
    EXPECT_EQ(le32(blocks[4].bytes, 20), own_data.size());
    EXPECT_EQ(Bytes(blocks[4].bytes.begin() + data, blocks[4].bytes.begin() + data + own_data.size()), own_data);
    EXPECT_EQ(blocks[5].bytes[data + 12], 2);  // the second record's sequence number
}

// The four record packets behind the two header blocks carry sequence numbers 1 to 4 in order and
// the time stamps of these system times.
void expect_four_records_at(const Bytes& file, const uint32_t (&times)[4]) {
    const std::vector<Block> blocks = blocks_of(file);
    ASSERT_EQ(blocks.size(), 6u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Bytes& b = blocks[2 + i].bytes;
        EXPECT_EQ(b[40], i + 1);  // the sequence number after 28 + 12 bytes
        EXPECT_EQ(le32(b, 12), stamp(times[i]).first);
        EXPECT_EQ(le32(b, 16), stamp(times[i]).second);
    }
}

TEST(PcapWriter, PacketsBeforeTheFirstTimeTakeItAndLaterOnesTheLastTime) {
    Capture c;
    pcap_record(c.w, decoded(1, "r"));
    pcap_record(c.w, decoded(2, "r"));
    pcap_system_time(c.w, 1000000);
    pcap_record(c.w, decoded(3, "r"));
    pcap_system_time(c.w, 1000100);
    pcap_record(c.w, decoded(4, "r"));
    expect_four_records_at(c.bytes(), {1000000, 1000000, 1000000, 1000100});
}

TEST(PcapWriter, WithoutTimeTheWaitIsBoundedAndPacketsTakeTheEpoch) {
    Capture c;
    c.w.hold_limit = 200;  // two record packets
    for (uint16_t seq = 1; seq <= 3; ++seq) pcap_record(c.w, decoded(seq, "r"));
    EXPECT_FALSE(c.w.holding);
    pcap_system_time(c.w, 50);
    pcap_record(c.w, decoded(4, "r"));
    expect_four_records_at(c.bytes(), {0, 0, 0, 50});
}

// A comment is UTF-8: a byte above 0x7F (a name read from the log) is shown as '?', in the first
// sixteen bytes, in the middle and among the last ones; the line ends at the end are left out.
TEST(PcapWriter, CommentBytesThatAreNotAscii) {
    const std::string text = std::string("a\xE9\x01\tb") + std::string(20, 'x') + "\xFF" + std::string(20, 'y') +
                             "\x80z\n\n";
    std::string want = text.substr(0, text.size() - 2);
    for (char& ch : want)
        if (static_cast<unsigned char>(ch) >= 0x80) ch = '?';
    for (size_t keep : {size_t{5}, size_t{16}, text.size()}) {
        SCOPED_TRACE(keep);
        const std::string_view piece(text.data(), keep);
        Capture c;
        pcap_system_time(c.w, 0);
        pcap_record(c.w, decoded(1, piece));
        const std::vector<Block> blocks = blocks_of(c.bytes());
        ASSERT_EQ(blocks.size(), 3u);
        const Bytes& b = blocks[2].bytes;
        const size_t option = 28 + 32;
        const size_t shown = keep == text.size() ? want.size() : keep;
        EXPECT_EQ(b[option], 1);
        EXPECT_EQ(b[option + 2] | b[option + 3] << 8, static_cast<int>(shown));
        EXPECT_EQ(std::string(b.begin() + option + 4, b.begin() + option + 4 + static_cast<ptrdiff_t>(shown)),
                  want.substr(0, shown));
    }
}

}  // namespace
