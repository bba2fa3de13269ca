// Service operations of the Utilities console: every boot-loader command with hand-entered fields,
// FLASH sector and info block read-back, and the download-buffer and robustness self-tests, on a
// boot link whose port is open with the phone in its boot loader. Also the tables a dialog shows
// (command types, data patterns, number entry). No Qt: a dialog of any toolkit feeds a
// ServiceSession the four numbers on a worker thread and shows the text it returns.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "BootLink.h"
#include "Clock.h"

// Fields a command type uses (bit mask).
constexpr unsigned FIELD_SIZE = 1;
constexpr unsigned FIELD_BUFF = 2;
constexpr unsigned FIELD_FLASH = 4;
constexpr unsigned FIELD_MISC = 8;
constexpr unsigned FIELD_DATA = 16;

struct UtilCommandType {
    std::string_view list_text;
    std::string_view description;
    unsigned fields;
};

enum UtilType : int {
    UT_PING = 0,
    UT_GETID,
    UT_WRITEBUFF,
    UT_READBUFF,
    UT_CLEARBUFF,
    UT_ERASECHIP,
    UT_ERASESECT,
    UT_WRITESECT,
    UT_READSECT,
    UT_READEEP,
    UT_WRITELCD,
    UT_BOOT,
    UT_PROGRAM_SECTOR,
    UT_READ_SECTOR,
    UT_INVALID,
    UT_BUFFER_TEST,
    UT_FLASH_TEST,
    UT_RANDOM_BYTES,
    UT_READ_INFO_BLOCK,
    UT_TYPE_COUNT
};

extern const std::array<UtilCommandType, UT_TYPE_COUNT> util_command_types;
// The row of a type index; an index outside the table is taken as 0 (PING).
const UtilCommandType& util_command_type(int index);

constexpr size_t WRITE_BUFFER_SIZE = 65536;  // the write buffer, as big as the download RAM buffer

struct DataPattern {
    std::string_view list_text;
    uint8_t (*byte_at)(size_t i);
};
extern const std::array<DataPattern, 6> data_patterns;
// Fills the buffer with a pattern's bytes; no pattern (or an unknown one) gives 0x00.
void fill_pattern(int pattern, std::span<uint8_t> buffer);

// Number entry: mode 0 decimal (digits, '-', 'X'), 1 digits and 'X', 2 hexadecimal (digits,
// A-F, 'X'), 3 binary digits and 'X', 4 names (letters, digits, '.', '[', ']'). Control
// characters always pass; letters are compared in upper case.
bool entry_accepts(int mode, char c);
// The number of a field: modes 0 and 2 read decimal and hexadecimal, the others 0; an empty
// or unreadable field gives 0.
uint32_t read_number(int mode, std::string_view text);

struct UtilFields {
    uint32_t size = 0;
    uint32_t buff_addr = 0;
    uint32_t flash_addr = 0;
    uint32_t misc = 0;
    int pattern = -1;  // data pattern index, -1 none
};

// What a Send produced: text for the response box and the message boxes to show.
struct UtilOutput {
    std::string response;
    std::vector<std::string> boxes;
};

// One console on one connected link: runs one command type or self-test at a time and returns
// its response text. Holds its own 64 KB transfer buffer. run() belongs to one thread at a time;
// request_stop() may come from any thread and ends the command under way at its next exchange
// (its failure line and "*** Stopped ***\r\n" close the response); later runs end at once.
class ServiceSession {
public:
    explicit ServiceSession(BootLink& link);
    ServiceSession(const ServiceSession&) = delete;
    ServiceSession& operator=(const ServiceSession&) = delete;

    UtilOutput run(int type, const UtilFields& fields);
    void request_stop() { stop_.request(); }
    bool stop_requested() const { return stop_.requested(); }
    BootLink& link() { return link_; }

private:
    BootLink& link_;
    StopSignal stop_;
    std::vector<uint8_t> buffer_;  // the write buffer and the receive buffer of a command
};

// The text that ends the response of a stopped command.
constexpr std::string_view SERVICE_STOPPED_TEXT = "*** Stopped ***\r\n";

// One command on a link with a session of its own.
void util_send(BootLink& link, int type, const UtilFields& fields, UtilOutput& out);

// The download-buffer test and its four phases (each false after printing its failure).
constexpr int BUFFER_TEST_BLOCKS = 64;
constexpr uint32_t BUFFER_TEST_BLOCK_SIZE = 1024;
// Block written at step i and block read back at step j.
int buffer_test_write_block(int i);
int buffer_test_read_block(int j);
bool buffer_test_clear(BootLink& link, UtilOutput& out);
bool buffer_test_verify_clear(BootLink& link, UtilOutput& out);
bool buffer_test_write(BootLink& link, UtilOutput& out);
bool buffer_test_verify_blocks(BootLink& link, UtilOutput& out);
void util_buffer_test(BootLink& link, UtilOutput& out);
