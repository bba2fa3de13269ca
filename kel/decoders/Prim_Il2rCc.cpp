// IL2R_(MMI)CC_INTER (83): IL2R -> call-control primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// No row has a decoder. Each name string lists the PID and the MMICC id that share the same
// number, separated by a comma.
const PARSER_PRIM_T Prim_Il2rCc_Parsers[] = {
    /* 000 */ {"IL2RCC_SERVICE_CNF_PID, IL2R_MMICC_SERVICE_CNF_ID", nullptr, 1},
    /* 001 */ {"IL2RCC_RELEASE_IND_PID, IL2R_MMICC_RELEASE_IND_ID", nullptr, 1},
    {"", nullptr, 0},
};
