// The bundled sample carries data for every chart of a report: system time, link quality, primary
// and auxiliary power reports, battery rows and identity, a sequence gap and late records. Checked
// through kel's own side outputs.
#include <array>
#include <cstdlib>

#include <gtest/gtest.h>

#include "report_harness.h"

using namespace report_test;

namespace {

// kel's standard output for the sample; times as in a zone without daylight-saving time.
std::string kel_output(const ScratchDir& dir, const std::string& args) {
    ::setenv("TZ", "UTC", 1);
    auto r = dir.run("-i '" + std::string(KEL_SOURCE_DIR) + "/examples/sample.kel' " + args);
    EXPECT_EQ(r.status, 0);
    return r.out;
}

// A plot row: system time, predicted propagation delay, then 8 x 14 cells, -100 where none reported.
std::string plot_row(const char* start, std::initializer_list<std::array<int, 3>> reports) {
    int cell[8][14];
    for (auto& row : cell)
        for (int& v : row) v = -100;
    for (const auto& r : reports) cell[r[0]][r[1]] = r[2];
    std::string line = start;
    for (const auto& row : cell)
        for (int v : row) line += "\t" + std::to_string(v);
    return line + "\n";
}

TEST(Sample, PowerRowsOfBothTypes) {
    ScratchDir dir;
    // The system time of record 111 (1000000) and the propagation delay of record 113 (7000) stand
    // in every row; the primary records 116 and 117, the auxiliary 118.
    EXPECT_EQ(kel_output(dir, "-pm1Only"),
              kel_test::NO_INI + plot_row("1000000\t7000", {{0, 0, -60}, {2, 5, -80}, {7, 13, -95}}) +
                  plot_row("1000000\t7000", {{0, 1, -55}, {3, 6, -75}}));
    EXPECT_EQ(kel_output(dir, "-pmpOnly"), kel_test::NO_INI + plot_row("1000000\t7000", {{1, 3, -70}, {4, 8, -50}}));
}

TEST(Sample, BatteryRowsAndIdentity) {
    ScratchDir dir;
    kel_output(dir, "-o /dev/null -blog battery.csv");
    // Every row carries the time of record 119: 1000100 frames of 90 ms after 1 June 1996 is
    // 90009 s, one day, one hour and nine seconds.
    EXPECT_EQ(read_file(dir / "battery.csv"),
              "Time,SBCMState,Voltage,MaxVoltage,Current,Charge,SbyEmpty,ActEmpty,Empty,ACR,Full,EEPROM writes,"
              "LifeChrgMins,Temp,MinTemp,MaxTemp,Flags,OldAcr,\n"
              "02Jun1996 01:00:09,2,4.001600,4.148000,-0.001172,85,100,200,50,2398,2400,7,2468,25.000000,"
              "-10.000000,45.000000,5a,,\n"
              "02Jun1996 01:00:09,,3.965000,4.148000,,,,,,2350,,,,,,,,2398,\n"
              "02Jun1996 01:00:09,1,3.952800,4.148000,-0.083360,80,100,200,50,2300,2400,7,2468,30.000000,"
              "-10.000000,45.000000,5a,,\n"
              "Device 0x01 SerialNo 0x000012345678 CRC 0xc3\n");
}

TEST(Sample, LinkQualityLines) {
    ScratchDir dir;
    kel_output(dir, "-o out.txt");
    std::string text = read_file(dir / "out.txt");
    // 32768 / 16384 = 2: 3.0103 dB, printed less its 3 dB offset; 32768 / 8192 = 4: 6.0206 dB;
    // 32768 / 1024 = 32: 15.0515 dB (the last digits depend on the rounding of a 32-bit float).
    EXPECT_NE(text.find("    sqe =  16384 [0.010300 dB Eb/N0]\n"), std::string::npos);
    EXPECT_NE(text.find("    sqe =   8192 [3.020"), std::string::npos);
    EXPECT_NE(text.find("    sqe =   1024 [12.051"), std::string::npos);
}

}  // namespace
