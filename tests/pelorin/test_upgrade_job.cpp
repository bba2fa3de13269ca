// The upgrade job on its own: a whole upgrade of the carried image with progress through the
// hooks, every outcome type reached with the detail that goes with it, the failure line for a
// port that will not open, and a stop that ends a wait at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <thread>

#include "Upgrade.h"
#include "upgrade_test_support.h"

namespace {

constexpr int RATE = 115200;

SimConfig in_boot_loader() {
    SimConfig c;
    c.start_in_boot = true;
    c.erase_ms = 20;
    return c;
}

// One segment in the first 64 KB sector holding the version pointers and strings, so that the
// job programs two sectors (that one and the info block).
std::vector<uint8_t> small_blob() {
    std::vector<uint8_t> data(0x40, 0);
    auto le32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) data[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    le32(4, 0x01010020);
    le32(8, 0x01010028);
    le32(12, 0x01010030);
    std::memcpy(&data[0x20], "V1.2", 5);
    std::memcpy(&data[0x28], "Jan 1", 6);
    std::memcpy(&data[0x30], "12:00", 6);
    return make_image({{0x01010000, data}});
}

TEST(UpgradeJob, WholeUpgradeOfTheCarriedImageThroughTheHooks) {
    SimulatedPhone phone;
    ASSERT_TRUE(phone.start(in_boot_loader()));
    captured_log().clear();
    std::vector<int> positions;
    std::vector<int> sectors;
    std::vector<std::string> events;  // the hooks other than progress and log, in order
    JobHooks hooks;
    hooks.log = capture_log;
    hooks.progress = [&](int position, int sector, int count) {
        if (positions.empty()) events.push_back("progress");
        positions.push_back(position);
        sectors.push_back(sector);
        EXPECT_EQ(count, 34);
    };
    hooks.connection_checked = [&](const JobOutcome& checked) {
        events.push_back("checked " + std::to_string(static_cast<int>(checked.code)));
    };
    hooks.image_chosen = [&](const ImageChoice& choice) {
        EXPECT_EQ(choice.image, carried_image());
        events.push_back("image " + choice.version + (choice.version_ok ? "" : " unreadable"));
    };
    hooks.upgrade_started = [&] { events.push_back("started"); };
    hooks.outcome = [&](const JobOutcome& end) {
        events.push_back("outcome " + std::to_string(static_cast<int>(end.code)) + " stage " +
                         std::to_string(static_cast<int>(end.stage)));
    };
    phone.job->set_hooks(hooks);
    const JobOutcome out = phone.job->upgrade(RATE);
    EXPECT_EQ(events, (std::vector<std::string>{"checked 0", "image ZNT-CP 4.12.07", "started", "progress",
                                                "outcome 0 stage 3"}));
    EXPECT_EQ(out.code, JobCode::Ok);
    EXPECT_FALSE(out.running);
    EXPECT_FALSE(phone.job->active());
    EXPECT_FALSE(phone.port().is_open());
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.front(), 0);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(*std::max_element(positions.begin(), positions.end()), 1000);
    EXPECT_EQ(sectors.back(), 34);
    const std::string& log = captured_log();
    EXPECT_EQ(log.rfind("Phone H/W ID = 8:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n", 0), 0u);
    EXPECT_NE(log.find("Sector 0x01010000 (1 of 34) - erase - send........"), std::string::npos);
    EXPECT_NE(log.find("Sector [Info Block] (34 of 34) - send. - write\r\n"), std::string::npos);
    const std::string end = "Phone booted.\r\n-----[ Finished Programming ]-----\r\n";
    ASSERT_GE(log.size(), end.size());
    EXPECT_EQ(log.substr(log.size() - end.size()), end);
    ASSERT_TRUE(sim_wait_event(*phone.handset, "BOOT", 2000));
    EXPECT_TRUE(sim_errors(*phone.handset).empty());
}

