// Boot-loader commands exchanged with the simulated handset over a pseudo-terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "BootLink.h"
#include "SerialPort.h"
#include "link_test_support.h"

namespace {

// A FLASH address 64 KB past 0x01000000, the base that SectorRoundTrip subtracts to index its copy
// of the simulated flash.
constexpr uint32_t SECTOR_64K = 0x01010000;

// The command the handset received, with every field of its parameter block.
void expect_command(const SimEvent& e, const std::string& name, uint32_t size, uint32_t buff_addr, uint32_t flash_addr,
                    uint32_t misc) {
    // The command name is streamed with each field check so that a failure report shows which
    // command's field differed.
    EXPECT_EQ(e.name, name);
    EXPECT_EQ(e.size, size) << name;
    EXPECT_EQ(e.buff_addr, buff_addr) << name;
    EXPECT_EQ(e.flash_addr, flash_addr) << name;
    EXPECT_EQ(e.misc, misc) << name;
}

// Deterministic test bytes. The i >> 8 term matters because 131 * 256 is a multiple of 256, so
// without it bytes 256 apart would be equal. For seed 0: i = 1 gives 131 (0x83), and i = 256 gives
// (33536 + 1) & 0xFF = 1.
std::vector<uint8_t> pattern(size_t n, unsigned seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 131 + seed * 17 + (i >> 8)) & 0xFF);
    return v;
}

// Each test gets a newly started handset in boot mode and a port opened at 115200. LinkOnDevice
// supplies the port and the link that the tests drive.
class BootLinkTest : public ::testing::Test, protected LinkOnDevice {
protected:
    std::unique_ptr<HandsetSim> sim;

    // The config is taken by value, so forcing start_in_boot and shortening the erase time never
    // touches the caller's copy.
    void start(SimConfig config = {}) {
        config.start_in_boot = true;
        // The erase time becomes 50 ms only when it was left at its default. A test that sets its
        // own value, such as 5000 ms, keeps it. SectorRoundTrip's 150 ms wait relies on these 50
        // ms.
        if (config.erase_ms == SimConfig{}.erase_ms) config.erase_ms = 50;
        sim = start_sim(config);
        ASSERT_TRUE(sim);
        // make_port drops the old link before replacing the port, so a link never refers to a port
        // that is gone.
        make_port(sim_device(*sim));
        ASSERT_TRUE(port->open(115200));
    }
    void SetUp() override { start(); }
    // The port is closed before the handset simulation stops, so the port never loses its device
    // while still open.
    void TearDown() override {
        if (port) port->close();
        if (sim) sim_stop(*sim);
        sim.reset();
    }
    void restart(const SimConfig& config) {
        // restart reuses the fixture's members. TearDown clears the old handset, and start builds
        // a new port and link on the new device.
        TearDown();
        start(config);
    }
    // Failing exchanges wait for the read time-outs; a short one keeps the tests quick.
    void quick_timeouts() { ASSERT_TRUE(port->set_read_timeout(150)); }
    // Bytes the handset received before a PING: once it answers, everything written earlier has
    // reached it.
    long bytes_before_ping() {
        EXPECT_TRUE(link->ping());
        // PING adds one received byte, which is subtracted here. A result of 0 therefore means
        // nothing at all was written before the PING.
        return sim_bytes_received(*sim) - 1;
    }
    std::vector<SimEvent> errors() const { return sim_errors(*sim); }
};

TEST_F(BootLinkTest, PingAndGetId) {
    EXPECT_TRUE(link->ping());
    uint16_t id = 0;
    EXPECT_TRUE(link->get_id(id));
    // 8 is the hardware id the simulated handset reports when the config leaves it unset.
    EXPECT_EQ(id, 8);
    restart([] {
        SimConfig c;
        c.hardware_id = 2099;
        return c;
    }());
    EXPECT_TRUE(link->get_id(id));
    EXPECT_EQ(id, 2099);
    // Only one GETID is listed because the earlier PING and GETID went to the handset that restart
    // discarded.
    const auto commands = sim_commands(*sim);
    ASSERT_EQ(commands.size(), 1u);
    expect_command(commands[0], "GETID", 0u, 0u, 0u, 0u);
    EXPECT_TRUE(errors().empty());
}

