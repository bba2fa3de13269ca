// (MMI)CC_IL2R_INTER (84): call-control -> IL2R primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Both primitives are named only, and each name gives the inter-task and the call-control
// identifier; the empty row closes the table.
const PARSER_PRIM_T Prim_CcIl2r_Parsers[] = {
    /* 000 */ {"CCIL2R_SERVICE_REQ_PID, MMICC_IL2R_SERVICE_REQ_ID", nullptr, 1},
    /* 001 */ {"CCIL2R_DISC_IND_PID, MMICC_IL2R_DISC_IND_ID", nullptr, 1},
    {"", nullptr, 0},
};
