// The report hooks and the run API another program uses: which values reach the hooks, in what order,
// with which input offsets, whatever the output options.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoder_harness.h"
#include "logbuild.h"
#include "run_reader.h"

namespace {

using kel_test::interface_id;

const uint8_t L1I_L1T = interface_id("L1I_L1T_INTER");
const uint8_t L1I_DLOG = interface_id("L1I_DLOG_INTER");
const uint8_t WORLD_SBCM = interface_id("WORLD_SBCM_INTER");
constexpr uint8_t LINK_INFO = 6, REPORTED_POWER = 19, SYSTEM_TIME = 5, SBCM_UPDATE = 17, SBCM_SERIALNO = 12;

std::vector<uint8_t> bytes(std::initializer_list<uint8_t> list) { return list; }

void append(std::vector<uint8_t>& log, const std::vector<uint8_t>& more) { log.insert(log.end(), more.begin(), more.end()); }

// Everything the hooks were handed, in order.
struct Collected {
    std::vector<RecordSeen> records;
    std::vector<std::pair<uint16_t, std::string>> decoded;  // sequence number and text
    std::vector<std::pair<uint64_t, size_t>> skipped;
    std::vector<BatterySample> battery;
    std::vector<std::string> identities;
    std::vector<PowerMatrix> power;
    std::vector<LinkQualitySample> link_quality;
    std::vector<std::pair<uint32_t, std::string>> times;
};

ReportHooks collecting(Collected& c) {
    ReportHooks h;
    h.user = &c;
    h.record = [](void* u, const RecordSeen& r) { static_cast<Collected*>(u)->records.push_back(r); };
    h.record_decoded = [](void* u, const RecordDecoded& r) {
        static_cast<Collected*>(u)->decoded.emplace_back(r.seen.seq_num, std::string(r.text));
    };
    h.skipped = [](void* u, uint64_t at, size_t n) { static_cast<Collected*>(u)->skipped.emplace_back(at, n); };
    h.battery = [](void* u, const BatterySample& b) { static_cast<Collected*>(u)->battery.push_back(b); };
    h.battery_identity = [](void* u, const char* line) { static_cast<Collected*>(u)->identities.emplace_back(line); };
    h.power = [](void* u, const PowerMatrix& m) { static_cast<Collected*>(u)->power.push_back(m); };
    h.link_quality = [](void* u, const LinkQualitySample& s) { static_cast<Collected*>(u)->link_quality.push_back(s); };
    h.system_time = [](void* u, uint32_t t, const char* text) { static_cast<Collected*>(u)->times.emplace_back(t, text); };
    return h;
}

// Three bytes of noise, then (offset 3) the system time 16 as seq 2, (25) a link-information record
// with sqe 0x4000 and delay 0x1234 as seq 1, (55) an auxiliary reported-power record with two reports
// as seq 3, (83) a battery update as seq 4, (133) a reported-power record cut inside its first
// report as seq 5, (156) a battery identity as seq 6, and two bytes that make no record (182).
std::vector<uint8_t> sample_log() {
    std::vector<uint8_t> log = bytes({0xAA, 0xBB, 0xCC});
    append(log, make_record(2, L1I_DLOG, SYSTEM_TIME, bytes({0x10, 0, 0, 0})));
    append(log, make_record(1, L1I_L1T, LINK_INFO, bytes({0, 0, 0, 0, 0x00, 0x40, 0x34, 0x12, 0, 0, 0, 0})));
    append(log, make_record(3, L1I_L1T, REPORTED_POWER, bytes({1, 2, 3, 5, 0xF6, 0xFF, 7, 13, 0x0A, 0x00})));
    // State 2, flags 0x5A, voltage 26240, maximum 27200, current -9, charge 85, capacity points 100, 200,
    // 50, ACR 2398, full 2400, 7 EEPROM writes, lifetime 1234, temperatures 6400, -2560, 11520.
    append(log, make_record(4, WORLD_SBCM, SBCM_UPDATE,
                            bytes({0x02, 0x00, 0x5A, 0x00, 0x80, 0x66, 0x40, 0x6A, 0xF7, 0xFF, 0x55, 0x00, 0x64, 0x00,
                                   0xC8, 0x00, 0x32, 0x00, 0x5E, 0x09, 0x60, 0x09, 0x07, 0x00, 0xD2, 0x04, 0x00, 0x19,
                                   0x00, 0xF6, 0x00, 0x2D})));
    append(log, make_record(5, L1I_L1T, REPORTED_POWER, bytes({0, 2, 3, 5, 0xF6})));
    append(log, make_record(6, WORLD_SBCM, SBCM_SERIALNO, bytes({0x01, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0xA7})));
    append(log, bytes({0x12, 0x34}));
    return log;
}

Collected run_over(const std::vector<uint8_t>& log, const Options& options) {
    Collected c;
    kel_run_bytes(options, collecting(c), log.data(), log.size());
    return c;
}

TEST(ReportHooks, RecordsInInputOrderWithTheirOffsets) {
    const std::vector<uint8_t> log = sample_log();
    ASSERT_EQ(log.size(), 184u);
    const Collected c = run_over(log, Options{});
    ASSERT_EQ(c.records.size(), 6u);
    const uint16_t seqs[] = {2, 1, 3, 4, 5, 6};
    const uint64_t offsets[] = {3, 25, 55, 83, 133, 156};
    const uint16_t sizes[] = {4, 12, 10, 32, 5, 8};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(c.records[i].seq_num, seqs[i]) << i;
        EXPECT_EQ(c.records[i].offset, offsets[i]) << i;
        EXPECT_EQ(c.records[i].size, sizes[i]) << i;
        EXPECT_TRUE(c.records[i].known_interface && c.records[i].known_prim) << i;
    }
    EXPECT_EQ(c.records[0].interface_id, L1I_DLOG);
    EXPECT_EQ(c.records[0].prim_id, SYSTEM_TIME);
}

