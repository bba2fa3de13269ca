// Hardware table and FLASH sector map: which handsets the tool programs, where their info block
// lives, how their FLASH divides into sectors, and the sector table walked from that rule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// Walks the row's FLASH from its base while the sector-size rule gives a size. False (and an
// empty table) when the walk would not fit the table.
bool build_sector_table(const HardwareRow& row, SectorTable& table);
