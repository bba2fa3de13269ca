// HSC_TPIL3_INTER (16): HSC -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_HscMgrTpiL3_Parsers[] = {
    /* 000 */ {"HSCMGRTPIL3_HSDI_PID", nullptr, 1},
    /* 001 */ {"HSCMGRTPIL3_HS_CONFIG_IND_PID", nullptr, 1},
    /* 002 */ {"HSCMGRTPIL3_RSHS_PID", nullptr, 1},
    {"", nullptr, 0},
};