struct OutcomeCase {
    const char* name;
    void (*setup)(SimConfig&);
    int rate;
    bool missing_device;
    JobCode code;
    LinkStatus link;  // the detail that goes with it
};
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class JobOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(JobOutcomeTest, EndsInItsOutcomeType) {
    const OutcomeCase& c = GetParam();
    SimulatedPhone phone;
    SimConfig config = in_boot_loader();
    c.setup(config);
    ASSERT_TRUE(phone.start(config));
    if (c.missing_device)
        phone.use_missing_device();
    const std::vector<uint8_t> blob = small_blob();
    const FirmwareImage image = image_of(blob);
    const JobOutcome out = phone.job->upgrade(c.rate, &image);
    EXPECT_EQ(out.code, c.code);
    EXPECT_EQ(static_cast<int>(out.code), static_cast<int>(c.code));
    EXPECT_EQ(out.link.error, c.link.error);
    EXPECT_EQ(out.link.command, c.link.command);
    // Where the port would not open, the reason comes along for the message on standard error.
    const PortError port_error =
        c.missing_device ? PortError::NotFound : c.code == JobCode::BadRate ? PortError::BadRate : PortError::None;
    EXPECT_EQ(out.port_error, port_error);
    EXPECT_FALSE(phone.job->active());
    EXPECT_FALSE(phone.port().is_open());
}

INSTANTIATE_TEST_SUITE_P(
    Types, JobOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Success0", [](SimConfig&) {}, RATE, false, JobCode::Ok, {}},
        OutcomeCase{"NoPort1", [](SimConfig&) {}, RATE, true, JobCode::NoPort, {}},
        OutcomeCase{"BadRate2", [](SimConfig&) {}, 14400, false, JobCode::BadRate, {}},
        OutcomeCase{"NoPhone3", [](SimConfig& c) { c.start_in_boot = false; c.boot_rate = 57600; }, RATE, false,
                    JobCode::NoPhone, {LinkError::TimedOut, BL_PING}},
        OutcomeCase{"BadHardware5", [](SimConfig& c) { c.hardware_id = 11; }, RATE, false, JobCode::BadHardware, {}},
        OutcomeCase{"NoId6", [](SimConfig& c) { c.faults = {SimFault{SimFaultKind::Unanswered, 0x83, 0, {}}}; }, RATE,
                    false, JobCode::NoId, {LinkError::TimedOut, BL_GETID}},
        OutcomeCase{"ProgrammingFailed7",
                    [](SimConfig& c) { c.faults = {SimFault{SimFaultKind::WrongChecksum, 0x8F, 1, {}}}; }, RATE, false,
                    JobCode::ProgrammingFailed, {LinkError::BadChecksum, BL_WRITESECT}},
        OutcomeCase{"NotPermitted9",
                    [](SimConfig& c) {
                        c.start_in_boot = false;
                        c.imei = "300015001234567";
                    },
                    RATE, false, JobCode::NotPermitted, {}}),
    [](const testing::TestParamInfo<OutcomeCase>& i) { return std::string(i.param.name); });

// Type 4: an image whose version cannot be read is not written; the phone sees only the check.
TEST(UpgradeJob, VersionlessImageEndsInTypeFour) {
    SimulatedPhone phone;
    ASSERT_TRUE(phone.start(in_boot_loader()));
    const std::vector<uint8_t> blob = make_image({{0x01010000, {0xDE, 0xAD, 0xBE, 0xEF}}});
    const FirmwareImage image = image_of(blob);
    EXPECT_EQ(phone.job->upgrade(RATE, &image).code, JobCode::BadFirmware);
    EXPECT_EQ(sim_command_names(*phone.handset), (std::vector<std::string>{"PING", "GETID"}));
}

