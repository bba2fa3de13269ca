// SEEM_EEP_INTER (56): security-element -> EEP primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

// An EEPROM write: where, how many bytes, and the bytes eight to a line. Only the bytes the record
// holds are listed, so a count above the body cannot run the listing on past the record.
static void Prim_SeemEep_WriteReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "element_id = 0x%08X\n", body_le32(prim, state, 0));
    Kel_printf(state, out, "offset = 0x%08X\n", body_le32(prim, state, 4));
    const unsigned count = body_le16(prim, state, 8);
    Kel_printf(state, out, "byte_count = 0x%08X\n", count);
    const unsigned size = prim_size(prim);
    const unsigned present = size > 10 ? size - 10 : 0;
    const unsigned shown = count < present ? count : present;
    Kel_printf(state, out, "info = ");
    for (unsigned i = 0; i < shown; ++i) {
        if (i != 0 && i % 8 == 0) Kel_printf(state, out, "\n      ");
        Kel_printf(state, out, "0x%02X ", static_cast<unsigned>(body_u8(prim, state, 10 + i)));
    }
    Kel_printf(state, out, "\n");
}

PARSER_PRIM_T Prim_SeemEep_Parsers[] = {
    /* 000 */ {"SEEMEEP_WRITE_REQ_PID", Prim_SeemEep_WriteReq_Parser, 1},
    {"", nullptr, 0},
};
