// TRCTM_TRCIF_INTER (73): TRCTM -> TRCIF primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "trc_shared.h"

static void print_msg_length(Rec& r) {
    // Every parser in this file takes the length from the record size, not from a body field.
    r.print("msg_length = %d \n", static_cast<int>(r.size()));
}

// Offsets: signal number at 0 to 1, queue id byte at 2, bytes 3 to 5 skipped, and forward
// primitive type at 6 to 7.
static void Prim_TrcifTrctm_ParserSigDefReq(Rec& r) {
    print_msg_length(r);
    r.print("Signal Number = 0x%04X \n", static_cast<unsigned>(r.le16(0)));
    r.print("Forward_address Qid = 0x%02X \n", static_cast<unsigned>(r.u8(2)));
    r.print("forward_primitive_type = 0x%04X \n", static_cast<unsigned>(r.le16(6)));
}

static void Prim_TrcifTrctm_ParserSendSigReq(Rec& r) {
    print_msg_length(r);
    // Two consecutive 16-bit words: the signal number at 0, then the optional data at 2.
    r.print("Signal Number = 0x%04X \n", static_cast<unsigned>(r.le16(0)));
    r.print("Optional Data = 0x%04X \n", static_cast<unsigned>(r.le16(2)));
}

static void Prim_TrcifTrctm_ParserOpenReq(Rec& r) {
    print_msg_length(r);
    // The body holds one queue id byte at offset 0.
    r.print("Forward_address Qid = 0x%02X \n", static_cast<unsigned>(r.u8(0)));
}

// With -ism the body is an RSLIP packet, decoded field by field; otherwise it is dumped.
static void Prim_TrctmTrcif_ParserDataReq(Rec& r) {
    // The length is printed before the mode check, so it appears in both the ISM output and the
    // hex output.
    print_msg_length(r);
    if (r.opt().ism_mode) {
        Prim_ParserUtils_ParseRslipDataPacket(r.body(), r);
    } else {
        r.dump_body_hex("OutGoing_Data_To_TRC = %s\n");
    }
}

// The activate, deactivate and close requests have no field parser. The data request reuses the
// RSLIP packet decoder from the TRCIF-to-TRCTM file.
const PARSER_PRIM_T Prim_TrctmTrcif_Parsers[] = {
    /* 000 */ {"TRCTMTRCIF_SIG_DEF_REQ_PID", Prim_TrcifTrctm_ParserSigDefReq, 1},
    /* 001 */ {"TRCTMTRCIF_SEND_SIG_REQ_PID", Prim_TrcifTrctm_ParserSendSigReq, 1},
    /* 002 */ {"TRCTMTRCIF_ACTIVATE_REQ_PID (TRCIF_ACTIVATE_REQ_ID)", nullptr, 1},
    /* 003 */ {"TRCTMTRCIF_DEACTIVATE_REQ_PID (TRCIF_DEACTIVATE_REQ_ID)", nullptr, 1},
    /* 004 */ {"TRCTMTRCIF_OPEN_REQ_PID (TRCIF_OPEN_REQ_ID)", Prim_TrcifTrctm_ParserOpenReq, 1},
    /* 005 */ {"TRCTMTRCIF_CLOSE_REQ_PID (TRCIF_CLOSE_REQ_ID)", nullptr, 1},
    /* 006 */ {"TRCTMTRCIF_DATA_REQ_PID (TRCIF_DATA_REQ_ID)", Prim_TrctmTrcif_ParserDataReq, 1},
    {"", nullptr, 0},
};
