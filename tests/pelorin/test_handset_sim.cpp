// The handset simulator itself: AT commands and line rates, the FLASH model, faults, pacing,
// the report and dump, and the handset-sim program.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/wait.h>

#include "BootLink.h"
#include "SerialPort.h"
#include "link_test_support.h"

namespace {

// Text mode suffices here: the report is only searched for substrings.
std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fixture around one simulated handset; LinkOnDevice supplies the port and the link these tests
// drive.
class HandsetSimTest : public ::testing::Test, protected LinkOnDevice {
protected:
    std::unique_ptr<HandsetSim> sim;

    // An ASSERT in this helper returns only from the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void start(const SimConfig& config) {
        sim = start_sim(config);
        ASSERT_TRUE(sim);
        make_port(sim_device(*sim));
    }
    // The handset in its boot loader, the port open at baud and handed to the boot-loader layer.
    void start_boot(SimConfig config, int baud = 115200) {
        config.start_in_boot = true;
        ASSERT_NO_FATAL_FAILURE(start(config));
        ASSERT_TRUE(port->open(baud));
    }
    // The port is closed before the simulator stops; either may be null if start failed early.
    void TearDown() override {
        if (port) port->close();
        if (sim) sim_stop(*sim);
    }
    // Sends an AT line and collects the answer until the line has been quiet for 300 ms.
    std::string at(const std::string& line, int first_byte_tries = 10) {
        port->purge_rx();
        EXPECT_TRUE(port->write(reinterpret_cast<const uint8_t*>(line.data()), static_cast<int>(line.size())));
        port->set_read_timeout(300);
        std::string answer;
        uint8_t byte = 0;
        // The first byte may take a while on a loaded machine; later ones come together.
        for (int tries = 0; answer.empty() && tries < first_byte_tries; ++tries)
            if (port->read(&byte, 1)) answer += static_cast<char>(byte);
        while (!answer.empty() && port->read(&byte, 1)) answer += static_cast<char>(byte);
        return answer;
    }
};

// The map puts eight 8 KB sectors at 0x01000000–0x0100FFFF, 64 KB sectors from 0x01010000 to
// 0x017EFFFF and eight 8 KB sectors at 0x017F0000–0x017FFFFF; outside it the size is 0. That gives
// 8 + 0x7E0000 / 0x10000 = 8 + 126 + 8 = 142 sectors.
TEST(SimSectorMap, SizesAndCount) {
    struct Case {
        uint32_t address, size;
    };
    const Case cases[] = {{0x01000000, 0x2000}, {0x0100E000, 0x2000}, {0x0100FFFF, 0x2000}, {0x01010000, 0x10000},
                          {0x017EFFFF, 0x10000}, {0x017F0000, 0x2000}, {0x017FFFFF, 0x2000}, {0x01800000, 0},
                          {0x00FFFFFF, 0},      {0x00000000, 0}};
    for (const Case& c : cases) EXPECT_EQ(sim_sector_size(c.address), c.size) << std::hex << c.address;
    int sectors = 0;
    // The walk steps by each sector's size and stops at 0x01800000, where the size is 0.
    for (uint32_t a = 0x01000000; sim_sector_size(a) != 0; a += sim_sector_size(a)) ++sectors;
    EXPECT_EQ(sectors, 142);
    EXPECT_EQ(sim_sector_start(0x0101FFFF), 0x01010000u);
    // The start rounds down within the address's own sector size: 0x017F3000 in the 8 KB area
    // gives 0x017F2000.
    EXPECT_EQ(sim_sector_start(0x017F3000), 0x017F2000u);
}

