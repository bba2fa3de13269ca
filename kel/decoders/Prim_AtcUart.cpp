// ATC_UART_INTER (64): AT-command -> serial-port primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "uart_names.h"

// Serial-port main states, indexed by the first byte of a set-mode request.
static constexpr const char* df_main_state_names[] = {
    "UART_DF_INITIALIZE_STATE",      "UART_DF_COMMAND_STATE",     "UART_DF_AUX_ONLINE_COMMAND_STATE",
    "UART_DF_ONLINE_COMMAND_STATE",  "UART_DF_HANDSHAKING_STATE", "UART_DF_ONLINE_STATE",
    "UART_DF_SMS_COMMAND_STATE",     "UART_DF_SMS_BLOCK_STATE",   "UART_DF_SBMLOAD_STATE",
    "UART_DF_SBMRETRIEVE_STATE",     "UART_DF_SBM_SESSION_STATE"};
// Reason byte: 0 selects UART_INVALID_AT_CMD and 1 selects UART_NORMAL.
static constexpr const char* df_reason_names[] = {"UART_INVALID_AT_CMD", "UART_NORMAL"};
// Speed byte to baud-rate name: 0 is BAUD_300, 9 is BAUD_9600 and 15 is the last entry. The value
// 255 is handled before this table is consulted.
static constexpr const char* df_baud_rates[] = {
    "BAUD_300",   "BAUD_600",   "BAUD_1200",  "BAUD_1800",   "BAUD_2000",                "BAUD_2400",
    "BAUD_3600",  "BAUD_4800",  "BAUD_7200",  "BAUD_9600",   "BAUD_19200",               "BAUD_38400",
    "BAUD_57600", "BAUD_115200", "BAUD_230400(UNSUPPORTED)", "BAUD_460800(UNSUPPORTED)"};
// Line byte: 0 selects UART_RI_LINE and 1 selects UART_DCD_LINE.
static constexpr const char* df_line_names[] = {"UART_RI_LINE", "UART_DCD_LINE"};

// Result codes and information responses: the text as the handset sends it.
static void Prim_AtcUart_DataChar(Rec& r) {
    // The whole body goes through this one format string as text, with no split into fields.
    r.dump_body_chars("data = %s\n");
}

// Byte 0 is the new state and byte 1 the reason, each printed as a name and then hex. For example,
// bytes 05 01 print UART_DF_ONLINE_STATE (0x05) and UART_NORMAL (0x01).
static void Prim_AtcUart_SetModeReq_Parser(Rec& r) {
    const unsigned new_state = r.u8(0);
    const unsigned reason = r.u8(1);
    r.print("new state = %s (0x%02X)\n", name_of(df_main_state_names, new_state), new_state);
    r.print("reason = %s (0x%02X)\n", name_of(df_reason_names, reason), reason);
}

static void Prim_AtcUart_SetConfigReq_Parser(Rec& r) {
    const unsigned speed = r.u8(0);
    // 255 is tested before the lookup because df_baud_rates has only 16 entries; autobaud is
    // printed as fixed text.
    if (speed == 255) {
        r.print("new speed = BAUD_AUTOBAUD (0x%02X)\n", speed);
    } else {
        r.print("new speed = %s (0x%02X)\n", name_of(df_baud_rates, speed), speed);
    }
}

// Byte 0 picks the modem line and byte 1 the value for it, both printed as a name and then hex.
static void Prim_AtcUart_SetModemLinesReq_Parser(Rec& r) {
    const unsigned line = r.u8(0);
    const unsigned value = r.u8(1);
    r.print("line = %s (0x%02X)\n", name_of(df_line_names, line), line);
    r.print("value = %s (0x%02X)\n", name_of(df_value_names, value), value);
}

// Rows 0 and 1 share the character dump. Row 5 is the only named row with a zero flag.
const PARSER_PRIM_T Prim_AtcUart_Parsers[] = {
    /* 000 */ {"ATCUART_RESULT_CODE_TX_REQ_PID", Prim_AtcUart_DataChar, 1},
    /* 001 */ {"ATCUART_INFO_RESP_TX_REQ_PID", Prim_AtcUart_DataChar, 1},
    /* 002 */ {"ATCUART_SET_MODE_REQ_PID", Prim_AtcUart_SetModeReq_Parser, 1},
    /* 003 */ {"ATCUART_SET_CONFIG_REQ_PID", Prim_AtcUart_SetConfigReq_Parser, 1},
    /* 004 */ {"ATCUART_SET_MODEM_LINES_REQ_PID", Prim_AtcUart_SetModemLinesReq_Parser, 1},
    /* 005 */ {"ATCUART_SBMRETRIEVE_DATA_PID", nullptr, 0},
    {"", nullptr, 0},
};
