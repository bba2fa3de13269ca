// The Win32 serial layer on a COM port whose far end is a simulated handset in its boot loader
// (it echoes PING, 0x80): exclusive opens, the read time-outs, purge, reopen, the null port and
// the failures. Built by the Windows build, run under wine by tests/windows/flash_windows.sh.
//
//   serial_port_check COM_PORT MISSING_COM_PORT     exit 0 when every case passed
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "SerialPort.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint8_t PING = 0x80;
int failures = 0;

void check(bool ok, const std::string& what) {
    std::printf("%s  %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++failures;
}

std::string took(long ms) { return " (" + std::to_string(ms) + " ms)"; }

// Reads count bytes and gives how long the read took (ms).
bool timed_read(SerialPort& port, uint8_t* dest, int count, long& ms) {
    const auto t0 = Clock::now();
    const bool ok = port.read(dest, count);
    ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count());
    return ok;
}

bool ping(SerialPort& port) {
    uint8_t echo = 0;
    return port.write(&PING, 1) && port.read(&echo, 1) && echo == PING;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: serial_port_check COM_PORT MISSING_COM_PORT\n");
        return 2;
    }
    const std::string name = argv[1];
    SerialPort port(name);
    long ms = 0;
    uint8_t buf[8] = {};

    check(port.open(115200) && port.is_open() && port.baud() == 115200, "opens at 115200");
    check(port.timeouts().read_interval_ms == 1000 && port.timeouts().read_constant_ms == 1000 &&
              port.timeouts().read_multiplier_ms == 200,
          "default read time-outs 1000 / 1000 / 200 ms");
    check(ping(port), "the handset echoes PING");

    SerialPort second(name);
    // Windows refuses a second open of a COM port ("access denied"); wine lets it through.
    if (second.open(115200))
        std::printf("note  a second open of the port was let through (wine does, Windows does not)\n");
    else
        check(second.last_error() == PortError::InUse, "a second open of the port is refused as in use");
    second.close();
    check(!port.open(115200) && port.last_error() == PortError::AlreadyOpen && port.is_open(),
          "opening an open port fails and leaves it open");
    check(ping(port), "the port still works after the second opens");

    // One byte (the echo) of five arrives: the read ends once the line has been quiet for the
    // 1000 ms interval, well before its 1000 + 5 * 200 ms total.
    buf[0] = 0;
    bool done = port.write(&PING, 1) && timed_read(port, buf, 5, ms);
    check(!done && port.last_error() == PortError::TimedOut && buf[0] == PING,
          "a read of 5 bytes when only the echo arrives fails");
    check(ms >= 900 && ms < 1900, "... after the 1000 ms interval" + took(ms));

    // Nothing arrives: the total time-out ends the read, 1000 + 200 ms for one byte.
    done = timed_read(port, buf, 1, ms);
    check(!done && port.last_error() == PortError::TimedOut && ms >= 1100 && ms < 2500,
          "a read of 1 byte with nothing coming waits 1200 ms" + took(ms));

    // A byte that came before the purge is gone; the next exchange goes on normally.
    check(port.write(&PING, 1), "PING written before the purge");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    port.purge_rx();
    check(port.set_read_timeout(300), "read time-out set to 300 ms");
    done = timed_read(port, buf, 1, ms);
    // All three read time-outs are 300 ms now: 300 + 300 per byte for one byte.
    check(!done && ms >= 550 && ms < 1100, "the purged echo is not read; the read gives up after 600 ms" + took(ms));
    check(ping(port), "an echo after the purge is read");

    // A reopen brings back the default time-outs.
    port.close();
    check(!port.is_open() && !port.write(&PING, 1) && port.last_error() == PortError::NotOpen,
          "a closed port refuses writes");
    check(port.open(115200) && port.timeouts().read_constant_ms == 1000 && port.timeouts().read_interval_ms == 1000,
          "a reopened port has the default time-outs");
    done = timed_read(port, buf, 1, ms);
    check(!done && ms >= 1100 && ms < 2500, "... and waits 1200 ms for a byte again" + took(ms));
    check(ping(port), "the reopened port works");
    port.close();

    check(!port.open(1234) && port.last_error() == PortError::BadRate && !port.is_open(), "1234 baud is refused");

    SerialPort missing(argv[2]);
    const bool missing_opened = missing.open(115200);
    check(!missing_opened && missing.last_error() == PortError::NotFound && !missing.error_text().empty(),
          "a COM port that does not exist: \"" + missing.error_text() + "\"");

    SerialPort null_port;
    check(null_port.open(115200) && null_port.write(&PING, 1) && null_port.set_dtr(true) &&
              null_port.set_read_timeout(100) && !null_port.read(buf, 1),
          "the null port: open, write, DTR and time-out succeed, read fails");

    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
