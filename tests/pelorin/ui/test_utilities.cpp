// The Utilities console: every command type of the service session against the simulated
// handset in its boot loader (in memory), the download-buffer test (passing, failing on a
// corrupted byte, stopped), and the dialog's fields, entry filters, Clear and Copy, its worker
// thread (responsive during a long command on a real paced line, Stop, closing) and -u.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BootLink.h"
#include "MainWindow.h"
#include "SerialPort.h"
#include "Service.h"
#include "UtilitiesDialog.h"
#include "memory_handset.h"
#include "ui_test_support.h"

namespace {


// One command of a case, in the aggregate order type, size, buff, flash, misc, pattern. The type
// may be a value outside the list, and a pattern of -1 means none is chosen.
struct Send {
    int type;
    uint32_t size = 0, buff = 0, flash = 0, misc = 0;
    int pattern = -1;
};

// A data row holds its name, the commands sent in order on one link, and the text all of them
// together append to the response. It also holds the message boxes expected and the hardware ID
// the phone reports, which is 8 unless given.
struct SendCase {
    const char* name;
    std::vector<Send> sends;
    std::string response;
    std::vector<std::string> boxes;
    uint16_t hardware_id = 8;
};

// Concatenates n copies of s; an n of 0 or less gives an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// One output line of 16 erased bytes, each byte followed by a blank, ending in CRLF.
const std::string FF_LINE = repeat("ff ", 16) + "\r\n";
const std::string DASHES = "------------------------------------------------\r\n";
// The complete response of a passing download-buffer test: a rule line, the heading, the four
// steps each ending in Ok, the verdict and a closing rule.
const std::string PASSED = DASHES + "Download RAM buffer read & write test:\r\n" +
                           "(1) Clearing buffer to 0x66... Ok\r\n" + "(2) Verifying buffer... Ok\r\n" +
                           "(3) Writing to buffer in non-sequential order... Ok\r\n" + "(4) Verifying buffer... Ok\r\n" +
                           "Test Passed\r\n" + DASHES;

// Built once on the first call and then kept, so sends_data and sends see the same rows at the
// same indexes. Pattern 3 byte i is 0x11 * (i + 1) mod 256, so byte 15 is 0x110 and prints 10.
// Pattern 4 byte i is 0x12 + 0x22 * i mod 256, so byte 7 is 0x100 and prints 00. 17 bytes print as
// a line of 16 and a line of 1. A misc of 0x1A5 clears to a5. Reading 3 bytes at 0xFFFD ends on
// byte 0xFFFF. A sector read shows 16 * 16 + 4 = 260 bytes.
const std::vector<SendCase>& send_cases() {
    static const std::vector<SendCase> cases{
        {"PING", {{UT_PING}}, "Ping OK\r\n", {}},
        {"GETID", {{UT_GETID}}, "Phone hardware ID = 8\r\n", {}},
        {"GETID of another row", {{UT_GETID}}, "Phone hardware ID = 2000\r\n", {}, 2000},
        {"READBUFF of 16 bytes is one line",
         {{UT_WRITEBUFF, 16, 0, 0, 0, 3}, {UT_READBUFF, 16, 0}},
         "Write to buffer\r\nBuff contents = \r\n11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff 10 \r\n",
         {}},
        {"READBUFF of 17 bytes is two lines",
         {{UT_WRITEBUFF, 17, 0x100, 0, 0, 4}, {UT_READBUFF, 17, 0x100}},
         "Write to buffer\r\nBuff contents = \r\n12 34 56 78 9a bc de 00 22 44 66 88 aa cc ee 10 \r\n32 \r\n",
         {}},
        {"WRITEBUFF patterns FF, AA and DE AD",
         {{UT_WRITEBUFF, 2, 0, 0, 0, 1}, {UT_WRITEBUFF, 2, 2, 0, 0, 2}, {UT_WRITEBUFF, 5, 4, 0, 0, 5},
          {UT_READBUFF, 9, 0}},
         "Write to buffer\r\nWrite to buffer\r\nWrite to buffer\r\nBuff contents = \r\nff ff aa aa de ad de ad de \r\n",
         {}},
        {"WRITEBUFF without a pattern writes zeros",
         {{UT_CLEARBUFF, 0, 0, 0, 0x55}, {UT_WRITEBUFF, 4, 2, 0, 0, -1}, {UT_READBUFF, 8, 0}},
         "Download RAM buffer cleared to 55\r\nWrite to buffer\r\nBuff contents = \r\n55 55 00 00 00 00 55 55 \r\n",
         {}},
        {"CLEARBUFF takes the low byte of misc",
         {{UT_CLEARBUFF, 0, 0, 0, 0x1A5}, {UT_READBUFF, 3, 0xFFFD}},
         "Download RAM buffer cleared to a5\r\nBuff contents = \r\na5 a5 a5 \r\n",
         {}},
        {"READBUFF of no bytes", {{UT_READBUFF, 0, 0}}, "Buff contents = \r\n", {}},
        {"READBUFF above the 64 KB buffer is refused", {{UT_READBUFF, 65537, 0}}, "*** READBUFF failed ***\r\n", {}},
        {"WRITEBUFF above the 64 KB buffer is refused", {{UT_WRITEBUFF, 65537, 0, 0, 0, 1}},
         "*** WRITEBUFF failed ***\r\n", {}},
        {"ERASECHIP", {{UT_ERASECHIP}}, "Chip erase has started\r\n", {}},
        {"ERASESECT", {{UT_ERASESECT, 0, 0, 0x01010000}}, "Sector erase has started\r\n", {}},
        {"WRITESECT and READSECT",
         {{UT_CLEARBUFF, 0, 0, 0, 0}, {UT_WRITESECT, 8192, 0, 0x017F0000}, {UT_CLEARBUFF, 0, 0, 0, 0x11},
          {UT_READSECT, 16, 0, 0x017F0000}, {UT_READBUFF, 2, 0}},
         "Download RAM buffer cleared to 00\r\nSector write has completed (checksum = aaaaaaaa)\r\n"
         "Download RAM buffer cleared to 11\r\nSector read has completed (checksum = aaaaaaaa)\r\n"
         "Buff contents = \r\n00 00 \r\n",
         {}},
        {"READSECT of erased FLASH", {{UT_READSECT, 16, 0, 0x01000000}},
         "Sector read has completed (checksum = aaaaa55a)\r\n", {}},
        {"READEEP is not implemented", {{UT_READEEP, 0, 0, 0}}, "", {"Not implemented yet"}},
        {"WRITELCD is not implemented", {{UT_WRITELCD, 16, 0}}, "", {"Not implemented yet"}},
        {"BOOT", {{UT_BOOT}}, "Phone booted\r\n", {}},
        {"Program FLASH sector does nothing", {{UT_PROGRAM_SECTOR, 0, 0, 0x01010000, 0, 1}}, "", {}},
        {"Read FLASH sector of 8 KB",
         {{UT_READ_SECTOR, 0, 0, 0x01000000}},
         "Sector read successful. First 260 bytes are:\r\n" + repeat(FF_LINE, 16) + "ff ff ff ff \r\n",
         {}},
        {"Read FLASH sector of 64 KB",
         {{UT_READ_SECTOR, 0, 0, 0x01010000}},
         "Sector read successful. First 260 bytes are:\r\n" + repeat(FF_LINE, 16) + "ff ff ff ff \r\n",
         {}},
        {"Read FLASH sector outside FLASH", {{UT_READ_SECTOR, 0, 0, 0}},
         "FLASH does not contain a sector at address 0x00000000\r\n", {}},
        {"Read FLASH sector of an unsupported phone", {{UT_READ_SECTOR, 0, 0, 0x01000000}},
         "Phone ID 11 not supported\r\n", {}, 11},
        {"INVALID command type", {{UT_INVALID}}, "Sent invalid command type\r\n", {}},
        {"FLASH test of 0 sectors", {{UT_FLASH_TEST, 0}}, "", {"Sector count must be in range 1 to 100 decimal inclusive"}},
        {"FLASH test of 101 sectors", {{UT_FLASH_TEST, 101}}, "",
         {"Sector count must be in range 1 to 100 decimal inclusive"}},
        {"FLASH test of 1 sector", {{UT_FLASH_TEST, 1}}, "", {"Test currently not supported"}},
        {"FLASH test of 100 sectors", {{UT_FLASH_TEST, 100}}, "", {"Test currently not supported"}},
        {"random bytes of size 0 then the erased info block", {{UT_RANDOM_BYTES, 0}},
         "Sending 0 random bytes...done\r\n*** Info Block is corrupt ***\r\n", {}},
        {"Read Info Block of an unsupported phone", {{UT_READ_INFO_BLOCK}}, "Phone ID 11 not supported\r\n", {}, 11},
        {"download buffer test passes", {{UT_BUFFER_TEST}}, PASSED, {}},
        {"type outside the list is PING", {{42}}, "Ping OK\r\n", {}},
    };
    return cases;
}

// An info block as the phone would hold it, with its checksum.
std::vector<uint8_t> info_block(int major, int minor, const char* date) {
    // The fields sit at fixed offsets of a zeroed 256-byte block: a nine-byte header, major at 9,
    // minor at 10, the date text from 11, a version text at 128, a build date at 168 and a build
    // time at 208.
    std::vector<uint8_t> b(256, 0);
    const uint8_t head[] = {'I', 'N', 'F', 'O', 0, 0xE3, 0xE4, 0xEC, 0xE5};
    std::copy(std::begin(head), std::end(head), b.begin());
    b[9] = static_cast<uint8_t>(major);
    b[10] = static_cast<uint8_t>(minor);
    std::copy(date, date + strlen(date), b.begin() + 11);
    const char* version = "ZNT-CP 4.12.07";
    const char* built_on = "Nov 30 2026";
    const char* built_at = "17:45:00";
    std::copy(version, version + strlen(version), b.begin() + 128);
    std::copy(built_on, built_on + strlen(built_on), b.begin() + 168);
    std::copy(built_at, built_at + strlen(built_at), b.begin() + 208);
    // The checksum adds bytes 0 to 253 and keeps the low 16 bits XOR 0xAAAA: a sum of 0x12345
    // gives 0x2345 ^ 0xAAAA = 0x89EF.
    unsigned sum = 0;
    for (int i = 0; i < 254; ++i) sum += b[static_cast<size_t>(i)];
    const unsigned checksum = (sum & 0xFFFF) ^ 0xAAAA;
    // The checksum is stored low byte first, so 0x89EF puts 0xEF at 254 and 0x89 at 255.
    b[254] = static_cast<uint8_t>(checksum);
    b[255] = static_cast<uint8_t>(checksum >> 8);
    return b;
}

// Writes into the simulated FLASH while holding the simulator's mutex. The address is absolute and
// lands at offset address - SIM_FLASH_BASE.
void put_flash(HandsetSim& sim, uint32_t address, const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(sim.mutex);
    std::copy(bytes.begin(), bytes.end(), sim.flash.begin() + (address - SIM_FLASH_BASE));
}

// Overwrites one byte of the simulated download RAM under the same mutex, so a test can corrupt
// the buffer between steps.
void put_ram(HandsetSim& sim, uint32_t offset, uint8_t value) {
    std::lock_guard<std::mutex> lock(sim.mutex);
    sim.ram[offset] = value;
}

// Returns the command events with the given name, in the order the simulator logged them; the
// buffer tests rely on that order.
std::vector<SimEvent> commands_named(const HandsetSim& sim, const std::string& name) {
    std::vector<SimEvent> out;
    for (const SimEvent& e : sim_events(sim))
        if (e.kind == SimEventKind::Command && e.name == name) out.push_back(e);
    return out;
}

}  // namespace

