// genlog: writes a benchmark log of any size, the same bytes for the same seed and size.
//
//   genlog [-s SIZE] [-seed N] [-mix large|small] [-stats FILE] [OUTPUT]
//
// SIZE takes a K, M or G suffix (powers of 1024; default 256M); OUTPUT "-" or none is standard
// output. The log is cut at exactly SIZE bytes, so its last record is usually cut short (kel drops
// it). The number of complete records written goes to standard error and, with -stats, to FILE.
//
// Two mixes of real interface and primitive ids from the catalogue:
//   large (the default): primitives with a decoder four times as often as those without; body sizes
//     0-2048 (70 % up to 32 bytes, 20 % up to 256, 8 % up to 1024, 2 % above);
//   small: every interface equally likely, then any primitive of it; small bodies (50 % up to 16
//     bytes, 40 % 17-64, 9 % up to 512, 1 % up to 2048), so the per-record work dominates.
// Both: each primitive with a size of its own that it keeps most of the time; interfaces without a
// primitive table, primitive ids past a table's end and interface ids past the catalogue now and
// then; sequence numbers counting up (and wrapping) with some records logged late; and some garbage
// between records: random bytes, a cut-off sync word, a sync word with a size above 2048.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "parse_interfaces.h"

namespace {

// xoshiro256** seeded through splitmix64: fast, and the same sequence on every platform.
struct Rng {
    uint64_t s[4];
    explicit Rng(uint64_t seed) {
        for (auto& w : s) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = z ^ (z >> 31);
        }
    }
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t next() {
        uint64_t result = rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
    // 0 .. n-1 (n > 0); the small bias of the multiply-shift does not matter here.
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(((next() >> 32) * n) >> 32); }
    bool chance(uint32_t per_thousand) { return below(1000) < per_thousand; }
};

enum class Mix { Large, Small };

struct Kind {
    uint8_t interface_id;
    uint8_t prim_id;
    uint16_t usual_size;  // the size this primitive has most of the time
};

// One band of body sizes: sizes from low to high, taken when the draw (0-99) is below `until`.
struct SizeBand {
    uint32_t until;
    uint16_t low, high;
};

// Large: 70 % up to 32 bytes, 20 % up to 256, 8 % up to 1024, 2 % up to 2048.
constexpr SizeBand LARGE_SIZES[] = {{70, 0, 32}, {90, 33, 256}, {98, 257, 1024}, {100, 1025, 2048}};
// Small: 50 % up to 16 bytes, 40 % 17-64, 9 % up to 512, 1 % up to 2048.
constexpr SizeBand SMALL_SIZES[] = {{50, 0, 16}, {90, 17, 64}, {99, 65, 512}, {100, 513, 2048}};

uint16_t random_size(Rng& rng, Mix mix) {
    const uint32_t r = rng.below(100);
    for (const SizeBand& b : mix == Mix::Small ? SMALL_SIZES : LARGE_SIZES) {
        if (r < b.until) return static_cast<uint16_t>(b.low + rng.below(b.high - b.low + 1u));
    }
    return 0;
}

// Every kind of primitive the log draws from, by interface; under the large mix a primitive with a
// decoder enters four times.
std::vector<std::vector<Kind>> build_kinds(Rng& rng, Mix mix) {
    std::vector<std::vector<Kind>> kinds(INTERFACE_END_ROW);
    for (int i = 0; i < INTERFACE_END_ROW; ++i) {
        const PARSER_IF_T& row = Interface_Parse_Array[i];
        int count = prim_count(i);
        if (count == 0) {
            // No table: a primitive id, printed as "not found".
            kinds[i].push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(rng.below(16)), random_size(rng, mix)});
            continue;
        }
        for (int j = 0; j < count; ++j) {
            Kind k{static_cast<uint8_t>(i), static_cast<uint8_t>(j), random_size(rng, mix)};
            int copies = mix == Mix::Large && row.prims[j].parser != nullptr ? 4 : 1;
            for (int c = 0; c < copies; ++c) kinds[i].push_back(k);
        }
    }
    return kinds;
}

class Writer {
public:
    Writer(int fd, uint64_t limit) : fd_(fd), limit_(limit) { block_.reserve(BLOCK); }
    bool full() const { return written_ + block_.size() >= limit_; }
    // Appends as much of the bytes as the size limit lets in; true when all of them went in.
    bool put(const uint8_t* p, size_t n) {
        uint64_t room = limit_ - written_ - block_.size();
        bool whole = n <= room;
        if (!whole) n = static_cast<size_t>(room);
        block_.insert(block_.end(), p, p + n);
        if (block_.size() >= BLOCK) flush();
        return whole;
    }
    bool flush() {
        const uint8_t* p = block_.data();
        size_t left = block_.size();
        while (left > 0) {
            ssize_t w = ::write(fd_, p, left);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            p += w;
            left -= static_cast<size_t>(w);
        }
        written_ += block_.size();
        block_.clear();
        return true;
    }

private:
    static constexpr size_t BLOCK = 4 << 20;
    int fd_;
    uint64_t limit_;
    uint64_t written_ = 0;
    std::vector<uint8_t> block_;
};

void fill_random(Rng& rng, uint8_t* p, size_t n) {
    while (n >= 8) {
        uint64_t v = rng.next();
        std::memcpy(p, &v, 8);
        p += 8;
        n -= 8;
    }
    if (n) {
        uint64_t v = rng.next();
        std::memcpy(p, &v, n);
    }
}

