// The waits of the connection check and of programming as the handset sees them (gaps between
// what arrives on its line), the baud-rate search ending on other rates, the IMEI scan, and
// programming of the small sectors at both ends of FLASH. The handset is in memory on a virtual
// clock: every gap is the waits and time-outs of the protocol, to the millisecond.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "BootLink.h"
#include "Connection.h"
#include "FirmwareImage.h"
#include "Upgrade.h"
#include "upgrade_test_support.h"

namespace {

constexpr int RATE = 115200;
constexpr uint32_t FLASH_BASE = 0x01000000;
constexpr uint32_t INFO_ADDR = 0x01004000;

const std::string ok_lines_id8 = "Phone H/W ID = 8:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n";

class WaitsTest : public ::testing::Test {
protected:
    SimulatedPhone phone;
    void SetUp() override {
        captured_log().clear();
    }
    void TearDown() override {
        phone.job->end();
    }
    void start(const SimConfig& config) { ASSERT_TRUE(phone.start(config)); }

    // The first event of this name at or after position from; fails the test when missing.
    const SimEvent* find(const std::vector<SimEvent>& events, const std::string& name, size_t from = 0) {
        for (size_t i = from; i < events.size(); ++i)
            if (events[i].name == name) return &events[i];
        ADD_FAILURE() << "no event " << name;
        return nullptr;
    }
};

void expect_gap(const SimEvent* a, const SimEvent* b, double ms, const char* what) {
    ASSERT_NE(a, nullptr) << what;
    ASSERT_NE(b, nullptr) << what;
    EXPECT_EQ(b->t_ms - a->t_ms, ms) << what;
}

// ---- connection check ----------------------------------------------------------------------

// A phone running its firmware at 19200: the first PING goes unanswered for the whole default
// read time-out (1000 ms + 200 ms for the one echo byte); each rate of the search holds DTR low
// for 200 ms, and the probe waits 200 ms before "AT\r" and 200 ms after it; the IMEI query and
// the restart command each wait 100 ms with DTR low and 100 ms after raising it; the restart
// command is followed by 300 ms, the reopen at the programming rate by 200 ms.
TEST_F(WaitsTest, AtPathKeepsEveryWait) {
    ASSERT_NO_FATAL_FAILURE(start(SimConfig{}));
    ASSERT_EQ(phone.job->check(RATE).connection, ConnResult::CONN_OK);
    const std::vector<SimEvent> events = sim_events(*phone.handset);
    const SimEvent* unheard_ping = find(events, "IGNORED");
    const SimEvent* at = find(events, "AT");
    const SimEvent* v1q0 = find(events, "ATV1Q0");
    const SimEvent* cgsn = find(events, "AT+CGSN");
    const SimEvent* restart = find(events, "AT**");
    const SimEvent* ping = find(events, "PING");
    expect_gap(unheard_ping, at, 1200 + 200 + 200, "first PING to AT");
    expect_gap(at, v1q0, 200, "AT to ATV1Q0");
    expect_gap(v1q0, cgsn, 100 + 100, "ATV1Q0 to AT+CGSN");
    expect_gap(cgsn, restart, 100 + 100, "AT+CGSN to AT**");
    expect_gap(restart, ping, 300 + 200, "AT** to PING");
    ASSERT_NE(ping, nullptr);
    EXPECT_EQ(ping->rate, RATE);
}

// A phone in its boot loader: one PING 100 ms after the open, GETID right after it.
TEST_F(WaitsTest, BootLoaderPathPingsWithoutDelayAfterTheEcho) {
    SimConfig config;
    config.start_in_boot = true;
    ASSERT_NO_FATAL_FAILURE(start(config));
    const int64_t before = phone.now_ms();
    ASSERT_EQ(phone.job->check(RATE).connection, ConnResult::CONN_OK);
    EXPECT_EQ(phone.now_ms() - before, 100);
    const std::vector<SimEvent> commands = sim_commands(*phone.handset);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].t_ms, 100);
    EXPECT_EQ(commands[1].t_ms - commands[0].t_ms, 0);
}

struct RateCase {
    const char* name;
    int at_rate;
    const char* search_log;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class BaudSearchTest : public WaitsTest, public ::testing::WithParamInterface<RateCase> {};

// The search goes down its list in order; the IMEI query and the restart command go at the rate
// found; the boot loader is then reached at the programming rate.
TEST_P(BaudSearchTest, StopsAtTheFirstRateThatAnswers) {
    const RateCase& c = GetParam();
    SimConfig config;
    config.at_rate = c.at_rate;
    ASSERT_NO_FATAL_FAILURE(start(config));
    ASSERT_EQ(phone.job->check(RATE).connection, ConnResult::CONN_OK);
    EXPECT_EQ(captured_log(), std::string("*** Initial ping fails ***\r\n") + c.search_log +
                                  "IMEI=300014001234567\r\n" + ok_lines_id8);
    std::vector<std::string> at;
    for (const SimEvent& e : sim_events(*phone.handset)) {
        if (e.kind != SimEventKind::At) continue;
        at.push_back(e.name);
        EXPECT_EQ(e.rate, c.at_rate) << e.name;
    }
    EXPECT_EQ(at, (std::vector<std::string>{"AT", "ATV1Q0", "AT+CGSN", "AT**"}));
    const std::vector<SimEvent> commands = sim_commands(*phone.handset);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].rate, RATE);
    EXPECT_FALSE(phone.job->port().is_open());
}

