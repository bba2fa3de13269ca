// SEEM_EEP_INTER (56): security-element -> EEP primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

// An EEPROM write: where, how many bytes, and the bytes eight to a line. Only the bytes the record
// holds are listed, so a count above the body cannot run the listing on past the record.
static void Prim_SeemEep_WriteReq_Parser(Rec& r) {
    r.print("element_id = 0x%08X\n", r.le32(0));
    r.print("offset = 0x%08X\n", r.le32(4));
    const unsigned count = r.le16(8);
    r.print("byte_count = 0x%08X\n", count);
    const unsigned size = r.size();
    const unsigned present = size > 10 ? size - 10 : 0;
    const unsigned shown = count < present ? count : present;
    r.print("info = ");
    for (unsigned i = 0; i < shown; ++i) {
        if (i != 0 && i % 8 == 0) r.print("\n      ");
        r.print("0x%02X ", static_cast<unsigned>(r.u8(10 + i)));
    }
    r.print("\n");
}

const PARSER_PRIM_T Prim_SeemEep_Parsers[] = {
    /* 000 */ {"SEEMEEP_WRITE_REQ_PID", Prim_SeemEep_WriteReq_Parser, 1},
    {"", nullptr, 0},
};
