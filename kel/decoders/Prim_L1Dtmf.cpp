// L1I_DTMF_INTER (50): physical-layer -> DTMF primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// The 26-byte DTMF traffic payload; bits count from the most significant bit of its first byte.
static void print_dtmf_payload(char* out, ParseInfo* state, const uint8_t* payload) {
    Kel_printf(state, out, "\tsignal type = 0x%02X\n", get_bitfield(state, payload, 0, 3));
    Kel_printf(state, out, "\tvocoder_type = 0x%02X\n", get_bitfield(state, payload, 3, 3));
    Kel_printf(state, out, "\tsuper frame number = 0x%02X\n", get_bitfield(state, payload, 8, 8));
    for (unsigned k = 1; k <= 32; ++k) {
        Kel_printf(state, out, "\tdtmf #%d = 0x%02X\n", static_cast<int>(k),
                   get_bitfield(state, payload, 20 + 5 * (k - 1), 5));
    }
    Kel_printf(state, out, "\tCRC = 0x%04X\n", get_bitfield(state, payload, 180, 16));
}

static constexpr const char* sent_indication_names[] = {"UTIL_DATA_SENT", "UTIL_DATA_NOT_SENT", "UTIL_NO_DATA"};

static void Prim_L1Dtmf_PayloadRxInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "\tbad decode indication = 0x%04X\n", static_cast<unsigned>(body_le16(prim, state, 0)));
    print_dtmf_payload(out, state, msg_advance(state, body_of(prim), 2));
}

static void Prim_L1Dtmf_TxCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "Dtmf_payload_sent = %s\n", name_of(sent_indication_names, body_u8(prim, state, 1)));
}

PARSER_PRIM_T Prim_L1Dtmf_Parsers[] = {
    /* 000 */ {"PHDTMF_PAYLOAD_RX_IND_PID", Prim_L1Dtmf_PayloadRxInd_Parser, 1},
    /* 001 */ {"PHDTMF_TX_CNF_PID", Prim_L1Dtmf_TxCnf_Parser, 1},
    {"", nullptr, 0},
};
