// Makes the stand-in firmware image the upgrade tool carries: one segment at 0x01010000 of
// 2121644 bytes and the end header. The content is deterministic filler, apart from the three
// little-endian pointers at 0x01010004/8/C to the CP code version, build date and build time
// strings, which sit near the start of the segment.
//
//   mkfirmware OUTPUT
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t SEGMENT_ADDRESS = 0x01010000;
constexpr uint32_t SEGMENT_LENGTH = 2121644;
constexpr uint32_t STRINGS_OFFSET = 0x40;

constexpr const char* cp_version = "ZNT-CP 4.12.07";
constexpr const char* build_date = "Nov 28 2026";
constexpr const char* build_time = "14:05:31";

void put_be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void put_le32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkfirmware OUTPUT\n");
        return 2;
    }
    std::vector<uint8_t> data(SEGMENT_LENGTH);
    // xorshift32 filler: every sector differs from its neighbours and from erased FLASH.
    uint32_t x = 0x2545F491;
    for (uint8_t& b : data) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x >> 11);
    }
    // A plausible vector word at the start, then the pointers and their strings.
    put_le32(&data[0], 0xEA00000E);
    uint32_t offset = STRINGS_OFFSET;
    const char* strings[3] = {cp_version, build_date, build_time};
    for (int i = 0; i < 3; ++i) {
        put_le32(&data[4 + 4 * static_cast<size_t>(i)], SEGMENT_ADDRESS + offset);
        const size_t n = std::strlen(strings[i]) + 1;
        std::memcpy(&data[offset], strings[i], n);
        offset += static_cast<uint32_t>((n + 3) & ~size_t{3});
    }

    std::vector<uint8_t> blob;
    put_be32(blob, SEGMENT_ADDRESS);
    put_be32(blob, SEGMENT_LENGTH);
    blob.insert(blob.end(), data.begin(), data.end());
    put_be32(blob, 0);  // end header
    put_be32(blob, 0);

    FILE* f = std::fopen(argv[1], "wb");
    if (f == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(blob.data(), 1, blob.size(), f) == blob.size();
    if (std::fclose(f) != 0 || !ok) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
