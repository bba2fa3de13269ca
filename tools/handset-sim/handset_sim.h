// Handset simulator: plays the handset at the far end of a pseudo-terminal, in its main firmware
// (a few AT commands) or in its boot loader (the binary command protocol with a download RAM
// buffer and a FLASH model). Runs on its own thread, in-process for tests or in the
// handset-sim program. The same handset can sit behind an in-memory line instead, on a virtual
// clock (sim_start_in_memory; memory_handset.h gives the tool's port onto it).
#pragma once

#include <chrono>
#include <condition_variable>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

constexpr uint32_t SIM_RAM_SIZE = 0x10000;  // download RAM buffer, 64 KB
constexpr uint32_t SIM_FLASH_BASE = 0x01000000;
constexpr uint32_t SIM_FLASH_SIZE = 0x00800000;  // 8 MB

// Size of the FLASH sector that starts at or holds an address: eight 8 KB sectors at each end,
// 64 KB sectors between them, 0 outside FLASH.
uint32_t sim_sector_size(uint32_t address);
// Start of the sector holding an address (address itself outside FLASH).
uint32_t sim_sector_start(uint32_t address);

// Boot-loader command codes as the handset knows them.
constexpr uint8_t SIM_PING = 0x80;
constexpr uint8_t SIM_GETID = 0x83;
constexpr uint8_t SIM_WRITEBUFF = 0x85;
constexpr uint8_t SIM_READBUFF = 0x86;
constexpr uint8_t SIM_CLEARBUFF = 0x89;
constexpr uint8_t SIM_ERASECHIP = 0x8A;
constexpr uint8_t SIM_ERASESECT = 0x8C;
constexpr uint8_t SIM_WRITESECT = 0x8F;
constexpr uint8_t SIM_READSECT = 0xC0;
constexpr uint8_t SIM_BOOT = 0xC6;

// The handset's own group coding (7 payload bytes in 8 wire bytes, bit 7 clear) and checksum.
void sim_encode_group(const uint8_t* payload, uint8_t* wire);
void sim_decode_group(const uint8_t* wire, uint8_t* payload);
uint32_t sim_checksum(const uint8_t* data, size_t count);

enum class SimFaultKind {
    Unanswered,     // the command is carried out but nothing is sent back
    WrongChecksum,  // value32 of the reply has its lowest bit flipped
    WrongEcho,      // the echo byte differs from the command code (the reply follows as usual)
    StrayBefore,    // bytes sent ahead of the echo
    StrayAfter,     // bytes sent after the whole answer
};

struct SimFault {
    SimFaultKind kind = SimFaultKind::Unanswered;
    int code = -1;        // command code it applies to, -1 for every command
    int occurrence = 0;   // 1 = the first such command, 2 = the second...; 0 = every one
    std::vector<uint8_t> bytes;  // stray bytes
};

enum class SimMode { At, BootLoader };

struct SimConfig {
    std::string imei = "300014001234567";  // answer to AT+CGSN (15 digits)
    std::string imei_reply;  // when set, the whole answer to AT+CGSN instead (a garbled IMEI)
    int at_rate = 19200;    // AT commands are answered only at this line rate (0: any rate)
    int boot_rate = 0;      // the boot loader answers only at this rate (0: any rate)
    bool start_in_boot = false;
    bool at_echo = true;    // AT command characters are echoed
    uint16_t hardware_id = 8;
    int erase_ms = 500;        // time a sector erase takes
    int chip_erase_ms = 3000;  // time a chip erase takes
    int restart_ms = 100;      // restart into the boot loader (AT**) or the firmware (BOOT)
    int command_gap_ms = 2000; // longest gap inside a command before the command is dropped
    std::vector<SimFault> faults;
    long hangup_after = -1;  // hang up after sending this many bytes in all (-1: never)
    int pace_baud = 0;       // pace both directions at this rate (0: no pacing, -1: the line's rate)
    std::string link_path;   // symbolic link to the device, kept across hang-ups
    std::string report_path; // text report, written line by line as things happen
    std::string flash_image; // initial FLASH contents (default: all erased)
};

enum class SimEventKind { Command, At, Error, Note };

struct SimEvent {
    double t_ms = 0;     // since the simulator started
    SimEventKind kind = SimEventKind::Note;
    std::string name;    // command name ("WRITEBUFF"), AT command line, or a short tag
    int code = -1;
    uint32_t size = 0, buff_addr = 0, flash_addr = 0, misc = 0;
    uint32_t value32 = 0;  // checksum or ID answered
    int rate = 0;          // line rate when the command came
    std::string text;      // the report line
};

struct SimPty {
    int master = -1;
    int slave = -1;  // held open so the line settings can be read and the far end never sees EIO
    std::string slave_path;
    std::string link_path;
};