// The handset's coding and the tool's agree on the worked example and on random data.
TEST(SimCoding, AgreesWithTheTool) {
    const uint8_t example[7] = {1, 2, 3, 4, 5, 6, 7};
    uint8_t wire[8];
    sim_encode_group(example, wire);
    EXPECT_EQ(std::vector<uint8_t>(wire, wire + 8), (std::vector<uint8_t>{0x55, 0x66, 0x78, 0, 0, 0, 0, 0}));
    // 500 generated groups of seven bytes: the simulator's encoding must equal the tool's
    // bl_encode_group byte for byte, and decoding must return the original seven bytes.
    for (unsigned seed = 0; seed < 500; ++seed) {
        uint8_t p[7], w1[8], w2[8], back[7];
        for (int i = 0; i < 7; ++i) p[i] = static_cast<uint8_t>(seed * 37 + static_cast<unsigned>(i) * 101);
        sim_encode_group(p, w1);
        bl_encode_group(p, w2);
        ASSERT_EQ(std::vector<uint8_t>(w1, w1 + 8), std::vector<uint8_t>(w2, w2 + 8));
        sim_decode_group(w1, back);
        ASSERT_EQ(std::vector<uint8_t>(back, back + 7), std::vector<uint8_t>(p, p + 7));
    }
}

// Fault strings read kind:command, then an optional occurrence and hex bytes. The command is given
// by name, in either case as the GETID and writebuff lines show, or in hex, and "any" gives code
// -1. Without an occurrence it is 0.
TEST(SimFaults, Parsing) {
    SimFault f;
    ASSERT_TRUE(sim_parse_fault("unanswered:GETID", f));
    EXPECT_EQ(f.kind, SimFaultKind::Unanswered);
    EXPECT_EQ(f.code, 0x83);
    EXPECT_EQ(f.occurrence, 0);
    ASSERT_TRUE(sim_parse_fault("checksum:writebuff:2", f));
    EXPECT_EQ(f.kind, SimFaultKind::WrongChecksum);
    EXPECT_EQ(f.code, 0x85);
    EXPECT_EQ(f.occurrence, 2);
    ASSERT_TRUE(sim_parse_fault("stray-after:0x80:1:83aa00", f));
    EXPECT_EQ(f.kind, SimFaultKind::StrayAfter);
    EXPECT_EQ(f.code, 0x80);
    EXPECT_EQ(f.bytes, (std::vector<uint8_t>{0x83, 0xAA, 0x00}));
    ASSERT_TRUE(sim_parse_fault("echo:any", f));
    EXPECT_EQ(f.code, -1);
    // Each of these has a missing, unknown, malformed or misplaced field and must be rejected.
    for (const char* bad : {"", "echo", "bogus:PING", "echo:NOPE", "stray-before:PING", "stray-after:PING:1:8",
                            "unanswered:PING:1:80", "echo:PING:x", "echo:0x1FF"})
        EXPECT_FALSE(sim_parse_fault(bad, f)) << bad;
}

// At its AT rate the firmware echoes the line, then answers with "\r\n"-framed text; an unknown
// command gets ERROR.
TEST_F(HandsetSimTest, AtCommandsAtTheirRate) {
    SimConfig config;
    config.at_rate = 19200;
    config.imei = "352014123456789";
    start(config);
    ASSERT_TRUE(port->open(19200));
    EXPECT_EQ(at("AT\r"), "AT\r\r\nOK\r\n");
    EXPECT_EQ(at("ATV1Q0\r"), "ATV1Q0\r\r\nOK\r\n");
    EXPECT_EQ(at("AT+CGSN\r"), "AT+CGSN\r\r\n352014123456789\r\n\r\nOK\r\n");
    EXPECT_EQ(at("ATX9\r"), "ATX9\r\r\nERROR\r\n");
    if (port) port->close();

    // At another rate the firmware hears only noise.
    ASSERT_TRUE(port->open(115200));
    // At any other rate nothing comes back, so a single 300 ms try is enough.
    EXPECT_EQ(at("AT\r", 1), "");
    if (port) port->close();
    // Four AT lines are logged, all at 19200; the line sent at 115200 appears only as an IGNORED
    // event.
    const auto events = sim_events(*sim);
    int at_lines = 0;
    for (const SimEvent& e : events)
        if (e.kind == SimEventKind::At) {
            ++at_lines;
            EXPECT_EQ(e.rate, 19200);
        }
    EXPECT_EQ(at_lines, 4);
    EXPECT_TRUE(sim_wait_event(*sim, "IGNORED", 1000));
}

