#include "buffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

struct Slot {
    uint16_t seq_num = 0;
    uint16_t length = 0;
    uint32_t wrapped = 0;      // stored below the last number given out: after the wrap
    uint8_t* data = nullptr;   // the copy, a pool block; none when the slot is free
};

// Copies live in blocks of two sizes that go back onto a stack when given out, so a record costs no
// trip to the general allocator once the buffer has warmed up. Most records are short: their block is
// nearly always the one given out a moment ago, still in the cache. The blocks are handed back to the
// allocator whenever the buffer runs empty (at the latest when it is drained at the end).
constexpr std::array<uint16_t, 2> BLOCK_SIZES = {256, MAX_PRIM_SIZE};
struct BlockStack {
    std::array<uint8_t*, MAX_SORT_BUFFER_SIZE> blocks;  // never more blocks than slots
    int count = 0;
};
std::array<BlockStack, BLOCK_SIZES.size()> free_blocks;

size_t block_class(uint16_t length) { return length <= BLOCK_SIZES[0] ? 0 : 1; }

uint8_t* take_block(uint16_t length) {
    BlockStack& stack = free_blocks[block_class(length)];
    if (stack.count != 0) return stack.blocks[--stack.count];
    return new (std::nothrow) uint8_t[BLOCK_SIZES[block_class(length)]];
}

void give_back_block(uint8_t* data, uint16_t length) {
    BlockStack& stack = free_blocks[block_class(length)];
    stack.blocks[stack.count++] = data;
}

void release_free_blocks() {
    for (auto& stack : free_blocks) {
        while (stack.count != 0) delete[] stack.blocks[--stack.count];
    }
}

std::array<Slot, MAX_SORT_BUFFER_SIZE> buffer;
uint16_t Kel_buffer_size = 1;
uint16_t Kel_buffer_count = 0;
uint32_t debug = 0;
int first_get_request = 1;
uint16_t last_seq_num_retrieved = 64000;
int taken_slot = -1;  // given out by buffer_take, freed by buffer_release_taken

// The library's copy: inlined, the compiler's "rep movs" costs more than the short copy of most records.
void* (*volatile copy_bytes)(void*, const void*, size_t) = std::memcpy;

// The order given out is the lowest (sequence number, slot index) among the slots not marked wrapped,
// and once none is left, among all of them after the marks are cleared. Two queues keyed that way, one
// for the unmarked slots and one for the marked ones, give that slot without scanning the slots:
// clearing the marks makes the second queue the first.
using SlotKey = uint32_t;  // sequence number << 16 | slot index: unique, ordered as the choice is
constexpr SlotKey slot_key(uint16_t seq_num, int index) {
    return static_cast<SlotKey>(seq_num) << 16 | static_cast<SlotKey>(index);
}
constexpr int key_index(SlotKey key) { return static_cast<int>(key & 0xFFFF); }

// Most records arrive in ascending order: those keys go to the back of a ring, which stays sorted;
// a key below the ring's last one (a record logged late) goes into a heap. The lowest key is the
// lower of the ring's front and the heap's top, so a put or a get costs O(1) in the usual case and
// O(log n) at worst.
struct SlotQueue {
    static constexpr int RING_MASK = MAX_SORT_BUFFER_SIZE - 1;
    std::array<SlotKey, MAX_SORT_BUFFER_SIZE> ring;
    int ring_head = 0;
    int ring_count = 0;
    std::array<SlotKey, MAX_SORT_BUFFER_SIZE> late;  // a min-heap
    int late_count = 0;

    bool empty() const { return ring_count == 0 && late_count == 0; }
    void clear() { ring_head = ring_count = late_count = 0; }
    SlotKey ring_back() const { return ring[(ring_head + ring_count - 1) & RING_MASK]; }

    void push(SlotKey key) {
        if (ring_count == 0 || key > ring_back()) {
            ring[(ring_head + ring_count++) & RING_MASK] = key;
        } else {
            late[late_count++] = key;
            std::push_heap(late.begin(), late.begin() + late_count, std::greater<>());
        }
    }
    SlotKey pop() {  // not empty
        if (late_count == 0 || (ring_count != 0 && ring[ring_head] < late[0])) {
            SlotKey key = ring[ring_head];
            ring_head = (ring_head + 1) & RING_MASK;
            --ring_count;
            return key;
        }
        std::pop_heap(late.begin(), late.begin() + late_count, std::greater<>());
        return late[--late_count];
    }
};
static_assert((MAX_SORT_BUFFER_SIZE & (MAX_SORT_BUFFER_SIZE - 1)) == 0, "the ring index wraps by masking");

std::array<SlotQueue, 2> queues;
int unwrapped_queue = 0;  // this round of the counter; the other queue holds the slots after the wrap

