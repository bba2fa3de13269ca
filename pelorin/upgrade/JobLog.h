// The log hook of a connection check or an upgrade: every message goes to the function the
// front end installed (a file, a window, a test's buffer); without one they are discarded.
#pragma once

#include <functional>
#include <string_view>

using LogHook = std::function<void(std::string_view text)>;

// Formats one message (at most 1999 bytes) and hands it to the hook.
void log_format(const LogHook& hook, const char* format, ...) __attribute__((format(printf, 2, 3)));
