// RR_INTER (175): radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_RrSignalStrengthInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "signal_strength = %d\n", static_cast<int>(body_u8(prim, state, 0)));
}

PARSER_PRIM_T Prim_Rr_Parsers[] = {
    /* 000 */ {"RR_SIGNAL_STRENGTH_IND_PID", Prim_RrSignalStrengthInd_Parser, 1},
    {"", nullptr, 0},
};
