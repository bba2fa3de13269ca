// TPIL3_HSC_INTER (17): test-port -> HSC primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Five HSC manager primitives are listed by name only. None of them has a field parser, so this
// table decodes none of their bodies.
const PARSER_PRIM_T Prim_TpiL3HscMgr_Parsers[] = {
    /* 000 */ {"TPIL3HSCMGR_SHSR_PID", nullptr, 1},
    /* 001 */ {"TPIL3HSCMGR_EHSR_PID", nullptr, 1},
    /* 002 */ {"TPIL3HSCMGR_WHSD_PID", nullptr, 1},
    /* 003 */ {"TPIL3HSCMGR_IASI_PID", nullptr, 1},
    /* 004 */ {"TPIL3HSCMGR_HSVC_PID", nullptr, 1},
    {"", nullptr, 0},
};
