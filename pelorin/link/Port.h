// The port interface: the operations the boot-loader protocol and the connection check need of a
// line to the handset (open at a rate, close, write, read with time-outs, purge, DTR, read
// time-out, why the last operation failed). The platform's serial line implements it
// (SerialPort.h), and so does the in-memory handset of the tests (tools/handset-sim).
#pragma once

#include <cstdint>
#include <string>

// Default time-outs of every open, milliseconds.
constexpr int PORT_READ_INTERVAL_MS = 1000;   // largest gap between two received bytes
constexpr int PORT_READ_MULTIPLIER_MS = 200;  // per requested byte
constexpr int PORT_READ_CONSTANT_MS = 1000;
constexpr int PORT_WRITE_MULTIPLIER_MS = 1000;
constexpr int PORT_WRITE_CONSTANT_MS = 1000;

// Why the last operation on a port failed.
enum class PortError {
    None,
    NotFound,          // no such device
    PermissionDenied,  // the user may not open it
    InUse,             // another program (or another port object) has it open
    NotSerial,         // the device is no serial line, or refused the line settings
    BadRate,           // a rate the line cannot be set to
    AlreadyOpen,
    NotOpen,
    BadArgument,
    TimedOut,   // fewer bytes than asked arrived within the read time-outs
    LineError,  // framing, parity, overrun, hang-up or an I/O error; the port was reopened
    WriteFailed,
    OpenFailed,  // any other reason the system gave for refusing the open
};

struct PortTimeouts {
    int read_interval_ms = PORT_READ_INTERVAL_MS;
    int read_multiplier_ms = PORT_READ_MULTIPLIER_MS;
    int read_constant_ms = PORT_READ_CONSTANT_MS;
    int write_multiplier_ms = PORT_WRITE_MULTIPLIER_MS;
    int write_constant_ms = PORT_WRITE_CONSTANT_MS;
};

class Port {
public:
    virtual ~Port() = default;

    virtual const std::string& device() const = 0;
    virtual bool open(int baud) = 0;
    virtual void close() = 0;
    virtual bool write(const uint8_t* bytes, int count) = 0;
    // True only if exactly count bytes arrived within the read time-outs. A line or device error
    // fails the read and closes and reopens the port at its stored rate.
    virtual bool read(uint8_t* dest, int count) = 0;
    virtual void purge_rx() = 0;
    virtual bool set_dtr(bool on) = 0;
    // Sets the read interval, read total constant and read total multiplier all to ms (ms > 0).
    virtual bool set_read_timeout(int ms) = 0;

    virtual bool is_open() const = 0;
    virtual int baud() const = 0;  // rate of the last successful open
    virtual const PortTimeouts& timeouts() const = 0;
    virtual PortError last_error() const = 0;
    // The system's reason for the last failure ("Permission denied"), empty when none.
    virtual const std::string& error_text() const = 0;
};

// A short text for a port error without a system reason ("in use by another program").
const char* port_error_text(PortError error);