TEST_F(HandsetSimTest, AtStarStarRestartsIntoTheBootLoader) {
    SimConfig config;
    // Echo is off and the restart takes only 50 ms.
    config.at_echo = false;
    config.restart_ms = 50;
    start(config);
    ASSERT_TRUE(port->open(19200));
    // A short timeout keeps the expected failed PING brief.
    ASSERT_TRUE(port->set_read_timeout(200));
    EXPECT_FALSE(link->ping());  // the firmware does not know PING
    const char restart[] = "AT**\r\n";
    // The restart command goes out raw, all six bytes, because the port is not in AT-exchange form
    // here.
    ASSERT_TRUE(port->write(reinterpret_cast<const uint8_t*>(restart), 6));
    ASSERT_TRUE(sim_wait_event(*sim, "RESTART", 5000));
    EXPECT_EQ(sim_mode(*sim), SimMode::BootLoader);
    if (port) port->close();
    ASSERT_TRUE(port->open(230400));  // the boot loader takes any rate
    EXPECT_TRUE(link->ping());
    EXPECT_TRUE(link->boot());
    // After BOOT the handset returns to AT mode once the restart time has passed; mode is polled
    // every 10 ms for up to 5 s.
    Stopwatch watch;  // back in the firmware after the restart time
    while (sim_mode(*sim) != SimMode::At && watch.ms() < 5000) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(sim_mode(*sim), SimMode::At);
}

// A fixed boot rate replaces the boot loader's acceptance of any rate: PING works at 115200 and
// gets no answer at 38400.
TEST_F(HandsetSimTest, BootLoaderAtAFixedRate) {
    SimConfig config;
    config.boot_rate = 115200;
    ASSERT_NO_FATAL_FAILURE(start_boot(config));
    EXPECT_TRUE(link->ping());
    if (port) port->close();
    ASSERT_TRUE(port->open(38400));
    ASSERT_TRUE(port->set_read_timeout(200));
    EXPECT_FALSE(link->ping());
}

// Programming clears bits only, so writing over data that was not erased gives a FLASH content
// (and a checksum) that differs from the buffer, and the handset reports it.
TEST_F(HandsetSimTest, FlashProgrammingOnlyClearsBits) {
    SimConfig config;
    config.erase_ms = 20;
    ASSERT_NO_FATAL_FAILURE(start_boot(config));
    // 0xF0 and then 0x0F over it leave 0xF0 & 0x0F = 0x00, so the second checksum is that of 64
    // zeros.
    std::vector<uint8_t> first(64, 0xF0), second(64, 0x0F);
    uint32_t sum = 0;
    ASSERT_TRUE(link->write_buff(64, 0, first.data()));
    ASSERT_TRUE(link->write_sect(64, 0, 0x01000000, sum));  // erased from the start
    EXPECT_EQ(sum, bl_transfer_checksum(first.data(), 64));
    ASSERT_TRUE(link->write_buff(64, 0, second.data()));
    ASSERT_TRUE(link->write_sect(64, 0, 0x01000000, sum));
    const std::vector<uint8_t> zeros(64, 0x00);
    EXPECT_EQ(sum, bl_transfer_checksum(zeros.data(), 64));
    auto flash = sim_flash_copy(*sim);
    EXPECT_TRUE(std::all_of(flash.begin(), flash.begin() + 64, [](uint8_t b) { return b == 0; }));
    // Byte 64 lies past both writes and stays erased.
    EXPECT_EQ(flash[64], 0xFF);
    // The write over unerased data counts as one simulator error.
    ASSERT_EQ(sim_errors(*sim).size(), 1u);

    ASSERT_TRUE(link->erase_sect(0x01000000));
    // 100 ms leaves room for the 20 ms erase to finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    flash = sim_flash_copy(*sim);
    EXPECT_TRUE(std::all_of(flash.begin(), flash.begin() + 0x2000, [](uint8_t b) { return b == 0xFF; }));
    // The buffer still holds the second pattern, since no WRITEBUFF came in between, so the
    // checksum now matches it and no new error is added.
    ASSERT_TRUE(link->write_sect(64, 0, 0x01000000, sum));
    EXPECT_EQ(sum, bl_transfer_checksum(second.data(), 64));
    EXPECT_EQ(sim_errors(*sim).size(), 1u);
}

