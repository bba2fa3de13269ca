#include "Connection.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>

#include "BootLink.h"
#include "SerialPort.h"
#include "Upgrade.h"

namespace {

LogSink log_sink = nullptr;
const HardwareRow* current_row = nullptr;
SectorTable the_sector_table;

constexpr size_t LOG_BUFFER = 2000;
constexpr int AT_PROBE_TIMEOUT_MS = 300;
// A line that keeps sending without ever giving the awaited answer must not hold the tool for
// ever: an answer longer than this is taken as no answer.
constexpr int AT_ANSWER_MAX_BYTES = 512;
constexpr size_t IMEI_DIGITS = 15;

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool write_text(int port, const char* text, int count) {
    return port_write(port, reinterpret_cast<const uint8_t*>(text), count);
}

bool read_byte(int port, uint8_t& byte) { return port_read(port, &byte, 1); }

}  // namespace

void set_log_sink(LogSink sink) { log_sink = sink; }

void upgrade_log(const char* format, ...) {
    if (log_sink == nullptr) return;
    char text[LOG_BUFFER];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0) return;
    log_sink(std::string_view(text, std::min(static_cast<size_t>(n), sizeof text - 1)));
}

uint32_t flash_sector_size(uint32_t address) {
    if (address >= 0x01010000 && address < 0x017F0000) return 0x10000;
    if (address >= 0x01000000 && address < 0x01800000) return 0x2000;
    return 0;
}

const std::array<HardwareRow, 2> hardware_table{{
    {7, 10, 0x01004000, 0x01000000, flash_sector_size, 8192, 1000, 1},
    {2000, 2099, 0x01004000, 0x01000000, flash_sector_size, 8192, 1000, 2},
}};

const HardwareRow* find_hardware(int id) {
    for (const HardwareRow& row : hardware_table)
        if (row.min_id <= id && id <= row.max_id) return &row;
    return nullptr;
}

bool hardware_supported(int id) { return find_hardware(id) != nullptr; }

const HardwareRow* current_hardware() { return current_row; }

SectorTable& sector_table() { return the_sector_table; }

bool build_sector_table(const HardwareRow& row, SectorTable& table) {
    table.count = 0;
    uint64_t address = row.flash_base;
    while (address <= UINT32_MAX) {
        const uint32_t size = row.sector_size(static_cast<uint32_t>(address));
        if (size == 0) return true;
        if (table.count == SECTOR_TABLE_MAX) {
            // A map that does not fit is not half used: the table stays empty.
            table.count = 0;
            return false;
        }
        table.rows[static_cast<size_t>(table.count++)] = SectorRecord{static_cast<uint32_t>(address), size, 0};
        address += size;
    }
    return true;
}

bool build_sector_table(const HardwareRow& row) { return build_sector_table(row, the_sector_table); }

const std::array<int, 8> baud_search_rates{19200, 115200, 38400, 9600, 4800, 2400, 1200, 600};

bool at_probe(int port) {
    sleep_ms(200);
    write_text(port, "AT\r", 3);
    sleep_ms(200);  // its answer is not read
    port_set_read_timeout(port, AT_PROBE_TIMEOUT_MS);
    port_purge_rx(port);
    write_text(port, "ATV1Q0\r", 7);
    // "OK" anywhere in the answer; an 'O' followed by anything else consumes both bytes.
    uint8_t byte = 0;
    for (int n = 0; n < AT_ANSWER_MAX_BYTES; ++n) {
        if (!read_byte(port, byte)) return false;
        if (byte != 'O') continue;
        if (!read_byte(port, byte)) return false;
        ++n;
        if (byte == 'K') return true;
    }
    return false;
}

int search_baud_rate(int port) {
    for (const int rate : baud_search_rates) {
        upgrade_log("Trying %d baud", rate);
        if (!port_open(port, rate)) {
            upgrade_log("*** Can't open COM port at %d baud***\r\n", rate);
            continue;
        }
        port_set_dtr(port, false);
        sleep_ms(200);
        port_set_dtr(port, true);
        if (at_probe(port)) {
            upgrade_log(" - succeeded\r\n");
            port_close(port);
            return rate;
        }
        upgrade_log(" - failed\r\n");
        port_close(port);
    }
    return 0;
}

