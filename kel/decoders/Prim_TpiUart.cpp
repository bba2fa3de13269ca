// TPI_UART_INTER (66): test-port -> serial-port primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

// The whole body is printed as hex under the label msg.
static void Prim_TpiUart_MsgInd_Parser(Rec& r) {
    r.dump_body_hex("msg  = %s\n");
}

// Mode changes carry nothing worth printing.
static void Prim_TpiUart_SetModeInd_Parser(Rec&) {}
// Like the set-mode parser, this is an empty function, so each of the three rows points at a
// parser and none is null.
static void Prim_TpiUart_EndModeInd_Parser(Rec&) {}

// Row 0 prints the serial message. Rows 1 and 2 print nothing beyond the primitive itself.
const PARSER_PRIM_T Prim_TpiUart_Parsers[] = {
    /* 000 */ {"TPI_UART_MSG_IND_PID", Prim_TpiUart_MsgInd_Parser, 1},
    /* 001 */ {"TPI_UART_SET_MODE_IND_PID", Prim_TpiUart_SetModeInd_Parser, 1},
    /* 002 */ {"TPI_UART_END_MODE_IND_PID", Prim_TpiUart_EndModeInd_Parser, 1},
    {"", nullptr, 0},
};
