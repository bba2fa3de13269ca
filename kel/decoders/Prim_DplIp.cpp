// DPL_IP_INTER (174): DPL -> interface-processor primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Five primitives, all named only; the empty row ends the table.
const PARSER_PRIM_T Prim_DplIp_Parsers[] = {
    /* 000 */ {"DPL_IP_TX_MSG_PID", nullptr, 1},
    /* 001 */ {"DPL_IP_LCD_REQ", nullptr, 1},
    /* 002 */ {"DPL_IP_LCD_CNF", nullptr, 1},
    /* 003 */ {"DPL_IP_HSCTRL_REQ", nullptr, 1},
    /* 004 */ {"DPL_IP_ECHO_REQ", nullptr, 1},
    {"", nullptr, 0},
};
