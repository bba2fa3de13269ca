/*
 * A file-level flag decides whether messages are written at all. Each message opens the file,
 * appends and closes it, so nothing waits in a buffer between messages.
 */
#include "ToolLog.h"

#include <cstdio>

namespace {
bool window_exists = false;
}

bool log_file_reset() {
    FILE* f = std::fopen(LOG_FILE_NAME, "wb");
    if (f == nullptr) return false;
    return std::fclose(f) == 0;
}

void tool_log_set_window(bool exists) { window_exists = exists; }

void tool_log(std::string_view text) {
    if (!window_exists || text.empty()) return;
    FILE* f = std::fopen(LOG_FILE_NAME, "ab");
    if (f == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}
