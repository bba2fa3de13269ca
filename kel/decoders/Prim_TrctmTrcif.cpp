// TRCTM_TRCIF_INTER (73): TRCTM -> TRCIF primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_TrctmTrcif_Parsers[] = {
    /* 000 */ {"TRCTMTRCIF_SIG_DEF_REQ_PID", nullptr, 1},
    /* 001 */ {"TRCTMTRCIF_SEND_SIG_REQ_PID", nullptr, 1},
    /* 002 */ {"TRCTMTRCIF_ACTIVATE_REQ_PID (TRCIF_ACTIVATE_REQ_ID)", nullptr, 1},
    /* 003 */ {"TRCTMTRCIF_DEACTIVATE_REQ_PID (TRCIF_DEACTIVATE_REQ_ID)", nullptr, 1},
    /* 004 */ {"TRCTMTRCIF_OPEN_REQ_PID (TRCIF_OPEN_REQ_ID)", nullptr, 1},
    /* 005 */ {"TRCTMTRCIF_CLOSE_REQ_PID (TRCIF_CLOSE_REQ_ID)", nullptr, 1},
    /* 006 */ {"TRCTMTRCIF_DATA_REQ_PID (TRCIF_DATA_REQ_ID)", nullptr, 1},
    {"", nullptr, 0},
};
