// Serial port link on a Windows COM port: the line settings in a DCB, the time-outs in
// COMMTIMEOUTS, reads and writes that return when they are complete.
//
// Every operation waits for its own completion and one thread drives a port, so the port is
// opened for plain (not overlapped) I/O: the effect on the line is the same, without an event
// wait for each of the hundreds of thousands of 8-byte writes of an upgrade (under wine each
// such wait is a round trip to its server, which tripled the tool's overhead).
#include "SerialPort.h"

#include <array>
#include <string>

#include <windows.h>

namespace {

// The same rates as on the other platforms: the AT search list, the programming rates and a
// few neighbours.
constexpr std::array<int, 15> rate_table{300,   600,   1200,   1800,   2400,   4800,   9600,  19200,
                                         38400, 57600, 115200, 230400, 460800, 500000, 921600};

bool rate_known(int baud) {
    for (int rate : rate_table)
        if (rate == baud) return true;
    return false;
}

// "COM12" opens as "\\.\COM12", the only form that reaches ports above COM9; a name that
// already holds a path is opened as given.
std::string device_path(const std::string& device) {
    if (device.find_first_of("\\/:") != std::string::npos) return device;
    return "\\\\.\\" + device;
}

// The system's text for an error code, without the closing full stop and line end.
std::string system_text(DWORD code) {
    char* text = nullptr;
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string s = n > 0 && text != nullptr ? std::string(text, n) : std::string();
    if (text != nullptr) LocalFree(text);
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '.'))
        s.pop_back();
    if (s.empty()) s = "system error " + std::to_string(code);
    return s;
}

// The reason of an open failure. A COM port that another program holds answers "access denied".
PortError open_error(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST:
        return PortError::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
        return PortError::InUse;
    default:
        return PortError::OpenFailed;
    }
}

// 8N1, binary, no flow control, DTR and RTS low, abort on line errors.
DCB line_settings(int baud) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    dcb.BaudRate = static_cast<DWORD>(baud);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = TRUE;
    dcb.ErrorChar = 0;
    dcb.EofChar = 0;
    return dcb;
}

COMMTIMEOUTS comm_timeouts(const PortTimeouts& t) {
    COMMTIMEOUTS c{};
    c.ReadIntervalTimeout = static_cast<DWORD>(t.read_interval_ms);
    c.ReadTotalTimeoutMultiplier = static_cast<DWORD>(t.read_multiplier_ms);
    c.ReadTotalTimeoutConstant = static_cast<DWORD>(t.read_constant_ms);
    c.WriteTotalTimeoutMultiplier = static_cast<DWORD>(t.write_multiplier_ms);
    c.WriteTotalTimeoutConstant = static_cast<DWORD>(t.write_constant_ms);
    return c;
}

}  // namespace

bool SerialPort::fail(PortError error, int errno_value) {
    error_ = error;
    error_text_ = errno_value != 0 ? system_text(static_cast<DWORD>(errno_value)) : port_error_text(error);
    return false;
}

bool SerialPort::open(int baud) {
    error_ = PortError::None;
    error_text_.clear();
    if (null_) return true;
    if (open_) return fail(PortError::AlreadyOpen);  // the open port is not disturbed
    if (!rate_known(baud)) return fail(PortError::BadRate);

    // Not shared: a second open, by this program or another, is refused by the system.
    const HANDLE handle = CreateFileA(device_path(device_).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        const PortError kind = open_error(e);
        return fail(kind, kind == PortError::InUse ? 0 : static_cast<int>(e));
    }
    DCB dcb = line_settings(baud);
    if (!SetCommState(handle, &dcb)) {
        const DWORD e = GetLastError();
        CloseHandle(handle);
        return fail(PortError::NotSerial, static_cast<int>(e));
    }
    const PortTimeouts defaults;
    COMMTIMEOUTS ct = comm_timeouts(defaults);
    if (!SetCommTimeouts(handle, &ct)) {
        const DWORD e = GetLastError();
        CloseHandle(handle);
        return fail(PortError::NotSerial, static_cast<int>(e));
    }
    // Helpful but not needed: drivers without them still carry the bytes.
    SetCommMask(handle, EV_CTS);
    SetupComm(handle, 10000, 10000);
    PurgeComm(handle, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);

    timeouts_ = defaults;
    line_ = handle;
    baud_ = baud;
    open_ = true;
    return true;
}

