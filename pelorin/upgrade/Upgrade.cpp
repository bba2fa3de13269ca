#include "Upgrade.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "BootLink.h"
#include "SerialPort.h"

namespace {

UpgradeRun run;

int64_t clock_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleep_ms(int64_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool fail(const char* message) {
    upgrade_log("%s", message);
    end_upgrade();
    return false;
}

// One WRITEBUFF of the next chunk of the current sector, to the same offset of the phone's
// download buffer; sector_done tells whether it was the sector's last chunk.
bool send_chunk(bool& sector_done) {
    const uint32_t chunk = run.hardware.transfer_chunk;
    const uint32_t offset = static_cast<uint32_t>(run.chunk_count) * chunk;
    const uint32_t length = std::min(run.current_record.length, SECTOR_BUFFER_SIZE);
    // A sector that is not a whole number of chunks ends with a short one.
    const uint32_t count = offset < length ? std::min(chunk, length - offset) : 0;
    if (!bl_write_buff(count, offset, run.sector_buffer.data() + offset)) return false;
    run.chunk_count += 1;
    run.total_sent += count;
    sector_done = static_cast<uint32_t>(run.chunk_count) * chunk >= length;
    return true;
}

// WRITESECT of the current record from the start of the download buffer, and the phone's
// checksum against the data sent. Logs and ends the upgrade on failure.
bool write_and_verify() {
    const uint32_t length = std::min(run.current_record.length, SECTOR_BUFFER_SIZE);
    uint32_t checksum = 0;
    if (!bl_write_sect(length, 0, run.current_record.address, checksum))
        return fail("\r\n*** Write to sector failed***\r\n");
    if (checksum != bl_transfer_checksum(run.sector_buffer.data(), length))
        return fail("\r\n*** Invalid checksum ***\r\n");
    run.chunk_count = 0;
    return true;
}

bool step_begin() {
    upgrade_log("\r\n-----[ Started Programming ]-----\r\n");
    run.sector_number = 0;
    run.next_sector = 0;
    const uint32_t address = run.hardware.info_block_addr;
    run.info_record = SectorRecord{address, flash_sector_size(address), 1};
    run.state = UpgradeState::EraseInfoBlock;
    return true;
}

bool step_erase_info_block() {
    upgrade_log("Erasing Info Block 0x%08lx\r\n", static_cast<unsigned long>(run.hardware.info_block_addr));
    if (!bl_erase_sect(run.hardware.info_block_addr)) return fail("\r\n*** Erase command failed***\r\n");
    run.state = UpgradeState::NextSector;
    run.next_sector = 0;
    sleep_ms(run.hardware.erase_ms);
    return true;
}

bool step_next_sector() {
    run.erase_start = clock_ms();
    const SectorTable& table = sector_table();
    while (run.next_sector < table.count && table.rows[static_cast<size_t>(run.next_sector)].used == 0)
        ++run.next_sector;
    run.sector_number += 1;
    if (run.next_sector >= table.count) {
        run.state = UpgradeState::SendInfoChunk;
        upgrade_log("Sector [Info Block] (%d of %d) - send", run.sector_number, run.sector_count);
        build_info_block(run.sector_buffer, run.info_record.length, run.image, std::time(nullptr));
        run.chunk_count = 0;
        run.current_record = run.info_record;
        return true;
    }
    run.current_record = table.rows[static_cast<size_t>(run.next_sector)];
    fill_sector_buffer(*run.image, run.current_record, run.sector_buffer);
    run.next_sector += 1;
    upgrade_log("Sector 0x%08lx (%d of %d) - erase", static_cast<unsigned long>(run.current_record.address),
                run.sector_number, run.sector_count);
    run.chunk_count = 0;
    if (!bl_erase_sect(run.current_record.address)) return fail("\r\n*** Erase command failed***\r\n");
    run.state = UpgradeState::SendSectorChunk;
    upgrade_log(" - send");
    return true;
}

bool step_send_chunk(UpgradeState after) {
    bool done = false;
    if (!send_chunk(done)) return fail("\r\n*** Write to buffer failed***\r\n");
    if (done) run.state = after;
    upgrade_log(".");
    return true;
}

bool step_write_sector() {
    // The erase started at the beginning of this sector's turn; data went over meanwhile.
    const int64_t elapsed = clock_ms() - run.erase_start;
    if (elapsed < run.hardware.erase_ms) {
        const int rest = static_cast<int>(run.hardware.erase_ms - elapsed);
        upgrade_log(" - sleep(%d)", rest);
        sleep_ms(rest);
    }
    upgrade_log(" - write\r\n");
    if (!write_and_verify()) return false;
    run.state = UpgradeState::NextSector;
    return true;
}

bool step_write_info_block() {
    // Erased at the start of the upgrade: no wait here.
    upgrade_log(" - write\r\n");
    if (!write_and_verify()) return false;
    run.state = UpgradeState::Boot;
    return true;
}

bool step_boot() {
    if (!bl_boot()) return fail("\r\n*** Failed booting phone ***\r\n");
    upgrade_log("Phone booted.\r\n");
    upgrade_log("-----[ Finished Programming ]-----\r\n");
    end_upgrade();
    return true;
}

}  // namespace

StartResult start_upgrade(int port, int rate, const FirmwareImage* image) {
    if (run.active) return StartResult::UPGRADE_BUSY;
    if (image == nullptr) return StartResult::UPGRADE_NO_IMAGE;
    bl_set_port(port);
    const ConnResult checked = check_connection(port, rate);
    if (checked != ConnResult::CONN_OK) return static_cast<StartResult>(static_cast<int>(checked));
    const HardwareRow* row = current_hardware();
    if (row == nullptr) return StartResult::UPGRADE_BAD_ID;  // a successful check always leaves one

    run.image = image;
    run.hardware = *row;
    const SectorTotals totals = mark_used_sectors(*image);
    run.sector_count = totals.sector_count;
    run.total_bytes = totals.total_bytes;
    run.total_sent = 0;
    run.chunk_count = 0;
    run.state = UpgradeState::Begin;

    if (!port_open(port, rate)) {
        run.state = UpgradeState::Idle;
        return StartResult::UPGRADE_NO_PORT;
    }
    bl_set_port(port);
    port_set_read_timeout(port, PROGRAMMING_READ_TIMEOUT_MS);
    run.port_held = true;
    run.held_port = port;
    run.active = true;
    return StartResult::UPGRADE_STARTED;
}

bool upgrade_step() {
    if (!run.active) return false;
    switch (run.state) {
    case UpgradeState::Begin:
        return step_begin();
    case UpgradeState::EraseInfoBlock:
        return step_erase_info_block();
    case UpgradeState::NextSector:
        return step_next_sector();
    case UpgradeState::SendSectorChunk:
        return step_send_chunk(UpgradeState::WriteSector);
    case UpgradeState::WriteSector:
        return step_write_sector();
    case UpgradeState::SendInfoChunk:
        return step_send_chunk(UpgradeState::WriteInfoBlock);
    case UpgradeState::WriteInfoBlock:
        return step_write_info_block();
    case UpgradeState::Boot:
        return step_boot();
    case UpgradeState::Idle:
        break;
    }
    end_upgrade();  // active without a state to run: nothing sensible to go on with
    return false;
}

bool upgrade_progress(int& position) {
    if (!run.active) return false;
    position = run.total_bytes > 0 ? static_cast<int>(run.total_sent * 1000 / run.total_bytes) : 0;
    return true;
}

bool upgrade_active() { return run.active; }

void end_upgrade() {
    if (run.port_held) port_close(run.held_port);
    run.port_held = false;
    run.active = false;
    run.state = UpgradeState::Idle;
}

void upgrade_release_port() {
    if (run.active || !run.port_held) return;
    port_close(run.held_port);
    run.port_held = false;
}

const UpgradeRun& upgrade_run() { return run; }