// Each test builds its own phone through connect_phone. sim points into phone and link works on
// *port, so each is valid only while those live.
class UtilitiesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MemoryHandset> phone;  // in memory, on a virtual clock
    HandsetSim* sim = nullptr;
    std::unique_ptr<Port> port;
    std::unique_ptr<BootLink> link;

    // Starts a fresh in-memory phone in its boot loader, with 20 ms erases and the given hardware
    // ID, and opens its port at 115200. Returns false if the simulator fails to start or the port
    // does not open.
    bool connect_phone(uint16_t hardware_id = 8) {
        SimConfig config;
        config.start_in_boot = true;
        config.erase_ms = 20;
        config.hardware_id = hardware_id;
        phone = std::make_unique<MemoryHandset>();
        std::string error;
        if (!phone->start(config, error)) return false;
        sim = phone->sim.get();
        port = phone->make_port();
        link = std::make_unique<BootLink>(*port);
        return port->open(115200);
    }

private slots:
    // Qt Test calls this after every test function. The link goes before the port it uses, and the
    // port before the phone that made it.
    void cleanup() {
        link.reset();
        port.reset();
        phone.reset();
        sim = nullptr;
    }

    // A stopped session sends nothing more: its command ends at the next exchange with the
    // failure line of that exchange, then the stop line; later commands of it end at once.
    void stopped_session_sends_nothing() {
        QVERIFY(connect_phone());
        ServiceSession session(*link);
        // The stop is requested before the first command, so nothing ever reaches the line.
        session.request_stop();
        const UtilOutput out = session.run(UT_BUFFER_TEST, {});
        QCOMPARE(QString::fromStdString(out.response),
                 QString::fromStdString(DASHES + "Download RAM buffer read & write test:\r\n"
                                                 "(1) Clearing buffer to 0x66... FAILED\r\n*** Stopped ***\r\n"));
        // A later command of the same session ends at once in the same way.
        QCOMPARE(QString::fromStdString(session.run(UT_PING, {}).response),
                 QString("*** PING failed ***\r\n*** Stopped ***\r\n"));
        // 0L matches the long that sim_bytes_received returns, so QCOMPARE compares one type.
        QCOMPARE(sim_bytes_received(*sim), 0L);
        // The link itself is not stopped: another session works on it.
        QCOMPARE(QString::fromStdString(ServiceSession(*link).run(UT_PING, {}).response), QString("Ping OK\r\n"));
    }

    // Each row carries only its index into send_cases and is named after the case, so no custom
    // type needs registering.
    void sends_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < send_cases().size(); ++i) QTest::newRow(send_cases()[i].name) << static_cast<int>(i);
    }
    void sends() {
        QFETCH(int, index);
        const SendCase& c = send_cases()[static_cast<size_t>(index)];
        // Every case gets a fresh phone that reports the case's hardware ID.
        QVERIFY(connect_phone(c.hardware_id));
        UtilOutput out;
        // Every command appends to the one UtilOutput, so the response is the concatenation of all
        // of them.
        for (const Send& s : c.sends) util_send(*link, s.type, {s.size, s.buff, s.flash, s.misc, s.pattern}, out);
        QCOMPARE(QString::fromStdString(out.response), QString::fromStdString(c.response));
        QCOMPARE(out.boxes, c.boxes);
        // The simulator must also have found no protocol error.
        QVERIFY(sim_errors(*sim).empty());
    }

    // Commands that do nothing on the line, or are refused before it, leave the phone alone.
    void nothing_sent_data() {
        // The too-big rows ask for 70000 bytes, which is above the 64 KB buffer. The FLASH test of
        // 5 sectors is within 1 to 100, yet it sends nothing.
        QTest::addColumn<int>("type");
        QTest::addColumn<uint32_t>("size");
        QTest::newRow("Program FLASH sector") << int(UT_PROGRAM_SECTOR) << 0u;
        QTest::newRow("READEEP") << int(UT_READEEP) << 0u;
        QTest::newRow("FLASH test") << int(UT_FLASH_TEST) << 5u;
        QTest::newRow("READBUFF too big") << int(UT_READBUFF) << 70000u;
        QTest::newRow("WRITEBUFF too big") << int(UT_WRITEBUFF) << 70000u;
    }
    void nothing_sent() {
        QFETCH(int, type);
        QFETCH(uint32_t, size);
        QVERIFY(connect_phone());
        UtilOutput out;
        util_send(*link, type, {size, 0, 0x01010000, 0, 1}, out);
        // This PING proves that the link still answers after the command.
        QVERIFY(link->ping());
        QCOMPARE(sim_bytes_received(*sim), 1L);  // only the PING just sent
    }

    // A 64 KB sector at 0x01010000 is read into the buffer by one READSECT of 65536 bytes and then
    // fetched with eight READBUFFs.
    void sector_read_moves_the_whole_sector() {
        QVERIFY(connect_phone());
        UtilOutput out;
        util_send(*link, UT_READ_SECTOR, {0, 0, 0x01010000, 0, -1}, out);
        const auto reads = commands_named(*sim, "READSECT");
        QCOMPARE(reads.size(), size_t(1));
        QCOMPARE(reads[0].size, 65536u);
        QCOMPARE(reads[0].flash_addr, 0x01010000u);
        QCOMPARE(commands_named(*sim, "READBUFF").size(), size_t(8));
    }

    // With major 2 and minor 0 the version line reads v2.0; with major 0 it repeats the date
    // field's text instead of a number.
    void reads_info_block_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("version_line");
        QTest::newRow("written by this tool") << 2 << "Sun Dec 13 04:05:06 2026" << " - Programmer version = v2.0\r\n";
        QTest::newRow("factory programmed") << 0 << "FACTORY PROGRAMMED" << " - Programmer version: FACTORY PROGRAMMED\r\n";
    }
    void reads_info_block() {
        QFETCH(int, major);
        QFETCH(QString, date);
        QFETCH(QString, version_line);
        QVERIFY(connect_phone());
        // 0x01004000 is where the info block read looks. Erased FLASH there fails the checksum, as
        // the random-bytes case shows.
        put_flash(*sim, 0x01004000, info_block(major, 0, date.toLatin1().constData()));
        UtilOutput out;
        util_send(*link, UT_READ_INFO_BLOCK, {}, out);
        QCOMPARE(QString::fromStdString(out.response),
                 "Info Block:\r\n" + version_line + " - Data programmed: " + date +
                     "\r\n - CP code version: ZNT-CP 4.12.07\r\n - CP build date: Nov 30 2026\r\n"
                     " - CP build time: 17:45:00\r\n");
    }

    void info_block_with_bad_checksum_is_corrupt() {
        QVERIFY(connect_phone());
        std::vector<uint8_t> block = info_block(2, 0, "Sun Dec 13 04:05:06 2026");
        // Flipping the lowest bit of the stored checksum's low byte is enough to make it disagree
        // with the sum.
        block[254] ^= 1;
        put_flash(*sim, 0x01004000, block);
        UtilOutput out;
        util_send(*link, UT_READ_INFO_BLOCK, {}, out);
        QCOMPARE(QString::fromStdString(out.response), QString("*** Info Block is corrupt ***\r\n"));
    }

    // 64 distinct values whose least is 0 and whose greatest is 63 are exactly 0..63, so each
    // order visits every block once.
    void block_orders_visit_every_block_once() {
        std::set<int> written, read;
        for (int i = 0; i < BUFFER_TEST_BLOCKS; ++i) {
            written.insert(buffer_test_write_block(i));
            read.insert(buffer_test_read_block(i));
        }
        QCOMPARE(written.size(), size_t(64));
        QCOMPARE(read.size(), size_t(64));
        QCOMPARE(*written.begin(), 0);
        QCOMPARE(*written.rbegin(), 63);
        QCOMPARE(*read.begin(), 0);
        QCOMPARE(*read.rbegin(), 63);
        // i = 1: halves 001 000 -> 001000 = 8, XOR 26 = 18; j = 1: 000001 rotated by 2 = 4, XOR 17 = 21
        QCOMPARE(buffer_test_write_block(0), 26);
        QCOMPARE(buffer_test_write_block(1), 18);
        // For i = 8, 001000 with its halves swapped is 000001 = 1, and 1 XOR 26 = 27.
        QCOMPARE(buffer_test_write_block(8), 27);
        QCOMPARE(buffer_test_read_block(0), 17);
        QCOMPARE(buffer_test_read_block(1), 21);
        // For j = 16, 010000 rotated left by 2 wraps to 000001 = 1, and 1 XOR 17 = 16.
        QCOMPARE(buffer_test_read_block(16), 16);
    }

    // The passing test on the wire: one CLEARBUFF, eight 8 KB reads, then 64 block writes and
    // 64 block reads in their two orders.
    void buffer_test_on_the_wire() {
        QVERIFY(connect_phone());
        UtilOutput out;
        util_buffer_test(*link, out);
        QCOMPARE(QString::fromStdString(out.response), QString::fromStdString(PASSED));
        std::vector<uint32_t> writes, reads;
        for (const SimEvent& e : commands_named(*sim, "WRITEBUFF")) {
            // Every write is one 1024-byte block, so 64 of them cover 65536 bytes.
            QCOMPARE(e.size, 1024u);
            writes.push_back(e.buff_addr);
        }
        // Only the 1024-byte reads are block reads; the larger reads of the clear check are left
        // out here.
        for (const SimEvent& e : commands_named(*sim, "READBUFF"))
            if (e.size == 1024) reads.push_back(e.buff_addr);
        QCOMPARE(writes.size(), size_t(64));
        QCOMPARE(reads.size(), size_t(64));
        for (int i = 0; i < 64; ++i) {
            // Block i is written at buffer_test_write_block(i) * 1024, so i = 0 goes to 26 * 1024
            // = 26624. The first block read is at 17 * 1024 = 17408.
            QCOMPARE(writes[static_cast<size_t>(i)], uint32_t(buffer_test_write_block(i) * 1024));
            QCOMPARE(reads[static_cast<size_t>(i)], uint32_t(buffer_test_read_block(i) * 1024));
        }
        // The 64 block reads plus the eight reads of the clear check give 72.
        QCOMPARE(commands_named(*sim, "READBUFF").size(), size_t(72));
        // Each 16-bit word of the buffer holds its own index, high byte first.
        const std::vector<uint8_t> ram = sim_ram_copy(*sim);
        // Word 0x1234 starts at byte 0x2468.
        QCOMPARE(ram[0x1234 * 2], uint8_t(0x12));
        QCOMPARE(ram[0x1234 * 2 + 1], uint8_t(0x34));
    }

    void buffer_test_reports_a_corrupted_byte_data() {
        QTest::addColumn<uint32_t>("offset");
        QTest::addColumn<QString>("text");
        // block 5, word 3: word index 5 * 512 + 3 = 0x0A03
        QTest::newRow("high byte") << 5126u << "(4) Verifying buffer... Failed on address 5126\r\n - expected 0a, got ff";
        QTest::newRow("low byte") << 5127u << "(4) Verifying buffer... Failed on address 5127 - expected 03, got ff\r\n";
        // last word of the buffer: 0x7FFF
        QTest::newRow("last byte") << 65535u << "(4) Verifying buffer... Failed on address 65535 - expected ff, got 00\r\n";
    }
    void buffer_test_reports_a_corrupted_byte() {
        QFETCH(uint32_t, offset);
        QFETCH(QString, text);
        QVERIFY(connect_phone());
        UtilOutput setup;
        // Steps one to three run on their own so that the RAM can be changed before step four.
        QVERIFY(buffer_test_clear(*link, setup) && buffer_test_verify_clear(*link, setup) && buffer_test_write(*link, setup));
        // Writing ff would match the expected ff of the last byte, so that row corrupts it with 00
        // instead.
        put_ram(*sim, offset, offset == 65535 ? 0x00 : 0xFF);
        UtilOutput out;
        QVERIFY(!buffer_test_verify_blocks(*link, out));
        QCOMPARE(QString::fromStdString(out.response), text);
    }

    void buffer_test_reports_a_wrong_fill() {
        QVERIFY(connect_phone());
        UtilOutput out;
        QVERIFY(buffer_test_clear(*link, out));
        // 0x65 is one off the 0x66 fill, so step two stops at address 9000.
        put_ram(*sim, 9000, 0x65);
        QVERIFY(!buffer_test_verify_clear(*link, out));
        QCOMPARE(QString::fromStdString(out.response),
                 QString::fromStdString(DASHES + "Download RAM buffer read & write test:\r\n"
                                                 "(1) Clearing buffer to 0x66... Ok\r\n"
                                                 "(2) Verifying buffer... Failed on address 9000\r\n"));
    }

    // Without an answer every step reports its failure line.
    void failures_without_a_phone_data() {
        // Read FLASH sector fails at GETID, which it sends first. The buffer test stops after its
        // first step. BOOT needs no answer, so its line still appears.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("PING") << int(UT_PING) << "*** PING failed ***\r\n";
        QTest::newRow("GETID") << int(UT_GETID) << "*** GETID failed ***\r\n";
        QTest::newRow("CLEARBUFF") << int(UT_CLEARBUFF) << "*** CLEARBUFF failed ***\r\n";
        QTest::newRow("READSECT") << int(UT_READSECT) << "*** READSECT failed ***\r\n";
        QTest::newRow("Read FLASH sector") << int(UT_READ_SECTOR) << "*** GETID failed ***\r\n";
        QTest::newRow("buffer test") << int(UT_BUFFER_TEST)
                                     << QString::fromStdString(DASHES) +
                                            "Download RAM buffer read & write test:\r\n(1) Clearing buffer to 0x66... "
                                            "FAILED\r\n";
        QTest::newRow("BOOT still writes") << int(UT_BOOT) << "Phone booted\r\n";
    }
    void failures_without_a_phone() {
        QFETCH(int, type);
        QFETCH(QString, text);
        SerialPort null_port;  // writes succeed, reads fail
        BootLink null_link(null_port);
        UtilOutput out;
        util_send(null_link, type, {}, out);
        QCOMPARE(QString::fromStdString(out.response), text);
    }
};

class UtilitiesDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function; the tests later compare
    // recorded_boxes().messages with the boxes they expect.
    void init() { record_boxes(); }

    void fields_follow_the_type_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("enabled");  // s b f m d
        // There is one pattern per type index, in list order. Each letter marks the size, buff,
        // flash or misc field, or the data list, as enabled, and a dash marks it as disabled. The
        // array holds 19 rows, matching the list's count.
        const char* rows[] = {"-----", "-----", "sb--d", "sb---", "---m-", "-----", "--f--", "sbf--", "sbf--", "-bf--",
                              "sb---", "-----", "--f-d", "--f--", "-----", "-----", "s----", "s----", "-----"};
        for (int i = 0; i < UT_TYPE_COUNT; ++i)
            QTest::newRow(util_command_types[static_cast<size_t>(i)].list_text.data()) << i << rows[i];
        // 42 is outside the list and must look like PING, with every field off.
        QTest::newRow("outside the list as PING") << 42 << "-----";
    }
    void fields_follow_the_type() {
        QFETCH(int, type);
        QFETCH(QString, enabled);
        UtilitiesDialog d;
        d.select_type(type);
        // Builds the same five-character pattern from the enabled state of each field.
        const QString got = QString(d.size_field()->isEnabled() ? "s" : "-") + (d.buff_field()->isEnabled() ? "b" : "-") +
                            (d.flash_field()->isEnabled() ? "f" : "-") + (d.misc_field()->isEnabled() ? "m" : "-") +
                            (d.data_list()->isEnabled() ? "d" : "-");
        QCOMPARE(got, enabled);
        // The description shown is the one in the type's table row; util_command_type also gives
        // the row used for 42.
        const UtilCommandType& row = util_command_type(type);
        QCOMPARE(d.description()->toPlainText(), QString::fromLatin1(row.description.data()));
    }

    void lists_and_descriptions() {
        UtilitiesDialog d;
        QCOMPARE(d.windowTitle(), QString("Utilities"));
        // There are 19 types and 6 fill patterns, and no pattern is selected at the start.
        QCOMPARE(d.type_list()->count(), 19);
        QCOMPARE(d.type_list()->itemText(15), QString("--- Download buffer read/write test ---"));
        QCOMPARE(d.data_list()->count(), 6);
        QCOMPARE(d.data_list()->itemText(5), QString("DE AD DE AD..."));
        QCOMPARE(d.data_list()->currentIndex(), -1);
        d.type_list()->setCurrentIndex(15);
        // Descriptions are compared character for character.
        QCOMPARE(d.description()->toPlainText(),
                 QString("Performs a random access read/write test to the download RAM bufferin the phone"));
        d.type_list()->setCurrentIndex(13);
        QCOMPARE(d.description()->toPlainText(), QString("Writes data on PC to a FLASH sector via the download RAM buffer"));
        d.type_list()->setCurrentIndex(12);
        QCOMPARE(d.description()->toPlainText(), QString("Reads a FLASH sector and transfers the data to the PC"));
        d.type_list()->setCurrentIndex(5);
        QCOMPARE(d.description()->toPlainText(),
                 QString("Starts an erase of the entire FLASH chip. The command completes before the erase completes "
                         "(this can takes minutes)."));
    }

    void patterns_data() {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QByteArray>("bytes");
        // Patterns -1 and 0 both give zeros. The buffer starts filled with 0x5A, so each expected
        // byte shows that the pattern overwrote it.
        QTest::newRow("none") << -1 << QByteArray::fromHex("0000000000");
        QTest::newRow("00") << 0 << QByteArray::fromHex("0000000000");
        QTest::newRow("FF") << 1 << QByteArray::fromHex("ffffffffff");
        QTest::newRow("AA") << 2 << QByteArray::fromHex("aaaaaaaaaa");
        QTest::newRow("11 22 33") << 3 << QByteArray::fromHex("1122334455");
        QTest::newRow("12 34 56") << 4 << QByteArray::fromHex("123456789a");
        QTest::newRow("DE AD") << 5 << QByteArray::fromHex("deaddeadde");
    }
    void patterns() {
        QFETCH(int, pattern);
        QFETCH(QByteArray, bytes);
        // WRITE_BUFFER_SIZE has to reach at least 65536 for byte 65535 to be checked.
        std::vector<uint8_t> buffer(WRITE_BUFFER_SIZE, 0x5A);
        fill_pattern(pattern, buffer);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer.data()), 5), bytes);
        if (pattern == 3) QCOMPARE(buffer[255], uint8_t(0x00));  // 0x11 * 256
        // Pattern 4 byte i is 0x12 + 0x22 * i mod 256: 0x22 * 65535 = 0x21FFDE, and adding 0x12
        // gives 0x21FFF0, so byte 65535 is f0.
        if (pattern == 4) QCOMPARE(buffer[65535], uint8_t((0x12 + 0x22 * 65535) & 0xFF));
    }

    void entry_filter_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("refused");
        // Decimal mode allows a minus sign and x; digits mode allows only digits and x.
        // Hexadecimal allows its letters in both cases, binary allows 0, 1 and x, and names mode
        // allows letters, digits, dot and brackets.
        QTest::newRow("0 decimal") << 0 << "0123456789-xX" << "aAfF.+ ";
        QTest::newRow("1 digits") << 1 << "0123456789xX" << "-aF.";
        QTest::newRow("2 hexadecimal") << 2 << "0123456789abcdefABCDEFxX" << "gG-. ";
        QTest::newRow("3 binary") << 3 << "01xX" << "2a-";
        QTest::newRow("4 names") << 4 << "azAZ09.[]" << "-_ /";
        // Backspace, tab and DEL pass the filter.
        QTest::newRow("control characters pass") << 1 << "\b\t\x7f" << "";
    }
    void entry_filter() {
        QFETCH(int, mode);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        for (QChar c : accepted) QVERIFY2(entry_accepts(mode, c.toLatin1()), qPrintable(QString(c)));
        for (QChar c : refused) QVERIFY2(!entry_accepts(mode, c.toLatin1()), qPrintable(QString(c)));
    }

    void numbers_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint32_t>("value");
        QTest::newRow("decimal") << 0 << "8192" << 8192u;
        QTest::newRow("decimal empty") << 0 << "" << 0u;
        QTest::newRow("decimal unreadable") << 0 << "x12" << 0u;
        // Decimal -1 wraps to 0xFFFFFFFF in 32 bits, and text that does not start as a number,
        // like x12, reads 0.
        QTest::newRow("decimal negative") << 0 << "-1" << 0xFFFFFFFFu;
        QTest::newRow("hexadecimal") << 2 << "1010000" << 0x1010000u;
        QTest::newRow("hexadecimal with 0x") << 2 << "0x1A5" << 0x1A5u;
        QTest::newRow("hexadecimal lower case") << 2 << "ff" << 0xFFu;
        QTest::newRow("hexadecimal empty") << 2 << "" << 0u;
        // Only decimal and hexadecimal are parsed; the other modes read 0.
        QTest::newRow("digits mode reads 0") << 1 << "77" << 0u;
        QTest::newRow("binary mode reads 0") << 3 << "101" << 0u;
    }
    void numbers() {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(uint32_t, value);
        QCOMPARE(read_number(mode, text.toStdString()), value);
    }

    // Every description fits its box as the dialog opens: none needs scrolling, the longest
    // (ERASESECT's) included.
    void descriptions_fit_without_scrolling() {
        UtilitiesDialog d;
        // The dialog is shown and exposed so the description box has its real size. processEvents
        // after each change lets the layout settle before the scroll range is read.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (int i = 0; i < UT_TYPE_COUNT; ++i) {
            d.type_list()->setCurrentIndex(i);
            QApplication::processEvents();
            QVERIFY2(d.description()->verticalScrollBar()->maximum() == 0,
                     qPrintable(QString("type %1 scrolls by %2").arg(i).arg(d.description()->verticalScrollBar()->maximum())));
        }
    }

    void fields_filter_typing() {
        UtilitiesDialog d;
        d.select_type(UT_WRITESECT);
        // The key clicks go through the entry filter: in the decimal size field the a is dropped
        // and the minus sign kept.
        QTest::keyClicks(d.size_field(), "12a-3");
        QCOMPARE(d.size_field()->text(), QString("12-3"));  // size: decimal entry
        // In the hexadecimal flash field the g is dropped and the x kept.
        QTest::keyClicks(d.flash_field(), "0x1g0");
        QCOMPARE(d.flash_field()->text(), QString("0x10"));  // addresses: hexadecimal entry
    }

    // -u: the phone is reached, the port stays open while the dialog is up, closed after Done.
    void run_from_the_command_line_data() {
        QTest::addColumn<int>("hardware_id");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("messages");
        // A reachable phone returns 0 with no box; hardware ID 11 returns 5 and shows one box.
        QTest::newRow("phone reached") << 8 << 0 << QStringList{};
        QTest::newRow("unsupported phone") << 11 << 5
                                           << QStringList{"Programmer does not support this phone hardware version"};
    }
    void run_from_the_command_line() {
        QFETCH(int, hardware_id);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        SimConfig config;
        config.start_in_boot = true;
        config.hardware_id = static_cast<uint16_t>(hardware_id);
        auto sim = start_handset(config);
        QVERIFY(sim);
        ToolSettings settings;
        std::string error;
        // -u asks for the utilities, -p 7 gives the COM7 in the title, and -d names the device
        // behind it.
        QVERIFY(parse_command_line("-u -p 7 -d " + sim_device(*sim), settings, error));
        QVERIFY(settings.utilities);
        bool open_while_shown = false;
        QString title;
        QTimer closer;  // local, so it can never fire after this test
        closer.setSingleShot(true);
        // The timer fires 300 ms in, while run_utilities waits on its modal dialog. If no dialog
        // is up, the cast gives null and only the closing step runs.
        connect(&closer, &QTimer::timeout, [&] {
            // The dialog names its port and device, and talks to the phone through it.
            if (auto* d = dynamic_cast<UtilitiesDialog*>(QApplication::activeModalWidget())) {
                d->type_list()->setCurrentIndex(UT_PING);
                d->send_button()->click();
                wait_until_done(*d, 5000);
                // The response box ends lines with \n, where the session writes CRLF.
                open_while_shown = d->response()->toPlainText() == "Ping OK\n";
                title = d->windowTitle();
            }
            // Accepts whatever modal widget is active, which ends the wait in run_utilities.
            if (QWidget* w = QApplication::activeModalWidget()) static_cast<QDialog*>(w)->accept();
        });
        closer.start(300);
        // run_utilities returns only after the timer has closed the dialog.
        QCOMPARE(run_utilities(settings), result);
        QCOMPARE(open_while_shown, result == 0);
        if (result == 0) QCOMPARE(title, QString::fromStdString("Utilities - COM7 (" + sim_device(*sim) + ")"));
        SerialPort after(sim_device(*sim));
        QVERIFY(after.open(115200));  // the dialog's run has let go of the port
        after.close();
        QCOMPARE(recorded_boxes().messages, messages);
        sim_stop(*sim);
    }

    // A long command on a real line paced at its rate (the buffer test's 8 KB reads take most of
    // a second each): the dialog keeps repainting throughout (a 10 ms timer on its thread is
    // never held up longer than the machine itself holds threads up), Send reads Stop, and Stop
    // ends the test at its next exchange; another command then runs as usual. Closing the dialog
    // during a command ends it the same way.
    void long_command_stays_responsive_and_stops() {
        // A pace_baud of -1 paces the simulator to the line's rate, so each exchange takes real
        // time.
        SimConfig config;
        config.start_in_boot = true;
        config.pace_baud = -1;  // the line's rate
        auto sim = start_handset(config);
        QVERIFY(sim);
        SerialPort port(sim_device(*sim));
        BootLink link(port);
        QVERIFY(port.open(115200));
        UtilitiesDialog d(&link);
        d.show();
        QElapsedTimer since_tick;
        qint64 longest_gap = 0;
        // A 10 ms timer on the dialog's thread; longest_gap records the longest wait between two
        // of its ticks.
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, [&] { longest_gap = std::max(longest_gap, since_tick.restart()); });
        std::atomic<bool> measuring{true};
        std::atomic<qint64> machine_lateness{0};
        // Measures how late a 10 ms sleep wakes on this machine; the allowance for the dialog
        // grows by the worst lateness seen.
        std::thread control([&] {
            while (measuring) {
                const auto t0 = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - t0).count() - 10;
                if (late > machine_lateness) machine_lateness = late;
            }
        });
        since_tick.start();
        ticker.start();
        d.type_list()->setCurrentIndex(UT_BUFFER_TEST);
        d.send_button()->click();
        // The command runs off the dialog's thread, so the click returns with the dialog already
        // busy.
        QVERIFY(d.busy());
        QCOMPARE(d.send_button()->text(), QString("Stop"));
        QVERIFY(!d.type_list()->isEnabled());
        // Waits for the first READBUFF of step two, so that Stop arrives in the middle of the
        // step.
        QTRY_VERIFY_WITH_TIMEOUT(!commands_named(*sim, "READBUFF").empty(), 10000);
        d.send_button()->click();  // Stop
        const bool done = wait_until_done(d, 10000);
        ticker.stop();
        // The control thread is stopped and joined before the checks, so a failing check never
        // leaves it running with references to locals.
        measuring = false;
        control.join();
        QVERIFY(done);
        // Going more than 100 ms beyond the machine's own lateness without a tick fails the test.
        QVERIFY2(longest_gap < 100 + machine_lateness,
                 qPrintable(QString("the dialog stood still for %1 ms (threads ran up to %2 ms late)")
                                .arg(longest_gap)
                                .arg(machine_lateness.load())));
        // The text is DASHES without its final CRLF, then lines joined with \n; step two reports
        // Read failed and the stop line follows.
        QCOMPARE(d.response()->toPlainText(),
                 QString::fromStdString(std::string(DASHES.begin(), DASHES.end() - 2) +
                                        "\nDownload RAM buffer read & write test:\n"
                                        "(1) Clearing buffer to 0x66... Ok\n"
                                        "(2) Verifying buffer... Read failed\n*** Stopped ***\n"));
        // Fewer reads went out than the eight of step two.
        QVERIFY(commands_named(*sim, "READBUFF").size() < 8u);
        QCOMPARE(d.send_button()->text(), QString("Send"));
        QVERIFY(d.type_list()->isEnabled());

        // After a stop, the same dialog and link run another command normally.
        d.on_clear();
        d.type_list()->setCurrentIndex(UT_PING);
        d.send_button()->click();
        QVERIFY(wait_until_done(d, 5000));
        QCOMPARE(d.response()->toPlainText(), QString("Ping OK\n"));

        // Closing during a command: the dialog waits only for the exchange under way.
        const size_t reads_before = commands_named(*sim, "READBUFF").size();
        d.type_list()->setCurrentIndex(UT_BUFFER_TEST);
        d.send_button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(commands_named(*sim, "READBUFF").size() > reads_before, 10000);
        d.reject();
        // reject returns with the command already ended and the dialog hidden.
        QVERIFY(!d.busy());
        QVERIFY(!d.isVisible());
        // Counted from before the second buffer test began, no more than two reads beyond that
        // count may have been sent.
        QVERIFY(commands_named(*sim, "READBUFF").size() <= reads_before + 2);
        port.close();
        sim_stop(*sim);
    }

    // Send through the dialog, the response box, Clear and Copy.
    void send_clear_copy() {
        SimConfig config;
        config.start_in_boot = true;
        auto sim = start_handset(config);
        QVERIFY(sim);
        SerialPort port(sim_device(*sim));
        BootLink link(port);
        QVERIFY(port.open(115200));
        UtilitiesDialog d(&link);
        d.type_list()->setCurrentIndex(UT_CLEARBUFF);
        // The misc field is hexadecimal, so 1A5 is 0x1A5 and the clear uses its low byte, a5.
        d.misc_field()->setText("1A5");
        d.send_button()->click();
        QVERIFY(wait_until_done(d, 5000));
        d.type_list()->setCurrentIndex(UT_READBUFF);
        d.size_field()->setText("2");
        // An empty buff field reads as 0.
        d.buff_field()->setText("");
        d.send_button()->click();
        QVERIFY(wait_until_done(d, 5000));
        // READEEP adds no text to the response, only the recorded box.
        d.type_list()->setCurrentIndex(UT_READEEP);
        d.send_button()->click();
        QVERIFY(wait_until_done(d, 5000));
        // The response box collects the output of every Send until Clear.
        QCOMPARE(d.response()->toPlainText(), QString("Download RAM buffer cleared to a5\nBuff contents = \na5 a5 \n"));
        QCOMPARE(recorded_boxes().messages, QStringList{"Not implemented yet"});
        d.on_copy();
        // Copy puts the whole text of the response box on the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), d.response()->toPlainText());
        d.on_clear();
        QCOMPARE(d.response()->toPlainText(), QString());
        port.close();
        sim_stop(*sim);
    }
};

// Factories that hand each test object to its caller as an owned QObject.
std::unique_ptr<QObject> make_utilities_test() { return std::make_unique<UtilitiesTest>(); }
std::unique_ptr<QObject> make_utilities_dialog_test() { return std::make_unique<UtilitiesDialogTest>(); }

#include "test_utilities.moc"
