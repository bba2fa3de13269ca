// UART_ATC_INTER (65): serial-port -> AT-command primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "uart_names.h"

// Byte 0 of the mode change: 0 is data/fax mode and 1 is test mode.
static constexpr const char* df_mode_names[] = {"UART_DATA_FAX_MODE", "UART_TEST_MODE"};

static void Prim_UartAtc_CmdRxInd_Parser(Rec& r) {
    // The received command is shown as characters, not as hex.
    r.dump_body_chars("data = %s\n");
}

static void Prim_UartAtc_ErrorInd_Parser(Rec& r) {
    r.print("error = 0x%02X)\n", static_cast<unsigned>(r.u8(0)));
}

static void Prim_UartAtc_DtrChangeStateInd_Parser(Rec& r) {
    // The status names come from df_value_names in the shared serial-port name header. The raw
    // byte is printed next to the name.
    const unsigned status = r.u8(0);
    r.print("status = %s (0x%02X)\n", name_of(df_value_names, status), status);
}

static void Prim_UartAtc_ChgModeInd_Parser(Rec& r) {
    const unsigned mode = r.u8(0);
    // Prints the name and the raw value; 1 gives UART_TEST_MODE (0x01).
    r.print("mode = %s (0x%02X)\n", name_of(df_mode_names, mode), mode);
}

// Rows 7 and 8 carry 0 in their third field where every other row carries 1, and neither has a
// parser.
const PARSER_PRIM_T Prim_UartAtc_Parsers[] = {
    /* 000 */ {"UARTATC_CMD_RX_IND_PID", Prim_UartAtc_CmdRxInd_Parser, 1},
    /* 001 */ {"UARTATC_ABORT_RX_IND_PID", nullptr, 1},
    /* 002 */ {"UARTATC_ESCAPE_RX_IND_PID", nullptr, 1},
    /* 003 */ {"UARTATC_DISCONNECT_IND_PID", nullptr, 1},
    /* 004 */ {"UARTATC_ERROR_IND_PID", Prim_UartAtc_ErrorInd_Parser, 1},
    /* 005 */ {"UARTATC_DTR_CHANGE_STATE_IND_PID", Prim_UartAtc_DtrChangeStateInd_Parser, 1},
    /* 006 */ {"UARTATC_CHG_MODE_IND_PID", Prim_UartAtc_ChgModeInd_Parser, 1},
    /* 007 */ {"UARTATC_SMS_ABORT_RX_IND_PID", nullptr, 0},
    /* 008 */ {"UARTATC_SBMLOAD_DATA_IND_PID", nullptr, 0},
    {"", nullptr, 0},
};
