// DTMF tone names and the DTMF traffic payload, shared by the DTMF and data-over-voice decoders.
#pragma once

#include <cstdint>

#include "parse_msg.h"

// DTMF tone codes 0-31; the unused codes are invalid tones.
inline constexpr const char* dtmf_tone_names[] = {
    "DTMF_TONE_0",       "DTMF_TONE_1",       "DTMF_TONE_2",       "DTMF_TONE_3",       "DTMF_TONE_4",
    "DTMF_TONE_5",       "DTMF_TONE_6",       "DTMF_TONE_7",       "DTMF_TONE_8",       "DTMF_TONE_9",
    "DTMF_TONE_A",       "DTMF_TONE_B",       "DTMF_TONE_C",       "DTMF_TONE_D",       "DTMF_TONE_STAR",
    "DTMF_TONE_POUND",   "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID",
    "DTMF_TONE_INVALID", "DTMF_TONE_NODATA",  "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID",
    "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID",
    "DTMF_TONE_INVALID", "DTMF_TONE_PAUSE",
};
static_assert(sizeof dtmf_tone_names / sizeof dtmf_tone_names[0] == 32);

// The 26-byte DTMF traffic payload; bits count from the most significant bit of its first byte.
inline void print_dtmf_payload(char* out, ParseInfo* state, const uint8_t* payload) {
    Kel_printf(state, out, "\tsignal type = 0x%02X\n", get_bitfield(state, payload, 0, 3));
    Kel_printf(state, out, "\tvocoder_type = 0x%02X\n", get_bitfield(state, payload, 3, 3));
    Kel_printf(state, out, "\tsuper frame number = 0x%02X\n", get_bitfield(state, payload, 8, 8));
    for (unsigned k = 1; k <= 32; ++k) {
        Kel_printf(state, out, "\tdtmf #%d = 0x%02X\n", static_cast<int>(k),
                   get_bitfield(state, payload, 20 + 5 * (k - 1), 5));
    }
    Kel_printf(state, out, "\tCRC = 0x%04X\n", get_bitfield(state, payload, 180, 16));
}
