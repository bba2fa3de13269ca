// The pcapng writer of -pcap: section header, one exported-PDU interface, and one enhanced packet
// block per record or carried message, with kel's text as the packet comment.
#include "pcap.h"

#include <cstring>
#include <initializer_list>

#include "record.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uint32_t BLOCK_SECTION_HEADER = 0x0A0D0D0A;
constexpr uint32_t BLOCK_INTERFACE = 0x00000001;
constexpr uint32_t BLOCK_ENHANCED_PACKET = 0x00000006;
constexpr uint32_t BYTE_ORDER_MAGIC = 0x1A2B3C4D;
constexpr uint16_t OPTION_END = 0, OPTION_COMMENT = 1, SHB_USER_APPLICATION = 4;
// Exported-PDU tags (big-endian type and length, value padded to four bytes).
constexpr uint16_t TAG_END = 0, TAG_DISSECTOR_NAME = 12, TAG_PROTOCOL_COLUMN = 33, TAG_P2P_DIRECTION = 35;
constexpr uint32_t P2P_SENT = 0, P2P_RECEIVED = 1;
// Offsets in an enhanced packet block: time stamp (high word first), the two lengths, the data.
constexpr size_t STAMP_OFFSET = 12, LENGTHS_OFFSET = 20, PACKET_DATA_OFFSET = 28;
// The largest comment an option holds (its length is 16 bits), kept a multiple of four.
constexpr size_t MAX_COMMENT = 0xFFFC;
// Room for the largest block: header, tags, a record or a named message, the comment, the trailer.
constexpr size_t MAX_BLOCK = PACKET_DATA_OFFSET + 64 + 2 + PRIM_HEADER_SIZE + MAX_BODY_SIZE + 256 + 4 + 4 +
                             MAX_COMMENT + 4 + 4;

size_t padded(size_t n) { return (n + 3) & ~size_t{3}; }

// Writes into a block buffer that was sized for the largest block.
struct Cursor {
    uint8_t* start;
    uint8_t* p;

    size_t size() const { return static_cast<size_t>(p - start); }
    void le16(uint16_t v) {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p += 2;
    }
    void le32(uint32_t v) {
        le16(static_cast<uint16_t>(v));
        le16(static_cast<uint16_t>(v >> 16));
    }
    void be16(uint16_t v) {
        p[0] = static_cast<uint8_t>(v >> 8);
        p[1] = static_cast<uint8_t>(v);
        p += 2;
    }
    void bytes(const void* data, size_t n) {
        if (n) std::memcpy(p, data, n);
        p += n;
    }
    // Zeros up to the next multiple of four from the block's start (the buffer has room for them).
    void pad() {
        std::memset(p, 0, 3);
        p = start + padded(size());
    }
    // A block option: code and length little-endian like the block, value padded.
    void option(uint16_t code, const void* value, size_t n) {
        le16(code);
        le16(static_cast<uint16_t>(n));
        bytes(value, n);
        pad();
    }
    void text_tag(uint16_t tag, std::string_view text) {
        be16(tag);
        be16(static_cast<uint16_t>(padded(text.size())));
        bytes(text.data(), text.size());
        pad();
    }
    void direction_tag(uint16_t direction) {
        be16(TAG_P2P_DIRECTION);
        be16(4);
        const uint32_t dir = direction == 0 ? P2P_SENT : P2P_RECEIVED;
        be16(static_cast<uint16_t>(dir >> 16));
        be16(static_cast<uint16_t>(dir));
    }
    void end_tag() {
        be16(TAG_END);
        be16(0);
    }
};

void set_le32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Blocks are built in place behind what w.out already holds, which goes to the file in large writes.
Cursor start_block(PcapWriter& w, uint32_t type) {
    if (w.out.size() < PCAP_OUT_BUFFER + MAX_BLOCK) w.out.resize(PCAP_OUT_BUFFER + MAX_BLOCK);
    Cursor c{w.out.data() + w.out_len, w.out.data() + w.out_len};
    c.le32(type);
    c.le32(0);  // length, set by end_block
    return c;
}
// Sets both length fields; the block is c.size() bytes from w.block's start.
void end_block(Cursor& c) {
    const auto total = static_cast<uint32_t>(c.size() + 4);
    set_le32(c.start + 4, total);
    c.le32(total);
}

// Copies the comment: Wireshark wants UTF-8, so bytes of the log that a decoder copied into the text
// (names read from the body) become '?' when they are not ASCII.
void copy_comment(uint8_t* dest, const char* text, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen at a time while none has its top bit set.
    auto copy_ascii_chunk = [&](size_t at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        if (_mm_movemask_epi8(x) != 0) return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + at), x);
        return true;
    };
    while (i + 16 <= n && copy_ascii_chunk(i)) i += 16;
    // The last few through one more chunk that overlaps the ones before.
    if (i < n && n >= 16 && i + 16 > n && copy_ascii_chunk(n - 16)) i = n;
#endif
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        dest[i] = c < 0x80 ? c : '?';
    }
}

uint64_t stamp_of(uint32_t system_time) { return PCAP_HANDSET_EPOCH * 1000000u + system_time * PCAP_FRAME_US; }

void release_held(PcapWriter& w);

void write_bytes(PcapWriter& w, const uint8_t* bytes, size_t n) {
    if (n == 0 || w.failed) return;
    if (std::fwrite(bytes, 1, n, w.file) != n) w.failed = true;
}

void write_out(PcapWriter& w) {
    write_bytes(w, w.out.data(), w.out_len);
    w.out_len = 0;
}

