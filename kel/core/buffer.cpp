// The sort buffer: slots, their store of copies, and the two ordered queues of slot keys.
#include "buffer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <new>
#include <string_view>

namespace {

// The ring index wraps by ANDing with MAX_SORT_BUFFER_SIZE - 1, which matches a modulo only for a
// power of two: with 512, (511 + 1) & 511 gives 0.
static_assert((MAX_SORT_BUFFER_SIZE & (MAX_SORT_BUFFER_SIZE - 1)) == 0, "the ring index wraps by masking");

// A warning goes out in one write of text and numbers: several printf calls cost more than the record
// they follow.
void write_text(FILE* to, std::initializer_list<std::string_view> pieces, std::initializer_list<int> numbers) {
    char text[512];
    size_t used = 0;
    auto number = numbers.begin();
    for (std::string_view piece : pieces) {
        if (!piece.empty()) {
            // Pieces are cut to the room left, so the text never passes its 512 bytes.
            const size_t n = std::min(piece.size(), sizeof text - used);
            std::memcpy(text + used, piece.data(), n);
            used += n;
        } else {  // an empty piece stands for the next number
            // to_chars writes the digits at `used` and returns their end, so `used` becomes the
            // new length: 52 bytes and the number 300 give 55.
            used = static_cast<size_t>(std::to_chars(text + used, text + sizeof text, *number++).ptr - text);
        }
    }
    std::fwrite(text, 1, used, to);
}

}  // namespace

// The pointer is volatile, so every copy reads it again and calls memcpy out of line.
void* (*volatile SortBuffer::copy_bytes)(void*, const void*, size_t) = std::memcpy;

void SortBuffer::SlotQueue::push_late(SlotKey key) {
    // Appending and then push_heap with greater<> keeps a min-heap, so late[0] is always the
    // lowest late key.
    late[late_count++] = key;
    std::push_heap(late.begin(), late.begin() + late_count, std::greater<>());
}

SortBuffer::SlotKey SortBuffer::SlotQueue::pop_late() {
    // pop_heap moves the lowest key to the last place, which the decrement then returns; the heap
    // must not be empty.
    std::pop_heap(late.begin(), late.begin() + late_count, std::greater<>());
    return late[--late_count];
}

int SortBuffer::SlotQueue::lowest_index() const {
    int lowest = MAX_SORT_BUFFER_SIZE;
    // Ring keys are sorted by sequence number, not by slot index, so finding the lowest index
    // needs a scan of every key. Only the debug trace calls this.
    for (int i = 0; i < ring_count; ++i) lowest = std::min(lowest, key_index(ring[(ring_head + i) & RING_MASK]));
    for (int i = 0; i < late_count; ++i) lowest = std::min(lowest, key_index(late[i]));
    return lowest;
}

int SortBuffer::first_free_after(int index) const {
    // fill passes the lowest free slot, so every slot below `index` is already in use and the scan
    // can start after it.
    for (int i = index + 1; i < size_; ++i) {
        if (!slots_[i].used) return i;
    }
    return MAX_SORT_BUFFER_SIZE;
}

void SortBuffer::write_wrap_warning() const {
    // The two empty pieces take last_seq_num_retrieved_ and then size_.
    write_text(messages_, {"Sort Warning: The messages following sequence number ", "",
                " are expected\n to have wrapped. Did the message sequence numbers really wrap around\n"
                " to zero or is the sort buffer size (",
                "", ") not big enough?\n\n"},
               {last_seq_num_retrieved_, size_});
}

void SortBuffer::write_duplicate_warning(uint16_t seq_num) const {
    write_text(messages_, {"Sort Warning: Two primitives with identical sequencenumbers (", "",
                ")\n were printed back-to-back. One of the messages has been sorted incorrectly.\n"
                " Either the buffer size (",
                "",
                ") is not big enough or a log from an older\n release of the ZTU software is being parsed."
                " Note, sometimes the\n message is logged so late that increasing the buffer size will not"
                " help.\n\n"},
               {seq_num, size_});
}

