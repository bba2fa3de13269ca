// Whole upgrades against the simulated handset over a pseudo-terminal: what the phone's FLASH
// holds afterwards, the exact log, progress, every failure path followed by an upgrade that
// succeeds, and the start-up edge cases. The tool's own waits (erase times, time-outs) are the
// real ones; the simulated erase takes 900 ms, so a write that came too early would show.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>

#include "BootLink.h"
#include "Connection.h"
#include "FirmwareImage.h"
#include "Upgrade.h"
#include "upgrade_test_support.h"

namespace {

constexpr int RATE = 115200;
constexpr uint32_t FLASH_BASE = 0x01000000;
constexpr uint32_t INFO_ADDR = 0x01004000;
constexpr uint8_t UNTOUCHED = 0x5A;  // what the phone's FLASH holds before the upgrade

const std::string ok_lines_id8 = "Phone H/W ID = 8:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n";
const std::string started = "\r\n-----[ Started Programming ]-----\r\nErasing Info Block 0x01004000\r\n";
const std::string finished = "Phone booted.\r\n-----[ Finished Programming ]-----\r\n";

// The line of one 64 KB sector with its sleep shown as "*".
std::string sector_line(uint32_t address, int number, int count, bool sleep = true) {
    char text[128];
    std::snprintf(text, sizeof text, "Sector 0x%08x (%d of %d) - erase - send........%s - write\r\n", address, number,
                  count, sleep ? " - sleep(*)" : "");
    return text;
}

std::string info_line(int number, int count) {
    return "Sector [Info Block] (" + std::to_string(number) + " of " + std::to_string(count) + ") - send. - write\r\n";
}

// Replaces every " - sleep(N)" by " - sleep(*)"; the waits are returned.
std::string mask_sleeps(const std::string& log, std::vector<int>& sleeps) {
    static const std::regex sleep_piece(" - sleep\\(([0-9]+)\\)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), sleep_piece); it != std::sregex_iterator(); ++it)
        sleeps.push_back(std::stoi((*it)[1].str()));
    return std::regex_replace(log, sleep_piece, " - sleep(*)");
}

// Two sectors: a whole 64 KB one and 0x100 bytes of the next.
const std::vector<uint8_t>& small_blob() {
    static const std::vector<uint8_t> blob = make_image({{0x01010000, filler(0x10100, 3)}});
    return blob;
}
const FirmwareImage small_image = image_of(small_blob());
const std::string small_programming = started + sector_line(0x01010000, 1, 3) + sector_line(0x01020000, 2, 3) +
                                      info_line(3, 3) + finished;

class UpgradeTest : public ::testing::Test {
protected:
    std::unique_ptr<SimulatedPhone> phone;
    std::vector<int> positions;  // progress before every step

    void SetUp() override {
        captured_log().clear();
    }
    void TearDown() override {
        if (phone && phone->job) phone->job->end();
    }

    // A phone whose FLASH holds UNTOUCHED everywhere, erasing in 900 ms; in memory unless the
    // serial line itself is under test.
    void start_phone(SimConfig config, PhoneLine line = PhoneLine::Memory) {
        phone.reset();
        phone = std::make_unique<SimulatedPhone>();
        const std::string flash = phone->dir.file("flash.bin");
        {
            std::ofstream out(flash, std::ios::binary);
            const std::vector<char> bytes(0x800000, static_cast<char>(UNTOUCHED));
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        config.flash_image = flash;
        config.erase_ms = 900;
        ASSERT_TRUE(phone->start(config, line));
    }
    static SimConfig in_boot_loader(uint16_t id = 8) {
        SimConfig c;
        c.start_in_boot = true;
        c.hardware_id = id;
        return c;
    }
    HandsetSim& sim() { return *phone->handset; }

    // Steps until the upgrade is no longer active; true when the last step succeeded.
    bool run_upgrade() {
        positions.clear();
        bool last = false;
        for (int steps = 0; phone->job->active() && steps < 10000; ++steps) {
            int position = -1;
            EXPECT_TRUE(phone->job->progress(position));
            positions.push_back(position);
            last = phone->job->step().ok();
        }
        return last && !phone->job->active();
    }

    // The upgrade ended and left nothing behind: port closed, idle, further steps do nothing.
    void expect_idle() {
        EXPECT_FALSE(phone->job->active());
        EXPECT_EQ(phone->job->run().state, UpgradeState::Idle);
        EXPECT_FALSE(phone->job->port().is_open());
        const std::string before = captured_log();
        EXPECT_FALSE(phone->job->step().ok());
        int position = -1;
        EXPECT_FALSE(phone->job->progress(position));
        EXPECT_EQ(captured_log(), before);
    }

    // FLASH after a successful upgrade of image: every used sector is the image with 0xFF
    // beyond it, the info block sector holds a valid block and 0xFF, nothing else changed.
    void expect_programmed(const FirmwareImage& image, const std::vector<std::pair<uint32_t, uint32_t>>& sectors,
                           const char* cp_version, const char* build_date, const char* build_time) {
        const std::vector<uint8_t> flash = sim_flash_copy(sim());
        std::vector<uint8_t> expected(flash.size(), UNTOUCHED);
        for (const auto& [address, length] : sectors)
            std::fill_n(expected.begin() + (address - FLASH_BASE), length, uint8_t{0xFF});
        for (const SegmentSpec& s : segments_of(image))
            std::copy(s.data.begin(), s.data.end(), expected.begin() + (s.address - FLASH_BASE));
        std::fill_n(expected.begin() + (INFO_ADDR - FLASH_BASE), 0x2000, uint8_t{0xFF});

        InfoBlock block;
        std::copy_n(flash.begin() + (INFO_ADDR - FLASH_BASE), block.size(), block.begin());
        std::copy(block.begin(), block.end(), expected.begin() + (INFO_ADDR - FLASH_BASE));
        size_t first_difference = flash.size();
        for (size_t i = 0; i < flash.size() && first_difference == flash.size(); ++i)
            if (flash[i] != expected[i]) first_difference = i;
        EXPECT_EQ(first_difference, flash.size()) << "FLASH differs at 0x" << std::hex << FLASH_BASE + first_difference;

        InfoBlockFields fields;
        ASSERT_TRUE(parse_info_block(block, fields));
        EXPECT_EQ(fields.major, 2);
        EXPECT_EQ(fields.minor, 0);
        EXPECT_STREQ(fields.cp_version, cp_version);
        EXPECT_STREQ(fields.build_date, build_date);
        EXPECT_STREQ(fields.build_time, build_time);
        EXPECT_TRUE(std::regex_match(fields.date, std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3][0-9] "
                                                             "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}")))
            << fields.date;
        // BOOT has no answer: the handset may take it in just after the tool has sent it.
        EXPECT_TRUE(sim_wait_event(sim(), "BOOT", 5000));
        EXPECT_TRUE(sim_booted(sim()));
        EXPECT_TRUE(sim_errors(sim()).empty()) << sim_errors(sim()).front().text;
    }
};

// ---- the carried image --------------------------------------------------------------------

// From a phone running its firmware at 19200 to a booted phone with the new firmware.
TEST_F(UpgradeTest, WholeUpgradeOfTheCarriedImage) {
    start_phone(SimConfig{});
    ASSERT_EQ(phone->job->start(RATE, carried_image()).code, JobCode::Ok);
    EXPECT_TRUE(phone->job->active());
    EXPECT_TRUE(phone->job->port().is_open());
    ASSERT_TRUE(run_upgrade());
    expect_idle();

    std::string expected = "*** Initial ping fails ***\r\nTrying 19200 baud - succeeded\r\nIMEI=300014001234567\r\n" +
                           ok_lines_id8 + started;
    std::vector<std::pair<uint32_t, uint32_t>> sectors;
    for (int k = 0; k < 33; ++k) {
        const uint32_t address = 0x01010000 + 0x10000 * static_cast<uint32_t>(k);
        expected += sector_line(address, k + 1, 34);
        sectors.push_back({address, 0x10000});
    }
    expected += info_line(34, 34) + finished;
    std::vector<int> sleeps;
    EXPECT_EQ(mask_sleeps(captured_log(), sleeps), expected);
    ASSERT_EQ(sleeps.size(), 33u);
    for (const int s : sleeps) {
        EXPECT_GT(s, 0);
        EXPECT_LE(s, 1000);
    }

    expect_programmed(*carried_image(), sectors, "ZNT-CP 4.12.07", "Nov 28 2026", "14:05:31");
    EXPECT_EQ(sim_written_ranges(sim()),
              (std::vector<std::string>{"WRITTEN 0x01004000..0x01005FFF", "WRITTEN 0x01010000..0x0121FFFF"}));

    // Order of FLASH operations: info block erase, then per sector erase, 8 chunks, write.
    std::vector<SimEvent> commands = sim_commands(sim());
    commands.erase(commands.begin(), std::find_if(commands.begin(), commands.end(),
                                                  [](const SimEvent& e) { return e.name == "ERASESECT"; }));
    ASSERT_EQ(commands.size(), 1u + 33u * 10u + 2u + 1u);
    EXPECT_EQ(commands[0].flash_addr, INFO_ADDR);
    for (int k = 0; k < 33; ++k) {
        const uint32_t address = 0x01010000 + 0x10000 * static_cast<uint32_t>(k);
        const size_t at = 1 + 10 * static_cast<size_t>(k);
        EXPECT_EQ(commands[at].name, "ERASESECT");
        EXPECT_EQ(commands[at].flash_addr, address);
        for (uint32_t c = 0; c < 8; ++c) {
            EXPECT_EQ(commands[at + 1 + c].name, "WRITEBUFF");
            EXPECT_EQ(commands[at + 1 + c].size, 8192u);
            EXPECT_EQ(commands[at + 1 + c].buff_addr, 8192u * c);
        }
        EXPECT_EQ(commands[at + 9].name, "WRITESECT");
        EXPECT_EQ(commands[at + 9].flash_addr, address);
        EXPECT_EQ(commands[at + 9].size, 0x10000u);
        EXPECT_EQ(commands[at + 9].buff_addr, 0u);
        EXPECT_EQ(commands[at + 9].rate, RATE);
    }
    EXPECT_EQ(commands[331].name, "WRITEBUFF");
    EXPECT_EQ(commands[331].size, 8192u);
    EXPECT_EQ(commands[332].name, "WRITESECT");
    EXPECT_EQ(commands[332].flash_addr, INFO_ADDR);
    EXPECT_EQ(commands[332].size, 0x2000u);
    EXPECT_EQ(commands[333].name, "BOOT");

    // Progress: 0 until the first chunk, never back (total sent x 1000 outgrows 32 bits near the
    // end), 1000 after the last chunk.
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.front(), 0);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(positions[positions.size() - 2], 1000);  // before the info block write and before boot
    EXPECT_EQ(positions.back(), 1000);
    EXPECT_EQ(std::count(positions.begin(), positions.end(), 0), 4);  // begin, erase, first sector, first chunk
}

