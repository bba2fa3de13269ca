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
inline void print_dtmf_payload(Rec& r, const uint8_t* payload) {
    r.print("\tsignal type = 0x%02X\n", r.bits(payload, 0, 3));
    r.print("\tvocoder_type = 0x%02X\n", r.bits(payload, 3, 3));
    r.print("\tsuper frame number = 0x%02X\n", r.bits(payload, 8, 8));
    for (unsigned k = 1; k <= 32; ++k) {
        r.print("\tdtmf #%d = 0x%02X\n", static_cast<int>(k),
                r.bits(payload, 20 + 5 * (k - 1), 5));
    }
    r.print("\tCRC = 0x%04X\n", r.bits(payload, 180, 16));
}
