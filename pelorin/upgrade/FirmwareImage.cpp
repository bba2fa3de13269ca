#include "FirmwareImage.h"

namespace {
constexpr uint8_t empty_image_bytes[8] = {};
constexpr FirmwareImage empty_image_record{empty_image_bytes, sizeof empty_image_bytes};
}  // namespace

const FirmwareImage* empty_image() { return &empty_image_record; }
const FirmwareImage* carried_image() { return &empty_image_record; }

std::optional<uint8_t> image_byte_at(const FirmwareImage&, uint32_t) { return std::nullopt; }
std::optional<uint32_t> image_word_at(const FirmwareImage&, uint32_t, WordOrder) { return std::nullopt; }
bool image_string_at(const FirmwareImage&, uint32_t, char*, size_t) { return false; }
const FirmwareImage* select_image(const FirmwareImage* current) { return current; }
SectorTotals mark_used_sectors(const FirmwareImage&, SectorTable&, uint32_t) { return {}; }
SectorTotals mark_used_sectors(const FirmwareImage&) { return {}; }
void fill_sector_buffer(const FirmwareImage&, const SectorRecord&, std::span<uint8_t>) {}
void build_info_block(std::span<uint8_t>, uint32_t, const FirmwareImage*, std::time_t) {}
uint16_t info_block_checksum(const InfoBlock&) { return 0; }
bool info_block_valid(const InfoBlock&) { return false; }
bool parse_info_block(const InfoBlock&, InfoBlockFields&) { return false; }
