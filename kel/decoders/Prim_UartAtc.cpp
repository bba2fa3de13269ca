// UART_ATC_INTER (65): serial-port -> AT-command primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_UartAtc_Parsers[] = {
    /* 000 */ {"UARTATC_CMD_RX_IND_PID", nullptr, 1},
    /* 001 */ {"UARTATC_ABORT_RX_IND_PID", nullptr, 1},
    /* 002 */ {"UARTATC_ESCAPE_RX_IND_PID", nullptr, 1},
    /* 003 */ {"UARTATC_DISCONNECT_IND_PID", nullptr, 1},
    /* 004 */ {"UARTATC_ERROR_IND_PID", nullptr, 1},
    /* 005 */ {"UARTATC_DTR_CHANGE_STATE_IND_PID", nullptr, 1},
    /* 006 */ {"UARTATC_CHG_MODE_IND_PID", nullptr, 1},
    /* 007 */ {"UARTATC_SMS_ABORT_RX_IND_PID", nullptr, 0},
    /* 008 */ {"UARTATC_SBMLOAD_DATA_IND_PID", nullptr, 0},
    {"", nullptr, 0},
};
