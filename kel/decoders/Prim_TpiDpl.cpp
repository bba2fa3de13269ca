// TPI_DPL_INTER (170): test-port -> DPL primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "tpi_opcodes.h"

static void Prim_TpiDpl_TxMsg_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned opcode = body_u8(prim, state, 0);
    Kel_printf(state, out, "Opcode = %s (0x%02X)\n", tpi_opcodes[opcode], opcode);
}

PARSER_PRIM_T Prim_TpiDpl_Parsers[] = {
    /* 000 */ {"TPI_DPL_TX_MSG_PID", Prim_TpiDpl_TxMsg_Parser, 1},
    {"", nullptr, 0},
};
