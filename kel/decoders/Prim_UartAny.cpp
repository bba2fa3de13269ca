// UART_ANY_INTER (63): serial-port -> any task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

const PARSER_PRIM_T Prim_UartAny_Parsers[] = {
    /* 000 */ {"UART_ANY_ISM_FLOW_CONTROL_LOSS_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
