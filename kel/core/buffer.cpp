#include "buffer.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

struct Slot {
    uint16_t seq_num = 0;
    uint16_t length = 0;
    uint32_t wrapped = 0;             // stored below the last number given out: after the wrap
    std::unique_ptr<uint8_t[]> data;  // none when the slot is free
};

std::array<Slot, MAX_SORT_BUFFER_SIZE> buffer;
uint16_t Kel_buffer_size = 1;
uint16_t Kel_buffer_count = 0;
uint32_t debug = 0;
int first_get_request = 1;
uint16_t last_seq_num_retrieved = 64000;

void write_wrap_warning() {
    std::printf("Sort Warning: The messages following sequence number");
    std::printf(" %d are expected\n", last_seq_num_retrieved);
    std::printf(" to have wrapped. Did the message sequence ");
    std::printf("numbers really wrap around\n to zero or is the sort ");
    std::printf("buffer size (%d) not big enough?\n\n", Kel_buffer_size);
}

void write_duplicate_warning(uint16_t seq_num) {
    std::printf("Sort Warning: Two primitives with identical sequencenumbers (%d)\n", seq_num);
    std::printf(" were printed back-to-back. One of the messages has been sorted incorrectly.\n"
                " Either the buffer size (%d) is not big enough or",
                Kel_buffer_size);
    std::printf(" a log from an older\n release of the ZTU software is being parsed. Note, sometimes the\n"
                " message is logged so late that increasing the buffer size will not help.\n\n");
}

}  // namespace

int buffer_init(int size, uint32_t debug_flag) {
    if (size <= 0 || size > MAX_SORT_BUFFER_SIZE) size = MAX_SORT_BUFFER_SIZE;
    Kel_buffer_size = static_cast<uint16_t>(size);
    debug = debug_flag;
    first_get_request = 1;
    last_seq_num_retrieved = 64000;
    Kel_buffer_count = 0;
    for (auto& slot : buffer) slot = Slot{};
    if (debug) std::printf("Buffer: sorting with a buffer size of %d\n", size);
    return size;
}

bool buffer_is_empty() { return Kel_buffer_count == 0; }
bool buffer_is_full() { return Kel_buffer_count == Kel_buffer_size; }

int buffer_copies_held() {
    int held = 0;
    for (const auto& slot : buffer) held += slot.data != nullptr;
    return held;
}

int buffer_put(const uint8_t* prim, uint16_t seq_num, uint16_t length) {
    if (debug) std::printf("Buffer: inserting a message.\n");
    if (buffer_is_full()) {
        std::printf("Buffer insert failed: buffer is full!\n");
        return 0;
    }
    // A copy larger than any primitive could not be given back into a primitive buffer.
    if (length > MAX_PRIM_SIZE) return 0;
    int index = 0;
    while (index < Kel_buffer_size && buffer[index].data) ++index;
    if (debug) std::printf("Buffer insert: location %d found for seq_num %d.\n", index, seq_num);
    Slot& slot = buffer[index];
    slot.data.reset(new (std::nothrow) uint8_t[length ? length : 1]);
    if (!slot.data) {
        std::printf("Memory allocation error!\n");
        return 0;
    }
    slot.seq_num = seq_num;
    slot.length = length;
    std::memcpy(slot.data.get(), prim, length);
    ++Kel_buffer_count;
    slot.wrapped = seq_num < last_seq_num_retrieved;
    return 1;
}

int buffer_get(uint8_t* destination, uint16_t* seq_num) {
    if (debug) {
        std::printf("Buffer: getting a message.\n");
        std::fflush(stdout);
    }
    if (buffer_is_empty()) {
        std::printf("Buffer get failed: buffer is empty.\n");
        std::fflush(stdout);
        first_get_request = 0;
        return 0;
    }
    int candidate = MAX_SORT_BUFFER_SIZE;
    for (int i = 0; i < Kel_buffer_size; ++i) {
        if (buffer[i].data && !buffer[i].wrapped) { candidate = i; break; }
    }
    if (debug) std::printf("Buffer: first unwrapped seq num index %d\n", candidate);
    if (candidate == MAX_SORT_BUFFER_SIZE) {
        // Everything left belongs after the counter's wrap: start the next round.
        if (!first_get_request) write_wrap_warning();
        for (int i = 0; i < Kel_buffer_size; ++i) buffer[i].wrapped = 0;
        for (int i = 0; i < Kel_buffer_size; ++i) {
            if (buffer[i].data) { candidate = i; break; }
        }
    }
    for (int i = candidate; i < Kel_buffer_size; ++i) {
        if (buffer[i].data && !buffer[i].wrapped && buffer[i].seq_num < buffer[candidate].seq_num) candidate = i;
    }
    Slot& slot = buffer[candidate];
    if (debug) {
        std::printf("lowest seq num = %d with index = %d \n", slot.seq_num, candidate);
        std::fflush(stdout);
    }
    if (slot.seq_num == last_seq_num_retrieved) write_duplicate_warning(slot.seq_num);
    std::memcpy(destination, slot.data.get(), slot.length);
    *seq_num = slot.seq_num;
    last_seq_num_retrieved = slot.seq_num;
    --Kel_buffer_count;
    slot = Slot{};
    if (debug) std::printf("Buffer: count = %d\n\n", Kel_buffer_count);
    first_get_request = 0;
    return 1;
}
