// Helpers shared by the content decoders of the radio-resource and short-burst-messaging air-interface
// messages. The dispatcher has narrowed the record to the end of the carried message, so the content length
// is the distance to the record's end whatever the carrier counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "parse_msg.h"

namespace air_msg {

inline int hi(uint8_t octet) { return octet >> 4; }
inline int lo(uint8_t octet) { return octet & 0x0F; }

inline constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// The record text has a fixed size, and overflowing it ends the run. A list that a
// damaged count or message makes longer than the room left is cut with the terminated note instead.
inline constexpr char TERMINATED_LINE[] = "*** PRINT TERMINATED DUE TO BAD MSG ***\n";
inline bool room_for(const Rec& r, size_t text) {
    return 4 + text + 4 + sizeof TERMINATED_LINE < r.room();
}

// The access code of an access request: geopolitical entity (low and high digit of octet 1, low
// digit of octet 2) and service provider (low and high digit of octet 3).
inline void print_access_code(const uint8_t* content, Rec& r) {
    const uint8_t o1 = r.u8_at(content, 1), o2 = r.u8_at(content, 2),
                  o3 = r.u8_at(content, 3);
    r.print("Access Code:  \n");
    r.print("     Geopolitical entity = %d%d%d\n", lo(o1), hi(o1), lo(o2));
    r.print("     Service Provider = %d%d\n", lo(o3), hi(o3));
}

}  // namespace air_msg