// Type 8: a start while the job programs, or a start without an image, is refused and leaves the
// running upgrade alone.
TEST(UpgradeJob, RefusalsEndInTypeEight) {
    SimulatedPhone phone;
    ASSERT_TRUE(phone.start(in_boot_loader()));
    EXPECT_EQ(phone.job->start(RATE, nullptr).code, JobCode::Failed);
    const std::vector<uint8_t> blob = small_blob();
    const FirmwareImage image = image_of(blob);
    ASSERT_EQ(phone.job->start(RATE, &image).code, JobCode::Ok);
    captured_log().clear();
    const JobOutcome busy = phone.job->check(RATE);
    EXPECT_EQ(busy.code, JobCode::Failed);
    EXPECT_EQ(busy.connection, ConnResult::CONN_BUSY);
    EXPECT_EQ(captured_log(), "*** Can't check connection to phone whilst programming ***\r\n");
    EXPECT_EQ(phone.job->start(RATE, &image).code, JobCode::Failed);
    EXPECT_TRUE(phone.job->active());
    EXPECT_TRUE(phone.port().is_open());
    phone.job->end();
}

// A stop from another thread ends the info block's erase wait at once and the upgrade with it
// (the system clock's wait, on a pseudo-terminal in real time).
TEST(UpgradeJob, StopEndsAWaitAtOnce) {
    SimulatedPhone phone;
    ASSERT_TRUE(phone.start(in_boot_loader(), PhoneLine::Pty));
    const std::vector<uint8_t> blob = small_blob();
    const FirmwareImage image = image_of(blob);
    ASSERT_EQ(phone.job->start(RATE, &image).code, JobCode::Ok);
    ASSERT_TRUE(phone.job->step().ok());  // begin
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        phone.job->request_stop();
    });
    Stopwatch watch;
    EXPECT_TRUE(phone.job->step().ok());  // the erase, then a wait of 1000 ms cut short
    EXPECT_LT(watch.ms(), 700);
    stopper.join();
    EXPECT_EQ(phone.job->step().code, JobCode::ProgrammingFailed);
    EXPECT_FALSE(phone.job->active());
    EXPECT_FALSE(phone.port().is_open());
}

// A job stopped before it runs sends nothing and takes no time: its check ends at the first wait
// and the outcome says so (refused, stopped), once, through the hook too.
TEST(UpgradeJob, StoppedJobSendsNothing) {
    SimulatedPhone phone;
    ASSERT_TRUE(phone.start(SimConfig{}));
    int outcomes = 0;
    JobHooks hooks;
    hooks.log = capture_log;
    hooks.outcome = [&](const JobOutcome&) { ++outcomes; };
    phone.job->set_hooks(hooks);
    captured_log().clear();
    phone.job->request_stop();
    const int64_t before = phone.now_ms();
    const JobOutcome out = phone.job->upgrade(RATE);
    EXPECT_EQ(out.code, JobCode::Failed);
    EXPECT_EQ(out.connection, ConnResult::CONN_STOPPED);
    EXPECT_EQ(out.stage, JobStage::Check);
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(outcomes, 1);
    EXPECT_EQ(phone.now_ms(), before);
    EXPECT_EQ(sim_bytes_received(*phone.handset), 0L);
    EXPECT_EQ(captured_log(), "");
    EXPECT_FALSE(phone.port().is_open());
}

TEST(UpgradeJob, PortFailureLines) {
    JobOutcome out;
    EXPECT_EQ(port_failure_line("/dev/ttyUSB0", out), "");
    out.code = JobCode::NoPort;
    out.port_error = PortError::PermissionDenied;
    out.port_reason = "Permission denied";
    EXPECT_EQ(port_failure_line("/dev/ttyUSB0", out),
              "/dev/ttyUSB0: Permission denied (serial lines belong to the dialout group: add your user to it and "
              "log in again)");
    out.port_error = PortError::InUse;
    out.port_reason = "in use by another program";
    EXPECT_EQ(port_failure_line("/dev/ttyS2", out), "/dev/ttyS2: in use by another program");
}

}  // namespace
