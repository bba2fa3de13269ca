// Connection check against the simulated handset: a phone already in its boot loader, a phone
// running its firmware found by the baud-rate search, the IMEI check, hardware identification
// and the failures with their log texts (a phone silent at every rate is in test_upgrade.cpp);
// the AT probe against a line the test plays itself.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <atomic>
#include <thread>

#include "BootLink.h"
#include "Connection.h"
#include "FirmwareImage.h"
#include "Upgrade.h"
#include "upgrade_test_support.h"

namespace {

// The log of a successful check for hardware ID 8; several tests compare the whole captured log
// against it, so any change in wording or line endings shows up there.
const char* const ok_lines_id8 = "Phone H/W ID = 8:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n";

// Each test gets its own simulated handset; SetUp empties the shared captured log so a test sees
// only the lines its own checks wrote.
class ConnectionTest : public ::testing::Test {
protected:
    SimulatedPhone phone;
    void SetUp() override {
        captured_log().clear();
    }
    void TearDown() override { }
    void start(const SimConfig& config) { ASSERT_TRUE(phone.start(config)); }
    // Config for a phone already in its boot loader, so the first PING is answered; id is the
    // hardware ID that GETID reports, 8 unless given.
    static SimConfig in_boot_loader(uint16_t id = 8) {
        SimConfig c;
        c.start_in_boot = true;
        c.hardware_id = id;
        return c;
    }
    // Keeps only the AT command events from the handset's event list, in the order recorded.
    std::vector<SimEvent> at_commands() const {
        std::vector<SimEvent> at;
        for (const SimEvent& e : sim_events(*phone.handset))
            if (e.kind == SimEventKind::At) at.push_back(e);
        return at;
    }
};

// On a phone already in the boot loader, check needs exactly PING then GETID and no AT traffic; ID
// 8 selects the first hardware row, whose sector table has 142 rows, and the port is closed again
// when check returns.
TEST_F(ConnectionTest, PhoneInBootLoaderAnswersTheFirstPing) {
    start(in_boot_loader());
    ASSERT_EQ(phone.job->check(115200).connection, ConnResult::CONN_OK);
    EXPECT_EQ(captured_log(), ok_lines_id8);
    EXPECT_TRUE(at_commands().empty());
    EXPECT_EQ(sim_command_names(*phone.handset), (std::vector<std::string>{"PING", "GETID"}));
    EXPECT_EQ(phone.job->hardware(), &hardware_table[0]);
    EXPECT_EQ(phone.job->sectors().count, 142);
    EXPECT_FALSE(phone.job->port().is_open());
    // With supported hardware found, select_image falls back to the carried image both for nullptr
    // and for the empty image.
    EXPECT_EQ(phone.job->select_image(nullptr), carried_image());
    EXPECT_EQ(phone.job->select_image(empty_image()), carried_image());
    EXPECT_TRUE(sim_errors(*phone.handset).empty());
}

// One hardware ID with the result, the exact log text and the hardware_table row that check must
// give for it.
struct IdCase {
    const char* name;
    uint16_t id;
    ConnResult result;
    const char* log;
    int row;  // -1: none
};
// Shown by its name in test listings.
void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }

class HardwareIdTest : public ConnectionTest, public ::testing::WithParamInterface<IdCase> {};

// Every case, accepted or refused, must end with the port closed.
TEST_P(HardwareIdTest, SelectsTheRowOrRefusesTheHardware) {
    const IdCase& c = GetParam();
    start(in_boot_loader(c.id));
    EXPECT_EQ(phone.job->check(115200).connection, c.result);
    EXPECT_EQ(captured_log(), c.log);
    EXPECT_FALSE(phone.job->port().is_open());
    if (c.row < 0) {
        EXPECT_EQ(phone.job->hardware(), nullptr);
        EXPECT_EQ(phone.job->select_image(carried_image()), nullptr);  // no hardware: no image
    } else {
        EXPECT_EQ(phone.job->hardware(), &hardware_table[static_cast<size_t>(c.row)]);
        EXPECT_EQ(phone.job->select_image(nullptr), carried_image());
    }
}

// IDs 7 and 10 bound the range of row 0, and 2000 and 2099 that of row 1; 11 and 1999 lie just
// outside and must be refused with CONN_BAD_ID and one log line.
INSTANTIATE_TEST_SUITE_P(
    Ids, HardwareIdTest,
    ::testing::Values(
        IdCase{"Id7", 7, ConnResult::CONN_OK,
               "Phone H/W ID = 7:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n", 0},
        IdCase{"Id10", 10, ConnResult::CONN_OK,
               "Phone H/W ID = 10:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n", 0},
        IdCase{"Id2000", 2000, ConnResult::CONN_OK,
               "Phone H/W ID = 2000:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n", 1},
        IdCase{"Id2099", 2099, ConnResult::CONN_OK,
               "Phone H/W ID = 2099:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n", 1},
        IdCase{"Id11", 11, ConnResult::CONN_BAD_ID,
               "*** Programmer does not support device hardware version (ID 11) ***\r\n", -1},
        IdCase{"Id1999", 1999, ConnResult::CONN_BAD_ID,
               "*** Programmer does not support device hardware version (ID 1999) ***\r\n", -1}),
    [](const testing::TestParamInfo<IdCase>& i) { return std::string(i.param.name); });

