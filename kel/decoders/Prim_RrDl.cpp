// RR_DL_INTER (13): radio-resource -> data-link primitives.
#include "parse_interfaces.h"
#include "air/peer_to_peer.h"
#include "prim_tables.h"

// Carries an uplink air-interface message as the SDU, decoded with -p; the SDU size counts the
// whole message.
static void Prim_RrDl_DataSend_Parser(Rec& r) {
    r.print("service_timeout = 0x%08X\n", r.le32(0));
    r.print("delivery_cnf = 0x%08X\n", r.le32(4));
    r.print("sapi_send = 0x%02X\n", static_cast<unsigned>(r.u8(8)));
    const uint16_t sdu_size = r.le16(10);
    r.print("sdu_size = 0x%04X\n", static_cast<unsigned>(sdu_size));
    const uint8_t* sdu = r.at(12);
    r.dump_hex(sdu, "sdu_send = %s\n", sdu_size);
    Kel_Main_ParsePeerToPeerMsg(r, sdu, 0, 1, sdu_size);
}

const PARSER_PRIM_T Prim_RrDl_Parsers[] = {
    /* 000 */ {"RRDL_OPEN_REQ_PID", nullptr, 1},
    /* 001 */ {"RRDL_CLOSE_REQ_PID", nullptr, 1},
    /* 002 */ {"RRDL_DATA_TX_REQ_PID", Prim_RrDl_DataSend_Parser, 1},
    /* 003 */ {"RRDL_RESET_LINK_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