TEST_F(HandsetSimTest, WrongGuardWordsAndAddressesAreErrors) {
    SimConfig config;
    config.erase_ms = 20;
    ASSERT_NO_FATAL_FAILURE(start_boot(config));
    uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    uint32_t sum = 0;
    ASSERT_TRUE(link->write_buff(8, 0, data));
    ASSERT_TRUE(link->write_sect(8, 0, 0x01000000, sum));

    Reply reply;
    // Each block reaches the handset through the raw exchange, which returns true because a reply
    // came, while the handset acts on nothing. bad_erase matches the ERASESECT block seen in the
    // report test except misc, which is one higher.
    const ParamBlock bad_erase{0x2E6084, 0x3F7195, 0x01000000, 0x4082A6B8};
    ASSERT_TRUE(link->exchange(*bl_find_command(BL_ERASESECT), bad_erase, nullptr, 0, nullptr, 0, reply));
    const ParamBlock bad_chip{0x5A1C3E, 0x6B2D4F, 0x7C3E5061, 0};
    ASSERT_TRUE(link->exchange(*bl_find_command(BL_ERASECHIP), bad_chip, nullptr, 0, nullptr, 0, reply));
    EXPECT_EQ(sim_flash_copy(*sim)[0], 1);  // nothing erased
    const ParamBlock bad_write{8, 0, 0x01000100, 0x5193B7C9};
    ASSERT_TRUE(link->exchange(*bl_find_command(BL_WRITESECT), bad_write, nullptr, 0, nullptr, 0, reply));
    EXPECT_EQ(sim_flash_copy(*sim)[0x100], 0xFF);  // nothing written
    ASSERT_TRUE(link->erase_sect(0x01011000));         // inside a 64 KB sector, not its start
    ASSERT_TRUE(link->write_sect(8, 0, 0x01800000, sum));  // beyond the FLASH
    // Five errors: the three bad blocks, the erase not at a sector start and the write past the
    // FLASH; the first write was valid.
    EXPECT_EQ(sim_errors(*sim).size(), 5u);
}

// The 800 of the expected time is 700 bytes in groups of seven, each group sent as eight bytes:
// 100 × 8. The 800 ms bound leaves room below the 860 ms of line time.
TEST_F(HandsetSimTest, PacingTakesTheLineTime) {
    SimConfig config;
    config.pace_baud = 9600;
    ASSERT_NO_FATAL_FAILURE(start_boot(config, 9600));
    // A 5 s read timeout keeps the slow paced reply from counting as a timeout.
    ASSERT_TRUE(port->set_read_timeout(5000));
    const std::vector<uint8_t> data(700, 0x5A);
    Stopwatch watch;
    ASSERT_TRUE(link->write_buff(700, 0, data.data()));
    // 1 + 16 + 800 bytes out and 9 back, 10 bits each at 9600 baud: 860 ms.
    EXPECT_GE(watch.ms(), 800);
}

TEST_F(HandsetSimTest, StraySendAndIgnoredBytes) {
    ASSERT_NO_FATAL_FAILURE(start_boot(SimConfig{}));
    // Two unsolicited bytes from the handset; the first is read back to show they arrived.
    sim_send(*sim, {0x80, 0x80});
    ASSERT_TRUE(sim_wait_event(*sim, "SENT", 5000));
    uint8_t two[2] = {};
    ASSERT_TRUE(port->read(two, 2));
    EXPECT_EQ(two[0], 0x80);
    const uint8_t noise[] = {0x0A, 0x0D, 0x41};
    ASSERT_TRUE(port->write(noise, 3));
    // Noise before a command is skipped: PING still succeeds, the noise is logged as IGNORED and
    // no error is recorded.
    EXPECT_TRUE(link->ping());
    EXPECT_TRUE(sim_wait_event(*sim, "IGNORED", 1000));
    EXPECT_TRUE(sim_errors(*sim).empty());
}

