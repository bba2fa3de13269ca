// RR_INTER (175): radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_RrSignalStrengthInd_Parser(Rec& r) {
    // The first body byte is the whole decoded content, cast to int so it prints in decimal
    // through %d.
    r.print("signal_strength = %d\n", static_cast<int>(r.u8(0)));
}

const PARSER_PRIM_T Prim_Rr_Parsers[] = {
    /* 000 */ {"RR_SIGNAL_STRENGTH_IND_PID", Prim_RrSignalStrengthInd_Parser, 1},
    {"", nullptr, 0},
};
