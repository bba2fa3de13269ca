// DCMP_IL2R_INTER (91): DCMP -> IL2R primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// The compressed and decompressed data indications reuse the data-indication parser from the
// included IL2R header; confirmations, stop, break and disconnect are named only.
const PARSER_PRIM_T Prim_DcmpIl2r_Parsers[] = {
    /* 000 */ {"DCMPIL2R_COMP_DATA_IND_PID", Prim_Il2rDcmp_DataInd_Parser, 1},
    /* 001 */ {"DCMPIL2R_COMP_DATA_CNF_PID", nullptr, 1},
    /* 002 */ {"DCMPIL2R_DECOMP_DATA_IND_PID", Prim_Il2rDcmp_DataInd_Parser, 1},
    /* 003 */ {"DCMPIL2R_DECOMP_DATA_CNF_PID", nullptr, 1},
    /* 004 */ {"DCMPIL2R_STOP_CNF_PID", nullptr, 1},
    /* 005 */ {"DCMPIL2R_BREAK_CNF_PID", nullptr, 1},
    /* 006 */ {"DCMPIL2R_DISC_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