// Garbage between two records. None of it may hold a sync word with an acceptable size, or the
// reader would take a record that is not there and swallow the real one behind it.
size_t make_garbage(Rng& rng, uint8_t* g) {
    size_t n = 1 + rng.below(64);
    fill_random(rng, g, n);
    for (size_t i = 0; i + 3 < n; ++i) {
        if (g[i] == 0x12 && g[i + 1] == 0x34 && g[i + 2] == 0x56 && g[i + 3] == 0x78) g[i] = 0;
    }
    switch (rng.below(4)) {
        case 0: {  // a sync word whose size field is above 2048
            static const uint8_t false_sync[] = {0x12, 0x34, 0x56, 0x78, 0x01, 0x00, 0x04, 0x01, 0xFF, 0xFF};
            std::memcpy(g + n, false_sync, sizeof false_sync);
            n += sizeof false_sync;
            break;
        }
        case 1: {  // a sync word cut off by an interrupted write
            static const uint8_t cut_sync[] = {0x12, 0x34, 0x56};
            std::memcpy(g + n, cut_sync, sizeof cut_sync);
            n += sizeof cut_sync;
            break;
        }
        default:
            break;
    }
    return n;
}

uint64_t parse_size(const char* text) {
    char* end = nullptr;
    uint64_t v = std::strtoull(text, &end, 10);
    if (end == text) return 0;
    switch (*end) {
        case 'k': case 'K': v <<= 10; ++end; break;
        case 'm': case 'M': v <<= 20; ++end; break;
        case 'g': case 'G': v <<= 30; ++end; break;
        default: break;
    }
    return *end == '\0' ? v : 0;
}

[[noreturn]] void usage() {
    std::fputs("usage: genlog [-s SIZE[K|M|G]] [-seed N] [-mix large|small] [-stats FILE] [OUTPUT|-]\n", stderr);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t size = 256ull << 20;
    uint64_t seed = 1;
    const char* output = "-";
    const char* stats = nullptr;
    Mix mix = Mix::Large;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "-s" && i + 1 < argc) {
            size = parse_size(argv[++i]);
            if (size == 0) usage();
        } else if (a == "-seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 0);
        } else if (a == "-mix" && i + 1 < argc) {
            const std::string_view m = argv[++i];
            if (m == "large") mix = Mix::Large;
            else if (m == "small") mix = Mix::Small;
            else usage();
        } else if (a == "-stats" && i + 1 < argc) {
            stats = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            usage();
        } else {
            output = argv[i];
        }
    }
    int fd = 1;
    if (std::string_view(output) != "-") {
        fd = ::open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            std::fprintf(stderr, "genlog: cannot open %s: %s\n", output, std::strerror(errno));
            return 1;
        }
    }

    Rng rng(seed);
    const std::vector<std::vector<Kind>> by_interface = build_kinds(rng, mix);
    // The large mix draws from all kinds at once, so interfaces with many primitives come often.
    std::vector<Kind> all_kinds;
    for (const auto& kinds : by_interface) all_kinds.insert(all_kinds.end(), kinds.begin(), kinds.end());
    Writer out(fd, size);
    uint8_t record[18 + 2048];
    uint8_t garbage[64 + 16];
    uint16_t seq = static_cast<uint16_t>(rng.next());
    uint64_t records = 0;

    while (!out.full()) {
        uint32_t pick = rng.below(1000);
        Kind k;
        if (pick < 5) {  // an interface id past the catalogue (177 is its end row)
            k = {static_cast<uint8_t>(INTERFACE_END_ROW + rng.below(256 - INTERFACE_END_ROW)),
                 static_cast<uint8_t>(rng.below(256)), random_size(rng, mix)};
        } else {
            if (mix == Mix::Small) {
                const auto& kinds = by_interface[rng.below(static_cast<uint32_t>(by_interface.size()))];
                k = kinds[rng.below(static_cast<uint32_t>(kinds.size()))];
            } else {
                k = all_kinds[rng.below(static_cast<uint32_t>(all_kinds.size()))];
            }
            if (pick < 10) k.prim_id = static_cast<uint8_t>(prim_count(k.interface_id) + rng.below(8));
            if (!rng.chance(800)) k.usual_size = random_size(rng, mix);
        }
        // One record in fifty was logged late; the sort buffer puts it back in its place.
        uint16_t this_seq = rng.chance(20) ? static_cast<uint16_t>(seq - 1 - rng.below(40)) : seq++;
        uint64_t header_bits = rng.next();
        uint8_t* r = record;
        r[0] = 0x12, r[1] = 0x34, r[2] = 0x56, r[3] = 0x78;
        r[4] = static_cast<uint8_t>(this_seq), r[5] = static_cast<uint8_t>(this_seq >> 8);
        r[6] = k.interface_id, r[7] = k.prim_id;
        r[8] = static_cast<uint8_t>(k.usual_size), r[9] = static_cast<uint8_t>(k.usual_size >> 8);
        std::memcpy(r + 10, &header_bits, 8);  // DestSub, Qid, Fid, Ev/SubAddr, spare
        fill_random(rng, r + 18, k.usual_size);
        if (out.put(record, 18u + k.usual_size)) ++records;
        if (rng.chance(10)) out.put(garbage, make_garbage(rng, garbage));
    }
    if (!out.flush()) {
        std::fprintf(stderr, "genlog: write failed: %s\n", std::strerror(errno));
        return 1;
    }
    if (fd != 1) ::close(fd);
    std::fprintf(stderr, "genlog: %llu bytes, %llu records, seed %llu\n", static_cast<unsigned long long>(size),
                 static_cast<unsigned long long>(records), static_cast<unsigned long long>(seed));
    if (stats) {
        FILE* f = std::fopen(stats, "w");
        if (!f) return 1;
        std::fprintf(f, "%llu\n", static_cast<unsigned long long>(records));
        std::fclose(f);
    }
    return 0;
}
