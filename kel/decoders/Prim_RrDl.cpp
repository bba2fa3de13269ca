// RR_DL_INTER (13): radio-resource -> data-link primitives.
#include "parse_interfaces.h"
#include "peer_to_peer.h"
#include "prim_tables.h"

// Carries an uplink air-interface message as the SDU, decoded with -p; the SDU size counts the
// whole message.
static void Prim_RrDl_DataSend_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "service_timeout = 0x%08X\n", body_le32(prim, state, 0));
    Kel_printf(state, out, "delivery_cnf = 0x%08X\n", body_le32(prim, state, 4));
    Kel_printf(state, out, "sapi_send = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 8)));
    const uint16_t sdu_size = body_le16(prim, state, 10);
    Kel_printf(state, out, "sdu_size = 0x%04X\n", static_cast<unsigned>(sdu_size));
    const uint8_t* sdu = msg_advance(state, body_of(prim), 12);
    prim_print_bytes_hex(prim, out, state, sdu, "sdu_send = %s\n", sdu_size);
    Kel_Main_ParsePeerToPeerMsg(out, state, sdu, 0, 1, sdu_size);
}

PARSER_PRIM_T Prim_RrDl_Parsers[] = {
    /* 000 */ {"RRDL_OPEN_REQ_PID", nullptr, 1},
    /* 001 */ {"RRDL_CLOSE_REQ_PID", nullptr, 1},
    /* 002 */ {"RRDL_DATA_TX_REQ_PID", Prim_RrDl_DataSend_Parser, 1},
    /* 003 */ {"RRDL_RESET_LINK_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
