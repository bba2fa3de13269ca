// Firmware image and info block: the address-tagged segments the tool carries, the lookups on
// them, the marking of the FLASH sectors they touch and the 256-byte info block written after
// the firmware.
//
// Segment format: 8-byte header (FLASH address, data length; both 32-bit big-endian) followed by
// the data, the next header directly after it; a header of address 0 and length 0 ends the image.
// Every lookup stays inside the blob: a header or data that would run past its end ends the walk.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>

#include "Hardware.h"

struct FirmwareImage {
    const uint8_t* bytes = nullptr;  // the segments and the end header
    size_t size = 0;                 // bytes in the blob
};

// The firmware carried inside the program (read-only data) and the image that is only the end
// header.
const FirmwareImage* carried_image();
const FirmwareImage* empty_image();

// FLASH addresses of the three little-endian pointers to the version strings.
constexpr uint32_t IMAGE_CP_VERSION_PTR = 0x01010004;
constexpr uint32_t IMAGE_BUILD_DATE_PTR = 0x01010008;
constexpr uint32_t IMAGE_BUILD_TIME_PTR = 0x0101000C;

enum class WordOrder { Little, Big };

// The byte at a FLASH address from the first segment holding it; nullopt if none does.
std::optional<uint8_t> image_byte_at(const FirmwareImage& image, uint32_t address);
// The four bytes from the segment position of address, combined in the given order; nullopt
// unless one segment holds all four.
std::optional<uint32_t> image_word_at(const FirmwareImage& image, uint32_t address, WordOrder order);
// Follows the little-endian pointer stored at pointer_address and copies the string it points
// at, NUL included, into dest. True only if the NUL is among the first limit bytes and every
// byte was in the image; a failed copy leaves the bytes copied so far (never more than limit).
bool image_string_at(const FirmwareImage& image, uint32_t pointer_address, char* dest, size_t limit);

// The CP code version of an image (the string behind the pointer at IMAGE_CP_VERSION_PTR, at
// most 1999 characters); nullopt for no image or a version that cannot be read.
std::optional<std::string> image_version(const FirmwareImage* image);
// The window's version line for a version: "Phone will be upgraded to version <version>"; empty for
// none (the window then keeps what it showed).
std::string version_line(const std::optional<std::string>& version);

// The image for the hardware row found by the last check. Acts only on none, the empty or the
// carried image (another image stays): no row gives none (nullptr), selector 0 the empty image,
// 1 or 2 the carried image, other selectors leave it.
const FirmwareImage* select_image(const FirmwareImage* current, const HardwareRow* row);

struct SectorTotals {
    int sector_count = 0;  // used sectors + 1 (the info block)
    int64_t total_bytes = 0;  // lengths of the used sectors + the info block sector's length
};
// Sets the used flag of every sector of the table that holds a data byte of the image.
SectorTotals mark_used_sectors(const FirmwareImage& image, SectorTable& table, uint32_t info_length);

// 0xFF for the sector's length (at most buffer.size()), then the image's bytes of the sector.
void fill_sector_buffer(const FirmwareImage& image, const SectorRecord& sector, std::span<uint8_t> buffer);

// Info block.
constexpr size_t INFO_BLOCK_SIZE = 256;
using InfoBlock = std::array<uint8_t, INFO_BLOCK_SIZE>;
constexpr size_t INFO_DATE_OFFSET = 11;
constexpr size_t INFO_DATE_FIELD = 26;
constexpr size_t INFO_CP_VERSION_OFFSET = 128;
constexpr size_t INFO_BUILD_DATE_OFFSET = 168;
constexpr size_t INFO_BUILD_TIME_OFFSET = 208;
constexpr size_t INFO_STRING_FIELD = 40;
constexpr size_t INFO_CHECKSUM_OFFSET = 254;
constexpr int PROGRAMMER_VERSION_MAJOR = 2;
constexpr int PROGRAMMER_VERSION_MINOR = 0;

// Fills the first length bytes of buffer (at most its size) with 0xFF and builds the block at
// its start: magic, version 2.0, the local time of now, the image's version strings.
// buffer must hold at least INFO_BLOCK_SIZE bytes.
void build_info_block(std::span<uint8_t> buffer, uint32_t length, const FirmwareImage* image, std::time_t now);
// Sum of bytes 0..253 modulo 65536, XOR 0xAAAA.
uint16_t info_block_checksum(const InfoBlock& block);
bool info_block_valid(const InfoBlock& block);

struct InfoBlockFields {
    int major = 0;
    int minor = 0;
    char date[INFO_DATE_FIELD + 1] = {};
    char cp_version[INFO_STRING_FIELD + 1] = {};
    char build_date[INFO_STRING_FIELD + 1] = {};
    char build_time[INFO_STRING_FIELD + 1] = {};
};
bool parse_info_block(const InfoBlock& block, InfoBlockFields& fields);