// ---- failures during programming ----------------------------------------------------------

struct StepFailCase {
    const char* name;
    std::vector<SimFault> faults;
    long hangup_after;  // bytes the phone sends before it hangs up, -1 never
    std::string log;    // after the connection lines
    bool info_erased;   // the info block sector is left erased
};
// Shown by its name in test listings.
void PrintTo(const StepFailCase& c, std::ostream* os) { *os << c.name; }

class ProgrammingFailureTest : public UpgradeTest, public ::testing::WithParamInterface<StepFailCase> {};

TEST_P(ProgrammingFailureTest, EndsTheUpgradeAndTheNextOneSucceeds) {
    const StepFailCase& c = GetParam();
    // A hang-up is the serial line's business: that case runs on a pseudo-terminal.
    ASSERT_NO_FATAL_FAILURE(start_phone(in_boot_loader(), c.hangup_after >= 0 ? PhoneLine::Pty : PhoneLine::Memory));
    ASSERT_EQ(phone->job->start(RATE, &small_image).code, JobCode::Ok);
    sim_set_faults(sim(), c.faults);
    if (c.hangup_after >= 0) sim_set_hangup_after(sim(), c.hangup_after);
    EXPECT_FALSE(run_upgrade());
    std::vector<int> sleeps;
    EXPECT_EQ(mask_sleeps(captured_log(), sleeps), ok_lines_id8 + c.log);
    expect_idle();
    if (c.info_erased) {
        const std::vector<uint8_t> flash = sim_flash_copy(sim());
        const auto info = flash.begin() + (INFO_ADDR - FLASH_BASE);
        EXPECT_TRUE(std::all_of(info, info + 0x2000, [](uint8_t b) { return b == 0xFF; }));
    }

    // The phone is still in its boot loader: the next upgrade finds it with the first PING.
    sim_set_faults(sim(), {});
    sim_clear_events(sim());
    captured_log().clear();
    ASSERT_EQ(phone->job->start(RATE, &small_image).code, JobCode::Ok);
    ASSERT_TRUE(run_upgrade());
    sleeps.clear();
    EXPECT_EQ(mask_sleeps(captured_log(), sleeps), ok_lines_id8 + small_programming);
    expect_idle();
    expect_programmed(small_image, {{0x01010000, 0x10000}, {0x01020000, 0x10000}}, "", "", "");
}