// Bytes on the wire per command: the command byte, 16 parameter bytes, 8 per data group.
TEST_F(BootLinkTest, WriteBuffSendsWholeGroupsAndReadBuffStopsAtCount) {
    struct Case {
        uint32_t count;
        long groups;
    };
    // groups is count divided by 7, rounded up, because each 8-byte group on the wire carries 7
    // data bytes (bl_encode_group turns 7 bytes into 8). For example, 8 bytes need 2 groups, 100
    // need 15 and 8192 need 1171.
    const Case cases[] = {{1, 1}, {6, 1}, {7, 1}, {8, 2}, {10, 2}, {13, 2}, {14, 2}, {15, 3}, {100, 15}, {8192, 1171}};
    // Each case writes behind the previous one. The counts add up to 8366, well inside the 64 KB
    // buffer, so the RAM check also shows that no earlier data was overwritten.
    uint32_t offset = 0;
    for (const Case& c : cases) {
        const std::vector<uint8_t> data = pattern(c.count, c.count);
        const long before_in = sim_bytes_received(*sim);
        ASSERT_TRUE(link->write_buff(c.count, offset, data.data())) << c.count;
        EXPECT_EQ(sim_bytes_received(*sim) - before_in, 1 + 16 + 8 * c.groups) << c.count;

        // Read back into a buffer with guard bytes on both sides.
        std::vector<uint8_t> back(c.count + 16, 0xEE);
        const long before_out = sim_bytes_sent(*sim);
        ASSERT_TRUE(link->read_buff(c.count, offset, back.data() + 8)) << c.count;
        // The handset sends the echo byte and one further 8-byte group, then the data groups.
        EXPECT_EQ(sim_bytes_sent(*sim) - before_out, 1 + 8 + 8 * c.groups) << c.count;
        EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin() + 8)) << c.count;
        EXPECT_TRUE(std::all_of(back.begin(), back.begin() + 8, [](uint8_t b) { return b == 0xEE; }));
        EXPECT_TRUE(std::all_of(back.end() - 8, back.end(), [](uint8_t b) { return b == 0xEE; })) << c.count;

        const std::vector<uint8_t> ram = sim_ram_copy(*sim);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), ram.begin() + offset)) << c.count;
        offset += c.count;
    }
    const auto commands = sim_commands(*sim);
    // Each case adds one WRITEBUFF and one READBUFF.
    ASSERT_EQ(commands.size(), 2 * std::size(cases));
    for (const SimEvent& e : commands) {
        EXPECT_EQ(e.flash_addr, 0u) << e.text;  // fields a command does not use travel as 0
        EXPECT_EQ(e.misc, 0u) << e.text;
    }
    EXPECT_EQ(commands[0].name, "WRITEBUFF");
    EXPECT_EQ(commands[0].size, 1u);
    EXPECT_EQ(commands[1].name, "READBUFF");
    EXPECT_EQ(commands.back().size, 8192u);
    // offset has passed all ten cases, so subtracting the last count gives the buffer offset where
    // the 8192-byte case started.
    EXPECT_EQ(commands.back().buff_addr, offset - 8192);
    EXPECT_TRUE(errors().empty());
}

TEST_F(BootLinkTest, ClearBuffFillsWithTheLowByte) {
    // Only the low byte of 0x1A5 counts: the buffer fills with 0xA5, and 0xA5 is also what travels
    // in misc.
    ASSERT_TRUE(link->clear_buff(0x1A5));
    std::vector<uint8_t> back(20, 0);
    // 0xFFEC + 20 = 0x10000, the end of the 64 KB buffer, so the fill is shown to reach the last
    // byte.
    ASSERT_TRUE(link->read_buff(20, 0xFFEC, back.data()));  // the last 20 bytes of the buffer
    EXPECT_TRUE(std::all_of(back.begin(), back.end(), [](uint8_t b) { return b == 0xA5; }));
    const auto commands = sim_commands(*sim);
    ASSERT_GE(commands.size(), 1u);
    EXPECT_EQ(commands[0].name, "CLEARBUFF");
    EXPECT_EQ(commands[0].misc, 0xA5u);
    EXPECT_EQ(commands[0].size, 0u);
    EXPECT_EQ(commands[0].flash_addr, 0u);
    EXPECT_TRUE(errors().empty());
}

