// Sequence-number sort buffer: a look-ahead of primitives given out lowest number first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

constexpr int MAX_SORT_BUFFER_SIZE = 512;
constexpr uint16_t MAX_PRIM_SIZE = 2060;  // 12-byte header + 2048-byte body

class SortBuffer {
public:
    SortBuffer() = default;
    SortBuffer(const SortBuffer&) = delete;
    SortBuffer& operator=(const SortBuffer&) = delete;

    // Empties the buffer and sets its size; an out-of-range size gives the largest. Returns the size used.
    // Warnings and traces go to `messages`.
    int init(int size, uint32_t debug, FILE* messages = stdout);
    bool is_empty() const { return count_ == 0; }
    bool is_full() const { return count_ == size_; }
    // Stores a copy; `offset` (where the record stood in the input) comes back with it.
    int put(const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset = 0) {
        return store(prim, seq_num, length, offset, true);
    }
    // Stores a primitive where it stands, without a copy: its bytes must stay unchanged until it is
    // given out or keep_copies() is called. The reader holds records in its input window this way.
    int hold(const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset = 0) {
        return store(prim, seq_num, length, offset, false);
    }
    // What the reader does per record: holds it in place and, once the buffer is full, gives out the
    // lowest (as take does; nullptr while the buffer fills).
    const uint8_t* hold_and_take(const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset,
                                 uint16_t* seq_out, uint64_t* offset_out) {
        const int index = taken_slot_;
        if (index >= 0 && count_ == size_ - 1 && !debug_ && length <= MAX_PRIM_SIZE) {
            // Once the buffer has filled, the record goes into the slot given out last, the only one
            // free, and the buffer is full again.
            slots_[index] = Slot{prim, offset, seq_num, length, true};
            enqueue(seq_num, index);
            ++count_;
            taken_slot_ = -1;
        } else if (!hold(prim, seq_num, length, offset) || !is_full()) {
            return nullptr;
        }
        return take(seq_out, offset_out);
    }
    // Copies every primitive held in place into the buffer's own store: called before that memory is
    // reused. Returns 0 when the store could not be allocated: what is held must be given out first.
    int keep_copies();
    int get(uint8_t* destination, uint16_t* seq_num);
    // get without the copy: the chosen primitive stays where it is stored, valid until release_taken()
    // or the next call into the buffer; nullptr when the buffer is empty.
    const uint8_t* take(uint16_t* seq_num, uint64_t* offset = nullptr) {
        release_taken();
        // The usual case, inline: no traces, and a primitive of this round of the counter waiting.
        if (debug_ || queues_[unwrapped_queue_].empty()) {
            taken_slot_ = take_slot(seq_num);
            if (taken_slot_ < 0) return nullptr;
        } else {
            taken_slot_ = give_out(key_index(queues_[unwrapped_queue_].pop()), seq_num);
        }
        if (offset) *offset = slots_[taken_slot_].offset;
        return slots_[taken_slot_].data;
    }
    void release_taken() {
        if (taken_slot_ >= 0) free_slot(taken_slot_);
        taken_slot_ = -1;
    }
    // Primitives held right now, copied or in place (for memory checks).
    int copies_held() const;

private:
    struct Slot {
        const uint8_t* data = nullptr;  // the primitive: in place, or the slot's place in the store
        uint64_t offset = 0;
        uint16_t seq_num = 0;
        uint16_t length = 0;
        bool used = false;
    };

    // Every slot has a fixed place for its copy in one block, allocated at the first copy and kept
    // until the buffer is set up again: a copy costs nothing from the allocator, and untouched places
    // never become resident memory.
    static constexpr size_t SLOT_BYTES = (MAX_PRIM_SIZE + 63) / 64 * 64;

    // The order given out is the lowest (sequence number, slot index) among the slots stored at or
    // above the last number given out, and once none is left (the counter wrapped), among all of
    // them. Two queues keyed that way, one for each round of the counter, give that slot without
    // scanning the slots: when the first runs empty the second becomes the first.
    using SlotKey = uint32_t;  // sequence number << 16 | slot index: unique, ordered as the choice is

    // Most records arrive in ascending order: those keys go to the back of a ring, which stays
    // sorted; a key below the ring's last one (a record logged late) goes into a heap. The lowest key
    // is the lower of the ring's front and the heap's top, so a put or a get costs O(1) in the usual
    // case and O(log n) at worst.
    struct SlotQueue {
        static constexpr int RING_MASK = MAX_SORT_BUFFER_SIZE - 1;
        std::array<SlotKey, MAX_SORT_BUFFER_SIZE> ring;
        int ring_head = 0;
        int ring_count = 0;
        std::array<SlotKey, MAX_SORT_BUFFER_SIZE> late;  // a min-heap
        int late_count = 0;

