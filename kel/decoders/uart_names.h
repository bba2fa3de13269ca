// Names shared by both directions of the AT-command <-> serial-port interface.
#pragma once

// State of a modem line.
inline constexpr const char* df_value_names[] = {"UART_LINE_STATUS_ON", "UART_LINE_STATUS_OFF"};