// Guard words as the handset checks them, typed here from the command descriptions.
TEST_F(BootLinkTest, EraseAndWriteCarryTheirGuardWords) {
    ASSERT_TRUE(link->erase_chip());
    ASSERT_TRUE(link->erase_sect(SECTOR_64K));
    uint32_t sum = 0;
    // A count of 0 is enough here, because only the guard word that WRITESECT carries is checked.
    ASSERT_TRUE(link->write_sect(0, 0, 0x01000000, sum));
    const auto commands = sim_commands(*sim);
    ASSERT_EQ(commands.size(), 3u);
    expect_command(commands[0], "ERASECHIP", 0x5A1C3Eu, 0x6B2D4Fu, 0x7C3E5061u, 0x1D4F6273u);
    expect_command(commands[1], "ERASESECT", 0x2E6084u, 0x3F7195u, SECTOR_64K, 0x4082A6B7u);
    EXPECT_EQ(commands[2].name, "WRITESECT");
    EXPECT_EQ(commands[2].misc, 0x5193B7C8u);
    EXPECT_TRUE(errors().empty());
}

// A whole sector: fill the buffer, erase, wait, write with a checksum the tool can compare,
// read it back through READSECT and READBUFF.
TEST_F(BootLinkTest, SectorRoundTrip) {
    const std::vector<uint8_t> data = pattern(0x10000, 7);
    // The 64 KB sector is loaded into the buffer in eight 8192-byte WRITEBUFF transfers.
    for (uint32_t off = 0; off < 0x10000; off += 8192) ASSERT_TRUE(link->write_buff(8192, off, data.data() + off));
    ASSERT_TRUE(link->erase_sect(SECTOR_64K));
    // Three times the 50 ms erase time that start sets, so the erase has finished before
    // WRITESECT.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // erase time 50 ms
    uint32_t sum = 0;
    ASSERT_TRUE(link->write_sect(0x10000, 0, SECTOR_64K, sum));
    // WRITESECT returns the handset's checksum and the call leaves the judging to the caller. Here
    // it must equal the tool's own checksum over the same bytes.
    EXPECT_EQ(sum, bl_transfer_checksum(data.data(), data.size()));

    // Zeroing the buffer first ensures that read_flash_to_pc's result comes from FLASH through
    // READSECT, not from what WRITEBUFF left there.
    ASSERT_TRUE(link->clear_buff(0));
    std::vector<uint8_t> back(0x10000, 0);
    ASSERT_TRUE(link->read_flash_to_pc(back.data(), SECTOR_64K, 0x10000));
    EXPECT_EQ(back, data);

    // A READSECT into buffer offset 0x100 from the second 8 KB; its checksum must match the same 8
    // KB of the pattern.
    ASSERT_TRUE(link->read_sect(8192, 0x100, SECTOR_64K + 8192, sum));
    EXPECT_EQ(sum, bl_transfer_checksum(data.data() + 8192, 8192));

    const std::vector<uint8_t> flash = sim_flash_copy(*sim);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), flash.begin() + (SECTOR_64K - 0x01000000)));
    EXPECT_TRUE(errors().empty());

    // Count, buffer offset and FLASH address as given; WRITESECT with its guard word.
    std::vector<SimEvent> sects;
    for (const SimEvent& e : sim_commands(*sim))
        if (e.name == "WRITESECT" || e.name == "READSECT") sects.push_back(e);
    // The three are the WRITESECT, the READSECT inside read_flash_to_pc, and the explicit
    // READSECT, so the checks use indices 0 and 2.
    ASSERT_EQ(sects.size(), 3u);
    expect_command(sects[0], "WRITESECT", 0x10000u, 0u, SECTOR_64K, 0x5193B7C8u);
    expect_command(sects[2], "READSECT", 8192u, 0x100u, SECTOR_64K + 8192, 0u);
}

