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
inline void seem_print_rest(Rec& r, size_t off, const char* format)
    KEL_DUMP_FORMAT(3);
inline void seem_print_rest(Rec& r, size_t off, const char* format) {
    const unsigned len = r.size();
    if (len > off) {
        r.dump_hex(r.at(off), format,
                   static_cast<int>(len - off));
    }
}

// Answer to reset: the activation result, then (when the body has more than that byte) the
// historical-character fields, then the answer bytes themselves.
template <size_t N>
void seem_print_answer_to_reset(Rec& r, const char* const (&status_names)[N]) {
    const unsigned status = r.u8(0);
    r.print("activate_status = %s (0x%02X)\n", name_of(status_names, status), status);
    if (r.size() > 1) {
        r.print("num_hist_char = 0x%02X\n", static_cast<unsigned>(r.u8(1)));
        r.print("hist_char_offset = 0x%02X\n", static_cast<unsigned>(r.u8(2)));
    }
    seem_print_rest(r, 3, "atr[] = %s\n");
}
