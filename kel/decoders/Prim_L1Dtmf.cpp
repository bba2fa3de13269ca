// L1I_DTMF_INTER (50): physical-layer -> DTMF primitives.
#include "dtmf_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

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
