// CKM_INTER (120): CKM -> any task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Position is the primitive id, so row 0 keeps a placeholder name to hold ids 1 to 6 in place; no
// primitive here has a body parser.
const PARSER_PRIM_T Prim_Ckm_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"CKM_PWR_DEP_IND_ID", nullptr, 1},
    /* 002 */ {"CKM_PWR_REL_IND_ID", nullptr, 1},
    /* 003 */ {"CKM_IGN_ON_IND_ID", nullptr, 1},
    /* 004 */ {"CKM_IGN_OFF_IND_ID", nullptr, 1},
    /* 005 */ {"CKM_KEYPRESS_IND_ID", nullptr, 1},
    /* 006 */ {"CKM_POLL_IO_REQ_ID", nullptr, 1},
    {"", nullptr, 0},
};
