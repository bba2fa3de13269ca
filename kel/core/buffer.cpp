// The sort buffer: slots of primitive copies, block pools and the two ordered queues of slot keys.
#include "buffer.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>

namespace {

// The library's copy: inlined, the compiler's "rep movs" costs more than the short copy of most records.
void* (*volatile copy_bytes)(void*, const void*, size_t) = std::memcpy;

constexpr uint32_t slot_key(uint16_t seq_num, int index) {
    return static_cast<uint32_t>(seq_num) << 16 | static_cast<uint32_t>(index);
}
constexpr int key_index(uint32_t key) { return static_cast<int>(key & 0xFFFF); }

size_t block_class(uint16_t length) { return length <= 256 ? 0 : 1; }

static_assert((MAX_SORT_BUFFER_SIZE & (MAX_SORT_BUFFER_SIZE - 1)) == 0, "the ring index wraps by masking");

}  // namespace

void SortBuffer::SlotQueue::push(SlotKey key) {
    if (ring_count == 0 || key > ring[(ring_head + ring_count - 1) & RING_MASK]) {
        ring[(ring_head + ring_count++) & RING_MASK] = key;
    } else {
        late[late_count++] = key;
        std::push_heap(late.begin(), late.begin() + late_count, std::greater<>());
    }
}

SortBuffer::SlotKey SortBuffer::SlotQueue::pop() {
    if (late_count == 0 || (ring_count != 0 && ring[ring_head] < late[0])) {
        SlotKey key = ring[ring_head];
        ring_head = (ring_head + 1) & RING_MASK;
        --ring_count;
        return key;
    }
    std::pop_heap(late.begin(), late.begin() + late_count, std::greater<>());
    return late[--late_count];
}

SortBuffer::~SortBuffer() {
    for (auto& slot : slots_) delete[] slot.data;
    release_free_blocks();
}

uint8_t* SortBuffer::take_block(uint16_t length) {
    BlockStack& stack = free_blocks_[block_class(length)];
    if (stack.count != 0) return stack.blocks[--stack.count];
    return new (std::nothrow) uint8_t[BLOCK_SIZES[block_class(length)]];
}

void SortBuffer::give_back_block(uint8_t* data, uint16_t length) {
    BlockStack& stack = free_blocks_[block_class(length)];
    stack.blocks[stack.count++] = data;
}

void SortBuffer::release_free_blocks() {
    for (auto& stack : free_blocks_) {
        while (stack.count != 0) delete[] stack.blocks[--stack.count];
    }
}

int SortBuffer::first_free_from(int index) const {
    for (int w = index / 64; w < OCCUPIED_WORDS; ++w) {
        if (~occupied_[w]) return w * 64 + std::countr_one(occupied_[w]);
    }
    return MAX_SORT_BUFFER_SIZE;
}

void SortBuffer::mark_occupied(int index) {
    occupied_[index / 64] |= uint64_t{1} << (index % 64);
    lowest_free_ = count_ == size_ ? MAX_SORT_BUFFER_SIZE : first_free_from(index);
}

void SortBuffer::mark_free(int index) {
    occupied_[index / 64] &= ~(uint64_t{1} << (index % 64));
    lowest_free_ = std::min(lowest_free_, index);
}

// Only the debug trace names it; a scan is good enough there.
int SortBuffer::first_unwrapped_index() const {
    for (int i = 0; i < size_; ++i) {
        if (slots_[i].data && !slots_[i].wrapped) return i;
    }
    return MAX_SORT_BUFFER_SIZE;
}

void SortBuffer::write_wrap_warning() const {
    std::printf("Sort Warning: The messages following sequence number");
    std::printf(" %d are expected\n", last_seq_num_retrieved_);
    std::printf(" to have wrapped. Did the message sequence ");
    std::printf("numbers really wrap around\n to zero or is the sort ");
    std::printf("buffer size (%d) not big enough?\n\n", size_);
}

void SortBuffer::write_duplicate_warning(uint16_t seq_num) const {
    std::printf("Sort Warning: Two primitives with identical sequencenumbers (%d)\n", seq_num);
    std::printf(" were printed back-to-back. One of the messages has been sorted incorrectly.\n"
                " Either the buffer size (%d) is not big enough or",
                size_);
    std::printf(" a log from an older\n release of the ZTU software is being parsed. Note, sometimes the\n"
                " message is logged so late that increasing the buffer size will not help.\n\n");
}

