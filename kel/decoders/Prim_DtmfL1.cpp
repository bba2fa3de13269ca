// DTMF_L1T_INTER (51): DTMF -> physical-layer primitives.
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

static void Prim_DtmfL1_PayloadTxReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_dtmf_payload(out, state, body_of(prim));
}

PARSER_PRIM_T Prim_DtmfL1_Parsers[] = {
    /* 000 */ {"DTMFPH_PAYLOAD_TX_REQ_PID", Prim_DtmfL1_PayloadTxReq_Parser, 1},
    {"", nullptr, 0},
};
