// Connection check: finds the handset on a port (boot loader or AT commands at a searched baud
// rate), reads its IMEI, brings it into its boot loader, identifies the hardware and builds the
// FLASH sector table. Every message goes to the log sink.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Where the messages of the connection check and the programming sequence go. Until a sink is
// installed they are discarded. Each call carries one formatted message (at most 1999 bytes).
using LogSink = void (*)(std::string_view text);
void set_log_sink(LogSink sink);
// Formats a message and hands it to the sink.
void upgrade_log(const char* format, ...) __attribute__((format(printf, 1, 2)));

enum class ConnResult : int {
    CONN_OK = 0,             // boot loader answers, hardware ID supported, sector table built
    CONN_BUSY = 1,           // an upgrade is in progress; nothing was done
    CONN_NO_PORT = 2,        // the port cannot be opened at all
    CONN_NO_RATE = 3,        // the port cannot be opened at the starting rate
    CONN_NO_PHONE = 4,       // no baud rate found, or no answer after entering the boot loader
    CONN_NO_ID = 5,          // GETID failed
    CONN_BAD_ID = 6,         // hardware ID not in the hardware table
    CONN_NOT_PERMITTED = 7,  // the IMEI shows a device type that may not be upgraded
};

struct SectorRecord {
    uint32_t address = 0;
    uint32_t length = 0;
    int used = 0;
};

constexpr int SECTOR_TABLE_MAX = 32768;
struct SectorTable {
    std::array<SectorRecord, SECTOR_TABLE_MAX> rows{};
    int count = 0;
};

struct HardwareRow {
    int min_id;
    int max_id;
    uint32_t info_block_addr;
    uint32_t flash_base;
    uint32_t (*sector_size)(uint32_t address);
    uint32_t transfer_chunk;
    int erase_ms;
    int image_selector;
};

// Size of the FLASH sector starting at an address: 64 KB in the middle, 8 KB at both ends of
// the 8 MB FLASH, 0 outside it.
uint32_t flash_sector_size(uint32_t address);

extern const std::array<HardwareRow, 2> hardware_table;
const HardwareRow* find_hardware(int id);
bool hardware_supported(int id);
// The row of the last successful check, nullptr before one (cleared when a check starts).
const HardwareRow* current_hardware();
// The sector table built by the last successful check.
SectorTable& sector_table();

// Walks the row's FLASH from its base while the sector-size rule gives a size. False (and an
// empty table) when the walk would not fit the table.
bool build_sector_table(const HardwareRow& row, SectorTable& table);
bool build_sector_table(const HardwareRow& row);

// Baud rates the search tries, in order.
extern const std::array<int, 8> baud_search_rates;

// port 1..16 (or any port the link knows), rate the programming rate. Leaves the port closed.
ConnResult check_connection(int port, int rate);

// Internal steps, exposed for tests.
int search_baud_rate(int port);  // the rate found, 0 when none answers
bool at_probe(int port);
bool imei_permits(int port, int rate);
// Whether a 15-digit IMEI belongs to a device type that may be upgraded.
bool imei_type_permitted(std::string_view imei);