INSTANTIATE_TEST_SUITE_P(
    Rates, BaudSearchTest,
    ::testing::Values(RateCase{"At115200", 115200,
                               "Trying 19200 baud - failed\r\n"
                               "Trying 115200 baud - succeeded\r\n"},
                      RateCase{"At9600", 9600,
                               "Trying 19200 baud - failed\r\n"
                               "Trying 115200 baud - failed\r\n"
                               "Trying 38400 baud - failed\r\n"
                               "Trying 9600 baud - succeeded\r\n"},
                      RateCase{"At600TheLastRate", 600,
                               "Trying 19200 baud - failed\r\n"
                               "Trying 115200 baud - failed\r\n"
                               "Trying 38400 baud - failed\r\n"
                               "Trying 9600 baud - failed\r\n"
                               "Trying 4800 baud - failed\r\n"
                               "Trying 2400 baud - failed\r\n"
                               "Trying 1200 baud - failed\r\n"
                               "Trying 600 baud - succeeded\r\n"}),
    [](const testing::TestParamInfo<RateCase>& i) { return std::string(i.param.name); });

// ---- IMEI scan -----------------------------------------------------------------------------

struct ImeiCase {
    const char* name;
    std::string reply;  // the phone's whole answer to AT+CGSN
    bool permitted;
    const char* log;
};
void PrintTo(const ImeiCase& c, std::ostream* os) { *os << c.name; }

class ImeiScanTest : public WaitsTest, public ::testing::WithParamInterface<ImeiCase> {};

TEST_P(ImeiScanTest, TakesTheFirstFifteenDigitsInARow) {
    const ImeiCase& c = GetParam();
    SimConfig config;
    config.imei_reply = c.reply;
    ASSERT_NO_FATAL_FAILURE(start(config));
    EXPECT_EQ(imei_permits(phone.job->port(), 19200, capture_log), c.permitted);
    EXPECT_EQ(captured_log(), c.log);
    EXPECT_FALSE(phone.job->port().is_open());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ImeiScanTest,
    ::testing::Values(
        ImeiCase{"PlainHandset", "\r\n490114203237518\r\n\r\nOK\r\n", true, "IMEI=490114203237518\r\n"},
        // Once 15 digits in a row are in, the rest of the answer is not looked at.
        ImeiCase{"SixteenDigitsGiveTheFirstFifteen", "\r\n1234149876543210\r\n", true, "IMEI=123414987654321\r\n"},
        // A break in the digits starts the count again.
        ImeiCase{"DigitsBeforeABreakAreDropped", "\r\n99\r\n000014000000000\r\nOK\r\n", true,
                 "IMEI=000014000000000\r\n"},
        ImeiCase{"TypeDigitsSwapped", "\r\n000041000000000\r\nOK\r\n", false, "IMEI=000041000000000\r\n"},
        // 1 and 4 elsewhere than at the 5th and 6th digits do not make a handset.
        ImeiCase{"OneFourAtTheStart", "\r\n140000000000000\r\nOK\r\n", false, "IMEI=140000000000000\r\n"},
        ImeiCase{"NoDigitsAtAll", "\r\nERROR\r\n", false, ""}),
    [](const testing::TestParamInfo<ImeiCase>& i) { return std::string(i.param.name); });

// ---- programming ---------------------------------------------------------------------------

class ProgrammingWaitsTest : public WaitsTest {
protected:
    void start_boot_loader() {
        SimConfig config;
        config.start_in_boot = true;
        config.erase_ms = 500;
        ASSERT_NO_FATAL_FAILURE(start(config));
    }
    bool run_upgrade() {
        bool last = false;
        for (int steps = 0; phone.job->active() && steps < 10000; ++steps) last = phone.job->step().ok();
        return last && !phone.job->active();
    }
};

