// Serial port link on pseudo-terminals: numbered ports and the null port, line settings, exclusive open, time-outs,
// purge, and the reopen after a read that hit a hang-up.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstring>

#include "BootLink.h"
#include "SerialPort.h"
#include "link_test_support.h"

namespace {

class SerialPortTest : public ::testing::Test {
protected:
    RawPty pty;
    std::unique_ptr<SerialPort> port;
    std::unique_ptr<SerialPort> other;  // a second port object on the same device

    void SetUp() override {
        ASSERT_TRUE(raw_pty_open(pty));
        port = std::make_unique<SerialPort>(pty.path);
        other = std::make_unique<SerialPort>(pty.path);
    }
    void TearDown() override {
        port.reset();
        other.reset();
        raw_pty_close(pty);
    }
};

TEST(SerialPortNumbers, NullPortAndRange) {
    SerialPort null_port;
    EXPECT_TRUE(null_port.is_null());
    uint8_t byte = 0x55;
    EXPECT_TRUE(null_port.open(115200));
    EXPECT_TRUE(null_port.write(&byte, 1));
    EXPECT_FALSE(null_port.read(&byte, 1));
    EXPECT_TRUE(null_port.read(&byte, 0));  // nothing to read succeeds at once
    EXPECT_TRUE(null_port.set_dtr(true));
    EXPECT_TRUE(null_port.set_read_timeout(100));
    null_port.purge_rx();
    null_port.close();
    EXPECT_FALSE(null_port.is_open());
    EXPECT_TRUE(null_port.open(115200));  // still nothing to disturb

    // Numbers beyond the 32 ports name no device.
    EXPECT_EQ(numbered_port_device(33), "");
    EXPECT_EQ(numbered_port_device(40), "");
    EXPECT_EQ(numbered_port_device(-1), "");
    EXPECT_EQ(numbered_port_device(0), "");
}

TEST(SerialPortNumbers, DefaultDevicePaths) {
    EXPECT_EQ(numbered_port_device(1), "/dev/ttyS0");
    EXPECT_EQ(numbered_port_device(16), "/dev/ttyS15");
    EXPECT_EQ(numbered_port_device(32), "/dev/ttyS31");
    SerialPort usb("/dev/ttyUSB0");
    EXPECT_EQ(usb.device(), "/dev/ttyUSB0");
    EXPECT_FALSE(usb.is_null());
}

// Each failed open names the reason the system gave, for the message on standard error.
TEST(SerialPortNumbers, OpenFailsCleanly) {
    SerialPort missing("/nonexistent/tty");
    EXPECT_FALSE(missing.open(115200));
    EXPECT_FALSE(missing.is_open());
    EXPECT_EQ(missing.last_error(), PortError::NotFound);
    EXPECT_EQ(missing.error_text(), "No such file or directory");
    SerialPort not_serial("/dev/null");  // exists, but is no serial line
    EXPECT_FALSE(not_serial.open(115200));
    EXPECT_FALSE(not_serial.is_open());
    EXPECT_EQ(not_serial.last_error(), PortError::NotSerial);
    uint8_t byte = 0;
    EXPECT_FALSE(missing.write(&byte, 1));
    EXPECT_FALSE(missing.read(&byte, 1));
    EXPECT_FALSE(missing.set_dtr(true));
    EXPECT_FALSE(missing.set_read_timeout(100));
    EXPECT_EQ(missing.last_error(), PortError::NotOpen);
}

TEST_F(SerialPortTest, LineSettingsAtEveryRate) {
    for (int baud : {600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600}) {
        ASSERT_TRUE(port->open(baud)) << baud;
        termios tio{};
        ASSERT_EQ(tcgetattr(pty.slave, &tio), 0);
        EXPECT_EQ(cfgetospeed(&tio), cfgetispeed(&tio));
        EXPECT_EQ(port->baud(), baud);
        EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8)) << baud;
        EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u) << baud;
        EXPECT_NE(tio.c_cflag & CREAD, 0u);
        EXPECT_NE(tio.c_cflag & CLOCAL, 0u);
        EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | ISTRIP | ICRNL | INLCR | IGNCR | PARMRK), 0u) << baud;
        EXPECT_EQ(tio.c_oflag & OPOST, 0u);
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
        port->close();
    }
    // The speed codes themselves, for two rates.
    ASSERT_TRUE(port->open(19200));
    termios tio{};
    tcgetattr(pty.slave, &tio);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B19200));
    port->close();
    ASSERT_TRUE(port->open(921600));
    tcgetattr(pty.slave, &tio);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B921600));
    port->close();

    EXPECT_FALSE(port->open(12345));
    EXPECT_FALSE(port->is_open());
}

// Raw binary both ways: every byte value, no CR/LF translation, no XON/XOFF taken out.
TEST_F(SerialPortTest, EveryByteValuePassesBothWays) {
    ASSERT_TRUE(port->open(115200));
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    ASSERT_TRUE(port->write(all.data(), 256));
    EXPECT_EQ(master_read(pty, 256), all);
    master_write(pty, all);
    std::vector<uint8_t> in(256);
    ASSERT_TRUE(port->read(in.data(), 256));
    EXPECT_EQ(in, all);
}