SimFault fault(SimFaultKind kind, int code, int occurrence) { return SimFault{kind, code, occurrence, {}}; }

const std::string sector1_start = started + "Sector 0x01010000 (1 of 3) - erase";

INSTANTIATE_TEST_SUITE_P(
    Faults, ProgrammingFailureTest,
    ::testing::Values(
        StepFailCase{"InfoBlockEraseUnanswered", {fault(SimFaultKind::Unanswered, 0x8C, 1)}, -1,
                     started + "\r\n*** Erase command failed***\r\n", true},
        StepFailCase{"SectorEraseUnanswered", {fault(SimFaultKind::Unanswered, 0x8C, 2)}, -1,
                     sector1_start + "\r\n*** Erase command failed***\r\n", true},
        StepFailCase{"NoEchoToAChunk", {fault(SimFaultKind::Unanswered, 0x85, 3)}, -1,
                     sector1_start + " - send..\r\n*** Write to buffer failed***\r\n", true},
        StepFailCase{"WrongEchoToAChunk", {fault(SimFaultKind::WrongEcho, 0x85, 1)}, -1,
                     sector1_start + " - send\r\n*** Write to buffer failed***\r\n", true},
        StepFailCase{"ChunkChecksumWrong", {fault(SimFaultKind::WrongChecksum, 0x85, 8)}, -1,
                     sector1_start + " - send.......\r\n*** Write to buffer failed***\r\n", true},
        StepFailCase{"SectorWriteUnanswered", {fault(SimFaultKind::Unanswered, 0x8F, 1)}, -1,
                     sector1_start + " - send........ - sleep(*) - write\r\n\r\n*** Write to sector failed***\r\n", true},
        StepFailCase{"SectorChecksumWrong", {fault(SimFaultKind::WrongChecksum, 0x8F, 2)}, -1,
                     started + sector_line(0x01010000, 1, 3) + sector_line(0x01020000, 2, 3) +
                         "\r\n*** Invalid checksum ***\r\n",
                     true},
        StepFailCase{"InfoBlockChecksumWrong", {fault(SimFaultKind::WrongChecksum, 0x8F, 3)}, -1,
                     started + sector_line(0x01010000, 1, 3) + sector_line(0x01020000, 2, 3) + info_line(3, 3) +
                         "\r\n*** Invalid checksum ***\r\n",
                     false},
        // Two erases and two chunks answered (9 bytes each), then the line drops inside the
        // third chunk's reply.
        StepFailCase{"HangUpInsideAChunk", {}, 4 * 9 + 4,
                     sector1_start + " - send..\r\n*** Write to buffer failed***\r\n", true}),
    [](const testing::TestParamInfo<StepFailCase>& i) { return std::string(i.param.name); });

