// IL2R_DCMP_INTER (90): IL2R -> DCMP primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Compressed and decompressed data, either way: the whole body as characters.
void Prim_Il2rDcmp_DataInd_Parser(Rec& r) {
    // The leading newline starts the character dump on a fresh line.
    r.dump_body_chars("\nData (ASCII) = %s\n");
}

static void Prim_Il2rDcmp_BreakInd_Parser(Rec& r) {
    // Byte 0 of the break indication is printed in decimal with at least two digits.
    r.print("data = %02d\n", r.u8(0));
}

// Rows 0 and 2 share one decoder because both bodies are raw characters; the parameter, reset and
// online indications are named only.
const PARSER_PRIM_T Prim_Il2rDcmp_Parsers[] = {
    /* 000 */ {"IL2RDCMP_DECOMP_DATA_IND_PID", Prim_Il2rDcmp_DataInd_Parser, 1},
    /* 001 */ {"IL2RDCMP_DECOMP_DATA_CNF_PID", nullptr, 1},
    /* 002 */ {"IL2RDCMP_COMP_DATA_IND_PID", Prim_Il2rDcmp_DataInd_Parser, 1},
    /* 003 */ {"IL2RDCMP_COMP_DATA_CNF_PID", nullptr, 1},
    /* 004 */ {"IL2RDCMP_STOP_REQ_PID", nullptr, 1},
    /* 005 */ {"IL2RDCMP_BREAK_IND_PID", Prim_Il2rDcmp_BreakInd_Parser, 1},
    /* 006 */ {"IL2RDCMP_DCMP_PARAM_IND_PID", nullptr, 1},
    /* 007 */ {"IL2RDCMP_RESET_IND_PID", nullptr, 1},
    /* 008 */ {"IL2RDCMP_ONLINE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
