// ATC_UART_INTER (64): AT-command -> serial-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_AtcUart_Parsers[] = {
    /* 000 */ {"ATCUART_RESULT_CODE_TX_REQ_PID", nullptr, 1},
    /* 001 */ {"ATCUART_INFO_RESP_TX_REQ_PID", nullptr, 1},
    /* 002 */ {"ATCUART_SET_MODE_REQ_PID", nullptr, 1},
    /* 003 */ {"ATCUART_SET_CONFIG_REQ_PID", nullptr, 1},
    /* 004 */ {"ATCUART_SET_MODEM_LINES_REQ_PID", nullptr, 1},
    /* 005 */ {"ATCUART_SBMRETRIEVE_DATA_PID", nullptr, 0},
    {"", nullptr, 0},
};