// ---- failures of the connection check at the start ----------------------------------------

struct StartFailCase {
    const char* name;
    void (*setup)(SimConfig&);
    JobCode result;
    const char* log;
};
void PrintTo(const StartFailCase& c, std::ostream* os) { *os << c.name; }

class StartFailureTest : public UpgradeTest, public ::testing::WithParamInterface<StartFailCase> {};

TEST_P(StartFailureTest, NothingStartsAndAnUpgradeOfAnotherPhoneSucceeds) {
    const StartFailCase& c = GetParam();
    SimConfig config;
    c.setup(config);
    ASSERT_NO_FATAL_FAILURE(start_phone(config));
    EXPECT_EQ(phone->job->start(RATE, &small_image).code, c.result);
    EXPECT_EQ(captured_log(), c.log);
    expect_idle();
    const std::vector<std::string> commands = sim_command_names(sim());
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "ERASESECT"), 0);

    // A phone of the second hardware row on the same port.
    ASSERT_NO_FATAL_FAILURE(start_phone(in_boot_loader(2000)));
    captured_log().clear();
    ASSERT_EQ(phone->job->start(RATE, &small_image).code, JobCode::Ok);
    ASSERT_TRUE(run_upgrade());
    std::vector<int> sleeps;
    EXPECT_EQ(mask_sleeps(captured_log(), sleeps),
              "Phone H/W ID = 2000:\r\n  - Info block addr = 0x01004000\r\nConnection to phone is OK\r\n" +
                  small_programming);
    expect_programmed(small_image, {{0x01010000, 0x10000}, {0x01020000, 0x10000}}, "", "", "");
}

