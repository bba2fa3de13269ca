// Serial port link on a POSIX terminal device: termios line settings, poll-based time-outs.
#include "SerialPort.h"

#include <array>

// The Windows build takes the port itself from SerialPortWin32.cpp and only the texts from here.
#ifndef _WIN32

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct RateRow {
    int baud;
    speed_t code;
};

// Every rate the tool uses: the AT search list, the programming rates and a few neighbours.
constexpr std::array<RateRow, 15> rate_table{{
    {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000}, {921600, B921600},
}};

const RateRow* find_rate(int baud) {
    for (const RateRow& row : rate_table)
        if (row.baud == baud) return &row;
    return nullptr;
}

// Framing, parity, overrun and break counts of the driver; false where the device keeps none
// (pseudo-terminals, some adapters).
bool read_line_errors(int fd, uint64_t& errors) {
    serial_icounter_struct count{};
    if (ioctl(fd, TIOCGICOUNT, &count) != 0) return false;
    errors = static_cast<uint64_t>(count.frame) + static_cast<uint64_t>(count.parity) +
             static_cast<uint64_t>(count.overrun) + static_cast<uint64_t>(count.brk) +
             static_cast<uint64_t>(count.buf_overrun);
    return true;
}

// 8N1, raw binary, no hardware or software flow control, modem status ignored.
bool apply_line_settings(int fd, speed_t speed) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) return false;
    cfmakeraw(&tio);
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP | IGNPAR | PARMRK |
                                          IGNBRK | BRKINT | INLCR | IGNCR | ICRNL);
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CREAD | CLOCAL | HUPCL;
    tio.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHOE | ECHONL | ISIG | IEXTEN);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0) return false;
    if (tcsetattr(fd, TCSANOW, &tio) != 0) return false;
    // tcsetattr succeeds when any setting took; check the ones that matter.
    termios check{};
    if (tcgetattr(fd, &check) != 0) return false;
    return cfgetospeed(&check) == speed && (check.c_cflag & CSIZE) == CS8 &&
           (check.c_cflag & (PARENB | CSTOPB | CRTSCTS)) == 0 && (check.c_iflag & (IXON | IXOFF)) == 0;
}

// Milliseconds left, rounded up; a wait beyond the range of poll's int is cut to that range, so a
// long time-out never wraps round into an immediate one.
int ms_until(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0) return 0;
    return static_cast<int>(std::min<int64_t>((left + 999) / 1000, INT_MAX));
}

// constant + multiplier * count milliseconds after now; kept within the clock's range.
Clock::time_point deadline_after(int constant_ms, int multiplier_ms, int count) {
    constexpr int64_t longest_ms = int64_t{1} << 40;  // about 35 years
    const int64_t total_ms = static_cast<int64_t>(constant_ms) + static_cast<int64_t>(multiplier_ms) * count;
    return Clock::now() + std::chrono::milliseconds(std::min(total_ms, longest_ms));
}

enum class ReadEnd { Done, TimedOut, LineError };

// Reads until count bytes arrived, the total time-out passed, or the gap after the last byte
// exceeded the interval time-out. got receives the number of bytes stored.
ReadEnd read_bytes(int fd, const PortTimeouts& t, uint8_t* dest, int count, int& got) {
    const auto total_deadline = deadline_after(t.read_constant_ms, t.read_multiplier_ms, count);
    auto last_byte = Clock::now();
    got = 0;
    while (got < count) {
        auto deadline = total_deadline;
        // The interval limit counts only between two bytes: it starts with the first byte.
        if (got > 0) deadline = std::min(deadline, last_byte + std::chrono::milliseconds(t.read_interval_ms));
        const int wait_ms = ms_until(deadline);
        if (wait_ms <= 0) return ReadEnd::TimedOut;
        pollfd pfd{fd, POLLIN, 0};
        const int rc = poll(&pfd, 1, wait_ms);
        if (rc < 0) {
            if (errno == EINTR) continue;
            return ReadEnd::LineError;
        }
        if (rc == 0) continue;
        if (pfd.revents & POLLNVAL) return ReadEnd::LineError;
        if (pfd.revents & POLLIN) {
            const ssize_t n = read(fd, dest + got, static_cast<size_t>(count - got));
            if (n > 0) {
                got += static_cast<int>(n);
                last_byte = Clock::now();
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            return ReadEnd::LineError;  // end of file (hung up) or an I/O error
        }
        if (pfd.revents & (POLLHUP | POLLERR)) return ReadEnd::LineError;
    }
    return ReadEnd::Done;
}


// The reason of an open failure, from the system's error number.
PortError open_error(int errno_value) {
    switch (errno_value) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return PortError::NotFound;
    case EACCES:
    case EPERM:
        return PortError::PermissionDenied;
    case EBUSY:
    case EWOULDBLOCK:
        return PortError::InUse;
    default:
        return PortError::OpenFailed;
    }
}

}  // namespace

bool SerialPort::fail(PortError error, int errno_value) {
    error_ = error;
    if (errno_value != 0 && error != PortError::InUse)
        error_text_ = std::strerror(errno_value);
    else
        error_text_ = port_error_text(error);
    return false;
}

