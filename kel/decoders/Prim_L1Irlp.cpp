// L1_IRLP_INTER (92): physical-layer -> radio-link-protocol primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* Irlp_sent_names[] = {"UTIL_DATA_SENT", "UTIL_DATA_NOT_SENT", "UTIL_NO_DATA"};

static void Prim_L1Irlp_TxCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned lcw_sent = body_u8(prim, state, 0);
    const unsigned payload_sent = body_u8(prim, state, 1);
    Kel_printf(state, out, "Irlp_lcw_sent = %s (0x%02X)\n", name_of(Irlp_sent_names, lcw_sent), lcw_sent);
    Kel_printf(state, out, "Irlp_payload_sent = %s (0x%02X)\n", name_of(Irlp_sent_names, payload_sent), payload_sent);
}

// The received frame follows the two-byte bad-decode indication.
static void Prim_L1Irlp_RxPayloadInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "bad decode indication = 0x%04X\n", static_cast<unsigned>(body_le16(prim, state, 0)));
    irlp_print_frame(prim, out, state, msg_advance(state, body_of(prim), 2), true);
}

PARSER_PRIM_T Prim_L1Irlp_Parsers[] = {
    /* 000 */ {"PHIRLP_IDT_START_CNF_PID", nullptr, 1},
    /* 001 */ {"PHIRLP_IDT_STOP_CNF_PID", nullptr, 1},
    /* 002 */ {"PHIRLP_TX_CNF_PID", Prim_L1Irlp_TxCnf_Parser, 1},
    /* 003 */ {"PHIRLP_SYNC_IND_PID", nullptr, 1},
    /* 004 */ {"PHIRLP_RX_PAYLOAD_IND_PID", Prim_L1Irlp_RxPayloadInd_Parser, 1},
    /* 005 */ {"PHIRLP_IDT_STOP_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
