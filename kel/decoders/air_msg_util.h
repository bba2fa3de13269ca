// Helpers shared by the content decoders of the radio-resource and short-burst-messaging air-interface
// messages. The dispatcher has set msg_end to the end of the carried message, so the content length
// is the distance to msg_end whatever the carrier counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "parse_msg.h"

namespace air_msg {

inline int hi(uint8_t octet) { return octet >> 4; }
inline int lo(uint8_t octet) { return octet & 0x0F; }

inline constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// Octets of the carried message from p on.
inline size_t content_octets(const ParseInfo* state, const uint8_t* p) {
    return in_msg(state, p) ? static_cast<size_t>(state->msg_end - p) : 0;
}

// The output text has the fixed size of out_bufr, and overflowing it ends the run. A list that a
// damaged count or message makes longer than the room left is cut with the terminated note instead.
inline constexpr char TERMINATED_LINE[] = "*** PRINT TERMINATED DUE TO BAD MSG ***\n";
inline bool room_for(const char* out, size_t text) {
    return std::strlen(out) + 4 + text + 4 + sizeof TERMINATED_LINE < OUT_BUFR_SIZE;
}

// The access code of an access request: geopolitical entity (low and high digit of octet 1, low
// digit of octet 2) and service provider (low and high digit of octet 3).
inline void print_access_code(const uint8_t* content, char* out, ParseInfo* state) {
    const uint8_t o1 = get_u8_at(state, content, 1), o2 = get_u8_at(state, content, 2),
                  o3 = get_u8_at(state, content, 3);
    Kel_printf(state, out, "Access Code:  \n");
    Kel_printf(state, out, "     Geopolitical entity = %d%d%d\n", lo(o1), hi(o1), lo(o2));
    Kel_printf(state, out, "     Service Provider = %d%d\n", lo(o3), hi(o3));
}

}  // namespace air_msg
