// L1I_DTMF_INTER (50): physical-layer -> DTMF primitives.
#include "dtmf_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* sent_indication_names[] = {"UTIL_DATA_SENT", "UTIL_DATA_NOT_SENT", "UTIL_NO_DATA"};

// Body: a little-endian 16-bit bad-decode indication at offset 0, then the DTMF payload from
// offset 2.
static void Prim_L1Dtmf_PayloadRxInd_Parser(Rec& r) {
    r.print("\tbad decode indication = 0x%04X\n", static_cast<unsigned>(r.le16(0)));
    print_dtmf_payload(r, r.at(2));
}

static void Prim_L1Dtmf_TxCnf_Parser(Rec& r) {
    // Only byte 1 is decoded; byte 0 is not shown.
    r.print("Dtmf_payload_sent = %s\n", name_of(sent_indication_names, r.u8(1)));
}

// Entries follow primitive-id order; the final entry has an empty name and no parser.
const PARSER_PRIM_T Prim_L1Dtmf_Parsers[] = {
    /* 000 */ {"PHDTMF_PAYLOAD_RX_IND_PID", Prim_L1Dtmf_PayloadRxInd_Parser, 1},
    /* 001 */ {"PHDTMF_TX_CNF_PID", Prim_L1Dtmf_TxCnf_Parser, 1},
    {"", nullptr, 0},
};
