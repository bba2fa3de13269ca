// IRLP_DLOG_INTER (105): radio-link-protocol -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// IRLP error events count from 20.
static constexpr const char* irlp_inv_event[] = {
    "IRLP_WARNING_EVENT",
    "IRLP_INVALID_INTERFACE_ID",
    "IRLP_INVALID_QUEUE_EVENT_FLAG",
    "IRLP_INVALID_L1_PRIM_ID",
    "IRLP_INVALID_IL2R_PRIM_ID",
    "IRLP_INVALID_HCS",
    "IRLP_INVALID_FCS",
    "IRLP_INVALID_U_FRAME_MODIFIER",
    "IRLP_INVALID_INCODED_S_FRAME",
    "IRLP_INVALID_FRAME_TYPE",
    "IRLP_INVALID_FRAME_CR_PF",
    "IRLP_INVALID_RX_NR",
    "IRLP_INVALID_RX_NS",
    "IRLP_INVALID_RX_ABN",
    "IRLP_INVALID_ABN",
    "IRLP_INVALID_ABN_LENGTH",
    "IRLP_INVALID_EVENT_IN_DETACH_STATE",
    "IRLP_INVALID_EVENT_IN_ATTACH_PEND_STATE",
    "IRLP_INVALID_EVENT_IN_ATTACH_STATE",
    "IRLP_INVALID_EVENT_IN_CONNECT_PEND_STATE",
    "IRLP_INVALID_EVENT_IN_DATA_RX_TX_STATE",
    "IRLP_INVALID_EVENT_IN_RESET_PEND_STATE",
    "IRLP_INVALID_EVENT_IN_DISCONNECT_STATE",
    "IRLP_INVALID_EVENT_IN_DETACH_PEND_STATE",
    "IRLP_VALID_RX_NS",
    "IRLP_VALID_RX_ABN",
    "IRLP_VALID_RX_NR",
    "IRLP_FRAME_IS_NOT_SENT_BY_L1",
    "IRLP_REPLAY_DELAY_TIMER_T2_EXPIRED",
    "IRLP_RESEQUENCE_TIMER_T4_EXPIRED",
    "IRLP_RETRANSMISSION_FAILED",
    "IRLP_RX_FRAME_RETRANSMISSION",
    "IRLP_TX_BUSY_SET_BUFFER_FULL",
    "IRLP_NS_OUT_OFF_REACH",
    "IRLP_REMOTE_RECEIVER_BUSY",
    "IRLP_SABM_COLLISION",
    "L1_IRLP_XID_COLLISION",
    "L1_IRLP_INVALID_EVENT",
};
// The event code from the record less this value indexes irlp_inv_event, e.g. code 25 gives index
// 5, IRLP_INVALID_HCS, and code 20 gives IRLP_WARNING_EVENT.
static constexpr unsigned IRLP_FIRST_EVENT = 20;

static void Prim_IrlpLog_InvalidFrameInd_Parser(Rec& r) {
    // The event code sits in the second byte of the record; byte 0 is not read by this decoder.
    const unsigned event = r.u8(1);
    // Codes below the first event wrap to large indexes and so print UNKNOWN as well.
    r.print("IRLP error event: %s\n", name_of(irlp_inv_event, event - IRLP_FIRST_EVENT));
}

// Only a zero first byte prints a line; any other value leaves the record with no decoded text.
static void Prim_IrlpLog_NoTxFrameInd_Parser(Rec& r) {
    if (r.u8(0) == 0) r.print("frame type = IRLP_I_FRAME_TYPE\n");
}

// Any nonzero first byte counts as TRUE, not only 1.
static void Prim_IrlpLog_RxiOutOfSequence_Parser(Rec& r) {
    if (r.u8(0)) {
        r.print("Rx_I_Out-of-sequence = TRUE\n");
    } else {
        r.print("Rx_I_Out-of-sequence = FALSE\n");
    }
}

// Seven queue capacities, one byte each at offsets 0 to 6 in this fixed order, each padded to four
// hex digits.
static void Prim_IrlpLog_IdtQcapInd_Parser(Rec& r) {
    r.print("dcmp_comp_qcap = 0x%04X\n", r.u8(0));
    r.print("il2r_comp_qcap = 0x%04X\n", r.u8(1));
    r.print("irlp_data_qcap = 0x%04X\n", r.u8(2));
    r.print("il2r_rx_qcap = 0x%04X\n", r.u8(3));
    r.print("dcmp_decomp_qcap = 0x%04X\n", r.u8(4));
    r.print("il2r_decomp_qcap = 0x%04X\n", r.u8(5));
    r.print("client_data_qcap = 0x%04X\n", r.u8(6));
}

// Any nonzero first byte reports the X bit as set.
static void Prim_IrlpLog_IwfIl2rIsBusy_Parser(Rec& r) {
    if (r.u8(0)) {
        r.print("Iwf_il2r_is_busy = IL2R_X_BIT_SET\n");
    } else {
        r.print("Iwf_il2r_is_busy = IL2R_X_BIT_CLEAR\n");
    }
}

// A row's position is its primitive id, as the leading comments show, so inserting a row shifts
// every later id; the empty-named row closes the table.
const PARSER_PRIM_T Prim_IrlpLog_Parsers[] = {
    /* 000 */ {"IRLPLOG_INVALID_FRAME_IND_PID", Prim_IrlpLog_InvalidFrameInd_Parser, 1},
    /* 001 */ {"IRLPLOG_NO_TX_FRAME_IND_PID", Prim_IrlpLog_NoTxFrameInd_Parser, 1},
    /* 002 */ {"IRLPLOG_RXI_OUT_OF_SEQUENCE_PID", Prim_IrlpLog_RxiOutOfSequence_Parser, 1},
    /* 003 */ {"IRLPLOG_TX_FRAME_RETRANSMISSION", nullptr, 1},
    /* 004 */ {"IRLPLOG_IDT_QCAP_IND_PID", Prim_IrlpLog_IdtQcapInd_Parser, 1},
    /* 005 */ {"IRLPLOG_IWF_IL2R_IS_BUSY_PID", Prim_IrlpLog_IwfIl2rIsBusy_Parser, 1},
    {"", nullptr, 0},
};