TEST(ReportHooks, SortedRecordsComeInOutputOrderKeepingTheirOffsets) {
    Options options;
    options.sort = true;
    options.sort_size = 512;
    testing::internal::CaptureStdout();  // the sort buffer's own messages
    const Collected c = run_over(sample_log(), options);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(c.records.size(), 6u);
    EXPECT_EQ(c.records[0].seq_num, 1);
    EXPECT_EQ(c.records[0].offset, 25u);
    EXPECT_EQ(c.records[1].seq_num, 2);
    EXPECT_EQ(c.records[1].offset, 3u);
    // Decoded in that order: the link estimate comes before the log time is known.
    ASSERT_EQ(c.link_quality.size(), 1u);
    EXPECT_EQ(c.link_quality[0].system_time, 0u);
}

TEST(ReportHooks, BytesFormingNoRecordWithTheirInputOffsets) {
    const Collected c = run_over(sample_log(), Options{});
    const std::vector<std::pair<uint64_t, size_t>> want = {{0, 3}, {182, 2}};
    EXPECT_EQ(c.skipped, want);
}

TEST(ReportHooks, CarriedValuesAsTheyAreStored) {
    const Collected c = run_over(sample_log(), Options{});
    ASSERT_EQ(c.times.size(), 1u);
    EXPECT_EQ(c.times[0].first, 16u);
    EXPECT_FALSE(c.times[0].second.empty());
    // 10 log10(32768 / 16384) dB, taken after the log time.
    ASSERT_EQ(c.link_quality.size(), 1u);
    EXPECT_NEAR(c.link_quality[0].eb_n0, 3.0103f, 1e-4f);
    EXPECT_EQ(c.link_quality[0].system_time, 16u);
    EXPECT_EQ(c.link_quality[0].interface_id, L1I_L1T);
    EXPECT_EQ(c.link_quality[0].prim_id, LINK_INFO);
}

