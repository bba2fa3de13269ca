// TPI_UART_INTER (66): test-port -> serial-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_TpiUart_Parsers[] = {
    /* 000 */ {"TPI_UART_MSG_IND_PID", nullptr, 1},
    /* 001 */ {"TPI_UART_SET_MODE_IND_PID", nullptr, 1},
    /* 002 */ {"TPI_UART_END_MODE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
