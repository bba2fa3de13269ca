// Hardware table and FLASH sector map.
#include "Hardware.h"

// The 64 KB range is tested first because it lies inside the 8 KB range. Walking from 0x01000000
// gives 8 sectors of 0x2000, then 126 of 0x10000 from 0x01010000, then 8 of 0x2000 up to
// 0x01800000: 142 in all.
uint32_t flash_sector_size(uint32_t address) {
    if (address >= 0x01010000 && address < 0x017F0000) return 0x10000;
    if (address >= 0x01000000 && address < 0x01800000) return 0x2000;
    return 0;
}

const std::array<HardwareRow, 2> hardware_table{{
    {7, 10, 0x01004000, 0x01000000, flash_sector_size, 8192, 1000, 1},
    {2000, 2099, 0x01004000, 0x01000000, flash_sector_size, 8192, 1000, 2},
}};

// Returns the first row whose inclusive ID range holds id. The two ranges do not overlap, so an ID
// such as 11 or 1999 gives nullptr.
const HardwareRow* find_hardware(int id) {
    for (const HardwareRow& row : hardware_table)
        if (row.min_id <= id && id <= row.max_id) return &row;
    return nullptr;
}

bool hardware_supported(int id) { return find_hardware(id) != nullptr; }

bool build_sector_table(const HardwareRow& row, SectorTable& table) {
    table.count = 0;
    // The address is 64-bit, so adding the last sector's size past 0xFFFFFFFF ends the loop
    // instead of wrapping to zero.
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
