// The pcapng writer of -pcap: section header, one exported-PDU interface, and one enhanced packet
// block per record or carried message, with kel's text as the packet comment.
#include "pcap.h"

#include <cstring>
#include <initializer_list>

#include "record.h"

namespace {

constexpr uint32_t BLOCK_SECTION_HEADER = 0x0A0D0D0A;
constexpr uint32_t BLOCK_INTERFACE = 0x00000001;
constexpr uint32_t BLOCK_ENHANCED_PACKET = 0x00000006;
constexpr uint32_t BYTE_ORDER_MAGIC = 0x1A2B3C4D;
constexpr uint16_t OPTION_END = 0, OPTION_COMMENT = 1, SHB_USER_APPLICATION = 4;
// Exported-PDU tags (big-endian type and length, value padded to four bytes).
constexpr uint16_t TAG_END = 0, TAG_DISSECTOR_NAME = 12, TAG_PROTOCOL_COLUMN = 33, TAG_P2P_DIRECTION = 35;
constexpr uint32_t P2P_SENT = 0, P2P_RECEIVED = 1;
// Offset of the time stamp's high word in an enhanced packet block.
constexpr size_t STAMP_OFFSET = 12;

size_t padded(size_t n) { return (n + 3) & ~size_t{3}; }

// Appends n bytes, zero-filled up to the next multiple of four.
void put_padded(std::vector<uint8_t>& b, const void* data, size_t n) {
    const size_t at = b.size();
    b.resize(at + padded(n), 0);
    if (n) std::memcpy(b.data() + at, data, n);
}

void put_le16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put_le32(std::vector<uint8_t>& b, uint32_t v) {
    put_le16(b, static_cast<uint16_t>(v));
    put_le16(b, static_cast<uint16_t>(v >> 16));
}
void set_le32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}
void put_be16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

// A block option: code and length little-endian like the block, value padded.
void put_option(std::vector<uint8_t>& b, uint16_t code, const void* value, size_t n) {
    put_le16(b, code);
    put_le16(b, static_cast<uint16_t>(n));
    put_padded(b, value, n);
}

// Starts a block in b (type and a length patched by end_block).
void start_block(std::vector<uint8_t>& b, uint32_t type) {
    b.clear();
    put_le32(b, type);
    put_le32(b, 0);
}
void end_block(std::vector<uint8_t>& b) {
    const auto total = static_cast<uint32_t>(b.size() + 4);
    set_le32(b, 4, total);
    put_le32(b, total);
}

void put_text_tag(std::vector<uint8_t>& b, uint16_t tag, std::string_view text) {
    put_be16(b, tag);
    put_be16(b, static_cast<uint16_t>(padded(text.size())));
    put_padded(b, text.data(), text.size());
}
void put_dissector_tag(std::vector<uint8_t>& b, std::string_view dissector) {
    put_text_tag(b, TAG_DISSECTOR_NAME, dissector);
}
void put_direction_tag(std::vector<uint8_t>& b, uint16_t direction) {
    put_be16(b, TAG_P2P_DIRECTION);
    put_be16(b, 4);
    const uint32_t dir = direction == 0 ? P2P_SENT : P2P_RECEIVED;
    put_be16(b, static_cast<uint16_t>(dir >> 16));
    put_be16(b, static_cast<uint16_t>(dir));
}
void put_end_tag(std::vector<uint8_t>& b) {
    put_be16(b, TAG_END);
    put_be16(b, 0);
}

uint64_t stamp_of(uint32_t system_time) { return PCAP_HANDSET_EPOCH * 1000000u + system_time * PCAP_FRAME_US; }

void write_bytes(PcapWriter& w, const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || w.failed) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), w.file) != bytes.size()) w.failed = true;
}

// The waiting packets, stamped with the time they now have, go out.
void release_held(PcapWriter& w) {
    const uint64_t stamp = stamp_of(w.system_time);
    for (size_t at : w.held_stamps) {
        set_le32(w.held, at, static_cast<uint32_t>(stamp >> 32));
        set_le32(w.held, at + 4, static_cast<uint32_t>(stamp));
    }
    write_bytes(w, w.held);
    w.held.clear();
    w.held_stamps.clear();
    w.holding = false;
}

// An enhanced packet block: the exported-PDU tags already in w.block's data part, then the payload
// pieces, then the comment. The time stamp is the last system time seen.
struct Piece {
    const void* data;
    size_t size;
};

void start_packet(PcapWriter& w) {
    start_block(w.block, BLOCK_ENHANCED_PACKET);
    put_le32(w.block, 0);  // interface
    const uint64_t stamp = stamp_of(w.system_time);
    put_le32(w.block, static_cast<uint32_t>(stamp >> 32));
    put_le32(w.block, static_cast<uint32_t>(stamp));
    put_le32(w.block, 0);  // captured and original length, set by finish_packet
    put_le32(w.block, 0);
}

constexpr size_t PACKET_DATA_OFFSET = 28;

