// IRLP_IL2R_INTER (89): radio-link-protocol -> IL2R primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_IrlpIl2r_XidInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 1), "data = %s\n", body_u8(prim, state, 0) & 15);
}

// XID parameters: their count in the low four bits of byte 0, the bytes from 1.
void Prim_IrlpIl2r_XidCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 1), "XID_Cnf: %s\n", body_u8(prim, state, 0) & 15);
}

// Byte 0 is the IL2R PDU header: X bit (bit 6) and data length (bits 0-5), where 62 and 63 are breaks.
void Prim_IrlpIl2r_DataInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned header = body_u8(prim, state, 0);
    const unsigned length = header & 0x3F;
    Kel_printf(state, out, "X-Bit = %d, Payload Length = %d\n", (header & 0x40) ? 1 : 0, length);
    if (length == 62) {
        Kel_printf(state, out, "IL2R_BREAK_ACK\n");
    } else if (length == 63) {
        Kel_printf(state, out, "IL2R_DIS_BREAK\n");
    } else {
        Kel_printf(state, out, "Data (ASCII) =\n");
        prim_print_bytes_char(prim, out, state, msg_advance(state, body_of(prim), 1), "%s\n", static_cast<int>(length));
    }
}

PARSER_PRIM_T Prim_IrlpIl2r_Parsers[] = {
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
