// Firmware image lookups, sector marking and the info block.
#include "FirmwareImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t SEGMENT_HEADER = 8;

struct Segment {
    uint32_t address = 0;
    const uint8_t* data = nullptr;
    uint32_t length = 0;
    // One past the last address, kept in 64 bits: a segment may end at the top of the space.
    uint64_t end() const { return uint64_t{address} + length; }
    bool holds(uint32_t a) const { return a >= address && a < end(); }
};

uint32_t be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Calls visit(segment) for every segment up to the end header. A header or data that would run
// past the end of the blob ends the walk: the blob is all there is.
template <typename Visit>
void for_each_segment(const FirmwareImage& image, Visit visit) {
    if (image.bytes == nullptr) return;
    size_t pos = 0;
    while (image.size - pos >= SEGMENT_HEADER) {
        Segment s;
        s.address = be32(image.bytes + pos);
        s.length = be32(image.bytes + pos + 4);
        if (s.address == 0 && s.length == 0) return;
        pos += SEGMENT_HEADER;
        if (s.length > image.size - pos) return;
        s.data = image.bytes + pos;
        if (!visit(s)) return;
        pos += s.length;
    }
}

// The first segment holding an address.
std::optional<Segment> segment_holding(const FirmwareImage& image, uint32_t address) {
    std::optional<Segment> found;
    for_each_segment(image, [&](const Segment& s) {
        if (!s.holds(address)) return true;
        found = s;
        return false;
    });
    return found;
}

// Fixed English names: the date programmed reads the same whatever the process locale.
constexpr const char* weekday_names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* month_names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The asctime text of a local time ("Sun Sep 16 01:03:52 1973\n"), cut to size - 1 characters.
void asctime_text(std::time_t now, char* out, size_t size) {
    std::tm t{};
    if (localtime_r(&now, &t) == nullptr || t.tm_wday < 0 || t.tm_wday > 6 || t.tm_mon < 0 || t.tm_mon > 11) {
        std::memset(out, 0, size);
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", weekday_names[t.tm_wday],
                  month_names[t.tm_mon], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
    std::memset(out, 0, size);
    std::memcpy(out, text, std::min(std::strlen(text), size - 1));
}

// At most max characters from a field, up to its first NUL, NUL-terminated in out.
void copy_field(const InfoBlock& block, size_t offset, size_t max, char* out) {
    size_t n = 0;
    while (n < max && block[offset + n] != 0) {
        out[n] = static_cast<char>(block[offset + n]);
        ++n;
    }
    out[n] = '\0';
}

constexpr uint8_t info_magic[4] = {0xE3, 0xE4, 0xEC, 0xE5};

const uint8_t empty_bytes[SEGMENT_HEADER] = {};  // the end header alone
const FirmwareImage empty_image_record{empty_bytes, sizeof empty_bytes};

}  // namespace

// The carried firmware blob, linked in as read-only data.
extern "C" const uint8_t carried_firmware_start[];
extern "C" const uint8_t carried_firmware_end[];

const FirmwareImage* carried_image() {
    static const FirmwareImage image{carried_firmware_start,
                                     static_cast<size_t>(carried_firmware_end - carried_firmware_start)};
    return &image;
}

const FirmwareImage* empty_image() { return &empty_image_record; }

std::optional<uint8_t> image_byte_at(const FirmwareImage& image, uint32_t address) {
    const std::optional<Segment> s = segment_holding(image, address);
    if (!s) return std::nullopt;
    return s->data[address - s->address];
}