// Occupied slots as bits, and the lowest free slot kept up to date: a put takes the slot the last get
// freed, and a full buffer has none to look for, so the search hardly ever runs.
constexpr int OCCUPIED_WORDS = MAX_SORT_BUFFER_SIZE / 64;
std::array<uint64_t, OCCUPIED_WORDS> occupied;
int lowest_free = 0;

int first_free_from(int index) {
    for (int w = index / 64; w < OCCUPIED_WORDS; ++w) {
        if (~occupied[w]) return w * 64 + std::countr_one(occupied[w]);
    }
    return MAX_SORT_BUFFER_SIZE;
}

void mark_occupied(int index) {
    occupied[index / 64] |= uint64_t{1} << (index % 64);
    lowest_free = Kel_buffer_count == Kel_buffer_size ? MAX_SORT_BUFFER_SIZE : first_free_from(index);
}

void mark_free(int index) {
    occupied[index / 64] &= ~(uint64_t{1} << (index % 64));
    lowest_free = std::min(lowest_free, index);
}

// Only the debug trace names it; a scan is good enough there.
int first_unwrapped_index() {
    for (int i = 0; i < Kel_buffer_size; ++i) {
        if (buffer[i].data && !buffer[i].wrapped) return i;
    }
    return MAX_SORT_BUFFER_SIZE;
}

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
    taken_slot = -1;
    for (auto& slot : buffer) {
        delete[] slot.data;
        slot = Slot{};
    }
    release_free_blocks();
    occupied.fill(0);
    lowest_free = 0;
    for (auto& queue : queues) queue.clear();
    unwrapped_queue = 0;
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
    buffer_release_taken();
    if (debug) std::printf("Buffer: inserting a message.\n");
    if (buffer_is_full()) {
        std::printf("Buffer insert failed: buffer is full!\n");
        return 0;
    }
    // A copy larger than any primitive could not be given back into a primitive buffer.
    if (length > MAX_PRIM_SIZE) return 0;
    int index = lowest_free;
    if (debug) std::printf("Buffer insert: location %d found for seq_num %d.\n", index, seq_num);
    Slot& slot = buffer[index];
    slot.data = take_block(length);
    if (!slot.data) {
        std::printf("Memory allocation error!\n");
        return 0;
    }
    slot.seq_num = seq_num;
    slot.length = length;
    copy_bytes(slot.data, prim, length);
    ++Kel_buffer_count;
    slot.wrapped = seq_num < last_seq_num_retrieved;
    mark_occupied(index);
    queues[unwrapped_queue ^ (slot.wrapped ? 1 : 0)].push(slot_key(seq_num, index));
    return 1;
}

namespace {

// Chooses the primitive to give out (with the traces and warnings of a get) and leaves its copy in its
// slot until buffer_release_taken(); -1 when the buffer is empty.
int take_slot(uint16_t* seq_num) {

    if (debug) {
        std::printf("Buffer: getting a message.\n");
        std::fflush(stdout);
    }
    if (buffer_is_empty()) {
        std::printf("Buffer get failed: buffer is empty.\n");
        std::fflush(stdout);
        first_get_request = 0;
        return -1;
    }
    if (debug) std::printf("Buffer: first unwrapped seq num index %d\n", first_unwrapped_index());
    if (queues[unwrapped_queue].empty()) {
        // Everything left belongs after the counter's wrap: start the next round.
        if (!first_get_request) write_wrap_warning();
        for (int i = 0; i < Kel_buffer_size; ++i) buffer[i].wrapped = 0;
        unwrapped_queue ^= 1;
    }
    int candidate = key_index(queues[unwrapped_queue].pop());
    Slot& slot = buffer[candidate];
    if (debug) {
        std::printf("lowest seq num = %d with index = %d \n", slot.seq_num, candidate);
        std::fflush(stdout);
    }
    if (slot.seq_num == last_seq_num_retrieved) write_duplicate_warning(slot.seq_num);
    *seq_num = slot.seq_num;
    last_seq_num_retrieved = slot.seq_num;
    --Kel_buffer_count;
    if (debug) std::printf("Buffer: count = %d\n\n", Kel_buffer_count);
    first_get_request = 0;
    return candidate;
}

void free_slot(int index) {
    Slot& slot = buffer[index];
    give_back_block(slot.data, slot.length);
    slot = Slot{};
    mark_free(index);
    if (Kel_buffer_count == 0) release_free_blocks();
}

}  // namespace

int buffer_get(uint8_t* destination, uint16_t* seq_num) {
    buffer_release_taken();
    int index = take_slot(seq_num);
    if (index < 0) return 0;
    std::memcpy(destination, buffer[index].data, buffer[index].length);
    free_slot(index);
    return 1;
}

const uint8_t* buffer_take(uint16_t* seq_num) {
    buffer_release_taken();
    taken_slot = take_slot(seq_num);
    return taken_slot < 0 ? nullptr : buffer[taken_slot].data;
}

void buffer_release_taken() {
    if (taken_slot < 0) return;
    free_slot(taken_slot);
    taken_slot = -1;
}
