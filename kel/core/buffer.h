// Sequence-number sort buffer: a look-ahead of primitive copies given out lowest number first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int MAX_SORT_BUFFER_SIZE = 512;
constexpr uint16_t MAX_PRIM_SIZE = 2060;  // 12-byte header + 2048-byte body

class SortBuffer {
public:
    SortBuffer() = default;
    ~SortBuffer();
    SortBuffer(const SortBuffer&) = delete;
    SortBuffer& operator=(const SortBuffer&) = delete;

    // Empties the buffer and sets its size; an out-of-range size gives the largest. Returns the size used.
    int init(int size, uint32_t debug);
    bool is_empty() const { return count_ == 0; }
    bool is_full() const { return count_ == size_; }
    // Stores a copy; `offset` (where the record stood in the input) comes back with it.
    int put(const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset = 0);
    int get(uint8_t* destination, uint16_t* seq_num);
    // get without the copy: the chosen primitive stays where it is stored, valid until release_taken()
    // or the next call into the buffer; nullptr when the buffer is empty.
    const uint8_t* take(uint16_t* seq_num, uint64_t* offset = nullptr);
    void release_taken();
    // Copies held right now (for memory checks).
    int copies_held() const;

private:
    struct Slot {
        uint16_t seq_num = 0;
        uint16_t length = 0;
        uint32_t wrapped = 0;     // stored below the last number given out: after the wrap
        uint64_t offset = 0;
        uint8_t* data = nullptr;  // the copy, a pool block; none when the slot is free
    };

    // Copies live in blocks of two sizes that go back onto a stack when given out, so a record costs no
    // trip to the general allocator once the buffer has warmed up. Most records are short: their block
    // is nearly always the one given out a moment ago, still in the cache. The blocks are handed back to
    // the allocator whenever the buffer runs empty (at the latest when it is drained at the end).
    static constexpr std::array<uint16_t, 2> BLOCK_SIZES = {256, MAX_PRIM_SIZE};
    struct BlockStack {
        std::array<uint8_t*, MAX_SORT_BUFFER_SIZE> blocks;  // never more blocks than slots
        int count = 0;
    };

    // The order given out is the lowest (sequence number, slot index) among the slots not marked
    // wrapped, and once none is left, among all of them after the marks are cleared. Two queues keyed
    // that way, one for the unmarked slots and one for the marked ones, give that slot without
    // scanning the slots: clearing the marks makes the second queue the first.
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
        void push(SlotKey key);
        SlotKey pop();  // not empty
    };

    static constexpr int OCCUPIED_WORDS = MAX_SORT_BUFFER_SIZE / 64;

    uint8_t* take_block(uint16_t length);
    void give_back_block(uint8_t* data, uint16_t length);
    void release_free_blocks();
    int first_free_from(int index) const;
    void mark_occupied(int index);
    void mark_free(int index);
    int first_unwrapped_index() const;
    void write_wrap_warning() const;
    void write_duplicate_warning(uint16_t seq_num) const;
    int take_slot(uint16_t* seq_num);
    void free_slot(int index);

    std::array<BlockStack, BLOCK_SIZES.size()> free_blocks_{};
    std::array<Slot, MAX_SORT_BUFFER_SIZE> slots_{};
    uint16_t size_ = 1;
    uint16_t count_ = 0;
    uint32_t debug_ = 0;
    int first_get_request_ = 1;
    uint16_t last_seq_num_retrieved_ = 64000;
    int taken_slot_ = -1;  // given out by take, freed by release_taken
    std::array<SlotQueue, 2> queues_{};
    int unwrapped_queue_ = 0;  // this round of the counter; the other queue holds the slots after the wrap
    // Occupied slots as bits, and the lowest free slot kept up to date: a put takes the slot the last
    // get freed, and a full buffer has none to look for, so the search hardly ever runs.
    std::array<uint64_t, OCCUPIED_WORDS> occupied_{};
    int lowest_free_ = 0;
};
