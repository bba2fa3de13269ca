// ANY_IL2R_INTER (85): any task -> IL2R primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Row n describes primitive n: its printed name, the function that decodes its body (null on the
// three confirmations), and a flag that is 1 on each row except the empty last one.
const PARSER_PRIM_T Prim_AnyIl2r_Parsers[] = {
    /* 000 */ {"ANYIL2R_DATA_IND_PID", Prim_Il2rAny_DataInd_Parser, 1},
    /* 001 */ {"ANYIL2R_DATA_CNF_PID", nullptr, 1},
    /* 002 */ {"ANYIL2R_BREAK_IND_PID", Prim_Il2rAny_BreakInd_Parser, 1},
    /* 003 */ {"ANYIL2R_ONLINE_CNF_PID", nullptr, 1},
    /* 004 */ {"ANYIL2R_BREAK_CNF_PID", nullptr, 1},
    {"", nullptr, 0},
};
