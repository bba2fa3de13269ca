// IL2R_IRLP_INTER (87): IL2R -> radio-link-protocol primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_Il2rIrlp_XidReq_Parser(Rec& r) {
    // The low four bits of byte 0 give the count, so at most 15 bytes are dumped, starting at
    // offset 1. For example, a first byte of 0x23 dumps 3 bytes.
    r.dump_hex(r.at(1), "XID_Req: %s\n", r.u8(0) & 15);
}

// Rows 4 and 13 reuse the decoders defined in Prim_IrlpIl2r.cpp, so these bodies are decoded
// exactly as on the IRLP -> IL2R interface.
const PARSER_PRIM_T Prim_Il2rIrlp_Parsers[] = {
    /* 000 */ {"IL2RIRLP_ATTACH_REQ_PID", nullptr, 1},
    /* 001 */ {"IL2RIRLP_BREAK_ACK_IND_PID", nullptr, 1},
    /* 002 */ {"IL2RIRLP_BREAK_IND_PID", nullptr, 1},
    /* 003 */ {"IL2RIRLP_XID_REQ_PID", Prim_Il2rIrlp_XidReq_Parser, 1},
    /* 004 */ {"IL2RIRLP_XID_CNF_PID", Prim_IrlpIl2r_XidCnf_Parser, 1},
    /* 005 */ {"IL2RIRLP_CONNECT_REQ_PID", nullptr, 1},
    /* 006 */ {"IL2RIRLP_CONNECT_CNF_PID", nullptr, 1},
    /* 007 */ {"IL2RIRLP_CONNECT_REJ_PID", nullptr, 1},
    /* 008 */ {"IL2RIRLP_RESET_CNF_PID", nullptr, 1},
    /* 009 */ {"IL2RIRLP_RESET_REJ_PID", nullptr, 1},
    /* 010 */ {"IL2RIRLP_DISC_REQ_PID", nullptr, 1},
    /* 011 */ {"IL2RIRLP_DISC_IND_PID", nullptr, 1},
    /* 012 */ {"IL2RIRLP_DISC_CNF_PID", nullptr, 1},
    /* 013 */ {"IL2RIRLP_DATA_IND_PID", Prim_IrlpIl2r_DataInd_Parser, 1},
    /* 014 */ {"IL2RIRLP_DATA_CNF_PID", nullptr, 1},
    /* 015 */ {"IL2RIRLP_DETACH_REQ_PID", nullptr, 1},
    /* 016 */ {"IL2RIRLP_RESET_RESP_PID", nullptr, 1},
    {"", nullptr, 0},
};