void SerialPort::close() {
    if (!open_) return;
    open_ = false;
    CloseHandle(static_cast<HANDLE>(line_));
    line_ = NO_LINE;
}

bool SerialPort::write(const uint8_t* bytes, int count) {
    if (null_) return true;
    if (!open_) return fail(PortError::NotOpen);
    if (count < 0 || (count > 0 && bytes == nullptr)) return fail(PortError::BadArgument);
    if (count == 0) return true;
    DWORD done = 0;
    if (!WriteFile(static_cast<HANDLE>(line_), bytes, static_cast<DWORD>(count), &done, nullptr))
        return fail(PortError::WriteFailed, static_cast<int>(GetLastError()));
    // A write that ran out of time has sent only part of the bytes: the far end would take the
    // rest of the frame from the next one, so it fails.
    if (done != static_cast<DWORD>(count)) return fail(PortError::WriteFailed);
    return true;
}

bool SerialPort::read(uint8_t* dest, int count) {
    if (count == 0) return true;
    if (null_ || !open_) return fail(PortError::NotOpen);
    if (count < 0 || dest == nullptr) return fail(PortError::BadArgument);
    DWORD done = 0;
    if (!ReadFile(static_cast<HANDLE>(line_), dest, static_cast<DWORD>(count), &done, nullptr)) {
        // Aborted after a line error (the driver refuses every read until the error is
        // cleared), or the device failed (an adapter pulled out): the port is opened again.
        return abort_read();
    }
    // Fewer bytes than asked: the time-outs ended the read.
    if (done != static_cast<DWORD>(count)) return fail(PortError::TimedOut);
    return true;
}

void SerialPort::purge_rx() {
    if (open_) PurgeComm(static_cast<HANDLE>(line_), PURGE_RXABORT | PURGE_RXCLEAR);
}

bool SerialPort::set_dtr(bool on) {
    if (null_) return true;
    if (!open_) return fail(PortError::NotOpen);
    if (!EscapeCommFunction(static_cast<HANDLE>(line_), on ? SETDTR : CLRDTR))
        return fail(PortError::NotSerial, static_cast<int>(GetLastError()));
    return true;
}

bool SerialPort::set_read_timeout(int ms) {
    if (null_) return true;
    if (!open_) return fail(PortError::NotOpen);
    // A time-out of 0 would make reads return at once with what is there; every read waits.
    if (ms <= 0) return fail(PortError::BadArgument);
    const HANDLE handle = static_cast<HANDLE>(line_);
    COMMTIMEOUTS ct{};
    if (!GetCommTimeouts(handle, &ct)) return fail(PortError::NotSerial, static_cast<int>(GetLastError()));
    ct.ReadIntervalTimeout = static_cast<DWORD>(ms);
    ct.ReadTotalTimeoutConstant = static_cast<DWORD>(ms);
    ct.ReadTotalTimeoutMultiplier = static_cast<DWORD>(ms);
    if (!SetCommTimeouts(handle, &ct)) return fail(PortError::NotSerial, static_cast<int>(GetLastError()));
    timeouts_.read_interval_ms = ms;
    timeouts_.read_constant_ms = ms;
    timeouts_.read_multiplier_ms = ms;
    return true;
}

std::string numbered_port_device(int number) {
    if (number < 1 || number > 32) return {};
    return "COM" + std::to_string(number);
}

bool port_rate_supported(int baud) { return rate_known(baud); }