int SortBuffer::init(int size, uint32_t debug_flag) {
    if (size <= 0 || size > MAX_SORT_BUFFER_SIZE) size = MAX_SORT_BUFFER_SIZE;
    size_ = static_cast<uint16_t>(size);
    debug_ = debug_flag;
    first_get_request_ = 1;
    last_seq_num_retrieved_ = 64000;
    count_ = 0;
    taken_slot_ = -1;
    for (auto& slot : slots_) {
        delete[] slot.data;
        slot = Slot{};
    }
    release_free_blocks();
    occupied_.fill(0);
    lowest_free_ = 0;
    for (auto& queue : queues_) queue.clear();
    unwrapped_queue_ = 0;
    if (debug_) std::printf("Buffer: sorting with a buffer size of %d\n", size);
    return size;
}

int SortBuffer::copies_held() const {
    int held = 0;
    for (const auto& slot : slots_) held += slot.data != nullptr;
    return held;
}

int SortBuffer::put(const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset) {
    release_taken();
    if (debug_) std::printf("Buffer: inserting a message.\n");
    if (is_full()) {
        std::printf("Buffer insert failed: buffer is full!\n");
        return 0;
    }
    // A copy larger than any primitive could not be given back into a primitive buffer.
    if (length > MAX_PRIM_SIZE) return 0;
    int index = lowest_free_;
    if (debug_) std::printf("Buffer insert: location %d found for seq_num %d.\n", index, seq_num);
    Slot& slot = slots_[index];
    slot.data = take_block(length);
    if (!slot.data) {
        std::printf("Memory allocation error!\n");
        return 0;
    }
    slot.seq_num = seq_num;
    slot.length = length;
    slot.offset = offset;
    copy_bytes(slot.data, prim, length);
    ++count_;
    slot.wrapped = seq_num < last_seq_num_retrieved_;
    mark_occupied(index);
    queues_[unwrapped_queue_ ^ (slot.wrapped ? 1 : 0)].push(slot_key(seq_num, index));
    return 1;
}

// Chooses the primitive to give out (with the traces and warnings of a get) and leaves its copy in its
// slot until release_taken(); -1 when the buffer is empty.
int SortBuffer::take_slot(uint16_t* seq_num) {
    if (debug_) {
        std::printf("Buffer: getting a message.\n");
        std::fflush(stdout);
    }
    if (is_empty()) {
        std::printf("Buffer get failed: buffer is empty.\n");
        std::fflush(stdout);
        first_get_request_ = 0;
        return -1;
    }
    if (debug_) std::printf("Buffer: first unwrapped seq num index %d\n", first_unwrapped_index());
    if (queues_[unwrapped_queue_].empty()) {
        // Everything left belongs after the counter's wrap: start the next round.
        if (!first_get_request_) write_wrap_warning();
        for (int i = 0; i < size_; ++i) slots_[i].wrapped = 0;
        unwrapped_queue_ ^= 1;
    }
    int candidate = key_index(queues_[unwrapped_queue_].pop());
    Slot& slot = slots_[candidate];
    if (debug_) {
        std::printf("lowest seq num = %d with index = %d \n", slot.seq_num, candidate);
        std::fflush(stdout);
    }
    if (slot.seq_num == last_seq_num_retrieved_) write_duplicate_warning(slot.seq_num);
    *seq_num = slot.seq_num;
    last_seq_num_retrieved_ = slot.seq_num;
    --count_;
    if (debug_) std::printf("Buffer: count = %d\n\n", count_);
    first_get_request_ = 0;
    return candidate;
}

void SortBuffer::free_slot(int index) {
    Slot& slot = slots_[index];
    give_back_block(slot.data, slot.length);
    slot = Slot{};
    mark_free(index);
    if (count_ == 0) release_free_blocks();
}

int SortBuffer::get(uint8_t* destination, uint16_t* seq_num) {
    release_taken();
    int index = take_slot(seq_num);
    if (index < 0) return 0;
    std::memcpy(destination, slots_[index].data, slots_[index].length);
    free_slot(index);
    return 1;
}

const uint8_t* SortBuffer::take(uint16_t* seq_num, uint64_t* offset) {
    release_taken();
    taken_slot_ = take_slot(seq_num);
    if (taken_slot_ < 0) return nullptr;
    if (offset) *offset = slots_[taken_slot_].offset;
    return slots_[taken_slot_].data;
}

void SortBuffer::release_taken() {
    if (taken_slot_ < 0) return;
    free_slot(taken_slot_);
    taken_slot_ = -1;
}