        bool empty() const { return ring_count == 0 && late_count == 0; }
        void clear() { ring_head = ring_count = late_count = 0; }
        void push(SlotKey key) {
            if (ring_count == 0 || key > ring[(ring_head + ring_count - 1) & RING_MASK]) {
                ring[(ring_head + ring_count++) & RING_MASK] = key;
            } else {
                push_late(key);
            }
        }
        SlotKey pop() {  // not empty
            if (late_count == 0 || (ring_count != 0 && ring[ring_head] < late[0])) {
                SlotKey key = ring[ring_head];
                ring_head = (ring_head + 1) & RING_MASK;
                --ring_count;
                return key;
            }
            return pop_late();
        }
        void push_late(SlotKey key);
        SlotKey pop_late();
        int lowest_index() const;  // of the keys held; MAX_SORT_BUFFER_SIZE when empty
    };

    static constexpr SlotKey slot_key(uint16_t seq_num, int index) {
        return static_cast<SlotKey>(seq_num) << 16 | static_cast<SlotKey>(index);
    }
    static constexpr int key_index(SlotKey key) { return static_cast<int>(key & 0xFFFF); }

    uint8_t* place_of(int index) const { return store_.get() + static_cast<size_t>(index) * SLOT_BYTES; }
    bool store_ready();
    int first_free_after(int index) const;
    void free_slot(int index) {
        slots_[index].used = false;
        if (index < lowest_free_) lowest_free_ = index;
    }
    int store(const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset, bool copy) {
        release_taken();
        // The usual case, inline: no traces, room, a primitive's size, and for a copy the store there.
        if (debug_ || is_full() || length > MAX_PRIM_SIZE || (copy && !store_)) {
            return store_checked(prim, seq_num, length, offset, copy);
        }
        fill(lowest_free_, prim, seq_num, length, offset, copy);
        return 1;
    }
    void fill(int index, const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset, bool copy) {
        if (copy) prim = static_cast<const uint8_t*>(copy_bytes(place_of(index), prim, length));
        slots_[index] = Slot{prim, offset, seq_num, length, true};
        // Once the buffer has filled, the slot the last get freed is the only one free.
        lowest_free_ = ++count_ == size_ ? MAX_SORT_BUFFER_SIZE : first_free_after(index);
        enqueue(seq_num, index);
    }
    void enqueue(uint16_t seq_num, int index) {
        // A number below the last one given out belongs after the counter's wrap.
        queues_[unwrapped_queue_ ^ (seq_num < last_seq_num_retrieved_ ? 1 : 0)].push(slot_key(seq_num, index));
    }
    // The last steps of a get: the slot chosen becomes the one given out.
    int give_out(int index, uint16_t* seq_num) {
        const uint16_t seq = slots_[index].seq_num;
        if (seq == last_seq_num_retrieved_) write_duplicate_warning(seq);
        *seq_num = seq;
        last_seq_num_retrieved_ = seq;
        --count_;
        first_get_request_ = 0;
        return index;
    }
    int store_checked(const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset, bool copy);
    void write_wrap_warning() const;
    void write_duplicate_warning(uint16_t seq_num) const;
    int take_slot(uint16_t* seq_num);

    // The library's copy, called through a pointer the compiler cannot see through: inlined, its
    // "rep movs" costs more than the short copy of most records.
    static void* (*volatile copy_bytes)(void*, const void*, size_t);

    std::unique_ptr<uint8_t[]> store_;  // size_ places of SLOT_BYTES; none before the first copy
    std::array<Slot, MAX_SORT_BUFFER_SIZE> slots_{};
    uint16_t size_ = 1;
    uint16_t count_ = 0;
    uint32_t debug_ = 0;
    FILE* messages_ = stdout;
    int first_get_request_ = 1;
    uint16_t last_seq_num_retrieved_ = 64000;
    int taken_slot_ = -1;  // given out by take, freed by release_taken
    std::array<SlotQueue, 2> queues_{};
    int unwrapped_queue_ = 0;  // this round of the counter; the other queue holds the slots after the wrap
    int lowest_free_ = 0;      // MAX_SORT_BUFFER_SIZE when no slot is free
};
