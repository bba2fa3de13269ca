// Pieces shared by the security-element manager and the SIM driver decoders.
#pragma once

#include <cstddef>
#include <cstdint>

#include "parse_msg.h"

// Result of a SIM activation; the manager and the driver name the same list.
inline constexpr const char* activate_status_names[] = {"SIM_ACTIVATE_SUCCESS_AT_5V", "SIM_ACTIVATE_FAILED",
                                                        "SIM_ACTIVATE_NO_SIM_PRESENT", "SIM_ACTIVATE_SUCCESS_AT_3V"};
inline constexpr const auto& sim_activate_status_names = activate_status_names;

// The rest of the body from off in hex, when there is any; the dump stops at the end of the record.
inline void seem_print_rest(const uint8_t* prim, char* out, ParseInfo* state, size_t off, const char* format)
    KEL_DUMP_FORMAT(5);
inline void seem_print_rest(const uint8_t* prim, char* out, ParseInfo* state, size_t off, const char* format) {
    const unsigned len = prim_size(prim);
    if (len > off) {
        prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), off), format,
                             static_cast<int>(len - off));
    }
}

// Answer to reset: the activation result, then (when the body has more than that byte) the
// historical-character fields, then the answer bytes themselves.
template <size_t N>
void seem_print_answer_to_reset(const uint8_t* prim, char* out, ParseInfo* state, const char* const (&status_names)[N]) {
    const unsigned status = body_u8(prim, state, 0);
    Kel_printf(state, out, "activate_status = %s (0x%02X)\n", name_of(status_names, status), status);
    if (prim_size(prim) > 1) {
        Kel_printf(state, out, "num_hist_char = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 1)));
        Kel_printf(state, out, "hist_char_offset = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 2)));
    }
    seem_print_rest(prim, out, state, 3, "atr[] = %s\n");
}