// After the info block erase the step sleeps the whole erase time; every sector is written no
// sooner than the erase time after its erase began, although the phone erases faster; the info
// block is written without a wait.
TEST_F(ProgrammingWaitsTest, EraseTimeIsWaitedOutBeforeEveryWrite) {
    ASSERT_NO_FATAL_FAILURE(start_boot_loader());
    static const std::vector<uint8_t> blob = make_image({{0x01010000, filler(0x10100, 5)}});
    const FirmwareImage image = image_of(blob);
    ASSERT_EQ(phone.job->start(RATE, &image).code, JobCode::Ok);
    sim_clear_events(*phone.handset);
    ASSERT_TRUE(run_upgrade());
    ASSERT_TRUE(sim_wait_event(*phone.handset, "BOOT", 2000));  // BOOT has no answer to wait for
    const std::vector<SimEvent> c = sim_commands(*phone.handset);
    // ERASESECT info, then twice ERASESECT, 8 WRITEBUFF, WRITESECT, then WRITEBUFF, WRITESECT, BOOT.
    ASSERT_EQ(c.size(), 1u + 2u * 10u + 3u);
    EXPECT_EQ(c[1].t_ms - c[0].t_ms, 1000);
    for (size_t at : {size_t{1}, size_t{11}}) {
        ASSERT_EQ(c[at].name, "ERASESECT");
        ASSERT_EQ(c[at + 9].name, "WRITESECT");
        EXPECT_EQ(c[at + 9].t_ms - c[at].t_ms, 1000) << "sector " << at;
    }
    ASSERT_EQ(c[21].name, "WRITEBUFF");
    ASSERT_EQ(c[22].name, "WRITESECT");
    EXPECT_EQ(c[22].flash_addr, INFO_ADDR);
    EXPECT_EQ(c[22].t_ms - c[21].t_ms, 0);
    EXPECT_TRUE(sim_errors(*phone.handset).empty());
}

// While programming every read waits 2000 ms (interval, constant and per byte): an unanswered
// chunk fails only after the 2000 ms + 2000 ms allowed for its one-byte echo, not after the
// default 1200 ms.
TEST_F(ProgrammingWaitsTest, UnansweredChunkWaitsTheProgrammingTimeOut) {
    ASSERT_NO_FATAL_FAILURE(start_boot_loader());
    ASSERT_EQ(phone.job->start(RATE, empty_image()).code, JobCode::Ok);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(phone.job->step().ok());  // begin, erase info block, next sector
    ASSERT_EQ(phone.job->run().state, UpgradeState::SendInfoChunk);
    sim_set_faults(*phone.handset, {SimFault{SimFaultKind::Unanswered, 0x85, 0, {}}});
    captured_log().clear();
    const int64_t before = phone.now_ms();
    EXPECT_FALSE(phone.job->step().ok());
    EXPECT_EQ(phone.now_ms() - before, 4000);
    EXPECT_EQ(captured_log(), "\r\n*** Write to buffer failed***\r\n");
    EXPECT_FALSE(phone.job->active());
    EXPECT_FALSE(phone.job->port().is_open());
}

// The 8 KB sectors at both ends of FLASH take one chunk each; their addresses are printed in
// lower-case hex. A segment across the 8 KB/64 KB boundary uses both sectors.
TEST_F(ProgrammingWaitsTest, SmallSectorsAtBothEndsOfFlash) {
    ASSERT_NO_FATAL_FAILURE(start_boot_loader());
    static const std::vector<uint8_t> blob =
        make_image({{0x0100FF00, filler(0x200, 7)}, {0x017FE000, filler(0x2000, 8)}});
    const FirmwareImage image = image_of(blob);
    ASSERT_EQ(phone.job->start(RATE, &image).code, JobCode::Ok);
    EXPECT_EQ(phone.job->run().sector_count, 4);
    EXPECT_EQ(phone.job->run().total_bytes, 0x2000 + 0x10000 + 0x2000 + 0x2000);
    ASSERT_TRUE(run_upgrade());
    static const std::regex sleep_piece(" - sleep\\([0-9]+\\)");
    EXPECT_EQ(std::regex_replace(captured_log(), sleep_piece, " - sleep(*)"),
              ok_lines_id8 +
                  "\r\n-----[ Started Programming ]-----\r\n"
                  "Erasing Info Block 0x01004000\r\n"
                  "Sector 0x0100e000 (1 of 4) - erase - send. - sleep(*) - write\r\n"
                  "Sector 0x01010000 (2 of 4) - erase - send........ - sleep(*) - write\r\n"
                  "Sector 0x017fe000 (3 of 4) - erase - send. - sleep(*) - write\r\n"
                  "Sector [Info Block] (4 of 4) - send. - write\r\n"
                  "Phone booted.\r\n"
                  "-----[ Finished Programming ]-----\r\n");
    const std::vector<uint8_t> flash = sim_flash_copy(*phone.handset);
    auto at = [&](uint32_t address) { return flash.begin() + (address - FLASH_BASE); };
    // Erased FLASH before the first segment in its sector and after it in the next.
    EXPECT_TRUE(std::all_of(at(0x0100E000), at(0x0100FF00), [](uint8_t b) { return b == 0xFF; }));
    const std::vector<uint8_t> low = filler(0x200, 7);
    EXPECT_TRUE(std::equal(low.begin(), low.end(), at(0x0100FF00)));
    EXPECT_TRUE(std::all_of(at(0x01010100), at(0x01020000), [](uint8_t b) { return b == 0xFF; }));
    const std::vector<uint8_t> high = filler(0x2000, 8);
    EXPECT_TRUE(std::equal(high.begin(), high.end(), at(0x017FE000)));
    EXPECT_TRUE(sim_errors(*phone.handset).empty()) << sim_errors(*phone.handset).front().text;
}

}  // namespace
