// The programming rates a front end may choose and the port numbers of the user interface.
#pragma once

#include <array>
#include <cstddef>

// Programming rates, by index (the window's -b, pelorin-flash's -b).
constexpr std::array<int, 8> programming_rates{9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
constexpr int DEFAULT_RATE_INDEX = 4;  // 115200
constexpr int PORT_FIRST = 1;          // COM1
constexpr int PORT_LAST = 16;          // COM16

// Index of a rate in programming_rates, -1 when it is not there.
constexpr int rate_index_of(long rate) {
    for (size_t i = 0; i < programming_rates.size(); ++i)
        if (programming_rates[i] == rate) return static_cast<int>(i);
    return -1;
}