int SortBuffer::init(int size, uint32_t debug_flag, FILE* messages) {
    messages_ = messages;
    // A size of 0 or 1000 becomes 512.
    if (size <= 0 || size > MAX_SORT_BUFFER_SIZE) size = MAX_SORT_BUFFER_SIZE;
    size_ = static_cast<uint16_t>(size);
    debug_ = debug_flag;
    first_get_request_ = 1;
    // With 64000 as the last number given out, a first put of seq 5 goes to the second queue. The
    // first get then finds the first queue empty and switches queues without a wrap warning.
    last_seq_num_retrieved_ = 64000;
    count_ = 0;
    taken_slot_ = -1;
    // The old store is freed, so the store for the new size is allocated at the next copy.
    store_.reset();
    slots_.fill(Slot{});
    lowest_free_ = 0;
    for (auto& queue : queues_) queue.clear();
    unwrapped_queue_ = 0;
    if (debug_) std::fprintf(messages_, "Buffer: sorting with a buffer size of %d\n", size);
    return size;
}

int SortBuffer::copies_held() const {
    int held = 0;
    for (const Slot& slot : slots_) held += slot.used;
    return held;
}

bool SortBuffer::store_ready() {
    // The store is size_ * SLOT_BYTES, and SLOT_BYTES is 2112 (2060 rounded up to 64): 1,081,344
    // bytes for 512 slots. With nothrow, a failed allocation gives nullptr, not an exception.
    if (!store_) store_.reset(new (std::nothrow) uint8_t[size_ * SLOT_BYTES]);
    if (!store_) std::fprintf(messages_, "Memory allocation error!\n");
    return store_ != nullptr;
}

int SortBuffer::store_checked(const uint8_t* prim, uint16_t seq_num, uint16_t length, uint64_t offset, bool copy) {
    if (debug_) std::fprintf(messages_, "Buffer: inserting a message.\n");
    if (is_full()) {
        std::fprintf(messages_, "Buffer insert failed: buffer is full!\n");
        // On any 0 return the buffer is left as it was.
        return 0;
    }
    // A primitive larger than any could not be given back into a primitive buffer.
    if (length > MAX_PRIM_SIZE) return 0;
    const int index = lowest_free_;
    if (debug_) std::fprintf(messages_, "Buffer insert: location %d found for seq_num %d.\n", index, seq_num);
    if (copy && !store_ready()) return 0;
    fill(index, prim, seq_num, length, offset, copy);
    return 1;
}

int SortBuffer::keep_copies() {
    // Freeing the given-out slot first means it is not copied.
    release_taken();  // nobody reads the primitive given out last any more
    bool ready = store_ != nullptr;
    for (int i = 0; i < size_; ++i) {
        Slot& slot = slots_[i];
        // A slot whose data already points at its own place in the store needs no copy. The store
        // is allocated only when some slot is still held in place.
        if (!slot.used || (ready && slot.data == place_of(i))) continue;
        // If the allocation fails, the slots before this one keep their copies and the rest stay
        // in place.
        if (!ready && !(ready = store_ready())) return 0;
        slot.data = static_cast<const uint8_t*>(copy_bytes(place_of(i), slot.data, slot.length));
    }
    return 1;
}

// Chooses the primitive to give out (with the traces and warnings of a get) and marks it given out;
// it stays where it is held until its slot is freed. -1 when the buffer is empty.
int SortBuffer::take_slot(uint16_t* seq_num) {
    if (debug_) {
        std::fprintf(messages_, "Buffer: getting a message.\n");
        std::fflush(messages_);
    }
    if (is_empty()) {
        std::fprintf(messages_, "Buffer get failed: buffer is empty.\n");
        std::fflush(messages_);
        first_get_request_ = 0;
        return -1;
    }
    if (debug_) std::fprintf(messages_, "Buffer: first unwrapped seq num index %d\n", queues_[unwrapped_queue_].lowest_index());
    // The buffer is not empty, so when this queue is empty the other one holds every key left.
    if (queues_[unwrapped_queue_].empty()) {
        // Everything left belongs after the counter's wrap: start the next round.
        if (!first_get_request_) write_wrap_warning();
        unwrapped_queue_ ^= 1;
    }
    const int candidate = key_index(queues_[unwrapped_queue_].pop());
    if (debug_) {
        std::fprintf(messages_, "lowest seq num = %d with index = %d \n", slots_[candidate].seq_num, candidate);
        std::fflush(messages_);
    }
    give_out(candidate, seq_num);
    if (debug_) std::fprintf(messages_, "Buffer: count = %d\n\n", count_);
    return candidate;
}

int SortBuffer::get(uint8_t* destination, uint16_t* seq_num) {
    release_taken();
    const int index = take_slot(seq_num);
    if (index < 0) return 0;
    // destination must have room for MAX_PRIM_SIZE bytes. The slot is freed at once because its
    // bytes have already been copied out.
    std::memcpy(destination, slots_[index].data, slots_[index].length);
    free_slot(index);
    return 1;
}
