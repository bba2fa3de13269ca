// Serial port link: the platform's serial line behind the Port interface (termios on POSIX in
// SerialPort.cpp, the COM port API on Windows in SerialPortWin32.cpp), opened by device name.
//
// A port made without a device is the null port: opening, writing, raising DTR and setting
// time-outs succeed on it without touching a device, closing and purging do nothing, and reading
// fails. Every open sets 8N1, raw binary, no flow control, DTR and RTS low and the default
// time-outs. Each object is used by one thread at a time; different objects are independent.
#pragma once

#include <cstdint>
#include <string>

#include "Port.h"

// The platform's handle of an open line: a file descriptor, or a COM port's HANDLE on Windows.
#ifdef _WIN32
using LineHandle = void*;
constexpr LineHandle NO_LINE = nullptr;
#else
using LineHandle = int;
constexpr LineHandle NO_LINE = -1;
#endif

class SerialPort final : public Port {
public:
    SerialPort() = default;  // the null port
    explicit SerialPort(std::string device) : device_(std::move(device)), null_(device_.empty()) {}
    ~SerialPort() override { close(); }
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    const std::string& device() const override { return device_; }
    bool is_null() const { return null_; }

    bool open(int baud) override;
    void close() override;
    bool write(const uint8_t* bytes, int count) override;
    bool read(uint8_t* dest, int count) override;
    void purge_rx() override;
    bool set_dtr(bool on) override;
    bool set_read_timeout(int ms) override;

    bool is_open() const override { return open_; }
    int baud() const override { return baud_; }
    const PortTimeouts& timeouts() const override { return timeouts_; }
    PortError last_error() const override { return error_; }
    const std::string& error_text() const override { return error_text_; }

private:
    bool fail(PortError error, int errno_value = 0);
    bool abort_read();

    std::string device_;
    bool null_ = true;
    bool open_ = false;
    LineHandle line_ = NO_LINE;  // the open device
    int baud_ = 0;
    PortTimeouts timeouts_;
    uint64_t line_errors_ = 0;  // framing, parity, overrun and break count seen so far
    PortError error_ = PortError::None;
    std::string error_text_;
};

// The device of a numbered port 1..32: "/dev/ttyS<n-1>" ("COM<n>" on Windows); empty for other
// numbers.
std::string numbered_port_device(int number);
// Whether a baud rate can be set on a serial line.
bool port_rate_supported(int baud);