// The line of an in-memory handset: bytes both ways, whether and at which rate the tool's port is
// open, and the virtual time both ends keep (milliseconds). The tool's side hands the simulator
// work (bytes, time) and waits until it waits again, so every answer is there when the tool reads.
struct SimMemoryLine {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<uint8_t> to_handset;
    std::deque<uint8_t> to_tool;
    bool tool_open = false;
    int rate = 0;
    std::atomic<int64_t> now_ms{0};
    int64_t restart_until_ms = -1;  // input before this time is lost: the handset is restarting
    bool handset_waiting = false;   // the simulator waits for input and has nothing left to do
    bool stop = false;
};

struct HandsetSim {
    SimConfig config;
    SimPty pty;
    std::shared_ptr<SimMemoryLine> memory;  // set: an in-memory line instead of the pseudo-terminal
    std::vector<uint8_t> ram;
    std::vector<uint8_t> flash;
    std::vector<std::chrono::steady_clock::time_point> erase_until;  // per 8 KB block
    std::vector<bool> written;                                       // per 8 KB block
    SimMode mode = SimMode::At;
    std::chrono::steady_clock::time_point start;

    // Input waiting to be handled and pacing state (simulator thread only).
    std::vector<uint8_t> rx;
    size_t rx_pos = 0;
    std::chrono::steady_clock::time_point rx_arrived;
    int pushed_back = -1;
    std::chrono::steady_clock::time_point rx_line_free;
    std::chrono::steady_clock::time_point tx_line_free;
    int ignored_rate = 0;
    bool stray_noted = false;
    std::string at_line;
    std::atomic<long> bytes_sent{0};
    std::atomic<long> bytes_received{0};

    // The mutex guards the memories, the mode, the faults and the hang-up budget of config
    // (changed while running) and everything below.
    mutable std::mutex mutex;
    std::vector<int> command_counts = std::vector<int>(256, 0);
    mutable std::condition_variable changed;
    std::vector<SimEvent> events;
    std::deque<std::vector<uint8_t>> to_send;  // bytes queued by sim_send
    bool stop = false;
    bool booted = false;  // BOOT was received
    FILE* report = nullptr;
    int wake[2] = {-1, -1};
    std::thread thread;

    ~HandsetSim();  // stops the simulator if it still runs
};

// Creates the pseudo-terminal and starts the simulator thread; nullptr and a reason on failure.
std::unique_ptr<HandsetSim> sim_start(const SimConfig& config, std::string& error);
// Starts the simulator thread on an in-memory line with a virtual clock at 0 (no pacing, no
// hang-ups, no link, no report file); sim_device gives "memory".
std::unique_ptr<HandsetSim> sim_start_in_memory(const SimConfig& config, std::string& error);
void sim_stop(HandsetSim& sim);
// The path the far end should open: the link if one was asked for, else the slave device.
std::string sim_device(const HandsetSim& sim);
std::vector<SimEvent> sim_events(const HandsetSim& sim);
std::vector<SimEvent> sim_errors(const HandsetSim& sim);
// Waits until at least count events exist; false after timeout_ms.
bool sim_wait_events(const HandsetSim& sim, size_t count, int timeout_ms);
// Waits until an event with this name exists; false after timeout_ms.
bool sim_wait_event(const HandsetSim& sim, const std::string& name, int timeout_ms);
bool sim_booted(const HandsetSim& sim);
SimMode sim_mode(const HandsetSim& sim);
// Bytes taken from and given to the line since the start.
long sim_bytes_received(const HandsetSim& sim);
long sim_bytes_sent(const HandsetSim& sim);
void sim_clear_events(HandsetSim& sim);
// Faults can be changed while the simulator runs.
void sim_set_faults(HandsetSim& sim, const std::vector<SimFault>& faults);
void sim_set_hangup_after(HandsetSim& sim, long bytes);  // counted from now
// Sends bytes now, unasked (an event "SENT" is recorded once they are written).
void sim_send(HandsetSim& sim, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> sim_flash_copy(const HandsetSim& sim);
std::vector<uint8_t> sim_ram_copy(const HandsetSim& sim);
// Writes the 8 MB FLASH image to a file.
bool sim_write_flash_dump(const HandsetSim& sim, const std::string& path);
// Report lines of the written FLASH: one line per run of written sectors.
std::vector<std::string> sim_written_ranges(const HandsetSim& sim);

// Parses a fault "KIND:COMMAND[:N[:HEXBYTES]]"; kinds unanswered, checksum, echo, stray-before,
// stray-after; COMMAND a name (PING, WRITEBUFF...), a code (0x85) or "any".
bool sim_parse_fault(const std::string& text, SimFault& fault);
// Name of a command code, "0xNN" for unknown codes.
std::string sim_command_name(int code);
