// Boot-loader command protocol over one serial port object: framing, group coding, checksums.
#include "BootLink.h"

#include <algorithm>

#include "Clock.h"
#include "Port.h"

namespace {

// Writes the low bytes of value most significant first and drops any higher bytes; for example,
// value 0x123456 with bytes 3 gives out[0]=0x12, out[1]=0x34, out[2]=0x56.
void put_be(uint8_t* out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out[i] = static_cast<uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

// Inverse of put_be: reads bytes big-endian, so in[0]=0x12, in[1]=0x34 gives 0x1234.
uint32_t get_be(const uint8_t* in, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | in[i];
    return value;
}

LinkStatus failed(unsigned code, LinkError error) { return LinkStatus{error, code}; }

}  // namespace

// exchange takes its frame steps from these flags: PING sends only the command byte and awaits the
// echo, BOOT sends parameters but waits for nothing, and INVALID sends the bare byte.
const std::array<BlCommandRow, 11> bl_command_table{{
    // name         code          params echo   reply
    {"PING", BL_PING, false, true, false},
    {"GETID", BL_GETID, true, true, true},
    {"WRITEBUFF", BL_WRITEBUFF, true, true, true},
    {"READBUFF", BL_READBUFF, true, true, true},
    {"CLEARBUFF", BL_CLEARBUFF, true, true, true},
    {"ERASECHIP", BL_ERASECHIP, true, true, true},
    {"ERASESECT", BL_ERASESECT, true, true, true},
    {"WRITESECT", BL_WRITESECT, true, true, true},
    {"READSECT", BL_READSECT, true, true, true},
    {"BOOT", BL_BOOT, true, false, false},
    {"INVALID", BL_INVALID, false, false, false},
}};

// Linear search; every member of BootLink passes a code from the table, so the rows they
// dereference exist.
const BlCommandRow* bl_find_command(unsigned code) {
    for (const BlCommandRow& row : bl_command_table)
        if (row.code == code) return &row;
    return nullptr;
}

// Transposes the bits: wire byte i collects bit i of each of the 7 payload bytes into its bits
// 0..6, so bit 7 stays clear. For example, payload[2]=0x80 sets bit 2 of wire[7], giving
// wire[7]=0x04.
void bl_encode_group(const uint8_t* payload, uint8_t* wire) {
    for (int i = 0; i < BL_GROUP_WIRE; ++i) {
        uint8_t w = 0;
        for (int j = 0; j < BL_GROUP_PAYLOAD; ++j) w |= static_cast<uint8_t>(((payload[j] >> i) & 1) << j);
        wire[i] = w;
    }
}

// Bit 7 of a wire byte is only noted; each payload byte is rebuilt from bit j of the 8 wire bytes,
// so a set bit 7 never reaches the payload.
bool bl_decode_group(const uint8_t* wire, uint8_t* payload) {
    bool clean = true;
    for (int i = 0; i < BL_GROUP_WIRE; ++i)
        if (wire[i] & 0x80) clean = false;
    for (int j = 0; j < BL_GROUP_PAYLOAD; ++j) {
        uint8_t p = 0;
        for (int i = 0; i < BL_GROUP_WIRE; ++i) p |= static_cast<uint8_t>(((wire[i] >> j) & 1) << i);
        payload[j] = p;
    }
    return clean;
}

// The sum wraps modulo 2^32; an empty range yields the XOR constant alone.
uint32_t bl_transfer_checksum(const uint8_t* data, size_t count) {
    uint32_t sum = 0;
    for (size_t i = 0; i < count; ++i) sum += data[i];
    return sum ^ BL_CHECKSUM_XOR;
}

// Layout: bytes 0–2 size, 3–5 buff_addr, 6–9 flash_addr, 10–13 misc. The masks cut the 24-bit
// fields, so a size of 0x1000000 goes out as 0. The 14 bytes fill exactly two groups.
std::array<uint8_t, BL_PARAM_BYTES> bl_param_bytes(const ParamBlock& params) {
    std::array<uint8_t, BL_PARAM_BYTES> out{};
    put_be(&out[0], params.size & BL_FIELD24_MAX, 3);
    put_be(&out[3], params.buff_addr & BL_FIELD24_MAX, 3);
    put_be(&out[6], params.flash_addr, 4);
    put_be(&out[10], params.misc, 4);
    return out;
}

// Reply layout: byte 0 tag, bytes 1–2 id16, bytes 3–6 value32.
Reply bl_parse_reply(const uint8_t* payload) {
    Reply reply;
    reply.tag = payload[0];
    reply.id16 = static_cast<uint16_t>(get_be(&payload[1], 2));
    reply.value32 = get_be(&payload[3], 4);
    return reply;
}

namespace {

struct LinkErrorRow {
    LinkError error;
    const char* text;
};
// link_error_text looks a code up here and falls back to an empty text for one not listed.
constexpr std::array<LinkErrorRow, 7> link_error_names{{
    {LinkError::None, ""},
    {LinkError::BadArgument, "bad argument"},
    {LinkError::ShortWrite, "short write"},
    {LinkError::TimedOut, "time-out"},
    {LinkError::NoEcho, "no echo"},
    {LinkError::BadChecksum, "bad checksum"},
    {LinkError::Stopped, "stopped"},
}};

}  // namespace

const char* link_error_text(LinkError error) {
    for (const LinkErrorRow& row : link_error_names)
        if (row.error == error) return row.text;
    return "";
}

// A code with no row is named by number, for example 153 gives "command 153: time-out".
std::string link_status_text(const LinkStatus& status) {
    if (status) return {};
    const BlCommandRow* row = bl_find_command(status.command);
    const std::string name = row != nullptr ? std::string(row->name) : "command " + std::to_string(status.command);
    return name + ": " + link_error_text(status.error);
}

// Without a stop signal the link never counts as stopped.
bool BootLink::stopped() const { return stop_ != nullptr && stop_->requested(); }

LinkStatus BootLink::write_group(unsigned code, const uint8_t* payload) {
    uint8_t wire[BL_GROUP_WIRE];
    bl_encode_group(payload, wire);
    if (!port_->write(wire, BL_GROUP_WIRE)) return failed(code, LinkError::ShortWrite);
    return {};
}

// Each reply or data group is exactly 8 wire bytes; a short read fails the whole exchange.
LinkStatus BootLink::read_group(unsigned code, uint8_t* payload) {
    uint8_t wire[BL_GROUP_WIRE];
    // A line error (the port reopened) is, for the protocol, an answer that never came.
    if (!port_->read(wire, BL_GROUP_WIRE)) return failed(code, LinkError::TimedOut);
    bl_decode_group(wire, payload);  // a wire byte with bit 7 set is taken as if it were clear
    return {};
}

// Only a stop refuses before the purge; the argument checks that follow run after it and still
// send nothing.
LinkStatus BootLink::exchange(const BlCommandRow& command, const ParamBlock& params, const uint8_t* out_data,
                              uint32_t out_count, uint8_t* in_data, uint32_t in_count, Reply& reply) {
    const unsigned c = command.code;
    if (stopped()) return failed(c, LinkError::Stopped);
    // A late or stray byte of an earlier exchange must not be taken for this echo.
    port_->purge_rx();
    // The command byte is one raw byte, so a larger code cannot be framed.
    if (c > 0xFF) return failed(c, LinkError::BadArgument);
    if ((out_count > 0 && out_data == nullptr) || (in_count > 0 && in_data == nullptr))
        return failed(c, LinkError::BadArgument);
    // The size field has 24 bits: a larger transfer cannot be announced to the phone.
    if (out_count > BL_FIELD24_MAX || in_count > BL_FIELD24_MAX) return failed(c, LinkError::BadArgument);

    // Sent raw rather than group-encoded: every table code has bit 7 set, which groups cannot
    // carry.
    const uint8_t code = static_cast<uint8_t>(c);
    if (!port_->write(&code, 1)) return failed(c, LinkError::ShortWrite);

    // The two parameter groups go out in one 16-byte write.
    if (command.sends_params) {
        const auto bytes = bl_param_bytes(params);
        uint8_t wire[2 * BL_GROUP_WIRE];
        bl_encode_group(&bytes[0], &wire[0]);
        bl_encode_group(&bytes[BL_GROUP_PAYLOAD], &wire[BL_GROUP_WIRE]);
        if (!port_->write(wire, static_cast<int>(sizeof wire))) return failed(c, LinkError::ShortWrite);
    }

    // Data out goes in 7-byte groups; for example, out_count 10 sends a full group, then 3 bytes
    // padded with 4 zeros, 16 wire bytes in all.
    for (uint32_t pos = 0; pos < out_count; pos += BL_GROUP_PAYLOAD) {
        uint8_t payload[BL_GROUP_PAYLOAD] = {};  // the last group is padded with zeros
        std::copy_n(out_data + pos, std::min<uint32_t>(BL_GROUP_PAYLOAD, out_count - pos), payload);
        if (LinkStatus s = write_group(c, payload); !s) return s;
    }

    // The echo is read only after all data out, so a mismatch is found late in a long write.
    if (command.reads_echo) {
        uint8_t echo = 0;
        if (!port_->read(&echo, 1)) return failed(c, LinkError::TimedOut);
        if (echo != code) return failed(c, LinkError::NoEcho);
    }

    // Without a reply step, reply keeps whatever the caller passed in.
    if (command.reads_reply) {
        uint8_t payload[BL_GROUP_PAYLOAD];
        if (LinkStatus s = read_group(c, payload); !s) return s;
        reply = bl_parse_reply(payload);
    }

    // The padding of the last group is dropped; for example, in_count 8192 takes 1171 groups, the
    // last carrying 2 bytes.
    for (uint32_t pos = 0; pos < in_count; pos += BL_GROUP_PAYLOAD) {
        uint8_t payload[BL_GROUP_PAYLOAD];
        if (LinkStatus s = read_group(c, payload); !s) return s;
        std::copy_n(payload, std::min<uint32_t>(BL_GROUP_PAYLOAD, in_count - pos), in_data + pos);
    }
    return {};
}

// Exchanges without data transfer.
LinkStatus BootLink::command(unsigned code, const ParamBlock& params, Reply& reply) {
    return exchange(*bl_find_command(code), params, nullptr, 0, nullptr, 0, reply);
}

LinkStatus BootLink::ping() {
    Reply reply;
    return command(BL_PING, ParamBlock{}, reply);
}

// id is written only on success and is left as it was otherwise.
LinkStatus BootLink::get_id(uint16_t& id) {
    Reply reply;
    const LinkStatus s = command(BL_GETID, ParamBlock{}, reply);
    if (s) id = reply.id16;
    return s;
}

LinkStatus BootLink::write_buff(uint32_t count, uint32_t offset, const uint8_t* data) {
    // The size field has 24 bits: a larger count would send more groups than the phone expects.
    if (count > BL_FIELD24_MAX) return failed(BL_WRITEBUFF, LinkError::BadArgument);
    ParamBlock params;
    params.size = count;
    params.buff_addr = offset;
    Reply reply;
    const LinkStatus s = exchange(*bl_find_command(BL_WRITEBUFF), params, data, count, nullptr, 0, reply);
    if (!s) return s;
    // The phone's checksum of what it received must equal the local one over data; a mismatch
    // fails even though every byte was exchanged.
    if (reply.value32 != bl_transfer_checksum(data, count)) return failed(BL_WRITEBUFF, LinkError::BadChecksum);
    return {};
}

LinkStatus BootLink::read_buff(uint32_t count, uint32_t offset, uint8_t* dest) {
    if (count > BL_FIELD24_MAX) return failed(BL_READBUFF, LinkError::BadArgument);
    ParamBlock params;
    params.size = count;
    params.buff_addr = offset;
    Reply reply;
    const LinkStatus s = exchange(*bl_find_command(BL_READBUFF), params, nullptr, 0, dest, count, reply);
    if (!s) return s;
    // The checksum is taken over the bytes now in dest, so a mismatch leaves dest filled but
    // fails.
    if (reply.value32 != bl_transfer_checksum(dest, count)) return failed(BL_READBUFF, LinkError::BadChecksum);
    return {};
}

// Only the low 8 bits travel; a fill of 0x1FF is sent as 0xFF.
LinkStatus BootLink::clear_buff(unsigned fill) {
    ParamBlock params;
    params.misc = fill & 0xFF;
    Reply reply;
    return command(BL_CLEARBUFF, params, reply);
}

// Every field carries a guard word, so no address or size can be chosen.
LinkStatus BootLink::erase_chip() {
    ParamBlock params{ERASECHIP_GUARD_SIZE, ERASECHIP_GUARD_BUFF, ERASECHIP_GUARD_FLASH, ERASECHIP_GUARD_MISC};
    Reply reply;
    return command(BL_ERASECHIP, params, reply);
}

// Only the flash address is free; the other three fields are fixed guards.
LinkStatus BootLink::erase_sect(uint32_t flash_addr) {
    ParamBlock params{ERASESECT_GUARD_SIZE, ERASESECT_GUARD_BUFF, flash_addr, ERASESECT_GUARD_MISC};
    Reply reply;
    return command(BL_ERASESECT, params, reply);
}

// No data travels; checksum takes the reply's value32 on success and is untouched on failure.
LinkStatus BootLink::write_sect(uint32_t count, uint32_t offset, uint32_t flash_addr, uint32_t& checksum) {
    ParamBlock params{count, offset, flash_addr, WRITESECT_GUARD_MISC};
    Reply reply;
    const LinkStatus s = command(BL_WRITESECT, params, reply);
    if (s) checksum = reply.value32;
    return s;
}

LinkStatus BootLink::read_sect(uint32_t count, uint32_t offset, uint32_t flash_addr, uint32_t& checksum) {
    ParamBlock params{count, offset, flash_addr, 0};
    Reply reply;
    const LinkStatus s = command(BL_READSECT, params, reply);
    if (s) checksum = reply.value32;
    return s;
}

// BOOT reads neither echo nor reply, so success means only that the bytes were written.
LinkStatus BootLink::boot() {
    Reply reply;
    return command(BL_BOOT, ParamBlock{}, reply);
}

// Only the command byte goes out and nothing is read back, so success says nothing about the
// phone's answer.
LinkStatus BootLink::send_invalid() {
    Reply reply;
    return command(BL_INVALID, ParamBlock{}, reply);
}

// For example, count 16384 makes one READSECT of 16384, then READBUFF at offsets 0 and 8192. The
// largest accepted count is 0xFFE000. The first failing piece ends the loop, and dest keeps the
// pieces already read.
LinkStatus BootLink::read_flash_to_pc(uint8_t* dest, uint32_t flash_addr, uint32_t count) {
    if (count == 0 || count % BL_READ_CHUNK != 0 || count > BL_FIELD24_MAX || dest == nullptr)
        return failed(BL_READSECT, LinkError::BadArgument);
    uint32_t checksum = 0;  // not compared: each READBUFF checks its own piece
    if (LinkStatus s = read_sect(count, 0, flash_addr, checksum); !s) return s;
    for (uint32_t offset = 0; offset < count; offset += BL_READ_CHUNK)
        if (LinkStatus s = read_buff(BL_READ_CHUNK, offset, dest + offset); !s) return s;
    return {};
}