bool imei_type_permitted(std::string_view imei) {
    // Digits 5 and 6 of the IMEI give the device type; "14" is a handset.
    return imei.size() == IMEI_DIGITS && imei[4] == '1' && imei[5] == '4';
}

bool imei_permits(int port, int rate) {
    if (!port_open(port, rate)) return false;
    port_set_dtr(port, false);
    sleep_ms(100);
    port_set_dtr(port, true);
    sleep_ms(100);
    write_text(port, "AT+CGSN\r", 8);
    char imei[IMEI_DIGITS + 1] = {};
    size_t digits = 0;
    uint8_t byte = 0;
    for (int n = 0; digits < IMEI_DIGITS; ++n) {
        if (n == AT_ANSWER_MAX_BYTES || !read_byte(port, byte)) {
            port_close(port);
            return false;
        }
        if (byte >= '0' && byte <= '9')
            imei[digits++] = static_cast<char>(byte);
        else
            digits = 0;
    }
    imei[IMEI_DIGITS] = '\0';
    upgrade_log("IMEI=%s\r\n", imei);
    port_close(port);
    return imei_type_permitted(imei);
}

ConnResult check_connection(int port, int rate) {
    // A check refused during an upgrade changes nothing: the running upgrade still needs its
    // hardware row and sector table.
    if (upgrade_active()) {
        upgrade_log("*** Can't check connection to phone whilst programming ***\r\n");
        return ConnResult::CONN_BUSY;
    }
    current_row = nullptr;
    upgrade_release_port();

    if (!port_open(port, 9600)) {
        upgrade_log("*** Can't open COM port ***\r\n");
        return ConnResult::CONN_NO_PORT;
    }
    port_close(port);  // that open only showed the port exists and is free

    const int r0 = rate < 115200 ? rate : 115200;
    if (!port_open(port, r0)) {
        upgrade_log("*** Can't open COM port at %d baud rate ***\r\n", r0);
        return ConnResult::CONN_NO_RATE;
    }
    bl_set_port(port);
    port_set_dtr(port, true);
    sleep_ms(100);
    port_purge_rx(port);
    if (!bl_ping()) {
        upgrade_log("*** Initial ping fails ***\r\n");
        port_close(port);
        const int found = search_baud_rate(port);
        if (found == 0) {
            upgrade_log("*** Couldn't find baud rate ***\r\n");
            return ConnResult::CONN_NO_PHONE;
        }
        if (!imei_permits(port, found)) {
            upgrade_log("Upgrade not permitted for this phone type\r\n");
            return ConnResult::CONN_NOT_PERMITTED;
        }
        // Restart the phone into its boot loader; it does not answer this command.
        if (port_open(port, found)) {
            port_set_dtr(port, false);
            sleep_ms(100);
            port_set_dtr(port, true);
            sleep_ms(100);
            write_text(port, "AT**\r\n", 6);
            sleep_ms(300);
            port_close(port);
        }
        // The boot loader is reached at the full programming rate.
        port_open(port, rate);
        sleep_ms(200);
        port_purge_rx(port);
        if (!bl_ping()) {
            upgrade_log("*** No response from device ***\r\n");
            port_close(port);
            return ConnResult::CONN_NO_PHONE;
        }
    }

    ConnResult result = ConnResult::CONN_OK;
    uint16_t id = 0;
    if (!bl_get_id(id)) {
        upgrade_log("*** Failed getting hardware version from phone ***\r\n");
        result = ConnResult::CONN_NO_ID;
    } else if (const HardwareRow* row = find_hardware(id); row != nullptr && build_sector_table(*row)) {
        current_row = row;
        upgrade_log("Phone H/W ID = %d:\r\n  - Info block addr = 0x%08lx\r\n", int{id},
                    static_cast<unsigned long>(row->info_block_addr));
        upgrade_log("Connection to phone is OK\r\n");
    } else {
        // No row, or a FLASH map too large for the sector table: this hardware is not supported.
        upgrade_log("*** Programmer does not support device hardware version (ID %d) ***\r\n", int{id});
        result = ConnResult::CONN_BAD_ID;
    }
    port_close(port);
    return result;
}
