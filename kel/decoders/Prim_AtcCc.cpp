// ATC_(MMI)CC_INTER (81): AT-command -> call-control primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_AtcCc_Parsers[] = {
    /* 000 */ {"ATCCC_SERVICE_REQ_PID(ATC_MMICC_SERVICE_REQ)", nullptr, 1},
    /* 001 */ {"ATCCC_CONNECT_REQ_PID(ATC_MMICC_CONNECT_REQ)", nullptr, 1},
    /* 002 */ {"ATCCC_DISC_IND_PID(ATC_MMICC_DISC_IND)", nullptr, 1},
    /* 003 */ {"ATCCC_DP_REG_IND_PID(ATC_MMICC_DP_REG_IND)", nullptr, 1},
    {"", nullptr, 0},
};
