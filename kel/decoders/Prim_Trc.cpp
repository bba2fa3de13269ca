// TRC_INTER (60): SCI -> TRC primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_Trc_Parsers[] = {
    /* 000 */ {"TRC_WRITE_CNF_PID", nullptr, 1},
    /* 001 */ {"TRC_RX_MSG_PID", nullptr, 1},
    {"", nullptr, 0},
};
