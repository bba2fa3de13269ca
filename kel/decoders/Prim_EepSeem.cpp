// EEP_SEEM_INTER (55): EEP -> security-element primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* EepSeem_write_result_names[] = {"EEPSEEM_NO_ERROR", "EEPSEEM_MEMORY_ERROR",
                                                             "EEPSEEM_TIMED_OUT"};

// Element id is a little-endian 32-bit word at offset 0, and the result byte sits at 4; only the
// result's name is printed, not its number.
static void Prim_EepSeem_WriteComplete_Parser(Rec& r) {
    r.print("element_id = 0x%08X\n", r.le32(0));
    r.print("result = %s\n", name_of(EepSeem_write_result_names, r.u8(4)));
}

const PARSER_PRIM_T Prim_EepSeem_Parsers[] = {
    /* 000 */ {"EEPSEEM_WRITE_COMPLETE_PID", Prim_EepSeem_WriteComplete_Parser, 1},
    {"", nullptr, 0},
};
