// TRCTM_TRCIF_INTER (73): TRCTM -> TRCIF primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "trc_shared.h"

static void print_msg_length(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "msg_length = %d \n", static_cast<int>(prim_size(prim)));
}

static void Prim_TrcifTrctm_ParserSigDefReq(const uint8_t* prim, char* out, ParseInfo* state) {
    print_msg_length(prim, out, state);
    Kel_printf(state, out, "Signal Number = 0x%04X \n", static_cast<unsigned>(body_le16(prim, state, 0)));
    Kel_printf(state, out, "Forward_address Qid = 0x%02X \n", static_cast<unsigned>(body_u8(prim, state, 2)));
    Kel_printf(state, out, "forward_primitive_type = 0x%04X \n", static_cast<unsigned>(body_le16(prim, state, 6)));
}

static void Prim_TrcifTrctm_ParserSendSigReq(const uint8_t* prim, char* out, ParseInfo* state) {
    print_msg_length(prim, out, state);
    Kel_printf(state, out, "Signal Number = 0x%04X \n", static_cast<unsigned>(body_le16(prim, state, 0)));
    Kel_printf(state, out, "Optional Data = 0x%04X \n", static_cast<unsigned>(body_le16(prim, state, 2)));
}

static void Prim_TrcifTrctm_ParserOpenReq(const uint8_t* prim, char* out, ParseInfo* state) {
    print_msg_length(prim, out, state);
    Kel_printf(state, out, "Forward_address Qid = 0x%02X \n", static_cast<unsigned>(body_u8(prim, state, 0)));
}

// With -ism the body is an RSLIP packet, decoded field by field; otherwise it is dumped.
static void Prim_TrctmTrcif_ParserDataReq(const uint8_t* prim, char* out, ParseInfo* state) {
    print_msg_length(prim, out, state);
    if (state->ism_mode) {
        Prim_ParserUtils_ParseRslipDataPacket(body_of(prim), out, state);
    } else {
        prim_print_data_hex(prim, out, state, "OutGoing_Data_To_TRC = %s\n");
    }
}

PARSER_PRIM_T Prim_TrctmTrcif_Parsers[] = {
    /* 000 */ {"TRCTMTRCIF_SIG_DEF_REQ_PID", Prim_TrcifTrctm_ParserSigDefReq, 1},
    /* 001 */ {"TRCTMTRCIF_SEND_SIG_REQ_PID", Prim_TrcifTrctm_ParserSendSigReq, 1},
    /* 002 */ {"TRCTMTRCIF_ACTIVATE_REQ_PID (TRCIF_ACTIVATE_REQ_ID)", nullptr, 1},
    /* 003 */ {"TRCTMTRCIF_DEACTIVATE_REQ_PID (TRCIF_DEACTIVATE_REQ_ID)", nullptr, 1},
    /* 004 */ {"TRCTMTRCIF_OPEN_REQ_PID (TRCIF_OPEN_REQ_ID)", Prim_TrcifTrctm_ParserOpenReq, 1},
    /* 005 */ {"TRCTMTRCIF_CLOSE_REQ_PID (TRCIF_CLOSE_REQ_ID)", nullptr, 1},
    /* 006 */ {"TRCTMTRCIF_DATA_REQ_PID (TRCIF_DATA_REQ_ID)", Prim_TrctmTrcif_ParserDataReq, 1},
    {"", nullptr, 0},
};