TEST_F(BootLinkTest, ReadFlashToPcReadsSectThenBuffInPieces) {
    std::vector<uint8_t> dest(16384, 0);
    // 16384 bytes take one READSECT of the whole count into buffer offset 0, then READBUFF in
    // 8192-byte pieces at offsets 0 and 8192.
    ASSERT_TRUE(link->read_flash_to_pc(dest.data(), 0x01002000, 16384));
    // Flash that was never written reads back as 0xFF in the simulation.
    EXPECT_TRUE(std::all_of(dest.begin(), dest.end(), [](uint8_t b) { return b == 0xFF; }));  // erased
    const auto commands = sim_commands(*sim);
    ASSERT_EQ(commands.size(), 3u);
    expect_command(commands[0], "READSECT", 16384u, 0u, 0x01002000u, 0u);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(commands[static_cast<size_t>(i)].name, "READBUFF");
        EXPECT_EQ(commands[static_cast<size_t>(i)].size, 8192u);
        EXPECT_EQ(commands[static_cast<size_t>(i)].buff_addr, 8192u * static_cast<uint32_t>(i - 1));
    }
}

TEST_F(BootLinkTest, ReadFlashToPcRefusesOddCountsWithoutSending) {
    std::vector<uint8_t> dest(3 * 8192, 0x11);
    // The count must be a positive multiple of 8192. 0, 100, 8191, 8193 and 12288 (one and a half
    // pieces) are all refused.
    for (uint32_t count : {0u, 100u, 8191u, 8193u, 12288u}) {
        EXPECT_FALSE(link->read_flash_to_pc(dest.data(), 0x01000000, count)) << count;
    }
    // The destination stays untouched, so a refusal writes nothing into it.
    EXPECT_TRUE(std::all_of(dest.begin(), dest.end(), [](uint8_t b) { return b == 0x11; }));
    // 16 MB is a multiple of 8192 but does not fit the 24-bit size of READSECT.
    std::vector<uint8_t> big(0x1000000, 0x11);
    EXPECT_FALSE(link->read_flash_to_pc(big.data(), 0x01000000, 0x1000000));
    EXPECT_EQ(bytes_before_ping(), 0);
}

TEST_F(BootLinkTest, ReadFlashToPcStopsAtTheFirstFailure) {
    // Default time-outs: the READSECT that is answered must not be cut short on a busy machine.
    sim_set_faults(*sim, {SimFault{SimFaultKind::Unanswered, 0x86, 1, {}}});
    std::vector<uint8_t> dest(16384, 0);
    EXPECT_FALSE(link->read_flash_to_pc(dest.data(), 0x01000000, 16384));
    // After the first READBUFF fails, the second piece is never requested.
    EXPECT_EQ(sim_command_names(*sim), (std::vector<std::string>{"READSECT", "READBUFF"}));
}

TEST_F(BootLinkTest, BootSendsParamsAndReadsNothing) {
    const long before = sim_bytes_sent(*sim);
    // boot only writes the command, so it succeeds without any answer. The handset logs RESTART
    // and switches to AT mode.
    EXPECT_TRUE(link->boot());
    ASSERT_TRUE(sim_wait_event(*sim, "RESTART", 5000));
    EXPECT_TRUE(sim_booted(*sim));
    EXPECT_EQ(sim_mode(*sim), SimMode::At);
    // 17 bytes are the command byte plus the 16 parameter bytes.
    EXPECT_EQ(sim_bytes_received(*sim), 17);
    EXPECT_EQ(sim_bytes_sent(*sim), before);  // the handset answers nothing
    const auto commands = sim_commands(*sim);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].size, 0u);
    EXPECT_EQ(commands[0].misc, 0u);
}

TEST_F(BootLinkTest, InvalidProbeIsOneByte) {
    EXPECT_TRUE(link->send_invalid());
    ASSERT_TRUE(sim_wait_event(*sim, "0xE6", 5000));
    EXPECT_EQ(sim_bytes_received(*sim), 1);
    // A PING that still succeeds shows the unknown byte left the link in step.
    EXPECT_TRUE(link->ping());  // the handset ignored it and goes on
}

TEST_F(BootLinkTest, CodeAbove255IsRefusedWithoutAByte) {
    // 0x100 and 0x180 do not fit in one command byte. Both are refused before anything is written,
    // whatever the row's flags say.
    const BlCommandRow wide{"WIDE", 0x100, true, true, true};
    Reply reply;
    EXPECT_FALSE(link->exchange(wide, ParamBlock{}, nullptr, 0, nullptr, 0, reply));
    const BlCommandRow wider{"WIDER", 0x180, false, false, false};
    EXPECT_FALSE(link->exchange(wider, ParamBlock{}, nullptr, 0, nullptr, 0, reply));
    EXPECT_EQ(bytes_before_ping(), 0);
}

