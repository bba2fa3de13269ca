// Serial port link: one object per serial line, opened by device name, with the operations the
// AT exchanges and the boot-loader protocol need (set rate, read with time-out, write, purge,
// DTR, close) and the reason of the last failure as text.
//
// A port made without a device is the null port: opening, writing, raising DTR and setting
// time-outs succeed on it without touching a device, closing and purging do nothing, and reading
// fails. Every open sets 8N1, raw binary, no flow control, DTR and RTS low and the default
// time-outs. Each object is used by one thread at a time; different objects are independent.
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

class SerialPort {
public:
    SerialPort() = default;  // the null port
    explicit SerialPort(std::string device) : device_(std::move(device)), null_(device_.empty()) {}
    ~SerialPort() { close(); }
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    const std::string& device() const { return device_; }
    bool is_null() const { return null_; }

    bool open(int baud);
    void close();
    bool write(const uint8_t* bytes, int count);
    // True only if exactly count bytes arrived within the read time-outs. A line or device error
    // fails the read and closes and reopens the port at its stored rate.
    bool read(uint8_t* dest, int count);
    void purge_rx();
    bool set_dtr(bool on);
    // Sets the read interval, read total constant and read total multiplier all to ms (ms > 0).
    bool set_read_timeout(int ms);

    bool is_open() const { return open_; }
    int baud() const { return baud_; }  // rate of the last successful open
    const PortTimeouts& timeouts() const { return timeouts_; }
    PortError last_error() const { return error_; }
    // The system's reason for the last failure ("Permission denied"), empty when none.
    const std::string& error_text() const { return error_text_; }

private:
    bool fail(PortError error, int errno_value = 0);
    bool abort_read();

    std::string device_;
    bool null_ = true;
    bool open_ = false;
    int fd_ = -1;
    int baud_ = 0;
    PortTimeouts timeouts_;
    uint64_t line_errors_ = 0;  // framing, parity, overrun and break count seen so far
    PortError error_ = PortError::None;
    std::string error_text_;
#ifdef _WIN32
    void* handle_ = nullptr;  // the COM port's handle; null when closed
#endif
};

// The device of a numbered port 1..32: "/dev/ttyS<n-1>" ("COM<n>" on Windows); empty for other
// numbers.
std::string numbered_port_device(int number);
// Whether a baud rate can be set on a port.
bool port_rate_supported(int baud);
// A short text for a port error without a system reason ("in use by another program").
const char* port_error_text(PortError error);