std::optional<uint32_t> image_word_at(const FirmwareImage& image, uint32_t address, WordOrder order) {
    const std::optional<Segment> s = segment_holding(image, address);
    // All four bytes must be data of that segment, not the header behind it or past the blob.
    if (!s || s->end() - address < 4) return std::nullopt;
    const uint8_t* p = s->data + (address - s->address);
    if (order == WordOrder::Big) return be32(p);
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

bool image_string_at(const FirmwareImage& image, uint32_t pointer_address, char* dest, size_t limit) {
    if (dest == nullptr) return false;
    const std::optional<uint32_t> pointer = image_word_at(image, pointer_address, WordOrder::Little);
    if (!pointer) return false;
    // Never more than limit bytes go to dest, whatever the image holds.
    for (size_t i = 0; i < limit; ++i) {
        if (uint64_t{*pointer} + i > UINT32_MAX) return false;
        const std::optional<uint8_t> byte = image_byte_at(image, static_cast<uint32_t>(*pointer + i));
        if (!byte) return false;
        dest[i] = static_cast<char>(*byte);
        if (*byte == 0) return true;
    }
    return false;
}

const FirmwareImage* select_image(const FirmwareImage* current, const HardwareRow* row) {
    // An image chosen by other means stays.
    if (current != nullptr && current != empty_image() && current != carried_image()) return current;
    if (row == nullptr) return nullptr;
    switch (row->image_selector) {
    case 0:
        return empty_image();
    case 1:
    case 2:
        return carried_image();
    default:
        return current;
    }
}

SectorTotals mark_used_sectors(const FirmwareImage& image, SectorTable& table, uint32_t info_length) {
    const int count = std::clamp(table.count, 0, SECTOR_TABLE_MAX);
    for (int i = 0; i < count; ++i) table.rows[static_cast<size_t>(i)].used = 0;
    // A sector is used when any data byte of a segment lies in it. Segments ascend, so the
    // search for the next segment's sectors goes on from the last sector found.
    int from = 0;
    for_each_segment(image, [&](const Segment& s) {
        if (s.length == 0) return true;
        for (int i = from; i < count; ++i) {
            SectorRecord& r = table.rows[static_cast<size_t>(i)];
            const uint64_t r_end = uint64_t{r.address} + r.length;
            if (r.address < s.end() && r_end > s.address) {
                r.used = 1;
                from = i;
            }
        }
        return true;
    });
    SectorTotals totals;
    for (int i = 0; i < count; ++i) {
        const SectorRecord& r = table.rows[static_cast<size_t>(i)];
        if (r.used == 0) continue;
        ++totals.sector_count;
        totals.total_bytes += r.length;
    }
    totals.sector_count += 1;  // the info block
    totals.total_bytes += info_length;
    return totals;
}

void fill_sector_buffer(const FirmwareImage& image, const SectorRecord& sector, std::span<uint8_t> buffer) {
    const size_t length = std::min<size_t>(sector.length, buffer.size());
    std::fill_n(buffer.begin(), length, uint8_t{0xFF});  // the erased state of FLASH
    const uint64_t a = sector.address;
    const uint64_t a_end = a + length;
    for_each_segment(image, [&](const Segment& s) {
        const uint64_t from = std::max<uint64_t>(a, s.address);
        const uint64_t to = std::min<uint64_t>(a_end, s.end());
        if (from < to)
            std::memcpy(buffer.data() + (from - a), s.data + (from - s.address), static_cast<size_t>(to - from));
        return true;
    });
}

uint16_t info_block_checksum(const InfoBlock& block) {
    unsigned sum = 0;
    for (size_t i = 0; i < INFO_CHECKSUM_OFFSET; ++i) sum += block[i];
    return static_cast<uint16_t>((sum & 0xFFFF) ^ 0xAAAA);
}

namespace {
void store_checksum(uint8_t* block) {
    InfoBlock copy;
    std::memcpy(copy.data(), block, INFO_BLOCK_SIZE);
    const uint16_t sum = info_block_checksum(copy);
    block[INFO_CHECKSUM_OFFSET] = static_cast<uint8_t>(sum & 0xFF);
    block[INFO_CHECKSUM_OFFSET + 1] = static_cast<uint8_t>(sum >> 8);
}
}  // namespace

void build_info_block(std::span<uint8_t> buffer, uint32_t length, const FirmwareImage* image, std::time_t now) {
    if (buffer.size() < INFO_BLOCK_SIZE) return;
    std::fill_n(buffer.begin(), std::min<size_t>(length, buffer.size()), uint8_t{0xFF});
    uint8_t* block = buffer.data();
    std::memset(block, 0, INFO_BLOCK_SIZE);
    std::memcpy(block, "INFO", 4);
    std::memcpy(block + 5, info_magic, sizeof info_magic);
    block[9] = PROGRAMMER_VERSION_MAJOR;
    block[10] = PROGRAMMER_VERSION_MINOR;
    // 24 characters, the line end and the NUL; the line end gives way to a second NUL.
    char text[INFO_DATE_FIELD] = {};
    asctime_text(now, text, sizeof text);
    std::memcpy(block + INFO_DATE_OFFSET, text, INFO_DATE_FIELD);
    block[INFO_DATE_OFFSET + 24] = 0;
    store_checksum(block);
    if (image != nullptr) {
        // A string that cannot be read leaves what was copied; the upgrade goes on.
        image_string_at(*image, IMAGE_CP_VERSION_PTR, reinterpret_cast<char*>(block + INFO_CP_VERSION_OFFSET),
                        INFO_STRING_FIELD);
        image_string_at(*image, IMAGE_BUILD_DATE_PTR, reinterpret_cast<char*>(block + INFO_BUILD_DATE_OFFSET),
                        INFO_STRING_FIELD);
        image_string_at(*image, IMAGE_BUILD_TIME_PTR, reinterpret_cast<char*>(block + INFO_BUILD_TIME_OFFSET),
                        INFO_STRING_FIELD);
    }
    store_checksum(block);
}

bool info_block_valid(const InfoBlock& block) {
    const uint16_t stored = static_cast<uint16_t>(block[INFO_CHECKSUM_OFFSET] | (block[INFO_CHECKSUM_OFFSET + 1] << 8));
    return stored == info_block_checksum(block) && std::memcmp(block.data(), "INFO", 4) == 0 &&
           std::memcmp(block.data() + 5, info_magic, sizeof info_magic) == 0;
}

bool parse_info_block(const InfoBlock& block, InfoBlockFields& fields) {
    if (!info_block_valid(block)) return false;
    fields.major = block[9];
    fields.minor = block[10];
    copy_field(block, INFO_DATE_OFFSET, INFO_DATE_FIELD, fields.date);
    copy_field(block, INFO_CP_VERSION_OFFSET, INFO_STRING_FIELD, fields.cp_version);
    copy_field(block, INFO_BUILD_DATE_OFFSET, INFO_STRING_FIELD, fields.build_date);
    copy_field(block, INFO_BUILD_TIME_OFFSET, INFO_STRING_FIELD, fields.build_time);
    return true;
}

std::string version_line(const std::optional<std::string>& version) {
    return version ? "Phone will be upgraded to version " + *version : std::string();
}

std::optional<std::string> image_version(const FirmwareImage* image) {
    constexpr size_t VERSION_LIMIT = 2000;  // longest version string read from an image, NUL included
    std::string version(VERSION_LIMIT, '\0');
    if (image == nullptr || !image_string_at(*image, IMAGE_CP_VERSION_PTR, version.data(), version.size()))
        return std::nullopt;
    version.resize(version.find('\0'));
    return version;
}