TEST_F(SerialPortTest, SecondOpenFailsAndFirstKeepsWorking) {
    ASSERT_TRUE(port->open(115200));
    EXPECT_FALSE(port->open(9600));  // already open
    EXPECT_FALSE(other->open(9600));  // same device by another port object
    EXPECT_FALSE(other->is_open());
    EXPECT_EQ(other->last_error(), PortError::InUse);
    EXPECT_EQ(other->error_text(), "in use by another program");

    // Another process cannot have it either.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(other->open(9600) ? 1 : 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a second process opened the device";

    // The first open is undisturbed: same rate, still carrying bytes.
    termios tio{};
    tcgetattr(pty.slave, &tio);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B115200));
    const uint8_t out[] = {'h', 'i'};
    ASSERT_TRUE(port->write(out, 2));
    EXPECT_EQ(master_read(pty, 2), (std::vector<uint8_t>{'h', 'i'}));
    master_write(pty, {'o', 'k'});
    uint8_t in[2] = {};
    ASSERT_TRUE(port->read(in, 2));
    EXPECT_EQ(std::memcmp(in, "ok", 2), 0);

    // Once closed, the device is free again.
    port->close();
    EXPECT_TRUE(other->open(9600));
}

TEST_F(SerialPortTest, DtrNeedsModemLines) {
    EXPECT_FALSE(port->set_dtr(true));  // closed
    ASSERT_TRUE(port->open(115200));
    EXPECT_FALSE(port->set_dtr(true));  // a pseudo-terminal has no modem lines
    uint8_t byte = 0x41;
    EXPECT_TRUE(port->write(&byte, 1));  // and the port goes on working
    EXPECT_EQ(master_read(pty, 1), std::vector<uint8_t>{0x41});
}

