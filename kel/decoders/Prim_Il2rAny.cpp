// IL2R_ANY_INTER (86): IL2R -> any task primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

void Prim_Il2rAny_DataInd_Parser(Rec& r) {
    // Not static, so other decoder files can reuse it; the whole body is dumped as hex into the
    // given format.
    r.dump_body_hex("data = %s\n");
}

void Prim_Il2rAny_BreakInd_Parser(Rec& r) {
    // Any nonzero value in the 32-bit field at offset 0 counts as TRUE, so 0x00000100 prints TRUE
    // and only all zero bits print FALSE.
    if (r.le32(0)) {
        r.print("clear buffers = TRUE\n");
    } else {
        r.print("clear buffers = FALSE\n");
    }
}

static void Prim_Il2rAny_OnlineInd_Parser(Rec& r) {
    // Byte 0 is printed in decimal with at least two digits, so 5 prints as "05" and 120 as "120".
    r.print("threshold = %02d\n", r.u8(0));
}

// Only the data, break and online indications decode a body; the other rows are named only.
const PARSER_PRIM_T Prim_Il2rAny_Parsers[] = {
    /* 000 */ {"IL2RANY_DATA_IND_PID", Prim_Il2rAny_DataInd_Parser, 1},
    /* 001 */ {"IL2RANY_DATA_CNF_PID", nullptr, 1},
    /* 002 */ {"IL2RANY_BREAK_IND_PID", Prim_Il2rAny_BreakInd_Parser, 1},
    /* 003 */ {"IL2RANY_BREAK_CNF_PID", nullptr, 1},
    /* 004 */ {"IL2RANY_OFFLINE_IND_PID", nullptr, 1},
    /* 005 */ {"IL2RANY_ONLINE_IND_PID", Prim_Il2rAny_OnlineInd_Parser, 1},
    {"", nullptr, 0},
};
