// L1I_DL_INTER (6): physical-layer interrupt -> data-link primitives.
#include "l1_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// A 16-bit flag word leads the record; the payload itself starts at byte 2.
static void Prim_L1Dl_PayloadRxInd_Parser(Rec& r) {
    r.print("bad decode indication = 0x%04X\n", r.le16(0));
    dl_print_payload(r, r.at(2));
}

// Indexed by the sent-indication byte, so codes 0 to 2 have names.
static const char* const sent_indication_names[] = {"UTIL_DATA_SENT", "UTIL_DATA_NOT_SENT", "UTIL_NO_DATA"};

static void Prim_L1Dl_TxCnf_Parser(Rec& r) {
    r.print("L2_lcw_sent = %s\n", name_of(sent_indication_names, r.u8(0)));
    r.print("L2_payload_sent = %s\n", name_of(sent_indication_names, r.u8(1)));
}

// Received link-control words reuse the sent-request decoder, so both directions print in the same
// form.
const PARSER_PRIM_T Prim_L1Dl_Parsers[] = {
    /* 000 */ {"PHDL_PAYLOAD_RX_IND_PID", Prim_L1Dl_PayloadRxInd_Parser, 1},
    /* 001 */ {"PHDL_LCW_RX_IND_PID", Prim_DlL1_LcwTxReq_Parser, 1},
    /* 002 */ {"PHDL_TX_CNF_PID", Prim_L1Dl_TxCnf_Parser, 1},
    /* 003 */ {"PHDL_SUSPEND_REQ_PID", nullptr, 1},
    /* 004 */ {"PHDL_RESUME_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