TEST_F(SerialPortTest, ReadSucceedsAcrossShortGaps) {
    ASSERT_TRUE(port->open(115200));
    std::thread far_end([&] {
        master_write(pty, {1, 2});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        master_write(pty, {3, 4, 5});
    });
    uint8_t in[5] = {};
    EXPECT_TRUE(port->read(in, 5));
    far_end.join();
    EXPECT_EQ(std::vector<uint8_t>(in, in + 5), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

// With the default time-outs a read of which only 3 bytes came fails once the gap after the
// third reaches the 1000 ms interval: for 5 bytes (2000 ms in all) and for 20 bytes, whose
// 5000 ms total leaves room to tell the interval from the total on a busy machine.
TEST_F(SerialPortTest, ShortReadFailsAfterTheInterval) {
    ASSERT_TRUE(port->open(115200));
    struct Case {
        int count;
        long max_ms;
    };
    // 5 bytes: over by the 2000 ms total at the latest; 20 bytes: well before the 5000 ms total.
    for (const Case c : {Case{5, 2500}, Case{20, 4000}}) {
        master_write(pty, {1, 2, 3});
        ASSERT_TRUE(slave_has_input(pty));
        std::vector<uint8_t> in(static_cast<size_t>(c.count), 0);
        Stopwatch watch;
        EXPECT_FALSE(port->read(in.data(), c.count)) << c.count;
        EXPECT_GE(watch.ms(), 950) << c.count;
        EXPECT_LT(watch.ms(), c.max_ms) << c.count;
        EXPECT_EQ(std::vector<uint8_t>(in.begin(), in.begin() + 3), (std::vector<uint8_t>{1, 2, 3}));
        EXPECT_TRUE(port->is_open());
    }
}

// A time-out far beyond the range of a millisecond int in all (1e8 ms for each of 30 bytes) is
// still a wait, not an immediate failure.
TEST_F(SerialPortTest, VeryLongTimeoutStillWaits) {
    ASSERT_TRUE(port->open(115200));
    ASSERT_TRUE(port->set_read_timeout(100000000));
    std::thread far_end([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        master_write(pty, std::vector<uint8_t>(30, 0x5A));
    });
    std::vector<uint8_t> in(30, 0);
    EXPECT_TRUE(port->read(in.data(), 30));
    far_end.join();
    EXPECT_EQ(in, std::vector<uint8_t>(30, 0x5A));
}

// Before the first byte only the total counts: 1000 + 200 ms for one byte, not the interval.
TEST_F(SerialPortTest, SilentLineFailsAfterTheTotal) {
    ASSERT_TRUE(port->open(115200));
    uint8_t in = 0;
    Stopwatch watch;
    EXPECT_FALSE(port->read(&in, 1));
    EXPECT_GE(watch.ms(), 1150);
    EXPECT_LT(watch.ms(), 5000);
}

TEST_F(SerialPortTest, ReadTimeoutSettingAndReopenRestoresDefaults) {
    ASSERT_TRUE(port->open(115200));
    EXPECT_FALSE(port->set_read_timeout(0));
    ASSERT_TRUE(port->set_read_timeout(200));
    const PortTimeouts* rec = &port->timeouts();
    EXPECT_EQ(rec->read_interval_ms, 200);
    EXPECT_EQ(rec->read_constant_ms, 200);
    EXPECT_EQ(rec->read_multiplier_ms, 200);
    EXPECT_EQ(rec->write_constant_ms, 1000);  // write time-outs kept
    EXPECT_EQ(rec->write_multiplier_ms, 1000);

    master_write(pty, {1, 2, 3});
    ASSERT_TRUE(slave_has_input(pty));
    uint8_t in[5] = {};
    Stopwatch watch;
    EXPECT_FALSE(port->read(in, 5));
    EXPECT_GE(watch.ms(), 190);
    EXPECT_LT(watch.ms(), 900);  // the default interval would take 1000

    port->close();
    ASSERT_TRUE(port->open(115200));
    EXPECT_EQ(rec->read_interval_ms, 1000);
    EXPECT_EQ(rec->read_constant_ms, 1000);
    EXPECT_EQ(rec->read_multiplier_ms, 200);
}

TEST_F(SerialPortTest, PurgeDiscardsWhatCameBefore) {
    ASSERT_TRUE(port->open(115200));
    master_write(pty, {'a', 'b', 'c'});
    ASSERT_TRUE(slave_has_input(pty));
    port->purge_rx();
    master_write(pty, {'d', 'e'});
    uint8_t in[2] = {};
    ASSERT_TRUE(port->read(in, 2));
    EXPECT_EQ(std::memcmp(in, "de", 2), 0);
    ASSERT_TRUE(port->set_read_timeout(150));
    EXPECT_FALSE(port->read(in, 1));  // nothing more
}

TEST_F(SerialPortTest, OpenDiscardsEarlierInput) {
    master_write(pty, {'x', 'y'});
    ASSERT_TRUE(slave_has_input(pty));
    ASSERT_TRUE(port->open(115200));
    ASSERT_TRUE(port->set_read_timeout(150));
    uint8_t in = 0;
    EXPECT_FALSE(port->read(&in, 1));
}

TEST_F(SerialPortTest, ClosedPortFails) {
    uint8_t byte = 0;
    EXPECT_FALSE(port->write(&byte, 1));
    EXPECT_FALSE(port->read(&byte, 1));
    ASSERT_TRUE(port->open(115200));
    port->close();
    port->close();  // harmless twice
    EXPECT_FALSE(port->is_open());
    EXPECT_FALSE(port->write(&byte, 1));
    EXPECT_FALSE(port->set_read_timeout(100));
}

// The device goes away for good: the read fails at once, the reopen fails, the port is closed.
TEST_F(SerialPortTest, VanishedDeviceFailsTheReadAndClosesThePort) {
    ASSERT_TRUE(port->open(115200));
    close(pty.master);
    pty.master = -1;
    uint8_t in[4] = {};
    Stopwatch watch;
    EXPECT_FALSE(port->read(in, 4));
    EXPECT_LT(watch.ms(), 900);  // not a time-out
    EXPECT_FALSE(port->is_open());
    EXPECT_FALSE(port->write(in, 1));
}

// The far end hangs up in the middle of a reply and comes back on a new device behind the same
// link: the read that saw the hang-up fails, the port is open again at its rate with the default
// time-outs, and the next exchange works.
TEST(SerialPortReopen, HangUpMidReplyReopensAtTheSameRate) {
    TempDir dir;
    SimConfig config;
    config.start_in_boot = true;
    config.hardware_id = 2042;
    config.link_path = dir.file("handset");
    auto sim = start_sim(config);
    ASSERT_TRUE(sim);
    auto port = std::make_unique<SerialPort>(config.link_path);
    BootLink link(*port);
    ASSERT_TRUE(port->open(230400));
    uint16_t id = 0;
    ASSERT_TRUE(link.get_id(id));
    ASSERT_TRUE(port->set_read_timeout(3000));

    sim_set_hangup_after(*sim, 3);  // the echo and two bytes of the reply
    Stopwatch watch;
    EXPECT_FALSE(link.get_id(id));
    EXPECT_LT(watch.ms(), 2500);  // ended by the hang-up, not by the 3000 ms time-outs
    ASSERT_TRUE(sim_wait_event(*sim, "HANGUP", 5000));

    ASSERT_TRUE(port->is_open());
    const PortTimeouts* rec = &port->timeouts();
    EXPECT_EQ(port->baud(), 230400);
    EXPECT_EQ(rec->read_interval_ms, 1000);
    EXPECT_EQ(rec->read_constant_ms, 1000);
    EXPECT_EQ(rec->read_multiplier_ms, 200);

    id = 0;
    EXPECT_TRUE(link.get_id(id));
    EXPECT_EQ(id, 2042);
    const auto commands = sim_commands(*sim);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().rate, 230400);  // the handset sees the line at the stored rate
    port->close();
    sim_stop(*sim);
}

}  // namespace
