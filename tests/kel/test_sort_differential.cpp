// The sort buffer against a plain model of its rules: the same streams of sequence numbers must give
// the same primitives in the same order, with the same warnings and traces, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <memory>

#include "buffer.h"

namespace {

// The rules written out the slow way: two scans over the slots per primitive given out.
struct ModelBuffer {
    struct Slot {
        uint16_t seq = 0;
        bool wrapped = false;
        bool used = false;
        std::vector<uint8_t> data;
    };
    std::array<Slot, 512> slots;
    int size = 512;
    int count = 0;
    bool debug = false;
    bool first_get = true;
    uint16_t last = 64000;
    std::string text;

    void say(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char line[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        text += line;
    }

    void init(int requested, bool with_debug) {
        size = requested <= 0 || requested > 512 ? 512 : requested;
        debug = with_debug;
        if (debug) say("Buffer: sorting with a buffer size of %d\n", size);
    }

    void put(const std::vector<uint8_t>& prim, uint16_t seq) {
        if (debug) say("Buffer: inserting a message.\n");
        if (count == size) {
            say("Buffer insert failed: buffer is full!\n");
            return;
        }
        int i = 0;
        while (slots[i].used) ++i;
        if (debug) say("Buffer insert: location %d found for seq_num %d.\n", i, seq);
        slots[i] = Slot{seq, seq < last, true, prim};
        ++count;
    }

    bool get(std::vector<uint8_t>& prim, uint16_t& seq) {
        if (debug) say("Buffer: getting a message.\n");
        if (count == 0) {
            say("Buffer get failed: buffer is empty.\n");
            first_get = false;
            return false;
        }
        int c = 512;
        for (int i = 0; i < size; ++i) {
            if (slots[i].used && !slots[i].wrapped) { c = i; break; }
        }
        if (debug) say("Buffer: first unwrapped seq num index %d\n", c);
        if (c == 512) {
            if (!first_get) {
                say("Sort Warning: The messages following sequence number");
                say(" %d are expected\n", last);
                say(" to have wrapped. Did the message sequence ");
                say("numbers really wrap around\n to zero or is the sort ");
                say("buffer size (%d) not big enough?\n\n", size);
            }
            for (int i = 0; i < size; ++i) slots[i].wrapped = false;
            for (int i = 0; i < size; ++i) {
                if (slots[i].used) { c = i; break; }
            }
        }
        for (int i = c; i < size; ++i) {
            if (slots[i].used && !slots[i].wrapped && slots[i].seq < slots[c].seq) c = i;
        }
        if (debug) say("lowest seq num = %d with index = %d \n", slots[c].seq, c);
        if (slots[c].seq == last) {
            say("Sort Warning: Two primitives with identical sequencenumbers (%d)\n", slots[c].seq);
            say(" were printed back-to-back. One of the messages has been sorted incorrectly.\n"
                " Either the buffer size (%d) is not big enough or",
                size);
            say(" a log from an older\n release of the ZTU software is being parsed. Note, sometimes the\n"
                " message is logged so late that increasing the buffer size will not help.\n\n");
        }
        prim = slots[c].data;
        seq = slots[c].seq;
        last = seq;
        slots[c] = Slot{};
        --count;
        if (debug) say("Buffer: count = %d\n\n", count);
        first_get = false;
        return true;
    }
};

// A primitive whose bytes name the position of its sequence number in the stream, of a length that
// varies over every block size the buffer keeps.
std::vector<uint8_t> make_prim(size_t position) {
    static const uint16_t lengths[] = {12, 13, 40, 64, 65, 200, 511, 1000, 1024, 1025, 2000, 2060};
    std::vector<uint8_t> prim(lengths[position * 7 % std::size(lengths)]);
    for (size_t k = 0; k < prim.size(); ++k) prim[k] = static_cast<uint8_t>(position * 31 + k);
    prim[0] = static_cast<uint8_t>(position);
    prim[1] = static_cast<uint8_t>(position >> 8);
    prim[2] = static_cast<uint8_t>(position >> 16);
    return prim;
}

// What a run gives out: the primitives in order (as text) after the traces and warnings.
std::string run_model(const std::vector<uint16_t>& stream, int size, bool debug) {
    ModelBuffer model;
    model.init(size, debug);
    std::string order;
    auto give_out = [&] {
        std::vector<uint8_t> prim;
        uint16_t seq = 0;
        if (!model.get(prim, seq)) return false;
        model.text += "<" + std::to_string(seq) + ":" + std::to_string(prim.size()) + ":" +
                      std::to_string(prim[0] | prim[1] << 8 | prim[2] << 16) + ">\n";
        return true;
    };
    for (size_t i = 0; i < stream.size(); ++i) {
        model.put(make_prim(i), stream[i]);
        if (model.count == model.size) give_out();
    }
    while (model.count != 0 && give_out()) {
    }
    return model.text;
}

// How the primitives go in and come out: copied in and out (put, get); copied in and read where
// they are stored (put, take); or held where they stand in a window the caller reuses, the way the
// reader does it (hold_and_take, keep_copies before the window is written again).
enum class Feed { CopyInAndOut, CopyIn, InPlace };

std::string run_buffer(const std::vector<uint16_t>& stream, int size, bool debug, Feed feed) {
    testing::internal::CaptureStdout();
    auto buffer = std::make_unique<SortBuffer>();
    buffer->init(size, debug ? 1 : 0);
    // Prints what came out: sequence number, length (0 when a byte differs from what went in, or
    // the input offset stored with it is not its own) and position in the stream.
    auto report = [](uint16_t seq, const uint8_t* prim, const uint64_t* offset = nullptr) {
        const size_t position = prim[0] | prim[1] << 8 | prim[2] << 16;
        const std::vector<uint8_t> expected = make_prim(position);
        const bool same = std::equal(expected.begin(), expected.end(), prim) && (!offset || *offset == position * 10);
        std::printf("<%d:%zu:%zu>\n", seq, same ? expected.size() : 0, position);
    };
    auto give_out = [&] {
        uint16_t seq = 0;
        if (feed == Feed::CopyInAndOut) {
            std::vector<uint8_t> prim(2060, 0xEE);
            if (!buffer->get(prim.data(), &seq)) return false;
            report(seq, prim.data());
            return true;
        }
        const uint8_t* p = buffer->take(&seq);
        if (!p) return false;
        report(seq, p);
        buffer->release_taken();
        return true;
    };
    // The window of the in-place feed: a little over two of the largest primitives, so that records
    // held in it are copied out again and again; scribbled over each time it starts again.
    std::vector<uint8_t> window(5000);
    size_t window_used = 0;
    for (size_t i = 0; i < stream.size(); ++i) {
        std::vector<uint8_t> prim = make_prim(i);
        const auto length = static_cast<uint16_t>(prim.size());
        if (feed != Feed::InPlace) {
            buffer->put(prim.data(), stream[i], length);
            if (buffer->is_full()) give_out();
            continue;
        }
        if (window.size() - window_used < prim.size()) {
            EXPECT_EQ(buffer->keep_copies(), 1);
            std::fill(window.begin(), window.end(), 0xEE);
            window_used = 0;
        }
        uint8_t* in_place = window.data() + window_used;
        std::copy(prim.begin(), prim.end(), in_place);
        window_used += prim.size();
        uint16_t seq = 0;
        uint64_t offset = 0;
        if (const uint8_t* p = buffer->hold_and_take(in_place, stream[i], length, i * 10, &seq, &offset)) {
            report(seq, p, &offset);
        }
    }
    while (!buffer->is_empty() && give_out()) {
    }
    buffer->release_taken();
    std::fflush(stdout);
    std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(buffer->copies_held(), 0);
    return text;
}

enum class Shape { LoggedLate, Uniform, FewValues, Gaps, Descending, StartNearWrap };

struct StreamCase {
    const char* name;
    Shape shape;
    size_t length;
    int size;
    bool debug;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint16_t> make_stream(Shape shape, size_t length, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint16_t> stream;
    // Counting streams start close enough below 65535 to wrap within the stream.
    uint16_t next = static_cast<uint16_t>(0 - rng() % (length + 1));
    for (size_t i = 0; i < length; ++i) {
        uint16_t v = 0;
        switch (shape) {
            case Shape::LoggedLate:  // counting up and wrapping, now and then one logged late or twice
                v = next++;
                if (rng() % 10 == 0) v = static_cast<uint16_t>(v - rng() % 700);
                if (rng() % 50 == 0) --next;
                break;
            case Shape::Uniform: v = static_cast<uint16_t>(rng()); break;
            case Shape::FewValues: v = static_cast<uint16_t>(65533 + rng() % 6); break;
            case Shape::Gaps: next = static_cast<uint16_t>(next + rng() % 3000); v = next; break;
            case Shape::Descending: v = next--; break;
            case Shape::StartNearWrap:
                v = i < 8 ? static_cast<uint16_t>(63990 + rng() % 30) : static_cast<uint16_t>(rng() % 40);
                break;
        }
        stream.push_back(v);
    }
    return stream;
}

// Long texts: a failure shows where they part instead of a line diff of thousands of lines.
testing::AssertionResult same_text(const std::string& got, const std::string& expected) {
    if (got == expected) return testing::AssertionSuccess();
    const auto at = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end()).first - got.begin();
    const auto line_start = got.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = line_start == std::string::npos ? 0 : line_start + 1;
    return testing::AssertionFailure() << "texts part at byte " << at << "\n  got:      " << got.substr(from, 120)
                                       << "\n  expected: " << expected.substr(from, 120);
}

class SortDifferential : public testing::TestWithParam<StreamCase> {};

TEST_P(SortDifferential, SameOutputAsTheModel) {
    const StreamCase& c = GetParam();
    const uint32_t seeds = c.size == 512 || c.size == 0 ? 3 : 12;  // the model scans 512 slots twice a record
    for (uint32_t seed = 1; seed <= seeds; ++seed) {
        std::vector<uint16_t> stream = make_stream(c.shape, c.length, seed);
        std::string expected = run_model(stream, c.size, c.debug);
        ASSERT_TRUE(same_text(run_buffer(stream, c.size, c.debug, Feed::CopyInAndOut), expected)) << "seed " << seed;
        ASSERT_TRUE(same_text(run_buffer(stream, c.size, c.debug, Feed::CopyIn), expected))
            << "seed " << seed << ", read where stored";
        ASSERT_TRUE(same_text(run_buffer(stream, c.size, c.debug, Feed::InPlace), expected))
            << "seed " << seed << ", held in place";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kel, SortDifferential,
    testing::Values(StreamCase{"LateSize512", Shape::LoggedLate, 30000, 512, false},
                    StreamCase{"LateSize3", Shape::LoggedLate, 5000, 3, false},
                    StreamCase{"LateSize100Debug", Shape::LoggedLate, 3000, 100, true},
                    StreamCase{"UniformSize1", Shape::Uniform, 3000, 1, false},
                    StreamCase{"UniformSize2Debug", Shape::Uniform, 2000, 2, true},
                    StreamCase{"UniformSize512", Shape::Uniform, 10000, 512, false},
                    StreamCase{"DuplicatesSize3", Shape::FewValues, 3000, 3, false},
                    StreamCase{"DuplicatesSize512", Shape::FewValues, 5000, 512, false},
                    StreamCase{"DuplicatesSize7Debug", Shape::FewValues, 1000, 7, true},
                    StreamCase{"GapsSize2", Shape::Gaps, 5000, 2, false},
                    StreamCase{"GapsSize512", Shape::Gaps, 10000, 512, false},
                    StreamCase{"DescendingSize3", Shape::Descending, 3000, 3, false},
                    StreamCase{"DescendingSize512", Shape::Descending, 5000, 512, false},
                    StreamCase{"StartNearWrapSize1", Shape::StartNearWrap, 500, 1, true},
                    StreamCase{"StartNearWrapSize512", Shape::StartNearWrap, 600, 512, false},
                    StreamCase{"ShortStreamSize512", Shape::Uniform, 40, 512, true},
                    StreamCase{"OutOfRangeSize", Shape::LoggedLate, 2000, 0, false}),
    [](const testing::TestParamInfo<StreamCase>& i) { return std::string(i.param.name); });

}  // namespace
