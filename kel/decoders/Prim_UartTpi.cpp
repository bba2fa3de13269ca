// UART_TPI_INTER (67): serial-port -> test-port primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_UartTpi_MsgInd_Parser(Rec& r) {
    // The whole body is printed as hex under the label data.
    r.dump_body_hex("data = %s\n");
}

static void Prim_UartTpi_MsgErrorInd_Parser(Rec& r) {
    // The error flag is a 16-bit little-endian word printed as four hex digits, for example
    // 0x0012.
    r.print("error flag = 0x%04X\n", static_cast<unsigned>(r.le16(0)));
}

// One byte per modem line, in this order.
static void Prim_UartTpi_ModemStatusInd_Parser(Rec& r) {
    r.print("dsr = %d\n", static_cast<int>(r.u8(0)));
    r.print("ri  = %d\n", static_cast<int>(r.u8(1)));
    r.print("dcd = %d\n", static_cast<int>(r.u8(2)));
    r.print("cts = %d\n", static_cast<int>(r.u8(3)));
    r.print("dtr = %d\n", static_cast<int>(r.u8(4)));
    r.print("rts = %d\n", static_cast<int>(r.u8(5)));
    // The seventh byte, after the six line states, holds the wakeup flag. Each value prints in
    // decimal, so a line that is set shows 1.
    r.print("ZtuWakeUp = %d\n", static_cast<int>(r.u8(6)));
}

// Row 0 dumps raw serial data, row 1 prints the error word and row 2 prints the modem lines.
const PARSER_PRIM_T Prim_UartTpi_Parsers[] = {
    /* 000 */ {"UART_TPI_MSG_IND_PID", Prim_UartTpi_MsgInd_Parser, 1},
    /* 001 */ {"UART_TPI_MSG_ERROR_IND_PID", Prim_UartTpi_MsgErrorInd_Parser, 1},
    /* 002 */ {"UART_TPI_MODEM_STATUS_IND_PID", Prim_UartTpi_ModemStatusInd_Parser, 1},
    {"", nullptr, 0},
};
