#include "Connection.h"

#include <cstdarg>

void set_log_sink(LogSink) {}
void upgrade_log(const char*, ...) {}
uint32_t flash_sector_size(uint32_t) { return 0; }
const std::array<HardwareRow, 2> hardware_table{};
const HardwareRow* find_hardware(int) { return nullptr; }
bool hardware_supported(int) { return false; }
const HardwareRow* current_hardware() { return nullptr; }
SectorTable& sector_table() {
    static SectorTable table;
    return table;
}
bool build_sector_table(const HardwareRow&, SectorTable&) { return false; }
bool build_sector_table(const HardwareRow&) { return false; }
const std::array<int, 8> baud_search_rates{};
ConnResult check_connection(int, int) { return ConnResult::CONN_NO_PORT; }
int search_baud_rate(int) { return 0; }
bool at_probe(int) { return false; }
bool imei_permits(int, int) { return false; }
bool imei_type_permitted(std::string_view) { return false; }
