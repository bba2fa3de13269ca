// IRLP_DLOG_INTER (105): radio-link-protocol -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_IrlpLog_Parsers[] = {
    /* 000 */ {"IRLPLOG_INVALID_FRAME_IND_PID", nullptr, 1},
    /* 001 */ {"IRLPLOG_NO_TX_FRAME_IND_PID", nullptr, 1},
    /* 002 */ {"IRLPLOG_RXI_OUT_OF_SEQUENCE_PID", nullptr, 1},
    /* 003 */ {"IRLPLOG_TX_FRAME_RETRANSMISSION", nullptr, 1},
    /* 004 */ {"IRLPLOG_IDT_QCAP_IND_PID", nullptr, 1},
    /* 005 */ {"IRLPLOG_IWF_IL2R_IS_BUSY_PID", nullptr, 1},
    {"", nullptr, 0},
};
