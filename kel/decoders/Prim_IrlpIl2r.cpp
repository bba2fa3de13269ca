// IRLP_IL2R_INTER (89): radio-link-protocol -> IL2R primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_IrlpIl2r_XidInd_Parser(Rec& r) {
    // Same layout as the XID confirmation: the count is in the low four bits of byte 0 and the
    // bytes start at offset 1. Only the label differs.
    r.dump_hex(r.at(1), "data = %s\n", r.u8(0) & 15);
}

// XID parameters: their count in the low four bits of byte 0, the bytes from 1.
void Prim_IrlpIl2r_XidCnf_Parser(Rec& r) {
    // Non-static because the IL2R -> IRLP table also uses it as row 4. For example, a first byte
    // of 0x12 dumps the 2 bytes at offsets 1 and 2.
    r.dump_hex(r.at(1), "XID_Cnf: %s\n", r.u8(0) & 15);
}

// Byte 0 is the IL2R PDU header: X bit (bit 6) and data length (bits 0-5), where 62 and 63 are breaks.
void Prim_IrlpIl2r_DataInd_Parser(Rec& r) {
    // Bit 7 of the header is ignored. For example, a header of 0x45 gives X-Bit 1 and length 5.
    const unsigned header = r.u8(0);
    const unsigned length = header & 0x3F;
    r.print("X-Bit = %d, Payload Length = %d\n", (header & 0x40) ? 1 : 0, length);
    // 62 and 63 are break markers rather than lengths, so no payload is dumped for them.
    if (length == 62) {
        r.print("IL2R_BREAK_ACK\n");
    } else if (length == 63) {
        r.print("IL2R_DIS_BREAK\n");
    } else {
        r.print("Data (ASCII) =\n");
        // Otherwise up to length bytes from offset 1 are dumped as characters; the largest such
        // length is 61.
        r.dump_chars(r.at(1), "%s\n", static_cast<int>(length));
    }
}

// Only rows 14, 15 and 17 decode a body; the final row ends the table.
const PARSER_PRIM_T Prim_IrlpIl2r_Parsers[] = {
    /* 000 */ {"IRLPIL2R_ATTACH_CNF_PID", nullptr, 1},
    /* 001 */ {"IRLPIL2R_CONNECT_IND_PID", nullptr, 1},
    /* 002 */ {"IRLPIL2R_CONNECT_CNF_PID", nullptr, 1},
    /* 003 */ {"IRLPIL2R_CONNECT_REJ_PID", nullptr, 1},
    /* 004 */ {"IRLPIL2R_RESET_CNF_PID", nullptr, 1},
    /* 005 */ {"IRLPIL2R_RESET_IND_PID", nullptr, 1},
    /* 006 */ {"IRLPIL2R_RESET_REJ_PID", nullptr, 1},
    /* 007 */ {"IRLPIL2R_RESET_REQ_PID", nullptr, 1},
    /* 008 */ {"IRLPIL2R_DISC_CNF_PID", nullptr, 1},
    /* 009 */ {"IRLPIL2R_DISC_IND_PID", nullptr, 1},
    /* 010 */ {"IRLPIL2R_DISC_REQ_PID", nullptr, 1},
    /* 011 */ {"IRLPIL2R_DETACH_CNF_PID", nullptr, 1},
    /* 012 */ {"IRLPIL2R_DETACH_IND_PID", nullptr, 1},
    /* 013 */ {"IRLPIL2R_DETACH_REQ_PID", nullptr, 1},
    /* 014 */ {"IRLPIL2R_XID_IND_PID", Prim_IrlpIl2r_XidInd_Parser, 1},
    /* 015 */ {"IRLPIL2R_XID_CNF_PID", Prim_IrlpIl2r_XidCnf_Parser, 1},
    /* 016 */ {"IRLPIL2R_XID_REQ_PID", nullptr, 1},
    /* 017 */ {"IRLPIL2R_DATA_IND_PID", Prim_IrlpIl2r_DataInd_Parser, 1},
    /* 018 */ {"IRLPIL2R_DATA_CNF_PID", nullptr, 1},
    /* 019 */ {"IRLPIL2R_PDU_CNF_PID", nullptr, 1},
    {"", nullptr, 0},
};
