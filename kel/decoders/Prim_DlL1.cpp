// DL_L1T_INTER (8): data-link -> physical-layer task primitives.
#include "l1_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// The message type is a 3-bit field, so values 5 to 7 have no name here and print as UNKNOWN.
static const char* const lcw_msg_type_names[] = {"(ACK)", "(AnD)", "(NAK)", "(RAK)", "(FRMR)"};

// The link-control word has one layout in both directions.
void Prim_DlL1_LcwTxReq_Parser(Rec& r) {
    // Fields by bit offset in the body: payload type 0-2, control type 3-4, cfc 5-8, message type
    // 10-12, block number 13, sapi 14-16, segments received 17-24 and reason 27-29; bit 9 and bits
    // 25-26 are not printed.
    const uint8_t* b = r.body();
    // bits(o, w) reads w bits starting at bit o of the body, in whatever bit order Rec::bits uses.
    auto bits = [&](unsigned o, unsigned w) { return r.bits(b, o, w); };
    r.print("payload type = 0x%02X\n\tcontrol type = 0x%02X\n\tcfc = 0x%02X\n", bits(0, 3), bits(3, 2),
            bits(5, 4));
    const uint32_t msg_type = bits(10, 3);
    r.print("msg type = 0x%02X %s\n\tblock num = 0x%02X\n\tsapi = 0x%02X\n\tsegs rcvd = 0x%02X\n\treason = 0x%02X\n",
            msg_type, msg_type < 5 ? lcw_msg_type_names[msg_type] : "(UNKNOWN)", bits(13, 1), bits(14, 3),
            bits(17, 8), bits(27, 3));
}

// Fields print in a different order than they lie: protocol type at bits 0-2, size at 10-15,
// encoding scheme at 8-9 and sapi at 17-19.
void dl_print_payload(Rec& r, const uint8_t* payload) {
    auto bits = [&](unsigned o, unsigned w) { return r.bits(payload, o, w); };
    r.print("prot type = 0x%02X\n\tenc_scheme = 0x%02X\n\tsapi = 0x%02X\n\tpayload_size = 0x%02X\n",
            bits(0, 3), bits(8, 2), bits(17, 3), bits(10, 6));
    // Bit 3 set prints MORE, clear prints LAST; the CRC is read from bits 180-195, which reaches
    // byte 24 of the payload.
    const uint32_t nsis = bits(3, 1);
    r.print("nsbn = 0x%02X\n\tnssn = 0x%02X\n\tnsis = 0x%02X %s\n\tcrc = 0x%04X\n", bits(4, 1),
            bits(5, 3), nsis, nsis ? "(MORE)" : "(LAST)", bits(180, 16));
}

// The whole body goes to dl_print_payload, which is not static so it can be called from outside
// this file.
void Prim_DlL1_PayloadTxReq_Parser(Rec& r) {
    dl_print_payload(r, r.body());
}

const PARSER_PRIM_T Prim_DlL1_Parsers[] = {
    /* 000 */ {"DLPH_LCW_TX_REQ_PID", Prim_DlL1_LcwTxReq_Parser, 1},
    /* 001 */ {"DLPH_PAYLOAD_TX_REQ_PID", Prim_DlL1_PayloadTxReq_Parser, 1},
    /* 002 */ {"DLPH_ABORT_PAYLOAD_TX_PID", nullptr, 1},
    {"", nullptr, 0},
};