// The phone runs its firmware and answers AT commands at 19200 only.
TEST_F(ConnectionTest, BaudSearchFindsAPhoneAnsweringOnlyAt19200) {
    // A default SimConfig starts the phone in its firmware; the expected log shows the first PING
    // at 115200 failing, the search succeeding at 19200, the IMEI being read and then the boot
    // loader answering with the usual lines for ID 8.
    start(SimConfig{});
    ASSERT_EQ(phone.job->check(115200).connection, ConnResult::CONN_OK);
    EXPECT_EQ(captured_log(), std::string("*** Initial ping fails ***\r\n"
                                          "Trying 19200 baud - succeeded\r\n"
                                          "IMEI=300014001234567\r\n") +
                                  ok_lines_id8);
    // Every AT command must go at 19200: the two probe commands, AT+CGSN for the IMEI and AT**,
    // after which the handset is in its boot loader.
    std::vector<std::string> at;
    for (const SimEvent& e : at_commands()) {
        at.push_back(e.name);
        EXPECT_EQ(e.rate, 19200) << e.name;
    }
    EXPECT_EQ(at, (std::vector<std::string>{"AT", "ATV1Q0", "AT+CGSN", "AT**"}));
    // Only two boot-loader commands are recorded, the first a PING at 115200 once the boot loader
    // runs; the initial PING reached the firmware, not the boot loader.
    const std::vector<SimEvent> commands = sim_commands(*phone.handset);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].name, "PING");
    EXPECT_EQ(commands[0].rate, 115200);
    EXPECT_EQ(sim_mode(*phone.handset), SimMode::BootLoader);
    EXPECT_FALSE(phone.job->port().is_open());

    // The phone stays in its boot loader: the next check finds it with the first PING.
    captured_log().clear();
    ASSERT_EQ(phone.job->check(115200).connection, ConnResult::CONN_OK);
    EXPECT_EQ(captured_log(), ok_lines_id8);
}

// The first PING goes at 115200 at most; the boot loader is then reached at the full rate.
TEST_F(ConnectionTest, HighRateFirstPingsAt115200ThenAtTheFullRate) {
    // With a requested rate of 230400 the initial PING still goes at 115200 and the firmware
    // ignores it; once the boot loader runs, both PING and GETID go at the full 230400.
    start(SimConfig{});
    ASSERT_EQ(phone.job->check(230400).connection, ConnResult::CONN_OK);
    const std::vector<SimEvent> events = sim_events(*phone.handset);
    const auto ignored = std::find_if(events.begin(), events.end(), [](const SimEvent& e) { return e.name == "IGNORED"; });
    ASSERT_NE(ignored, events.end());
    EXPECT_EQ(ignored->text, "IGNORED input at 115200 baud");  // the first PING, unheard by the firmware
    const std::vector<SimEvent> commands = sim_commands(*phone.handset);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].name, "PING");
    EXPECT_EQ(commands[0].rate, 230400);
    EXPECT_EQ(commands[1].name, "GETID");
    EXPECT_EQ(commands[1].rate, 230400);
}