TEST_F(HandsetSimTest, ReportAndFlashDump) {
    TempDir dir;
    SimConfig config;
    config.erase_ms = 20;
    config.report_path = dir.file("report.txt");
    ASSERT_NO_FATAL_FAILURE(start_boot(config));
    const std::vector<uint8_t> data(0x2000, 0x3C);
    uint32_t sum = 0;
    ASSERT_TRUE(link->ping());
    ASSERT_TRUE(link->write_buff(0x2000, 0, data.data()));
    ASSERT_TRUE(link->erase_sect(0x017FE000));
    // 80 ms covers the 20 ms erase before the write.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    ASSERT_TRUE(link->write_sect(0x2000, 0, 0x017FE000, sum));
    if (port) port->close();
    // The simulator is stopped before the report is read, so the report is complete; the dump
    // below still works after the stop.
    sim_stop(*sim);

    const std::string report = read_text(config.report_path);
    EXPECT_NE(report.find("PING at 115200 baud"), std::string::npos) << report;
    EXPECT_NE(report.find("ERASESECT size=0x2E6084 buff=0x3F7195 flash=0x017FE000 misc=0x4082A6B7"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("WRITTEN 0x017FE000..0x017FFFFF"), std::string::npos) << report;
    EXPECT_EQ(report.find("ERROR"), std::string::npos) << report;

    ASSERT_TRUE(sim_write_flash_dump(*sim, dir.file("flash.bin")));
    std::ifstream dump(dir.file("flash.bin"), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
    // The dump is 8 MB with offset = address − 0x01000000, so 0x017FE000 lands at 0x7FE000, and
    // the byte just below the erased sector stays 0xFF.
    ASSERT_EQ(bytes.size(), 0x800000u);
    EXPECT_EQ(bytes[0x7FE000], 0x3C);
    EXPECT_EQ(bytes[0x7FFFFF], 0x3C);
    EXPECT_EQ(bytes[0x7FDFFF], 0xFF);
}

// The program: prints the device, answers, writes its report and dump and ends after BOOT.
TEST(HandsetSimProgram, RunsAnUpgradeLikeExchange) {
    TempDir dir;
    const std::string command = std::string(HANDSET_SIM_BINARY) + " --boot --erase-ms 20 --hw-id 2001 --link " +
                                dir.file("phone") + " --report " + dir.file("report.txt") + " --flash-dump " +
                                dir.file("flash.bin") + " --exit-after-boot --idle-exit 20";
    // The program is started through popen so its first output line, the device path, can be read
    // before connecting.
    FILE* program = popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, program), nullptr);
    EXPECT_EQ(std::string(line), dir.file("phone") + "\n");

    auto port = std::make_unique<SerialPort>(dir.file("phone"));
    auto link = std::make_unique<BootLink>(*port);
    // 460800 is accepted because --boot sets no fixed boot rate.
    ASSERT_TRUE(port->open(460800));
    uint16_t id = 0;
    EXPECT_TRUE(link->ping());
    EXPECT_TRUE(link->get_id(id));
    EXPECT_EQ(id, 2001);
    const std::vector<uint8_t> data(0x2000, 0x42);
    uint32_t sum = 0;
    EXPECT_TRUE(link->write_buff(0x2000, 0, data.data()));
    EXPECT_TRUE(link->erase_sect(0x01004000));
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_TRUE(link->write_sect(0x2000, 0, 0x01004000, sum));
    EXPECT_EQ(sum, bl_transfer_checksum(data.data(), data.size()));
    // With --exit-after-boot, BOOT ends the program, so pclose below returns its status.
    EXPECT_TRUE(link->boot());
    port->close();

    const int status = pclose(program);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string report = read_text(dir.file("report.txt"));
    EXPECT_NE(report.find("GETID size=0x000000 buff=0x000000 flash=0x00000000 misc=0x00000000 -> id=2001"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("BOOT"), std::string::npos) << report;
    // Only the 8 KB sector at 0x01004000 was written; the dump shows it at offset 0x4000, with
    // 0x3FFF still erased.
    EXPECT_NE(report.find("WRITTEN 0x01004000..0x01005FFF"), std::string::npos) << report;
    std::ifstream dump(dir.file("flash.bin"), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 0x800000u);
    EXPECT_EQ(bytes[0x4000], 0x42);
    EXPECT_EQ(bytes[0x3FFF], 0xFF);
}

}  // namespace