TEST_F(BootLinkTest, WrongEchoFailsThoughTheReplyFollows) {
    // The wrong echo hits the first GETID only, as the second call shows. The id stays 0 when the
    // exchange fails.
    sim_set_faults(*sim, {SimFault{SimFaultKind::WrongEcho, 0x83, 1, {}}});
    uint16_t id = 0;
    EXPECT_FALSE(link->get_id(id));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(link->get_id(id));  // the second GETID is answered properly
    EXPECT_EQ(id, 8);

    sim_set_faults(*sim, {SimFault{SimFaultKind::WrongEcho, 0x80, 0, {}}});
    EXPECT_FALSE(link->ping());
    // The stray byte arrives before the echo of ERASESECT (0x8C). When it equals the code it is
    // read as the echo and the rest of the exchange still lines up.
    sim_set_faults(*sim, {SimFault{SimFaultKind::StrayBefore, 0x8C, 0, {0x8C}}});
    EXPECT_TRUE(link->erase_sect(0x01000000));  // a stray byte that equals the code passes as echo...
    sim_set_faults(*sim, {SimFault{SimFaultKind::StrayBefore, 0x8C, 0, {0x00}}});
    EXPECT_FALSE(link->erase_sect(0x01000000));  // ...any other does not
}

TEST_F(BootLinkTest, ChecksumMismatchFailsAlthoughAllBytesCame) {
    const std::vector<uint8_t> data = pattern(50, 3);
    // The WRITEBUFF data reaches RAM intact, yet the call fails on the checksum alone. The retry
    // passes because the fault applied once.
    sim_set_faults(*sim, {SimFault{SimFaultKind::WrongChecksum, 0x85, 1, {}}});
    EXPECT_FALSE(link->write_buff(50, 0, data.data()));
    const std::vector<uint8_t> ram = sim_ram_copy(*sim);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), ram.begin()));  // the transfer itself went through
    EXPECT_TRUE(link->write_buff(50, 0, data.data()));

    sim_set_faults(*sim, {SimFault{SimFaultKind::WrongChecksum, 0x86, 1, {}}});
    std::vector<uint8_t> back(50, 0);
    EXPECT_FALSE(link->read_buff(50, 0, back.data()));
    // read_buff has already filled the buffer when the checksum check fails, so the bytes are
    // there even though it reports failure.
    EXPECT_EQ(back, data);
    EXPECT_TRUE(link->read_buff(50, 0, back.data()));

    // WRITESECT and READSECT give the handset's checksum back for the caller to judge.
    sim_set_faults(*sim, {SimFault{SimFaultKind::WrongChecksum, 0xC0, 1, {}}});
    uint32_t sum = 0;
    // read_sect reports success even with the faulted checksum and hands the altered sum back.
    EXPECT_TRUE(link->read_sect(7, 0, 0x01000000, sum));
    // Seven erased bytes sum to 7 * 0xFF = 0x6F9, combined with the constant. The fault flips the
    // lowest bit.
    EXPECT_EQ(sum, (7u * 0xFFu) ^ 0xAAAAAAAAu ^ 1u);  // seven erased bytes, one bit flipped
}

TEST_F(BootLinkTest, UnansweredCommandsFail) {
    quick_timeouts();
    // With code -1 the fault hits every command; the name list below shows each one was still
    // sent.
    sim_set_faults(*sim, {SimFault{SimFaultKind::Unanswered, -1, 0, {}}});
    uint16_t id = 0;
    uint32_t sum = 0;
    uint8_t byte = 0;
    EXPECT_FALSE(link->ping());
    EXPECT_FALSE(link->get_id(id));
    EXPECT_FALSE(link->write_buff(1, 0, &byte));
    EXPECT_FALSE(link->read_buff(1, 0, &byte));
    EXPECT_FALSE(link->clear_buff(0));
    EXPECT_FALSE(link->erase_chip());
    EXPECT_FALSE(link->erase_sect(SECTOR_64K));
    EXPECT_FALSE(link->write_sect(1, 0, SECTOR_64K, sum));
    EXPECT_FALSE(link->read_sect(1, 0, SECTOR_64K, sum));
    EXPECT_TRUE(link->boot());  // nothing is read for BOOT
    // Waiting for the BOOT event ensures the handset has logged the last command before the list
    // is read.
    ASSERT_TRUE(sim_wait_event(*sim, "BOOT", 5000));
    EXPECT_EQ(sim_command_names(*sim),
              (std::vector<std::string>{"PING", "GETID", "WRITEBUFF", "READBUFF", "CLEARBUFF", "ERASECHIP",
                                        "ERASESECT", "WRITESECT", "READSECT", "BOOT"}));
}

