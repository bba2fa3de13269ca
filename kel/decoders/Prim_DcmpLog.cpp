// DCMP_DLOG_INTER (107): DCMP -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the byte at offset 1. Error events come first, and warning events start at
// DCMP_WARNING_EVENT.
static constexpr const char* dcmp_inv_event[] = {
    "DCMP_ERROR_EVENT",
    "DCMP_INVALID_INTERFACE_ID",
    "DCMP_INVALID_PRIM_ID",
    "DCMP_DECODER_CMD_ERROR",
    "DCMP_INVALID_EVENT_IN_OFFLINE_STATE",
    "DCMP_INVALID_EVENT_IN_ONLINE_STATE",
    "DCMP_INVALID_QID_IN_BREAK_PEND_STATE",
    "DCMP_INVALID_ASSEMBLED_CODEWORD",
    "DCMP_WARNING_EVENT",
    "DCMP_DECODER_ESCAPE_CHAR",
    "DCMP_DECODER_CMD_ENTER_COMPRESSED_MODE",
    "DCMP_DECODER_CMD_ESCAPE_IN_DATA",
    "DCMP_DECODER_CMD_RESET",
    "DCMP_ENCODER_FLUSH_EVENT",
    "DCMP_ENCODER_RESUME_COMPRESSION_EVENT",
};

// Byte 0 is not read. Only the name is printed, so a value past the table shows only what name_of
// gives, without its number.
static void Prim_DcmpLog_ErrorEventInd_Parser(Rec& r) {
    r.print("DCMP error event: %s\n", name_of(dcmp_inv_event, r.u8(1)));
}

// Single primitive; the empty row ends the table.
const PARSER_PRIM_T Prim_DcmpLog_Parsers[] = {
    /* 000 */ {"DCMPLOG_ERROR_EVENT_IND_PID", Prim_DcmpLog_ErrorEventInd_Parser, 1},
    {"", nullptr, 0},
};
