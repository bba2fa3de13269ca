// Sequence-number sort buffer: a look-ahead of primitive copies given out lowest number first.
#pragma once

#include <cstdint>

constexpr int MAX_SORT_BUFFER_SIZE = 512;
constexpr uint16_t MAX_PRIM_SIZE = 2060;  // 12-byte header + 2048-byte body

int buffer_init(int size, uint32_t debug);
bool buffer_is_empty();
bool buffer_is_full();
int buffer_put(const uint8_t* prim, uint16_t seq_num, uint16_t length);
int buffer_get(uint8_t* destination, uint16_t* seq_num);
// buffer_get without the copy: the chosen primitive stays where it is stored, valid until
// buffer_release_taken() or the next call into the buffer; nullptr when the buffer is empty.
const uint8_t* buffer_take(uint16_t* seq_num);
void buffer_release_taken();
// Copies held right now (for memory checks).
int buffer_copies_held();
