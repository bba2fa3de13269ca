// Boot-loader command protocol: command byte, parameter block, echo, reply and data groups
// exchanged with the handset's boot loader over the serial link.
//
// Everything but the command byte travels 7 payload bytes to 8 wire bytes with bit 7 clear,
// multi-byte fields big-endian. Operations return success or what failed, and print nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Command codes; the command byte is sent raw.
constexpr unsigned BL_PING = 0x80;
constexpr unsigned BL_GETID = 0x83;
constexpr unsigned BL_WRITEBUFF = 0x85;
constexpr unsigned BL_READBUFF = 0x86;
constexpr unsigned BL_CLEARBUFF = 0x89;
constexpr unsigned BL_ERASECHIP = 0x8A;
constexpr unsigned BL_ERASESECT = 0x8C;
constexpr unsigned BL_WRITESECT = 0x8F;
constexpr unsigned BL_READSECT = 0xC0;
constexpr unsigned BL_BOOT = 0xC6;
constexpr unsigned BL_INVALID = 0xE6;  // a code the phone does not recognise

// Guard words the destructive commands must carry.
constexpr uint32_t ERASECHIP_GUARD_SIZE = 0x5A1C3E;
constexpr uint32_t ERASECHIP_GUARD_BUFF = 0x6B2D4F;
constexpr uint32_t ERASECHIP_GUARD_FLASH = 0x7C3E5061;
constexpr uint32_t ERASECHIP_GUARD_MISC = 0x1D4F6273;
constexpr uint32_t ERASESECT_GUARD_SIZE = 0x2E6084;
constexpr uint32_t ERASESECT_GUARD_BUFF = 0x3F7195;
constexpr uint32_t ERASESECT_GUARD_MISC = 0x4082A6B7;
constexpr uint32_t WRITESECT_GUARD_MISC = 0x5193B7C8;

constexpr int BL_GROUP_PAYLOAD = 7;  // payload bytes per group
constexpr int BL_GROUP_WIRE = 8;     // wire bytes per group
constexpr int BL_PARAM_BYTES = 14;
constexpr int BL_REPLY_BYTES = 7;
constexpr uint32_t BL_FIELD24_MAX = 0xFFFFFF;
constexpr uint32_t BL_READ_CHUNK = 8192;  // READBUFF size of bl_read_flash_to_pc
constexpr uint32_t BL_CHECKSUM_XOR = 0xAAAAAAAA;

struct ParamBlock {
    uint32_t size = 0;        // 24 bits on the wire
    uint32_t buff_addr = 0;   // 24 bits on the wire
    uint32_t flash_addr = 0;
    uint32_t misc = 0;
};

struct Reply {
    uint8_t tag = 0;  // stored, never interpreted
    uint16_t id16 = 0;
    uint32_t value32 = 0;
};

// One row per command: which steps of the common frame it takes.
struct BlCommandRow {
    std::string_view name;
    unsigned code;
    bool sends_params;  // parameter block after the command byte
    bool reads_echo;    // one echo byte that must equal the code
    bool reads_reply;   // one group holding the Reply
};

extern const std::array<BlCommandRow, 11> bl_command_table;
// The row of a code, nullptr for an unknown code.
const BlCommandRow* bl_find_command(unsigned code);

// Group encoding: bit j of wire byte i is bit i of payload byte j.
void bl_encode_group(const uint8_t* payload, uint8_t* wire);
// The inverse; true when every wire byte had bit 7 clear.
bool bl_decode_group(const uint8_t* wire, uint8_t* payload);
// Groups that carry n bytes.
constexpr uint32_t bl_group_count(uint32_t n) { return n / 7 + (n % 7 != 0 ? 1 : 0); }
// 32-bit sum of the bytes XOR 0xAAAAAAAA.
uint32_t bl_transfer_checksum(const uint8_t* data, size_t count);
std::array<uint8_t, BL_PARAM_BYTES> bl_param_bytes(const ParamBlock& params);
Reply bl_parse_reply(const uint8_t* payload);

// What went wrong in an exchange. Each failing operation names its command and one of these.
enum class LinkError {
    None,
    BadArgument,  // refused before anything was sent (code above 255, size beyond 24 bits...)
    ShortWrite,   // the port did not take every byte
    TimedOut,     // fewer bytes than expected arrived within the read time-outs
    NoEcho,       // the echo byte was not the command code
    BadChecksum,  // the reply's checksum does not match the data
    Stopped,      // a stop was asked for: nothing was sent
};

struct LinkStatus {
    LinkError error = LinkError::None;
    unsigned command = 0;  // code of the command that failed
    explicit operator bool() const { return error == LinkError::None; }
};

// "no echo", "bad checksum", "time-out", "short write", "bad argument", "stopped"; empty for None.
const char* link_error_text(LinkError error);
// "WRITEBUFF: time-out"; empty for success.
std::string link_status_text(const LinkStatus& status);

class Port;
class StopSignal;

// The protocol over one port. The caller opens the port before the first command and
// closes it afterwards; the link keeps no other state.
class BootLink {
public:
    explicit BootLink(Port& port) : port_(&port) {}
    Port& port() const { return *port_; }
    // Once the signal is set, every exchange ends before it sends anything (LinkError::Stopped):
    // a long operation of many exchanges ends at its next one. None: never stopped.
    void set_stop(const StopSignal* stop) { stop_ = stop; }
    const StopSignal* stop_signal() const { return stop_; }
    bool stopped() const;

    // The common frame of every exchange: purge receive, command byte, parameter block, data
    // out, echo, reply, data in. out_data/in_data may be null when their counts are 0.
    LinkStatus exchange(const BlCommandRow& command, const ParamBlock& params, const uint8_t* out_data,
                        uint32_t out_count, uint8_t* in_data, uint32_t in_count, Reply& reply);

    LinkStatus ping();
    LinkStatus get_id(uint16_t& id);
    LinkStatus write_buff(uint32_t count, uint32_t offset, const uint8_t* data);
    LinkStatus read_buff(uint32_t count, uint32_t offset, uint8_t* dest);
    LinkStatus clear_buff(unsigned fill);
    LinkStatus erase_chip();
    LinkStatus erase_sect(uint32_t flash_addr);
    LinkStatus write_sect(uint32_t count, uint32_t offset, uint32_t flash_addr, uint32_t& checksum);
    LinkStatus read_sect(uint32_t count, uint32_t offset, uint32_t flash_addr, uint32_t& checksum);
    LinkStatus boot();
    LinkStatus send_invalid();
    // count must be a non-zero multiple of 8192: READSECT of it all, then READBUFF in 8192-byte
    // pieces.
    LinkStatus read_flash_to_pc(uint8_t* dest, uint32_t flash_addr, uint32_t count);

private:
    LinkStatus command(unsigned code, const ParamBlock& params, Reply& reply);
    LinkStatus write_group(unsigned code, const uint8_t* payload);
    LinkStatus read_group(unsigned code, uint8_t* payload);

    Port* port_;
    const StopSignal* stop_ = nullptr;
};
