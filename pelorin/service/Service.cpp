// Service operations of the Utilities console and the tables its dialogs show.
#include "Service.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <random>

#include "BootLink.h"
#include "Connection.h"
#include "FirmwareImage.h"
#include "SerialPort.h"

// Rows in list order. The descriptions of "Program FLASH sector" and "Read FLASH sector" are
// shown as the console has always shown them (each reads like the other command); service
// staff and their written procedures know them by these texts.
const std::array<UtilCommandType, UT_TYPE_COUNT> util_command_types{{
    {"PING", "Checks connection to phone.", 0},
    {"GETID", "Gets ID from phone. This identifies FLASH sector size etc.", 0},
    {"WRITEBUFF", "Writes some data to the download RAM buffer in the phone.", FIELD_SIZE | FIELD_BUFF | FIELD_DATA},
    {"READBUFF", "Reads some data from the download RAM buffer in the phone.", FIELD_SIZE | FIELD_BUFF},
    {"CLEARBUFF", "Fills the download RAM buffer in the phone with a 1-byte pattern (from MISC field).", FIELD_MISC},
    {"ERASECHIP",
     "Starts an erase of the entire FLASH chip. The command completes before the erase completes (this can takes "
     "minutes).",
     0},
    {"ERASESECT",
     "Starts the erase of one sector of the FLASH. The command completes before the erase completes, allowing data "
     "transfer commands to happen in parallel.",
     FIELD_FLASH},
    {"WRITESECT", "Writes the contents of the download RAM buffer to a sector of FLASH",
     FIELD_SIZE | FIELD_BUFF | FIELD_FLASH},
    {"READSECT", "Reads a sector of FLASH into the download RAM buffer on the phone",
     FIELD_SIZE | FIELD_BUFF | FIELD_FLASH},
    {"READEEP", "Reads data from the phone's EEPROM into the download RAM buffer.", FIELD_BUFF | FIELD_FLASH},
    {"WRITELCD", "Transfers data from the download RAM buffer to the phone's LCD.", FIELD_SIZE | FIELD_BUFF},
    {"BOOT", "Makes the phone start execution of its main firmware.", 0},
    {"--- Program FLASH sector ---", "Reads a FLASH sector and transfers the data to the PC", FIELD_FLASH | FIELD_DATA},
    {"--- Read FLASH sector ---", "Writes data on PC to a FLASH sector via the download RAM buffer", FIELD_FLASH},
    {"--- INVALID command type ---", "Sends a command byte that the phone won't recognise", 0},
    {"--- Download buffer read/write test ---",
     "Performs a random access read/write test to the download RAM bufferin the phone", 0},
    {"--- FLASH read/write test ---",
     "Writes to one or more FLASH sectors and verifies the results. Size field specifies number of secotrs to test.",
     FIELD_SIZE},
    {"--- Send random bytes ---",
     "Sends random bytes to the phone to test the robustness of the protocol. Size field is number of bytes to send.",
     FIELD_SIZE},
    {"--- Read Info Block ---",
     "Reads the info block in the phone. This says whether it was programmed OK, the programming date, the "
     "programmer version number etc.",
     0},
}};

// Any index outside 0..UT_TYPE_COUNT-1 falls back to row 0 (PING), so a bad list selection still
// yields a valid row rather than reading past the table.
const UtilCommandType& util_command_type(int index) {
    return util_command_types[index >= 0 && index < UT_TYPE_COUNT ? static_cast<size_t>(index) : 0];
}

// Each row pairs the text shown in the pattern list with a function giving the byte at index i of
// the buffer. Results are cast to uint8_t, so they wrap: the "11 22 33 44" row gives 0x110 -> 0x10
// at i=15, and the "12 34 56 78" row gives 0x12+0x22*7 = 0x100 -> 0x00 at i=7.
const std::array<DataPattern, 6> data_patterns{{
    {"00 00 00 00 ...", [](size_t) -> uint8_t { return 0x00; }},
    {"FF FF FF FF ...", [](size_t) -> uint8_t { return 0xFF; }},
    {"AA AA AA AA ...", [](size_t) -> uint8_t { return 0xAA; }},
    {"11 22 33 44 ...", [](size_t i) -> uint8_t { return static_cast<uint8_t>(0x11 * (i + 1)); }},
    {"12 34 56 78 ...", [](size_t i) -> uint8_t { return static_cast<uint8_t>(0x12 + 0x22 * i); }},
    {"DE AD DE AD...", [](size_t i) -> uint8_t { return i % 2 == 0 ? 0xDE : 0xAD; }},
}};

