// IL2R_ANY_INTER (86): IL2R -> any task primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

void Prim_Il2rAny_DataInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    prim_print_data_hex(prim, out, state, "data = %s\n");
}

void Prim_Il2rAny_BreakInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    if (body_le32(prim, state, 0)) {
        Kel_printf(state, out, "clear buffers = TRUE\n");
    } else {
        Kel_printf(state, out, "clear buffers = FALSE\n");
    }
}

static void Prim_Il2rAny_OnlineInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "threshold = %02d\n", body_u8(prim, state, 0));
}

PARSER_PRIM_T Prim_Il2rAny_Parsers[] = {
    /* 000 */ {"IL2RANY_DATA_IND_PID", Prim_Il2rAny_DataInd_Parser, 1},
    /* 001 */ {"IL2RANY_DATA_CNF_PID", nullptr, 1},
    /* 002 */ {"IL2RANY_BREAK_IND_PID", Prim_Il2rAny_BreakInd_Parser, 1},
    /* 003 */ {"IL2RANY_BREAK_CNF_PID", nullptr, 1},
    /* 004 */ {"IL2RANY_OFFLINE_IND_PID", nullptr, 1},
    /* 005 */ {"IL2RANY_ONLINE_IND_PID", Prim_Il2rAny_OnlineInd_Parser, 1},
    {"", nullptr, 0},
};