INSTANTIATE_TEST_SUITE_P(
    Checks, StartFailureTest,
    ::testing::Values(
        StartFailCase{"HardwareId11", [](SimConfig& c) { c.start_in_boot = true;
                          c.hardware_id = 11; },
                      JobCode::BadHardware,
                      "*** Programmer does not support device hardware version (ID 11) ***\r\n"},
        StartFailCase{"HardwareId1999", [](SimConfig& c) { c.start_in_boot = true;
                          c.hardware_id = 1999; },
                      JobCode::BadHardware,
                      "*** Programmer does not support device hardware version (ID 1999) ***\r\n"},
        StartFailCase{"RefusedImei", [](SimConfig& c) { c.imei = "352099001761481"; },
                      JobCode::NotPermitted,
                      "*** Initial ping fails ***\r\n"
                      "Trying 19200 baud - succeeded\r\n"
                      "IMEI=352099001761481\r\n"
                      "Upgrade not permitted for this phone type\r\n"},
        StartFailCase{"NoAnswerAtAnyRate", [](SimConfig& c) { c.at_rate = 57600; }, JobCode::NoPhone,
                      "*** Initial ping fails ***\r\n"
                      "Trying 19200 baud - failed\r\n"
                      "Trying 115200 baud - failed\r\n"
                      "Trying 38400 baud - failed\r\n"
                      "Trying 9600 baud - failed\r\n"
                      "Trying 4800 baud - failed\r\n"
                      "Trying 2400 baud - failed\r\n"
                      "Trying 1200 baud - failed\r\n"
                      "Trying 600 baud - failed\r\n"
                      "*** Couldn't find baud rate ***\r\n"}),
    [](const testing::TestParamInfo<StartFailCase>& i) { return std::string(i.param.name); });

// ---- start-up and edge cases --------------------------------------------------------------

