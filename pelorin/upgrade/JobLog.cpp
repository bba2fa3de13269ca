// Formatting of log messages for a log hook.
#include "JobLog.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {
constexpr size_t LOG_BUFFER = 2000;
}

void log_format(const LogHook& hook, const char* format, ...) {
    if (!hook) return;
    char text[LOG_BUFFER];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // vsnprintf returns the length the whole message would need. A longer message is cut to the
    // 1999 bytes that fit before the terminator, and an encoding error sends nothing.
    if (n < 0) return;
    hook(std::string_view(text, std::min(static_cast<size_t>(n), sizeof text - 1)));
}
