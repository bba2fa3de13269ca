// UART_TPI_INTER (67): serial-port -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_UartTpi_Parsers[] = {
    /* 000 */ {"UART_TPI_MSG_IND_PID", nullptr, 1},
    /* 001 */ {"UART_TPI_MSG_ERROR_IND_PID", nullptr, 1},
    /* 002 */ {"UART_TPI_MODEM_STATUS_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
