// UART_TPI_INTER (67): serial-port -> test-port primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_UartTpi_MsgInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    prim_print_data_hex(prim, out, state, "data = %s\n");
}

static void Prim_UartTpi_MsgErrorInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "error flag = 0x%04X\n", static_cast<unsigned>(body_le16(prim, state, 0)));
}

// One byte per modem line, in this order.
static void Prim_UartTpi_ModemStatusInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "dsr = %d\n", static_cast<int>(body_u8(prim, state, 0)));
    Kel_printf(state, out, "ri  = %d\n", static_cast<int>(body_u8(prim, state, 1)));
    Kel_printf(state, out, "dcd = %d\n", static_cast<int>(body_u8(prim, state, 2)));
    Kel_printf(state, out, "cts = %d\n", static_cast<int>(body_u8(prim, state, 3)));
    Kel_printf(state, out, "dtr = %d\n", static_cast<int>(body_u8(prim, state, 4)));
    Kel_printf(state, out, "rts = %d\n", static_cast<int>(body_u8(prim, state, 5)));
    Kel_printf(state, out, "ZtuWakeUp = %d\n", static_cast<int>(body_u8(prim, state, 6)));
}

PARSER_PRIM_T Prim_UartTpi_Parsers[] = {
    /* 000 */ {"UART_TPI_MSG_IND_PID", Prim_UartTpi_MsgInd_Parser, 1},
    /* 001 */ {"UART_TPI_MSG_ERROR_IND_PID", Prim_UartTpi_MsgErrorInd_Parser, 1},
    /* 002 */ {"UART_TPI_MODEM_STATUS_IND_PID", Prim_UartTpi_ModemStatusInd_Parser, 1},
    {"", nullptr, 0},
};
