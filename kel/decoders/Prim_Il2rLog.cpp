// IL2R_DLOG_INTER (106): IL2R -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Position is the event number read from byte 1, so the order must stay as it is; for example, 6
// is IL2R_IDT_PH_LINK_LOSS and 18 is IL2R_INVALID_QID.
static constexpr const char* il2r_inv_event[] = {
    "IL2R_INVALID_EVENT",
    "IL2R_INVALID_INTERFACE_ID",
    "IL2R_INVALID_BREAK_TYPE",
    "IL2R_INVALID_BREAK_TYPE_FOR_CTRLQ",
    "IL2R_INVALID_BREAK_TYPE_FOR_TXQ",
    "IL2R_IDT_PH_LINK_STABLISHMENT_FAILED",
    "IL2R_IDT_PH_LINK_LOSS",
    "IL2R_CLIENT_REG_REJ",
    "IL2R_X_BIT_SET_EVENT",
    "IL2R_X_BIT_CLEAR_EVENT",
    "IL2R_INVALID_PRIM_ID",
    "IL2R_INVALID_INTER_ID",
    "IL2R_INVALID_ATC_PRIM_ID",
    "IL2R_INVALID_CC_PRIM_ID",
    "IL2R_INVALID_IRLP_PRIM_ID",
    "IL2R_INVALID_DCMP_PRIM_ID",
    "IL2R_INVALID_CLIENT_PRIM_ID",
    "IL2R_INVALID_COMP_PRIM_ID",
    "IL2R_INVALID_QID",
};

static void Prim_Il2rLog_InvalidFrameInd_Parser(Rec& r) {
    // Byte 0 is not read. Unlike the other decoders, only the name is printed and not the raw
    // value.
    r.print("IL2R error event: %s\n", name_of(il2r_inv_event, r.u8(1)));
}

// One id, one decoder; the final row ends the table.
const PARSER_PRIM_T Prim_Il2rLog_Parsers[] = {
    /* 000 */ {"IL2RLOG_INVALID_FRAME_IND_PID", Prim_Il2rLog_InvalidFrameInd_Parser, 1},
    {"", nullptr, 0},
};
