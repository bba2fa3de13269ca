// L1_IRLP_INTER (92): physical-layer -> radio-link-protocol primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Both flags of the transmit confirmation are looked up in this one table by their byte value.
static constexpr const char* Irlp_sent_names[] = {"UTIL_DATA_SENT", "UTIL_DATA_NOT_SENT", "UTIL_NO_DATA"};

static void Prim_L1Irlp_TxCnf_Parser(Rec& r) {
    const unsigned lcw_sent = r.u8(0);
    const unsigned payload_sent = r.u8(1);
    // Byte 0 is the link-control-word flag and byte 1 the payload flag; each prints its name and
    // its raw hex, so a value outside the table still shows its number.
    r.print("Irlp_lcw_sent = %s (0x%02X)\n", name_of(Irlp_sent_names, lcw_sent), lcw_sent);
    r.print("Irlp_payload_sent = %s (0x%02X)\n", name_of(Irlp_sent_names, payload_sent), payload_sent);
}

// The received frame follows the two-byte bad-decode indication.
static void Prim_L1Irlp_RxPayloadInd_Parser(Rec& r) {
    r.print("bad decode indication = 0x%04X\n", static_cast<unsigned>(r.le16(0)));
    irlp_print_frame(r, r.at(2), true);
}

// Entries follow primitive-id order; four of the six have no parser, and the final entry has an
// empty name and no parser.
const PARSER_PRIM_T Prim_L1Irlp_Parsers[] = {
    /* 000 */ {"PHIRLP_IDT_START_CNF_PID", nullptr, 1},
    /* 001 */ {"PHIRLP_IDT_STOP_CNF_PID", nullptr, 1},
    /* 002 */ {"PHIRLP_TX_CNF_PID", Prim_L1Irlp_TxCnf_Parser, 1},
    /* 003 */ {"PHIRLP_SYNC_IND_PID", nullptr, 1},
    /* 004 */ {"PHIRLP_RX_PAYLOAD_IND_PID", Prim_L1Irlp_RxPayloadInd_Parser, 1},
    /* 005 */ {"PHIRLP_IDT_STOP_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
