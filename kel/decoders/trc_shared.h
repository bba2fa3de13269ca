// Pieces shared by the security-module link decoders (TRC, TRCIF and TRCTM interfaces).
#pragma once

#include <cstdint>

#include "parse_msg.h"

// Names the ISM primitive of an RSLIP packet (identifier, length, fields from byte 2) and prints its
// fields; the data indication and the data request carry these packets.
void Prim_ParserUtils_ParseRslipDataPacket(const uint8_t* packet, Rec& r);

// A received TRC message: the count, then as many of the bytes behind it as its low 16 bits say
// (never past the record).
inline void trc_print_rx_msg(Rec& r) {
    const uint32_t count = r.le32(0);
    r.print("byte_count = 0x%08X\n", count);
    r.dump_hex(r.at(4), "info = %s\n",
               static_cast<int>(count & 0xFFFF));
}
