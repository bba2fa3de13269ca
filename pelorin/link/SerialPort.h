// Serial port link: a table of port records indexed by port number and seven operations on them.
//
// Port 0 is the null port: opening, writing, raising DTR and setting time-outs succeed on it
// without touching a device, closing and purging do nothing, and reading fails. Ports 1..32 are
// real ports; port n is the device "/dev/ttyS<n-1>" unless port_set_device names another.
// Every open sets 8N1, raw binary, no flow control, DTR and RTS low and the default time-outs.
#pragma once

#include <cstdint>
#include <string>

constexpr int PORT_COUNT = 33;  // 0 (null port) and 1..32
constexpr int PORT_NULL = 0;

// Default time-outs of every open, milliseconds.
constexpr int PORT_READ_INTERVAL_MS = 1000;   // largest gap between two received bytes
constexpr int PORT_READ_MULTIPLIER_MS = 200;  // per requested byte
constexpr int PORT_READ_CONSTANT_MS = 1000;
constexpr int PORT_WRITE_MULTIPLIER_MS = 1000;
constexpr int PORT_WRITE_CONSTANT_MS = 1000;

struct PortRecord {
    int number = 0;
    bool open = false;
    int fd = -1;    // device handle, -1 when closed
    int baud = 0;   // rate of the last successful open, used to reopen after an aborted read
    std::string device;  // device path of this port; empty: the default "/dev/ttyS<n-1>"
    int read_interval_ms = PORT_READ_INTERVAL_MS;
    int read_multiplier_ms = PORT_READ_MULTIPLIER_MS;
    int read_constant_ms = PORT_READ_CONSTANT_MS;
    int write_multiplier_ms = PORT_WRITE_MULTIPLIER_MS;
    int write_constant_ms = PORT_WRITE_CONSTANT_MS;
    uint64_t line_errors = 0;  // framing, parity, overrun and break count seen so far
};

bool port_open(int port, int baud);
void port_close(int port);
bool port_write(int port, const uint8_t* bytes, int count);
// True only if exactly count bytes arrived within the read time-outs. A line or device error
// fails the read and closes and reopens the port at its stored rate.
bool port_read(int port, uint8_t* dest, int count);
void port_purge_rx(int port);
bool port_set_dtr(int port, bool on);
// Sets the read interval, read total constant and read total multiplier all to ms (ms > 0).
bool port_set_read_timeout(int port, int ms);

// Names the device of a port (1..32) for its next open; an empty path restores the default.
bool port_set_device(int port, const std::string& path);
// The device path a port opens: the one named by port_set_device or "/dev/ttyS<n-1>".
std::string port_device(int port);
// Whether a port is open (port 0 never is).
bool port_is_open(int port);
// The record of a port 0..32 (read-only view for checks), nullptr for other numbers.
const PortRecord* port_record(int port);
// Whether a baud rate can be set on a port.
bool port_rate_supported(int baud);
