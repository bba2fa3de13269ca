// The log file "log.txt" in the working directory: emptied when the main window opens, then
// one open-append-close per message so that the file is complete whenever the tool stops.
#pragma once

#include <string_view>

constexpr const char* LOG_FILE_NAME = "log.txt";

// Empties the log file (creates it when missing); false if it cannot be written.
bool log_file_reset();
// Whether messages are written: on while the main window exists.
void tool_log_set_window(bool exists);
// The log sink: appends one message to the log file when the main window exists.
void tool_log(std::string_view text);