// setup edits the SimConfig before the phone starts, missing_device makes the test call
// use_missing_device after start, and rate is the rate passed to check.
struct FailCase {
    const char* name;
    void (*setup)(SimConfig&);
    int rate;
    bool missing_device;
    ConnResult result;
    const char* log;
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class ConnectionFailureTest : public ConnectionTest, public ::testing::WithParamInterface<FailCase> {};

// Every failure must leave exactly its one log text, the port closed and no hardware row selected.
TEST_P(ConnectionFailureTest, EndsWithItsCodeAndOneMessage) {
    const FailCase& c = GetParam();
    SimConfig config;
    c.setup(config);
    start(config);
    if (c.missing_device) phone.use_missing_device();
    EXPECT_EQ(phone.job->check(c.rate).connection, c.result);
    EXPECT_EQ(captured_log(), c.log);
    EXPECT_FALSE(phone.job->port().is_open());
    EXPECT_EQ(phone.job->hardware(), nullptr);
}

// RefusedImei has "15" as its fifth and sixth digits; ImeiNeverFifteenDigits splits the digits
// over two lines so no IMEI line is logged before the refusal; in BootLoaderSilentAfterRestart the
// boot loader runs at 57600 and never answers at 115200.
INSTANTIATE_TEST_SUITE_P(
    Failures, ConnectionFailureTest,
    ::testing::Values(
        FailCase{"PortMissing", [](SimConfig&) {}, 115200, true, ConnResult::CONN_NO_PORT,
                 "*** Can't open COM port ***\r\n"},
        FailCase{"RateNotSettable", [](SimConfig&) {}, 14400, false, ConnResult::CONN_NO_RATE,
                 "*** Can't open COM port at 14400 baud rate ***\r\n"},
        FailCase{"RefusedImei", [](SimConfig& c) { c.imei = "300015001234567"; }, 115200, false,
                 ConnResult::CONN_NOT_PERMITTED,
                 "*** Initial ping fails ***\r\n"
                 "Trying 19200 baud - succeeded\r\n"
                 "IMEI=300015001234567\r\n"
                 "Upgrade not permitted for this phone type\r\n"},
        FailCase{"ImeiNeverFifteenDigits",
                 [](SimConfig& c) { c.imei_reply = "\r\n30001400123456\r\n7\r\n\r\nOK\r\n"; }, 115200, false,
                 ConnResult::CONN_NOT_PERMITTED,
                 "*** Initial ping fails ***\r\n"
                 "Trying 19200 baud - succeeded\r\n"
                 "Upgrade not permitted for this phone type\r\n"},
        FailCase{"BootLoaderSilentAfterRestart", [](SimConfig& c) { c.boot_rate = 57600; }, 115200, false,
                 ConnResult::CONN_NO_PHONE,
                 "*** Initial ping fails ***\r\n"
                 "Trying 19200 baud - succeeded\r\n"
                 "IMEI=300014001234567\r\n"
                 "*** No response from device ***\r\n"},
        FailCase{"GetIdUnanswered",
                 [](SimConfig& c) {
                     c.start_in_boot = true;
                     // 0x83 is 131, GETID's code, so the boot loader answers PING but leaves GETID
                     // unanswered.
                     c.faults = {SimFault{SimFaultKind::Unanswered, 0x83, 0, {}}};
                 },
                 115200, false, ConnResult::CONN_NO_ID, "*** Failed getting hardware version from phone ***\r\n"}),
    [](const testing::TestParamInfo<FailCase>& i) { return std::string(i.param.name); });

// ---- AT probe on a line the test plays ----------------------------------------------------

struct ProbeCase {
    // answer is the text the test writes back after the second command, and ok the result at_probe
    // must return.
    const char* name;
    std::string answer;
    bool ok;
};
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

// The test holds the master side of a raw pseudo-terminal and the SerialPort under test opens
// pty.path at 19200, so the test plays the phone byte by byte.
class AtProbeTest : public ::testing::TestWithParam<ProbeCase> {
protected:
    RawPty pty;
    std::unique_ptr<SerialPort> port;
    void SetUp() override {
        ASSERT_TRUE(raw_pty_open(pty));
        port = std::make_unique<SerialPort>(pty.path);
        ASSERT_TRUE(port->open(19200));
    }
    // The port is released before the pseudo-terminal is closed.
    void TearDown() override {
        port.reset();
        raw_pty_close(pty);
    }
};

TEST_P(AtProbeTest, LooksForOkInTheAnswer) {
    const ProbeCase& c = GetParam();
    // at_probe blocks on the line, so it runs on its own thread while this thread reads its
    // commands and writes the answer; result starts at -1 and is atomic because the probe thread
    // writes it.
    std::atomic<int> result{-1};
    std::thread probe([&] { result = at_probe(*port) ? 1 : 0; });
    // "AT\r" first, its answer not read; then "ATV1Q0\r", answered here.
    EXPECT_EQ(master_read(pty, 3), (std::vector<uint8_t>{'A', 'T', '\r'}));
    // The answer is written only after ATV1Q0 has arrived, so it can only be read as the reply to
    // that command.
    const std::vector<uint8_t> second = master_read(pty, 7);
    EXPECT_EQ(std::string(second.begin(), second.end()), "ATV1Q0\r");
    // An empty answer writes nothing, so for Silence at_probe has to give up on its own before
    // join returns.
    if (!c.answer.empty()) master_write(pty, std::vector<uint8_t>(c.answer.begin(), c.answer.end()));
    probe.join();
    EXPECT_EQ(result, c.ok ? 1 : 0);
}

// "OK" anywhere in the text counts, even among other characters, but only in upper case; in "OOOK"
// the third 'O' starts a fresh match after the first two are consumed, and the probe gives up
// before reaching an OK placed after 2000 other characters.
INSTANTIATE_TEST_SUITE_P(
    Answers, AtProbeTest,
    ::testing::Values(ProbeCase{"PlainOk", "\r\nOK\r\n", true}, ProbeCase{"EchoThenOk", "ATV1Q0\r\r\nOK\r\n", true},
                      ProbeCase{"OkInsideText", "xxOKxx", true},
                      // 'O' followed by 'O' consumes both; the lone 'K' is not an answer.
                      ProbeCase{"DoubleOThenK", "OOK", false}, ProbeCase{"TripleOThenK", "OOOK", true},
                      ProbeCase{"Error", "\r\nERROR\r\n", false}, ProbeCase{"Silence", "", false},
                      ProbeCase{"LowerCase", "ok", false},
                      // A line that chatters on without the answer does not hold the tool.
                      ProbeCase{"EndlessChatter", std::string(2000, 'x') + "OK", false}),
    [](const testing::TestParamInfo<ProbeCase>& i) { return std::string(i.param.name); });

}  // namespace
