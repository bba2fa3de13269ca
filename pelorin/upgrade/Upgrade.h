// Programming sequence: a state machine that writes the image into the handset's FLASH one
// small step per call (one erase, one chunk transfer, one sector write or one wait), then
// writes a fresh info block and boots the phone.
#pragma once

#include <array>
#include <cstdint>

#include "Connection.h"
#include "FirmwareImage.h"

enum class StartResult : int {
    UPGRADE_STARTED = 0,
    UPGRADE_BUSY = 1,           // an upgrade is already running
    UPGRADE_NO_PORT = 2,        // as check_connection, or the port failed to open at the rate
    UPGRADE_NO_RATE = 3,        // 3..7 as check_connection
    UPGRADE_NO_PHONE = 4,
    UPGRADE_NO_ID = 5,
    UPGRADE_BAD_ID = 6,
    UPGRADE_NOT_PERMITTED = 7,
    UPGRADE_NO_IMAGE = 8,
};

enum class UpgradeState : int {
    Idle = 0,
    Begin = 1,
    EraseInfoBlock = 2,
    NextSector = 3,
    SendSectorChunk = 4,
    WriteSector = 5,
    SendInfoChunk = 6,
    WriteInfoBlock = 7,
    Boot = 8,
};

constexpr uint32_t SECTOR_BUFFER_SIZE = 0x10000;
constexpr int PROGRAMMING_READ_TIMEOUT_MS = 2000;

struct UpgradeRun {
    bool active = false;
    UpgradeState state = UpgradeState::Idle;
    bool port_held = false;
    int held_port = 0;
    const FirmwareImage* image = nullptr;
    HardwareRow hardware{};  // the row found by the check that started the upgrade
    SectorRecord info_record;
    SectorRecord current_record;
    int next_sector = 0;
    int sector_number = 0;
    int chunk_count = 0;
    int64_t erase_start = 0;  // steady clock, ms
    // Progress multiplies by 1000: the carried image's 2170880 bytes times 1000 need more than 32 bits.
    int64_t total_sent = 0;
    int64_t total_bytes = 0;
    int sector_count = 0;
    std::array<uint8_t, SECTOR_BUFFER_SIZE> sector_buffer{};
};

// Checks the connection again, marks the used sectors and opens the port for programming.
StartResult start_upgrade(int port, int rate, const FirmwareImage* image);
// One step; true when it did its work (or finished the upgrade), false when no upgrade is
// active or the step failed and ended the upgrade.
bool upgrade_step();
// False when no upgrade is active; else position = total sent * 1000 / total bytes.
bool upgrade_progress(int& position);
bool upgrade_active();
// Releases the held port, clears active, state Idle.
void end_upgrade();
// Closes a port still held when no upgrade is active (the connection check calls it).
void upgrade_release_port();
// The run, read-only (for checks).
const UpgradeRun& upgrade_run();
