// DL_RR_INTER (21): data-link -> radio-resource primitives.
#include "parse_interfaces.h"
#include "air/peer_to_peer.h"
#include "prim_tables.h"

// Carries a received air-interface message (the SDU) up to radio resource.
static void Prim_DlRr_DataReceive_Parser(Rec& r) {
    // Layout: sapi at offset 0, byte 1 skipped, SDU size as a little-endian word at 2, and the SDU
    // from offset 4.
    const uint16_t sdu_size = r.le16(2);
    r.print("sapi = 0x%04X, sdu size = 0x%04X\n", r.u8(0), sdu_size);
    const uint8_t* sdu = r.at(4);
    // The record's own size field sets the length of both the hex dump and the peer-to-peer
    // decode.
    r.dump_hex(sdu, "sdu = %s\n", sdu_size);
    Kel_Main_ParsePeerToPeerMsg(r, sdu, 1, 1, sdu_size);
}

// Indexed by the status byte at offset 1.
static const char* const delivery_status_names[] = {"DL_MSG_SENT", "DL_MSG_NOT_SENT_SERVICE_TIMEOUT",
                                                    "DL_RESET_COMPLETE"};

static void Prim_DlRr_DataTxCnf_Parser(Rec& r) {
    const uint8_t status = r.u8(1);
    r.print("sapi = 0x%02X, delivery status = %s (0x%02X)\n", r.u8(0),
            name_of(delivery_status_names, status), status);
}

// Received data is decoded down to the air message, and a transmit confirmation shows sapi and
// delivery status.
const PARSER_PRIM_T Prim_DlRr_Parsers[] = {
    /* 000 */ {"DLRR_DATA_RX_IND_PID", Prim_DlRr_DataReceive_Parser, 1},
    /* 001 */ {"DLRR_DATA_TX_CNF_PID", Prim_DlRr_DataTxCnf_Parser, 1},
    {"", nullptr, 0},
};