TEST_F(UpgradeTest, EmptyImageProgramsOnlyTheInfoBlock) {
    ASSERT_NO_FATAL_FAILURE(start_phone(in_boot_loader()));
    ASSERT_EQ(phone->job->start(RATE, empty_image()).code, JobCode::Ok);
    ASSERT_TRUE(run_upgrade());
    EXPECT_EQ(captured_log(), ok_lines_id8 + started + info_line(1, 1) + finished);
    expect_programmed(*empty_image(), {}, "", "", "");
    EXPECT_EQ(sim_written_ranges(sim()), (std::vector<std::string>{"WRITTEN 0x01004000..0x01005FFF"}));
    EXPECT_EQ(positions, (std::vector<int>{0, 0, 0, 0, 1000, 1000}));
}

TEST_F(UpgradeTest, NoImageIsRefusedBeforeAnythingIsSent) {
    ASSERT_NO_FATAL_FAILURE(start_phone(in_boot_loader()));
    EXPECT_EQ(phone->job->start(RATE, nullptr).code, JobCode::Failed);
    EXPECT_EQ(captured_log(), "");
    EXPECT_EQ(sim_bytes_received(sim()), 0);
    expect_idle();
}

// The check passes at 115200 but the port cannot be opened at the programming rate.
TEST_F(UpgradeTest, FinalPortOpenFailing) {
    ASSERT_NO_FATAL_FAILURE(start_phone(in_boot_loader()));
    EXPECT_EQ(phone->job->start(250000, &small_image).code, JobCode::NoPort);
    EXPECT_EQ(captured_log(), ok_lines_id8);
    expect_idle();
}

// While an upgrade runs, neither a second start nor a check touches it or the port.
TEST_F(UpgradeTest, SecondStartAndCheckWhileRunningChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(start_phone(in_boot_loader()));
    ASSERT_EQ(phone->job->start(RATE, &small_image).code, JobCode::Ok);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(phone->job->step().ok());  // into the first sector's chunks
    const UpgradeState state = phone->job->run().state;
    const int64_t sent = phone->job->run().total_sent;
    const long received = sim_bytes_received(sim());
    const HardwareRow* row = phone->job->hardware();
    captured_log().clear();

    EXPECT_EQ(phone->job->start(RATE, carried_image()).code, JobCode::Failed);
    EXPECT_EQ(phone->job->check(RATE).connection, ConnResult::CONN_BUSY);
    EXPECT_EQ(captured_log(), "*** Can't check connection to phone whilst programming ***\r\n");
    EXPECT_EQ(phone->job->run().state, state);
    EXPECT_EQ(phone->job->run().total_sent, sent);
    EXPECT_EQ(phone->job->run().image, &small_image);
    EXPECT_EQ(phone->job->hardware(), row);
    EXPECT_EQ(sim_bytes_received(sim()), received);
    EXPECT_TRUE(phone->job->port().is_open());

    ASSERT_TRUE(run_upgrade());
    expect_programmed(small_image, {{0x01010000, 0x10000}, {0x01020000, 0x10000}}, "", "", "");
}

// On a line slower than the erase, the sector's data takes longer than the erase time: no
// sleep before the write.
TEST_F(UpgradeTest, SlowLineWritesWithoutSleeping) {
    SimConfig config = in_boot_loader();
    config.pace_baud = -1;  // the line's rate: real bytes on a real (pseudo) line
    ASSERT_NO_FATAL_FAILURE(start_phone(config, PhoneLine::Pty));
    static const std::vector<uint8_t> blob = make_image({{0x01010000, filler(0x10000, 9)}});
    const FirmwareImage image = image_of(blob);
    ASSERT_EQ(phone->job->start(230400, &image).code, JobCode::Ok);
    ASSERT_TRUE(run_upgrade());
    EXPECT_EQ(captured_log(), ok_lines_id8 + started + sector_line(0x01010000, 1, 2, false) + info_line(2, 2) + finished);
    expect_programmed(image, {{0x01010000, 0x10000}}, "", "", "");
}

}  // namespace
