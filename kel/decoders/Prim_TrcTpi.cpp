// TRC_TPI_INTER (61): TRC -> test-port primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

// The count, then as many of the bytes behind it as its low 16 bits say (never past the record).
static void Prim_TrcTpi_RxMsg_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint32_t count = body_le32(prim, state, 0);
    Kel_printf(state, out, "byte_count = 0x%08X\n", count);
    prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 4), "info = %s\n",
                         static_cast<int>(count & 0xFFFF));
}

PARSER_PRIM_T Prim_TrcTpi_Parsers[] = {
    /* 000 */ {"TRCTPI_RX_MSG_PID", Prim_TrcTpi_RxMsg_Parser, 1},
    {"", nullptr, 0},
};