// A link without an estimate (sqe 0x8000) stores none, so none is reported.
TEST(ReportHooks, NoEstimateNoLinkQualitySample) {
    std::vector<uint8_t> log = make_record(1, L1I_L1T, LINK_INFO, bytes({0, 0, 0, 0, 0x00, 0x80, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(run_over(log, Options{}).link_quality.empty());
}

TEST(ReportHooks, PowerMatrixWhateverTheOutputOptions) {
    for (uint8_t select : {OUTPUT_TEXT, OUTPUT_PMP_ONLY, OUTPUT_PM1_ONLY}) {
        Options options;
        options.output_select = select;
        const Collected c = run_over(sample_log(), options);
        // The cut-off record gives none.
        ASSERT_EQ(c.power.size(), 1u) << int{select};
        const PowerMatrix& m = c.power[0];
        EXPECT_EQ(m.type, 1);
        EXPECT_EQ(m.system_time, 16u);
        EXPECT_EQ(m.pred_prop, 0x1234u);
        for (int cand = 0; cand < PowerMatrix::CANDIDATES; ++cand) {
            for (int opp = 0; opp < PowerMatrix::OPPORTUNITIES; ++opp) {
                const int16_t want = cand == 3 && opp == 5 ? -10 : cand == 7 && opp == 13 ? 10 : -100;
                EXPECT_EQ(m.cell[cand][opp], want) << cand << "/" << opp;
            }
        }
    }
}

TEST(ReportHooks, BatteryValuesRawWithTheLogTime) {
    const Collected c = run_over(sample_log(), Options{});
    ASSERT_EQ(c.battery.size(), 1u);
    const BatterySample& b = c.battery[0];
    EXPECT_EQ(b.kind, BatterySample::Kind::Update);
    EXPECT_EQ(b.system_time, 16u);
    ASSERT_EQ(c.times.size(), 1u);
    EXPECT_EQ(std::string(b.time_string), c.times[0].second);
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.flags, 0x5A);
    EXPECT_EQ(b.voltage, 26240);
    EXPECT_EQ(b.max_voltage, 27200);
    EXPECT_EQ(b.current, -9);
    EXPECT_EQ(b.charge, 85);
    EXPECT_EQ(b.standby_empty, 100);
    EXPECT_EQ(b.active_empty, 200);
    EXPECT_EQ(b.empty, 50);
    EXPECT_EQ(b.acr, 2398);
    EXPECT_EQ(b.full, 2400);
    EXPECT_EQ(b.eeprom_writes, 7);
    EXPECT_EQ(b.lifetime_charge, 1234);
    EXPECT_EQ(b.temperature, 6400);
    EXPECT_EQ(b.min_temperature, -2560);
    EXPECT_EQ(b.max_temperature, 11520);
    const std::vector<std::string> identities = {"Device 0x01 SerialNo 0x665544332211 CRC 0xa7\n"};
    EXPECT_EQ(c.identities, identities);
}

// The text goes to the stream given, sequence-number lines and all; the hooks see the same run.
TEST(RunApi, TextToAStreamOrNowhere) {
    const std::vector<uint8_t> log = make_record(9, 200, 0, {});
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Collected c;
    kel_run_bytes(Options{}, collecting(c), log.data(), log.size(), f);
    std::rewind(f);
    char text[256] = "";
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(text, n),
              "No translation string available for interface: 200 (0xC8) Primitive: 0    Size: 0\n"
              "   Allocation Sequence Number: 9\n\n");
    ASSERT_EQ(c.records.size(), 1u);
    EXPECT_FALSE(c.records[0].known_interface);
    EXPECT_FALSE(c.records[0].known_prim);
}

// A filter of the caller's own: a switched-off interface prints nothing, yet its records are reported.
TEST(RunApi, CallersFilter) {
    const std::vector<uint8_t> log = make_record(1, L1I_L1T, LINK_INFO, bytes({0, 0, 0, 0, 0x00, 0x40, 0, 0, 0, 0, 0, 0}));
    Filter filter;
    filter.set_interface(L1I_L1T, false);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Collected c;
    kel_run_bytes(Options{}, collecting(c), log.data(), log.size(), f, &filter);
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
    EXPECT_EQ(c.records.size(), 1u);
}

// "Record decoded" comes for each record that is printed, in output order, with the text written for it
// (the sequence-number line follows it in the output).
TEST(RunApi, DecodedRecordsCarryTheirPrintedText) {
    const std::vector<uint8_t> log = sample_log();
    Options options;
    options.sort = true;
    options.sort_size = 512;
    Filter filter;
    filter.set_interface(L1I_L1T, false);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Collected c;
    testing::internal::CaptureStdout();  // the sort buffer's own messages
    kel_run_bytes(options, collecting(c), log.data(), log.size(), f, &filter);
    testing::internal::GetCapturedStdout();
    std::string printed(static_cast<size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    ASSERT_EQ(std::fread(printed.data(), 1, printed.size(), f), printed.size());
    std::fclose(f);
    EXPECT_EQ(c.records.size(), 6u);
    ASSERT_EQ(c.decoded.size(), 3u);
    std::string joined;
    const uint16_t seqs[] = {2, 4, 6};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c.decoded[i].first, seqs[i]) << i;
        EXPECT_FALSE(c.decoded[i].second.empty()) << i;
        joined += c.decoded[i].second + "   Allocation Sequence Number: " + std::to_string(seqs[i]) + "\n\n";
    }
    EXPECT_EQ(joined, printed);
}

}  // namespace