// Bytes left over from an earlier exchange are purged before the next command, so they are not
// taken for its echo and reply.
TEST_F(BootLinkTest, StrayBytesOfAnEarlierExchangeAreDiscarded) {
    // A fake GETID echo and reply group carrying 0x12, 0x34, sent right after PING's answer. If it
    // were not purged, get_id would read it in place of the real reply, and the id would not be 8.
    uint8_t fake_reply[7] = {0x83, 0x12, 0x34, 0, 0, 0, 0};
    uint8_t wire[8];
    bl_encode_group(fake_reply, wire);
    std::vector<uint8_t> stray{0x83};
    stray.insert(stray.end(), wire, wire + 8);
    sim_set_faults(*sim, {SimFault{SimFaultKind::StrayAfter, 0x80, 1, stray}});
    ASSERT_TRUE(link->ping());
    uint16_t id = 0;
    ASSERT_TRUE(link->get_id(id));
    EXPECT_EQ(id, 8);
}

TEST_F(BootLinkTest, WriteSectIntoAnErasingSectorIsSeenByItsChecksum) {
    SimConfig config;
    // A 5000 ms erase keeps the sector busy when WRITESECT arrives at 0x017F0000.
    config.erase_ms = 5000;
    restart(config);
    const std::vector<uint8_t> data = pattern(8192, 9);
    ASSERT_TRUE(link->write_buff(8192, 0, data.data()));
    ASSERT_TRUE(link->erase_sect(0x017F0000));
    uint32_t sum = 0;
    // write_sect still succeeds. Only the returned checksum differs from the tool's, and the
    // handset logs one "still erasing" error.
    ASSERT_TRUE(link->write_sect(8192, 0, 0x017F0000, sum));
    EXPECT_NE(sum, bl_transfer_checksum(data.data(), data.size()));
    const auto errs = errors();
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_NE(errs[0].text.find("still erasing"), std::string::npos) << errs[0].text;
}

// On the null port writes succeed and reads fail, so only BOOT and the probe succeed.
TEST_F(BootLinkTest, NullPort) {
    // A default-constructed SerialPort is the null port, which opens no device.
    SerialPort null_port;
    BootLink null_link(null_port);
    uint16_t id = 0;
    uint32_t sum = 0;
    uint8_t bytes[16] = {};
    EXPECT_FALSE(null_link.ping());
    EXPECT_FALSE(null_link.get_id(id));
    EXPECT_FALSE(null_link.write_buff(10, 0, bytes));
    EXPECT_FALSE(null_link.read_buff(10, 0, bytes));
    EXPECT_FALSE(null_link.clear_buff(0));
    EXPECT_FALSE(null_link.erase_chip());
    EXPECT_FALSE(null_link.erase_sect(SECTOR_64K));
    EXPECT_FALSE(null_link.write_sect(10, 0, SECTOR_64K, sum));
    EXPECT_FALSE(null_link.read_sect(10, 0, SECTOR_64K, sum));
    std::vector<uint8_t> dest(8192);
    EXPECT_FALSE(null_link.read_flash_to_pc(dest.data(), 0x01000000, 8192));
    EXPECT_TRUE(null_link.boot());
    EXPECT_TRUE(null_link.send_invalid());
    // bytes_before_ping uses the fixture's real link, so 0 shows the null link wrote nothing to
    // the handset.
    EXPECT_EQ(bytes_before_ping(), 0);  // nothing reached the real port
}

