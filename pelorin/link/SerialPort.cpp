#include "SerialPort.h"

#include <algorithm>
#include <array>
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

std::array<PortRecord, PORT_COUNT> port_table = [] {
    std::array<PortRecord, PORT_COUNT> table{};
    for (int i = 0; i < PORT_COUNT; ++i) table[static_cast<size_t>(i)].number = i;
    return table;
}();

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

bool real_port(int port) { return port >= 1 && port < PORT_COUNT; }

PortRecord* open_record(int port) {
    if (!real_port(port)) return nullptr;
    PortRecord& rec = port_table[static_cast<size_t>(port)];
    return rec.open ? &rec : nullptr;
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

void set_default_timeouts(PortRecord& rec) {
    rec.read_interval_ms = PORT_READ_INTERVAL_MS;
    rec.read_multiplier_ms = PORT_READ_MULTIPLIER_MS;
    rec.read_constant_ms = PORT_READ_CONSTANT_MS;
    rec.write_multiplier_ms = PORT_WRITE_MULTIPLIER_MS;
    rec.write_constant_ms = PORT_WRITE_CONSTANT_MS;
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

// A line or device error ended a read: the read fails and the port is opened again at the rate
// it had, so the next operation can go on.
bool abort_read(PortRecord& rec) {
    const int port = rec.number;
    const int baud = rec.baud;
    port_close(port);
    port_open(port, baud);
    return false;
}

enum class ReadEnd { Done, TimedOut, LineError };

// Reads until count bytes arrived, the total time-out passed, or the gap after the last byte
// exceeded the interval time-out. got receives the number of bytes stored.
ReadEnd read_bytes(PortRecord& rec, uint8_t* dest, int count, int& got) {
    const auto total_deadline = deadline_after(rec.read_constant_ms, rec.read_multiplier_ms, count);
    auto last_byte = Clock::now();
    got = 0;
    while (got < count) {
        auto deadline = total_deadline;
        // The interval limit counts only between two bytes: it starts with the first byte.
        if (got > 0) deadline = std::min(deadline, last_byte + std::chrono::milliseconds(rec.read_interval_ms));
        const int wait_ms = ms_until(deadline);
        if (wait_ms <= 0) return ReadEnd::TimedOut;
        pollfd pfd{rec.fd, POLLIN, 0};
        const int rc = poll(&pfd, 1, wait_ms);
        if (rc < 0) {
            if (errno == EINTR) continue;
            return ReadEnd::LineError;
        }
        if (rc == 0) continue;
        if (pfd.revents & POLLNVAL) return ReadEnd::LineError;
        if (pfd.revents & POLLIN) {
            const ssize_t n = read(rec.fd, dest + got, static_cast<size_t>(count - got));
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

}  // namespace

bool port_open(int port, int baud) {
    if (port == PORT_NULL) return true;
    if (!real_port(port)) return false;
    PortRecord& rec = port_table[static_cast<size_t>(port)];
    rec.number = port;
    if (rec.open) return false;  // the open port is not disturbed
    const RateRow* rate = find_rate(baud);
    if (rate == nullptr) return false;

    const std::string path = port_device(port);
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Not shared: one open of the device at a time, by this process or any other. The lock
    // belongs to this open, so a second open of the same device fails here even for root,
    // before it can touch the line settings of the first.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || !isatty(fd)) {
        close(fd);
        return false;
    }
    ioctl(fd, TIOCEXCL);  // keeps out openers that do not take the lock (not root)
    if (!apply_line_settings(fd, rate->code)) {
        ioctl(fd, TIOCNXCL);
        close(fd);
        return false;
    }
    // DTR and RTS low after open; devices without modem lines refuse, which is harmless.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &lines);
    tcflush(fd, TCIOFLUSH);

    set_default_timeouts(rec);
    rec.line_errors = 0;
    read_line_errors(fd, rec.line_errors);
    rec.fd = fd;
    rec.baud = baud;
    rec.open = true;
    return true;
}

void port_close(int port) {
    PortRecord* rec = open_record(port);
    if (rec == nullptr) return;
    rec->open = false;
    ioctl(rec->fd, TIOCNXCL);  // the device may stay open elsewhere (a pseudo-terminal's far end)
    close(rec->fd);
    rec->fd = -1;
}

bool port_write(int port, const uint8_t* bytes, int count) {
    if (port == PORT_NULL) return true;
    PortRecord* rec = open_record(port);
    if (rec == nullptr || count < 0 || (count > 0 && bytes == nullptr)) return false;
    const auto deadline = deadline_after(rec->write_constant_ms, rec->write_multiplier_ms, count);
    int sent = 0;
    while (sent < count) {
        const ssize_t n = write(rec->fd, bytes + sent, static_cast<size_t>(count - sent));
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return false;
        const int wait_ms = ms_until(deadline);
        if (wait_ms <= 0) return false;
        pollfd pfd{rec->fd, POLLOUT, 0};
        const int rc = poll(&pfd, 1, wait_ms);
        if (rc < 0 && errno != EINTR) return false;
        if (rc > 0 && (pfd.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
    }
    return true;
}

bool port_read(int port, uint8_t* dest, int count) {
    if (count == 0) return true;
    PortRecord* rec = open_record(port);
    if (rec == nullptr || count < 0 || dest == nullptr) return false;
    int got = 0;
    const ReadEnd end = read_bytes(*rec, dest, count, got);
    if (end == ReadEnd::LineError) return abort_read(*rec);
    // A framing, parity or overrun error since the last read spoils this one, as on a line
    // that aborts on errors.
    uint64_t errors = 0;
    if (read_line_errors(rec->fd, errors) && errors != rec->line_errors) return abort_read(*rec);
    return end == ReadEnd::Done && got == count;
}

void port_purge_rx(int port) {
    PortRecord* rec = open_record(port);
    if (rec == nullptr) return;
    tcflush(rec->fd, TCIFLUSH);
}

bool port_set_dtr(int port, bool on) {
    if (port == PORT_NULL) return true;
    PortRecord* rec = open_record(port);
    if (rec == nullptr) return false;
    int line = TIOCM_DTR;
    return ioctl(rec->fd, on ? TIOCMBIS : TIOCMBIC, &line) == 0;
}

bool port_set_read_timeout(int port, int ms) {
    if (port == PORT_NULL) return true;
    PortRecord* rec = open_record(port);
    // A time-out of 0 would mean waiting without limit; every read stays bounded.
    if (rec == nullptr || ms <= 0) return false;
    rec->read_interval_ms = ms;
    rec->read_constant_ms = ms;
    rec->read_multiplier_ms = ms;
    return true;
}

bool port_set_device(int port, const std::string& path) {
    if (!real_port(port)) return false;
    port_table[static_cast<size_t>(port)].device = path;
    return true;
}

std::string port_device(int port) {
    if (!real_port(port)) return {};
    const PortRecord& rec = port_table[static_cast<size_t>(port)];
    if (!rec.device.empty()) return rec.device;
    return "/dev/ttyS" + std::to_string(port - 1);
}

bool port_is_open(int port) { return open_record(port) != nullptr; }

const PortRecord* port_record(int port) {
    if (port < 0 || port >= PORT_COUNT) return nullptr;
    return &port_table[static_cast<size_t>(port)];
}

bool port_rate_supported(int baud) { return find_rate(baud) != nullptr; }