// Fills the whole span, not just the part about to be sent. An unknown pattern number fills zeros
// instead of failing.
void fill_pattern(int pattern, std::span<uint8_t> buffer) {
    const bool known = pattern >= 0 && pattern < static_cast<int>(data_patterns.size());
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = known ? data_patterns[static_cast<size_t>(pattern)].byte_at(i) : 0x00;
}

// Decides whether a typed key may enter a field of the given mode: 0 signed decimal, 1 decimal, 2
// hex, 3 binary, 4 letters, digits, '.', '[' and ']'. Lower-case letters are folded first, so 'a'
// passes in mode 2. 'X' passes in modes 0 to 3.
bool entry_accepts(int mode, char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return true;  // control characters (editing keys) always pass
    const char up = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    const bool digit = up >= '0' && up <= '9';
    switch (mode) {
    case 0: return digit || up == '-' || up == 'X';
    case 1: return digit || up == 'X';
    case 2: return digit || (up >= 'A' && up <= 'F') || up == 'X';
    case 3: return up == '0' || up == '1' || up == 'X';
    case 4: return digit || (up >= 'A' && up <= 'Z') || up == '.' || up == '[' || up == ']';
    default: return false;
    }
}

// Parses the leading number of a field's text and ignores whatever follows it. Only modes 0
// (decimal) and 2 (hex) are parsed; every other mode returns 0. Text with no digits also returns
// 0.
uint32_t read_number(int mode, std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // Digits accumulate in 32 bits and wrap on overflow. A leading '-' is applied by unsigned
    // negation, so "-5" returns 0xFFFFFFFB.
    if (mode == 0) {
        const bool negative = i < text.size() && text[i] == '-';
        if (negative) ++i;
        uint32_t value = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + static_cast<uint32_t>(text[i] - '0');
        return negative ? 0u - value : value;
    }
    if (mode == 2) {
        // An optional "0x" or "0X" prefix is skipped, so "0x1F" and "1F" both give 31. Parsing
        // stops at the first non-hex character, so "1FZ" also gives 31.
        if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
        uint32_t value = 0;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) break;
            value = value * 16 + static_cast<uint32_t>(digit);
        }
        return value;
    }
    return 0;
}