TEST_F(BootLinkTest, OversizedTransfersAreRefused) {
    uint8_t byte = 0;
    // 0x1000000 needs 25 bits, one more than the 24-bit size field, so both transfers are refused.
    // So is a null data pointer.
    EXPECT_FALSE(link->write_buff(0x1000000, 0, &byte));
    EXPECT_FALSE(link->read_buff(0x1000000, 0, &byte));
    EXPECT_FALSE(link->write_buff(5, 0, nullptr));
    // The common frame itself refuses a transfer its 24-bit size cannot announce.
    std::vector<uint8_t> big(0x1000000 + 7, 0);
    Reply reply;
    ParamBlock params;
    params.size = 0x1000000;
    // exchange is called directly, bypassing write_buff's own check, to show the common frame
    // refuses the size too.
    EXPECT_FALSE(link->exchange(*bl_find_command(BL_WRITEBUFF), params, big.data(), 0x1000000, nullptr, 0, reply));
    EXPECT_FALSE(link->exchange(*bl_find_command(BL_READBUFF), params, nullptr, 0, big.data(), 0x1000000, reply));
    EXPECT_EQ(bytes_before_ping(), 0);
}

// Every failure names its command and what went wrong, so that a front end can say more than
// "failed".
struct LinkFailureCase {
    const char* name;
    SimFault fault;
    LinkError error;
    unsigned command;
    const char* text;
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const LinkFailureCase& c, std::ostream* os) { *os << c.name; }

class LinkFailureTest : public BootLinkTest, public ::testing::WithParamInterface<LinkFailureCase> {};

TEST_P(LinkFailureTest, NamesTheCommandAndTheKind) {
    const LinkFailureCase& c = GetParam();
    quick_timeouts();
    sim_set_faults(*sim, {c.fault});
    const std::vector<uint8_t> data = pattern(20, 5);
    LinkStatus status;
    uint16_t id = 0;
    // The default branch serves the WRITEBUFF cases.
    switch (c.command) {
    case BL_PING:
        status = link->ping();
        break;
    case BL_GETID:
        status = link->get_id(id);
        break;
    default:
        status = link->write_buff(20, 0, data.data());
        break;
    }
    // A LinkStatus tests false on failure and still carries the kind of error and the command
    // code.
    EXPECT_FALSE(status);
    EXPECT_EQ(status.error, c.error);
    EXPECT_EQ(status.command, c.command);
    EXPECT_EQ(link_status_text(status), c.text);
}

// The test names are taken from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LinkFailureTest,
    ::testing::Values(
        LinkFailureCase{"SilentPing", SimFault{SimFaultKind::Unanswered, 0x80, 0, {}}, LinkError::TimedOut, BL_PING,
                        "PING: time-out"},
        LinkFailureCase{"WrongEchoToGetId", SimFault{SimFaultKind::WrongEcho, 0x83, 0, {}}, LinkError::NoEcho,
                        BL_GETID, "GETID: no echo"},
        LinkFailureCase{"ChecksumOfAChunk", SimFault{SimFaultKind::WrongChecksum, 0x85, 0, {}},
                        LinkError::BadChecksum, BL_WRITEBUFF, "WRITEBUFF: bad checksum"},
        LinkFailureCase{"ChunkUnanswered", SimFault{SimFaultKind::Unanswered, 0x85, 0, {}}, LinkError::TimedOut,
                        BL_WRITEBUFF, "WRITEBUFF: time-out"}),
    [](const testing::TestParamInfo<LinkFailureCase>& i) { return std::string(i.param.name); });

TEST_F(BootLinkTest, RefusalsAndClosedPortsAreToldApart) {
    const BlCommandRow wide{"WIDE", 0x100, true, true, true};
    Reply reply;
    LinkStatus status = link->exchange(wide, ParamBlock{}, nullptr, 0, nullptr, 0, reply);
    // A refused argument reports BadArgument, while a write on the closed port reports ShortWrite,
    // so the two stay distinguishable.
    EXPECT_EQ(status.error, LinkError::BadArgument);
    uint8_t byte = 0;
    EXPECT_EQ(link->write_buff(0x1000000, 0, &byte).error, LinkError::BadArgument);
    port->close();
    status = link->write_buff(1, 0, &byte);
    EXPECT_EQ(status.error, LinkError::ShortWrite);
    EXPECT_EQ(link_status_text(status), "WRITEBUFF: short write");
    // A default LinkStatus has an empty text.
    EXPECT_EQ(link_status_text(LinkStatus{}), "");
}

}  // namespace
