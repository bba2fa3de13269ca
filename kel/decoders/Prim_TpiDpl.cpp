// TPI_DPL_INTER (170): test-port -> DPL primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "tpi_opcodes.h"

static void Prim_TpiDpl_TxMsg_Parser(Rec& r) {
    // The first body byte is the opcode; it indexes tpi_opcodes directly and is also printed raw.
    const unsigned opcode = r.u8(0);
    r.print("Opcode = %s (0x%02X)\n", tpi_opcodes[opcode], opcode);
}

const PARSER_PRIM_T Prim_TpiDpl_Parsers[] = {
    /* 000 */ {"TPI_DPL_TX_MSG_PID", Prim_TpiDpl_TxMsg_Parser, 1},
    {"", nullptr, 0},
};