void finish_packet(PcapWriter& w, std::initializer_list<Piece> payload, std::string_view comment) {
    std::vector<uint8_t>& b = w.block;
    for (const Piece& p : payload) {
        const size_t at = b.size();
        b.resize(at + p.size);
        if (p.size) std::memcpy(b.data() + at, p.data, p.size);
    }
    const auto length = static_cast<uint32_t>(b.size() - PACKET_DATA_OFFSET);
    set_le32(b, 20, length);
    set_le32(b, 24, length);
    b.resize(PACKET_DATA_OFFSET + padded(length), 0);
    // Wireshark wants the comment as UTF-8: bytes of the log that a decoder copied into the text
    // (names read from the body) are shown as '?' unless they are printable ASCII.
    while (!comment.empty() && comment.back() == '\n') comment.remove_suffix(1);
    if (comment.size() > 0xFFFC) comment = comment.substr(0, 0xFFFC);
    if (!comment.empty()) {
        put_le16(b, OPTION_COMMENT);
        put_le16(b, static_cast<uint16_t>(comment.size()));
        const size_t at = b.size();
        b.resize(at + padded(comment.size()), 0);
        for (size_t i = 0; i < comment.size(); ++i) {
            const auto c = static_cast<unsigned char>(comment[i]);
            b[at + i] = (c >= 0x20 && c < 0x7F) || c == '\n' || c == '\t' ? c : '?';
        }
        put_le32(b, OPTION_END);
    }
    end_block(b);
    if (w.holding) {
        w.held_stamps.push_back(w.held.size() + STAMP_OFFSET);
        w.held.insert(w.held.end(), b.begin(), b.end());
        if (w.held.size() > w.hold_limit) release_held(w);
    } else {
        write_bytes(w, b);
    }
}

}  // namespace

bool pcap_standard_layer3(uint8_t discriminator) {
    return discriminator == 3 || discriminator == 5 || discriminator == 9 || discriminator == 11;
}

bool pcap_start(PcapWriter& w, FILE* file) {
    w.file = file;
    std::vector<uint8_t>& b = w.block;
    start_block(b, BLOCK_SECTION_HEADER);
    put_le32(b, BYTE_ORDER_MAGIC);
    put_le16(b, 1);  // version 1.0
    put_le16(b, 0);
    put_le32(b, 0xFFFFFFFF);  // section length not given
    put_le32(b, 0xFFFFFFFF);
    static constexpr char application[] = "kel";
    put_option(b, SHB_USER_APPLICATION, application, sizeof application - 1);
    put_le32(b, OPTION_END);
    end_block(b);
    write_bytes(w, b);

    start_block(b, BLOCK_INTERFACE);
    put_le16(b, PCAP_LINKTYPE_EXPORTED_PDU);
    put_le16(b, 0);
    put_le32(b, 0);  // no snapshot limit
    end_block(b);
    write_bytes(w, b);
    return !w.failed;
}

void pcap_carried_message(PcapWriter& w, const CarriedMessage& msg) {
    const size_t offset = w.carried_bytes.size();
    w.carried_bytes.insert(w.carried_bytes.end(), msg.msg, msg.msg + msg.size);
    w.carried.push_back({offset, msg.size, msg.discriminator, msg.direction, msg.name});
}

void pcap_system_time(PcapWriter& w, uint32_t system_time) {
    w.system_time = system_time;
    if (!w.time_seen) {
        w.time_seen = true;
        // The records logged before the first time stand at the start of the capture, at that time.
        if (w.holding) release_held(w);
    }
}

void pcap_record(PcapWriter& w, const RecordDecoded& rec) {
    const uint8_t seq[2] = {static_cast<uint8_t>(rec.seen.seq_num), static_cast<uint8_t>(rec.seen.seq_num >> 8)};
    start_packet(w);
    put_dissector_tag(w.block, PCAP_RECORD_DISSECTOR);
    put_end_tag(w.block);
    finish_packet(w, {{seq, sizeof seq}, {rec.prim, PRIM_HEADER_SIZE + rec.seen.size}}, rec.text);

    for (const PcapWriter::Carried& c : w.carried) {
        const uint8_t* bytes = w.carried_bytes.data() + c.offset;
        const std::string_view name(c.name);
        start_packet(w);
        if (pcap_standard_layer3(c.discriminator)) {
            put_dissector_tag(w.block, PCAP_LAYER3_DISSECTOR);
            // The layer-3 dissector names itself only in the Info column.
            put_text_tag(w.block, TAG_PROTOCOL_COLUMN, PCAP_LAYER3_PROTOCOL);
            put_direction_tag(w.block, c.direction);
            put_end_tag(w.block);
            finish_packet(w, {{bytes, c.size}}, name);
        } else {
            // kel's own dissector gets kel's name of the message in front of it.
            put_dissector_tag(w.block, PCAP_HANDSET_MESSAGE_DISSECTOR);
            put_direction_tag(w.block, c.direction);
            put_end_tag(w.block);
            const uint8_t name_size = static_cast<uint8_t>(name.size() < 255 ? name.size() : 255);
            finish_packet(w, {{&name_size, 1}, {name.data(), name_size}, {bytes, c.size}}, name);
        }
    }
    w.carried.clear();
    w.carried_bytes.clear();
}

bool pcap_finish(PcapWriter& w) {
    if (w.holding) release_held(w);
    if (!w.failed && std::fflush(w.file) != 0) w.failed = true;
    if (!w.failed && std::ferror(w.file)) w.failed = true;
    return !w.failed;
}
