// TRC_INTER (60): SCI -> TRC primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_Trc_WriteCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    if (body_le32(prim, state, 0) == 1) {
        Kel_printf(state, out, "result = true\n");
    } else {
        Kel_printf(state, out, "result = false\n");
    }
}

// The count, then as many of the bytes behind it as its low 16 bits say (never past the record).
static void Prim_Trc_RxMsg_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint32_t count = body_le32(prim, state, 0);
    Kel_printf(state, out, "byte_count = 0x%08X\n", count);
    prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 4), "info = %s\n",
                         static_cast<int>(count & 0xFFFF));
}

PARSER_PRIM_T Prim_Trc_Parsers[] = {
    /* 000 */ {"TRC_WRITE_CNF_PID", Prim_Trc_WriteCnf_Parser, 1},
    /* 001 */ {"TRC_RX_MSG_PID", Prim_Trc_RxMsg_Parser, 1},
    {"", nullptr, 0},
};