namespace {

void say(UtilOutput& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Appends printf-style text to the response. The text is formatted into a 512-byte array, so
// longer output is cut to 511 characters.
void say(UtilOutput& out, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    out.response += text;
}

// Bytes as "%02x " with a line end after every 16th, and one at the end of a short last line.
void dump_bytes(UtilOutput& out, const uint8_t* bytes, size_t count) {
    // Worked counts: 20 bytes give one full line of 16, then 4 bytes and a final line end; 32
    // bytes give exactly two line ends, with no extra empty line.
    for (size_t i = 0; i < count; ++i) {
        say(out, "%02x ", bytes[i]);
        if (i % 16 == 15) out.response += "\r\n";
    }
    if (count % 16 != 0) out.response += "\r\n";
}

void send_writebuff(BootLink& link, const UtilFields& f, UtilOutput& out, std::vector<uint8_t>& data) {
    // The pattern fills all of data, but only f.size bytes from its start are sent. The size check
    // runs first, so an oversized count is reported as a failure without touching the link.
    fill_pattern(f.pattern, data);
    // The write buffer holds 64 KB: a larger count would send bytes from beyond it.
    if (f.size > data.size() || !link.write_buff(f.size, f.buff_addr, data.data())) {
        say(out, "*** WRITEBUFF failed ***\r\n");
        return;
    }
    say(out, "Write to buffer\r\n");
}

// Received bytes land at the start of the shared session buffer. They are dumped only after a
// successful read.
void send_readbuff(BootLink& link, const UtilFields& f, UtilOutput& out, std::vector<uint8_t>& data) {
    // The download RAM buffer holds 64 KB; a larger count would overrun the receive buffer.
    if (f.size > data.size() || !link.read_buff(f.size, f.buff_addr, data.data())) {
        say(out, "*** READBUFF failed ***\r\n");
        return;
    }
    say(out, "Buff contents = \r\n");
    dump_bytes(out, data.data(), f.size);
}

// GETID and the hardware row; nullptr after printing why not.
const HardwareRow* identify(BootLink& link, UtilOutput& out) {
    uint16_t id = 0;
    if (!link.get_id(id)) {
        say(out, "*** GETID failed ***\r\n");
        return nullptr;
    }
    // An ID that the link returns but the hardware table lacks is reported and treated like a
    // failed GETID by callers.
    const HardwareRow* row = find_hardware(id);
    if (row == nullptr) say(out, "Phone ID %d not supported\r\n", id);
    return row;
}

void read_flash_sector(BootLink& link, const UtilFields& f, UtilOutput& out, std::vector<uint8_t>& data) {
    const HardwareRow* row = identify(link, out);
    if (row == nullptr) return;
    // A size of 0 means the address starts no sector of this hardware. The whole sector is read to
    // the PC, but at most its first 260 bytes are printed.
    const uint32_t size = row->sector_size(f.flash_addr);
    if (size == 0) {
        say(out, "FLASH does not contain a sector at address 0x%08x\r\n", f.flash_addr);
        return;
    }
    if (size > data.size() || !link.read_flash_to_pc(data.data(), f.flash_addr, size)) {
        say(out, "*** Sector read failed ***\r\n");
        return;
    }
    say(out, "Sector read successful. First 260 bytes are:\r\n");
    dump_bytes(out, data.data(), size < 260 ? size : 260);
}

// Copies the info block from FLASH into the phone's download RAM buffer at offset 0, then reads it
// back from there. This overwrites the first INFO_BLOCK_SIZE bytes of that buffer.
void read_info_block(BootLink& link, UtilOutput& out) {
    const HardwareRow* row = identify(link, out);
    if (row == nullptr) return;
    uint32_t checksum = 0;
    if (!link.read_sect(INFO_BLOCK_SIZE, 0, row->info_block_addr, checksum)) {
        say(out, "*** READSECT failed ***\r\n");
        return;
    }
    InfoBlock block{};
    if (!link.read_buff(INFO_BLOCK_SIZE, 0, block.data())) {
        say(out, "*** READBUFF failed ***\r\n");
        return;
    }
    InfoBlockFields fields;
    // The block must pass the validity check and then parse; either failure is reported as
    // corruption.
    if (!info_block_valid(block) || !parse_info_block(block, fields)) {
        say(out, "*** Info Block is corrupt ***\r\n");
        return;
    }
    say(out, "Info Block:\r\n");
    // A version of 0.0 is shown as factory programmed rather than as "v0.0".
    if (fields.major != 0 || fields.minor != 0)
        say(out, " - Programmer version = v%d.%d\r\n", fields.major, fields.minor);
    else
        say(out, " - Programmer version: FACTORY PROGRAMMED\r\n");
    say(out, " - Data programmed: %s\r\n", fields.date);
    say(out, " - CP code version: %s\r\n", fields.cp_version);
    say(out, " - CP build date: %s\r\n", fields.build_date);
    say(out, " - CP build time: %s\r\n", fields.build_time);
}

// Streams single random bytes to test the phone's protocol handling. The count is the Size field
// cast to int. The loop ends early when the session's stop is requested or a write fails.
void send_random_bytes(BootLink& link, const UtilFields& f, UtilOutput& out) {
    // Seeded from the clock, so each run sends a different sequence.
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    say(out, "Sending %d random bytes...", static_cast<int>(f.size));
    const int count = static_cast<int>(f.size);
    for (int i = 0; i < count && !link.stopped(); ++i) {
        const uint8_t byte = static_cast<uint8_t>(random() & 0xFF);
        if (!link.port().write(&byte, 1)) break;
    }
    // Any replies the phone sent to the noise are discarded before the info block read, so they
    // are not taken as its answer. The "done" lands on the same output line as "Sending ...".
    link.port().purge_rx();
    say(out, "done\r\n");
    // Reading the info block afterwards shows whether the phone still answers normal commands.
    read_info_block(link, out);
}

// Only checks that the sector count is 1..100. Both outcomes go to a message box; no FLASH is
// touched.
void flash_test(const UtilFields& f, UtilOutput& out) {
    if (f.size < 1 || f.size > 100)
        out.boxes.emplace_back("Sector count must be in range 1 to 100 decimal inclusive");
    else
        out.boxes.emplace_back("Test currently not supported");
}

constexpr const char* DASH_LINE = "------------------------------------------------\r\n";
constexpr uint8_t BUFFER_TEST_FILL = 0x66;
constexpr uint32_t BUFFER_TEST_READ = 8192;

// Block b holds the words b*512 .. b*512+511, high byte first: each word is its own index.
void buffer_test_block_data(int block, uint8_t* data) {
    // Each block holds consecutive 16-bit words numbered from block*(BUFFER_TEST_BLOCK_SIZE/2). An
    // address that was written into the wrong block therefore shows up as a mismatch in step 4.
    for (uint32_t k = 0; k < BUFFER_TEST_BLOCK_SIZE / 2; ++k) {
        const uint32_t word = static_cast<uint32_t>(block) * (BUFFER_TEST_BLOCK_SIZE / 2) + k;
        data[2 * k] = static_cast<uint8_t>(word >> 8);
        data[2 * k + 1] = static_cast<uint8_t>(word);
    }
}

}  // namespace

// For i in 0..63 this swaps the low and high three bits of i, then XORs the result with a
// constant, so each block 0..63 comes out exactly once. For example, i=0 gives 26 and i=1 gives
// 8^26 = 18.
int buffer_test_write_block(int i) { return (((i * 8) & 0x38) | ((i / 8) & 7)) ^ 0x1A; }
// For j in 0..63 this moves the low four bits of j up by two and the top two bits down, then XORs
// the result, so each block 0..63 comes out once. The read order differs from the write order: j=0
// gives 17 and j=1 gives 4^17 = 21.
int buffer_test_read_block(int j) { return (((j * 4) & 0x3C) | ((j / 16) & 3)) ^ 0x11; }

bool buffer_test_clear(BootLink& link, UtilOutput& out) {
    say(out, "%s", DASH_LINE);
    say(out, "Download RAM buffer read & write test:\r\n");
    say(out, "(1) Clearing buffer to 0x66... ");
    if (!link.clear_buff(BUFFER_TEST_FILL)) {
        say(out, "FAILED\r\n");
        return false;
    }
    say(out, "Ok\r\n");
    return true;
}

// Checks every byte of the buffer against the fill value, in 8192-byte reads. It reports the first
// address that differs.
bool buffer_test_verify_clear(BootLink& link, UtilOutput& out) {
    say(out, "(2) Verifying buffer... ");
    std::vector<uint8_t> data(BUFFER_TEST_READ);
    for (uint32_t offset = 0; offset < WRITE_BUFFER_SIZE; offset += BUFFER_TEST_READ) {
        if (!link.read_buff(BUFFER_TEST_READ, offset, data.data())) {
            say(out, "Read failed\r\n");
            return false;
        }
        for (uint32_t i = 0; i < BUFFER_TEST_READ; ++i)
            if (data[i] != BUFFER_TEST_FILL) {
                say(out, "Failed on address %d\r\n", static_cast<int>(offset + i));
                return false;
            }
    }
    say(out, "Ok\r\n");
    return true;
}

bool buffer_test_write(BootLink& link, UtilOutput& out) {
    say(out, "(3) Writing to buffer in non-sequential order... ");
    uint8_t data[BUFFER_TEST_BLOCK_SIZE];
    // Blocks are written in the permuted order, so an address fault that a sequential write would
    // hide becomes visible.
    for (int i = 0; i < BUFFER_TEST_BLOCKS; ++i) {
        const int block = buffer_test_write_block(i);
        buffer_test_block_data(block, data);
        if (!link.write_buff(BUFFER_TEST_BLOCK_SIZE, static_cast<uint32_t>(block) * BUFFER_TEST_BLOCK_SIZE, data)) {
            say(out, "Write failed\r\n");
            return false;
        }
    }
    say(out, "Ok\r\n");
    return true;
}

bool buffer_test_verify_blocks(BootLink& link, UtilOutput& out) {
    say(out, "(4) Verifying buffer... ");
    uint8_t expected[BUFFER_TEST_BLOCK_SIZE];
    uint8_t got[BUFFER_TEST_BLOCK_SIZE];
    for (int j = 0; j < BUFFER_TEST_BLOCKS; ++j) {
        const int block = buffer_test_read_block(j);
        const int base = block * static_cast<int>(BUFFER_TEST_BLOCK_SIZE);
        if (!link.read_buff(BUFFER_TEST_BLOCK_SIZE, static_cast<uint32_t>(base), got)) {
            say(out, "Read failed\r\n");
            return false;
        }
        buffer_test_block_data(block, expected);
        // High and low bytes of each word are compared separately, so the reported address is that
        // of the exact byte that differs.
        for (int k = 0; k < static_cast<int>(BUFFER_TEST_BLOCK_SIZE / 2); ++k) {
            if (got[2 * k] != expected[2 * k]) {
                say(out, "Failed on address %d\r\n - expected %02x, got %02x", base + 2 * k, expected[2 * k], got[2 * k]);
                return false;
            }
            if (got[2 * k + 1] != expected[2 * k + 1]) {
                say(out, "Failed on address %d - expected %02x, got %02x\r\n", base + 2 * k + 1, expected[2 * k + 1],
                    got[2 * k + 1]);
                return false;
            }
        }
    }
    say(out, "Ok\r\n");
    say(out, "Test Passed\r\n");
    say(out, "%s", DASH_LINE);
    return true;
}

// Runs the four steps in order; the && chain stops at the first step that fails. That step has
// already printed why it failed.
void util_buffer_test(BootLink& link, UtilOutput& out) {
    buffer_test_clear(link, out) && buffer_test_verify_clear(link, out) && buffer_test_write(link, out) && buffer_test_verify_blocks(link, out);
}

namespace {

void send_command(BootLink& link, int type, const UtilFields& f, UtilOutput& out, std::vector<uint8_t>& buffer) {
    uint16_t id = 0;
    uint32_t checksum = 0;
    // An out-of-range type runs as PING, matching util_command_type.
    switch (type >= 0 && type < UT_TYPE_COUNT ? type : UT_PING) {
    case UT_PING:
        say(out, link.ping() ? "Ping OK\r\n" : "*** PING failed ***\r\n");
        break;
    case UT_GETID:
        if (link.get_id(id))
            say(out, "Phone hardware ID = %d\r\n", id);
        else
            say(out, "*** GETID failed ***\r\n");
        break;
    case UT_WRITEBUFF:
        send_writebuff(link, f, out, buffer);
        break;
    case UT_READBUFF:
        send_readbuff(link, f, out, buffer);
        break;
    case UT_CLEARBUFF:
        // Only the low byte of the MISC field is printed as the fill value.
        if (link.clear_buff(f.misc))
            say(out, "Download RAM buffer cleared to %02x\r\n", f.misc & 0xFF);
        else
            say(out, "*** CLEARBUFF failed ***\r\n");
        break;
    case UT_ERASECHIP:
        say(out, link.erase_chip() ? "Chip erase has started\r\n" : "*** ERASECHIP failed ***\r\n");
        break;
    case UT_ERASESECT:
        say(out, link.erase_sect(f.flash_addr) ? "Sector erase has started\r\n" : "*** ERASESECT failed ***\r\n");
        break;
    case UT_WRITESECT:
        if (link.write_sect(f.size, f.buff_addr, f.flash_addr, checksum))
            say(out, "Sector write has completed (checksum = %08x)\r\n", checksum);
        else
            say(out, "*** WRITESECT failed ***\r\n");
        break;
    case UT_READSECT:
        if (link.read_sect(f.size, f.buff_addr, f.flash_addr, checksum))
            say(out, "Sector read has completed (checksum = %08x)\r\n", checksum);
        else
            say(out, "*** READSECT failed ***\r\n");
        break;
    // These two rows only raise a message box; nothing is sent to the phone.
    case UT_READEEP:
    case UT_WRITELCD:
        out.boxes.emplace_back("Not implemented yet");
        break;
    case UT_BOOT:
        say(out, link.boot() ? "Phone booted\r\n" : "*** BOOT failed ***\r\n");
        break;
    // Program FLASH sector performs no action.
    case UT_PROGRAM_SECTOR:
        break;  // no action
    case UT_READ_SECTOR:
        read_flash_sector(link, f, out, buffer);
        break;
    // The note is printed before the invalid byte is sent, so it appears even if sending fails.
    case UT_INVALID:
        say(out, "Sent invalid command type\r\n");
        link.send_invalid();
        break;
    case UT_BUFFER_TEST:
        util_buffer_test(link, out);
        break;
    case UT_FLASH_TEST:
        flash_test(f, out);
        break;
    case UT_RANDOM_BYTES:
        send_random_bytes(link, f, out);
        break;
    case UT_READ_INFO_BLOCK:
        read_info_block(link, out);
        break;
    default:
        break;
    }
}

}  // namespace

// The buffer is sized to the phone's write buffer and reused by every run. The size checks in the
// read and write helpers compare against it.
ServiceSession::ServiceSession(BootLink& link) : link_(link), buffer_(WRITE_BUFFER_SIZE) {}

UtilOutput ServiceSession::run(int type, const UtilFields& fields) {
    UtilOutput out;
    // The link's current stop signal is saved and restored after the command. This lets the
    // session's own stop end this command without replacing the caller's signal for later work.
    const StopSignal* before = link_.stop_signal();
    link_.set_stop(&stop_);
    send_command(link_, type, fields, out, buffer_);
    link_.set_stop(before);
    // The stopped notice follows whatever the command printed before it ended.
    if (stop_.requested()) out.response += SERVICE_STOPPED_TEXT;
    return out;
}

// A fresh session serves this one command. Its text and message boxes are appended to out, so
// earlier content in out is kept.
void util_send(BootLink& link, int type, const UtilFields& fields, UtilOutput& out) {
    ServiceSession session(link);
    UtilOutput one = session.run(type, fields);
    out.response += one.response;
    out.boxes.insert(out.boxes.end(), one.boxes.begin(), one.boxes.end());
}