// The block just built at c goes out (in turn with the others) or, while packets wait for the
// first system time, to the held ones.
void keep_block(PcapWriter& w, const Cursor& c) {
    if (w.holding && c.start[0] == BLOCK_ENHANCED_PACKET) {
        w.held_stamps.push_back(w.held.size() + STAMP_OFFSET);
        w.held.insert(w.held.end(), c.start, c.p);
        if (w.held.size() > w.hold_limit) release_held(w);
        return;
    }
    w.out_len += c.size();
    if (w.out_len >= PCAP_OUT_BUFFER) write_out(w);
}

// The waiting packets, stamped with the time they now have, go out.
void release_held(PcapWriter& w) {
    const uint64_t stamp = stamp_of(w.system_time);
    for (size_t at : w.held_stamps) {
        set_le32(w.held.data() + at, static_cast<uint32_t>(stamp >> 32));
        set_le32(w.held.data() + at + 4, static_cast<uint32_t>(stamp));
    }
    write_out(w);  // what went before them
    write_bytes(w, w.held.data(), w.held.size());
    w.held.clear();
    w.held_stamps.clear();
    w.holding = false;
}

// An enhanced packet block stamped with the last system time seen; the caller adds the exported-PDU
// tags, then finish_packet the payload and the comment.
Cursor start_packet(PcapWriter& w) {
    Cursor c = start_block(w, BLOCK_ENHANCED_PACKET);
    c.le32(0);  // interface
    const uint64_t stamp = stamp_of(w.system_time);
    c.le32(static_cast<uint32_t>(stamp >> 32));
    c.le32(static_cast<uint32_t>(stamp));
    c.le32(0);  // captured and original length, set by finish_packet
    c.le32(0);
    return c;
}

struct Piece {
    const void* data;
    size_t size;
};

void finish_packet(PcapWriter& w, Cursor& c, std::initializer_list<Piece> payload, std::string_view comment) {
    for (const Piece& p : payload) c.bytes(p.data, p.size);
    const auto length = static_cast<uint32_t>(c.size() - PACKET_DATA_OFFSET);
    set_le32(c.start + LENGTHS_OFFSET, length);
    set_le32(c.start + LENGTHS_OFFSET + 4, length);
    c.pad();
    while (!comment.empty() && comment.back() == '\n') comment.remove_suffix(1);
    if (comment.size() > MAX_COMMENT) comment = comment.substr(0, MAX_COMMENT);
    if (!comment.empty()) {
        c.le16(OPTION_COMMENT);
        c.le16(static_cast<uint16_t>(comment.size()));
        copy_comment(c.p, comment.data(), comment.size());
        c.p += comment.size();
        c.pad();
        c.le32(OPTION_END);
    }
    end_block(c);
    keep_block(w, c);
}

}  // namespace

bool pcap_standard_layer3(uint8_t discriminator) {
    return discriminator == 3 || discriminator == 5 || discriminator == 9 || discriminator == 11;
}

bool pcap_start(PcapWriter& w, FILE* file) {
    w.file = file;
    Cursor c = start_block(w, BLOCK_SECTION_HEADER);
    c.le32(BYTE_ORDER_MAGIC);
    c.le16(1);  // version 1.0
    c.le16(0);
    c.le32(0xFFFFFFFF);  // section length not given
    c.le32(0xFFFFFFFF);
    static constexpr char application[] = "kel";
    c.option(SHB_USER_APPLICATION, application, sizeof application - 1);
    c.le32(OPTION_END);
    end_block(c);
    keep_block(w, c);

    c = start_block(w, BLOCK_INTERFACE);
    c.le16(PCAP_LINKTYPE_EXPORTED_PDU);
    c.le16(0);
    c.le32(0);  // no snapshot limit
    end_block(c);
    keep_block(w, c);
    write_out(w);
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
    Cursor c = start_packet(w);
    c.text_tag(TAG_DISSECTOR_NAME, PCAP_RECORD_DISSECTOR);
    c.end_tag();
    const size_t body = rec.seen.size < MAX_BODY_SIZE ? rec.seen.size : MAX_BODY_SIZE;  // as the reader takes them
    finish_packet(w, c, {{seq, sizeof seq}, {rec.prim, PRIM_HEADER_SIZE + body}}, rec.text);

    for (const PcapWriter::Carried& m : w.carried) {
        const uint8_t* bytes = w.carried_bytes.data() + m.offset;
        const size_t size = m.size < PRIM_HEADER_SIZE + MAX_BODY_SIZE ? m.size : PRIM_HEADER_SIZE + MAX_BODY_SIZE;
        const std::string_view name(m.name);
        c = start_packet(w);
        if (pcap_standard_layer3(m.discriminator)) {
            c.text_tag(TAG_DISSECTOR_NAME, PCAP_LAYER3_DISSECTOR);
            // The layer-3 dissector names itself only in the Info column.
            c.text_tag(TAG_PROTOCOL_COLUMN, PCAP_LAYER3_PROTOCOL);
            c.direction_tag(m.direction);
            c.end_tag();
            finish_packet(w, c, {{bytes, size}}, name);
        } else {
            // kel's own dissector gets kel's name of the message in front of it.
            c.text_tag(TAG_DISSECTOR_NAME, PCAP_HANDSET_MESSAGE_DISSECTOR);
            c.direction_tag(m.direction);
            c.end_tag();
            const uint8_t name_size = static_cast<uint8_t>(name.size() < 255 ? name.size() : 255);
            finish_packet(w, c, {{&name_size, 1}, {name.data(), name_size}, {bytes, size}}, name);
        }
    }
    w.carried.clear();
    w.carried_bytes.clear();
}

bool pcap_finish(PcapWriter& w) {
    if (w.holding) release_held(w);
    write_out(w);
    if (!w.failed && std::fflush(w.file) != 0) w.failed = true;
    if (!w.failed && std::ferror(w.file)) w.failed = true;
    return !w.failed;
}