bool SerialPort::open(int baud) {
    error_ = PortError::None;
    error_text_.clear();
    if (null_) return true;
    if (open_) return fail(PortError::AlreadyOpen);  // the open port is not disturbed
    const RateRow* rate = find_rate(baud);
    if (rate == nullptr) return fail(PortError::BadRate);

    const int fd = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        return fail(open_error(e), e);
    }
    // Not shared: one open of the device at a time, by this process or any other. The lock
    // belongs to this open, so a second open of the same device fails here even for root,
    // before it can touch the line settings of the first.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return fail(PortError::InUse);
    }
    if (!isatty(fd)) {
        ::close(fd);
        return fail(PortError::NotSerial);
    }
    ioctl(fd, TIOCEXCL);  // keeps out openers that do not take the lock (not root)
    if (!apply_line_settings(fd, rate->code)) {
        ioctl(fd, TIOCNXCL);
        ::close(fd);
        return fail(PortError::NotSerial);
    }
    // DTR and RTS low after open; devices without modem lines refuse, which is harmless.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &lines);
    tcflush(fd, TCIOFLUSH);

    timeouts_ = PortTimeouts{};
    line_errors_ = 0;
    read_line_errors(fd, line_errors_);
    line_ = fd;
    baud_ = baud;
    open_ = true;
    return true;
}

void SerialPort::close() {
    if (!open_) return;
    open_ = false;
    ioctl(line_, TIOCNXCL);  // the device may stay open elsewhere (a pseudo-terminal's far end)
    ::close(line_);
    line_ = NO_LINE;
}

bool SerialPort::write(const uint8_t* bytes, int count) {
    if (null_) return true;
    if (!open_) return fail(PortError::NotOpen);
    if (count < 0 || (count > 0 && bytes == nullptr)) return fail(PortError::BadArgument);
    const auto deadline = deadline_after(timeouts_.write_constant_ms, timeouts_.write_multiplier_ms, count);
    int sent = 0;
    while (sent < count) {
        const ssize_t n = ::write(line_, bytes + sent, static_cast<size_t>(count - sent));
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return fail(PortError::WriteFailed, errno);
        const int wait_ms = ms_until(deadline);
        if (wait_ms <= 0) return fail(PortError::WriteFailed);
        pollfd pfd{line_, POLLOUT, 0};
        const int rc = poll(&pfd, 1, wait_ms);
        if (rc < 0 && errno != EINTR) return fail(PortError::WriteFailed, errno);
        if (rc > 0 && (pfd.revents & (POLLERR | POLLHUP | POLLNVAL))) return fail(PortError::WriteFailed);
    }
    return true;
}

bool SerialPort::read(uint8_t* dest, int count) {
    if (count == 0) return true;
    if (null_ || !open_) return fail(PortError::NotOpen);
    if (count < 0 || dest == nullptr) return fail(PortError::BadArgument);
    int got = 0;
    const ReadEnd end = read_bytes(line_, timeouts_, dest, count, got);
    if (end == ReadEnd::LineError) return abort_read();
    // A framing, parity or overrun error since the last read spoils this one, as on a line
    // that aborts on errors.
    uint64_t errors = 0;
    if (read_line_errors(line_, errors) && errors != line_errors_) return abort_read();
    if (end != ReadEnd::Done || got != count) return fail(PortError::TimedOut);
    return true;
}

void SerialPort::purge_rx() {
    if (open_) tcflush(line_, TCIFLUSH);
}

bool SerialPort::set_dtr(bool on) {
    if (null_) return true;
    if (!open_) return fail(PortError::NotOpen);
    int line = TIOCM_DTR;
    if (ioctl(line_, on ? TIOCMBIS : TIOCMBIC, &line) != 0) return fail(PortError::NotSerial, errno);
    return true;
}

bool SerialPort::set_read_timeout(int ms) {
    if (null_) return true;
    if (!open_) return fail(PortError::NotOpen);
    // A time-out of 0 would mean waiting without limit; every read stays bounded.
    if (ms <= 0) return fail(PortError::BadArgument);
    timeouts_.read_interval_ms = ms;
    timeouts_.read_constant_ms = ms;
    timeouts_.read_multiplier_ms = ms;
    return true;
}

std::string numbered_port_device(int number) {
    if (number < 1 || number > 32) return {};
    return "/dev/ttyS" + std::to_string(number - 1);
}

bool port_rate_supported(int baud) { return find_rate(baud) != nullptr; }

#endif  // _WIN32

// A line or device error ended a read: the read fails and the port is opened again at the rate
// it had, so the next operation can go on.
bool SerialPort::abort_read() {
    const int rate = baud_;
    close();
    open(rate);
    return fail(PortError::LineError);
}

namespace {

struct PortErrorRow {
    PortError error;
    const char* text;
};
// Texts for failures without a system reason; the others use the system's own words.
constexpr std::array<PortErrorRow, 13> port_error_names{{
    {PortError::None, ""},
    {PortError::NotFound, "No such file or directory"},
    {PortError::PermissionDenied, "Permission denied"},
    {PortError::InUse, "in use by another program"},
    {PortError::NotSerial, "not a serial line"},
    {PortError::BadRate, "rate not supported"},
    {PortError::AlreadyOpen, "already open"},
    {PortError::NotOpen, "not open"},
    {PortError::BadArgument, "bad argument"},
    {PortError::TimedOut, "time-out"},
    {PortError::LineError, "line error"},
    {PortError::WriteFailed, "write failed"},
    {PortError::OpenFailed, "cannot be opened"},
}};

}  // namespace

const char* port_error_text(PortError error) {
    for (const PortErrorRow& row : port_error_names)
        if (row.error == error) return row.text;
    return "";
}
