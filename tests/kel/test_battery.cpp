// Battery and charger decoders, the battery CSV rows and the identity line that closes the battery
// log, in-process and through a whole -blog run.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoder_harness.h"
#include "reports.h"
#include "kel_run.h"

using namespace kel_test;

namespace {

// The interface id is looked up by name through the harness, while the primitive numbers below are
// fixed constants shared by every test in this file.
const uint8_t WORLD_SBCM = interface_id("WORLD_SBCM_INTER");
constexpr uint8_t BATT_IND = 3, TRC_DETECT = 6, BATTERY_RESULT = 9, ONE_WIRE_REQ = 10, ONE_WIRE_RES = 11,
                  SERIALNO = 12, UPDATE = 17, NEWACR = 18;

// Each piece gets a four-blank indent in front of it. The result is the string the decoders print
// for one record, where each field is one piece.
std::string pieces(std::initializer_list<std::string> list) {
    std::string text;
    for (const auto& p : list) text += "    " + p;
    return text;
}

// This is the first line of every battery log, written before any row. Each row has 18 columns and
// ends with a comma.
const std::string CSV_HEADER =
    "Time,SBCMState,Voltage,MaxVoltage,Current,Charge,SbyEmpty,ActEmpty,Empty,ACR,Full,EEPROM writes,LifeChrgMins,"
    "Temp,MinTemp,MaxTemp,Flags,OldAcr,\n";

// State 2, flags 0x5A, voltage 26240, maximum 27200, current -9, charge 85, capacity points 100, 200,
// 50, ACR 2398, full 2400, 7 EEPROM writes, lifetime 1234 (x 2 minutes), temperatures 6400, -2560,
// 11520 (/256).
const std::string UPDATE_BODY =
    "02 00 5A 00 80 66 40 6A F7 FF 55 00 64 00 C8 00 32 00 5E 09 60 09 07 00 D2 04 00 19 00 F6 00 2D";
// Worked from the body: voltage 26240 / 32 is 820 and prints as 820 x 0.00488 = 4.0016 V. Capacity
// 100 prints as 100 x 0.000417 = 0.0417 Ah. Lifetime 1234 prints as 2468 minutes. Temperatures
// print as 6400 / 256 = 25.
const std::string UPDATE_LINES = pieces(
    {"SBCM State = SBCM_STATE_PULSE_CHARGING_ON\n", "Voltage = 4.001600 V (820)\n", "MaxVoltage = 4.148000 V (850)\n",
     "Current = -0.001172 A (-1)\n", "Charge = 85 %\n", "Standby Empty = 0.041700 Ah (100)\n",
     "Active Empty = 0.083400 Ah (200)\n", "Empty Point = 0.020850 Ah (50)\n",
     "Accumulated Current = 0.999966 Ah (2398)\n", "Full Point = 1.000800 Ah (2400)\n", "EEPROM writes = 7\n",
     "Lifetime Charge Mins = 2468\n", "Temp = 25.000000 Celcius\n", "Min Temp = -10.000000 Celcius\n",
     "Max Temp = 45.000000 Celcius\n", "Flags = 0x5a\n"});
// The row keeps capacity and ACR points as raw counts, while voltage, current and temperature are
// scaled. Flags print as bare hex and OldAcr stays empty. The time column is put in front by each
// test.
const std::string UPDATE_ROW_TAIL =
    ",2,4.001600,4.148000,-0.001172,85,100,200,50,2398,2400,7,2468,25.000000,-10.000000,45.000000,5a,,\n";

// New ACR 2398, voltage 26240, maximum 27200, old ACR -5.
const std::string NEWACR_BODY = "5E 09 80 66 40 6A FB FF";
// These lines carry no units, unlike the update lines.
const std::string NEWACR_LINES = pieces({"Voltage = 4.001600 (820)\n", "MaxVoltage = 4.148000 (850)\n",
                                         "New ACR = 0.999966 (2398)\n", "Old ACR = -0.002085 (-5)\n"});
// Only the voltages, ACR and OldAcr columns are filled. OldAcr holds the raw -5.
const std::string NEWACR_ROW_TAIL = ",,4.001600,4.148000,,,,,,2398,,,,,,,,-5,\n";

// The layout is one device-family byte, six serial bytes and one CRC byte.
const std::string SERIAL_BODY = "01 11 22 33 44 55 66 A7";
// The six serial bytes are printed last byte first, so 11 22 33 44 55 66 reads 0x665544332211.
// This is the text the serial decoder leaves as the pending identity.
const std::string IDENTITY_LINE = "Device 0x01 SerialNo 0x665544332211 CRC 0xa7\n";

// `name` becomes the gtest parameter name, so it must be unique and hold only letters, digits or
// underscores.
struct Case {
    const char* name;
    uint8_t prim;
    std::string body;      // hex
    std::string expected;  // decoder lines
};

class BatteryDecoders : public testing::TestWithParam<Case> {};

TEST_P(BatteryDecoders, PrintFieldLines) {
    const auto& c = GetParam();
    // The whole decoder output is compared as one string, so field order, indent and the final
    // line end all count.
    EXPECT_EQ(decoder_lines(decode(WORLD_SBCM, c.prim, hex(c.body))), c.expected);
}

// In the negative-update case, missing fields past the twelfth byte print as zero. In
// "UpdateStateEight", the two-byte body leaves every field but the state at zero, and 8 prints as
// UNKNOWN. In "BatteryIndication", 0x4B gives 75% and 0x0A gives 10%. In the unknown-types case,
// the ninth byte adds no line. A first byte of 5 turns the record into a request line. In
// "BatteryResult", A0 0F is 4000 mV, 60 09 is 2400 mAh, 0x19 is 25 degC and 0x50 is 80%.
INSTANTIATE_TEST_SUITE_P(
    Records, BatteryDecoders,
    testing::Values(
        Case{"Update", UPDATE, UPDATE_BODY, UPDATE_LINES},
        // Raw parts are divided toward zero: -40 / 32 is -1, -9 / 8 is -1.
        Case{"UpdateNegativeStateAndVoltage", UPDATE, "FF FF 00 00 D8 FF D8 FF F7 FF FF FF",
             pieces({"SBCM State = UNKNOWN\n", "Voltage = -0.006100 V (-1)\n", "MaxVoltage = -0.006100 V (-1)\n",
                     "Current = -0.001172 A (-1)\n", "Charge = 4294967295 %\n",
                     "Standby Empty = 0.000000 Ah (0)\n", "Active Empty = 0.000000 Ah (0)\n",
                     "Empty Point = 0.000000 Ah (0)\n", "Accumulated Current = 0.000000 Ah (0)\n",
                     "Full Point = 0.000000 Ah (0)\n", "EEPROM writes = 0\n", "Lifetime Charge Mins = 0\n",
                     "Temp = 0.000000 Celcius\n", "Min Temp = 0.000000 Celcius\n", "Max Temp = 0.000000 Celcius\n",
                     "Flags = 0x00\n"})},
        Case{"UpdateStateEight", UPDATE, "08 00",
             pieces({"SBCM State = UNKNOWN\n", "Voltage = 0.000000 V (0)\n", "MaxVoltage = 0.000000 V (0)\n",
                     "Current = 0.000000 A (0)\n", "Charge = 0 %\n", "Standby Empty = 0.000000 Ah (0)\n",
                     "Active Empty = 0.000000 Ah (0)\n", "Empty Point = 0.000000 Ah (0)\n",
                     "Accumulated Current = 0.000000 Ah (0)\n", "Full Point = 0.000000 Ah (0)\n",
                     "EEPROM writes = 0\n", "Lifetime Charge Mins = 0\n", "Temp = 0.000000 Celcius\n",
                     "Min Temp = 0.000000 Celcius\n", "Max Temp = 0.000000 Celcius\n", "Flags = 0x00\n"})},
        Case{"NewAcr", NEWACR, NEWACR_BODY, NEWACR_LINES},
        Case{"SerialNumber", SERIALNO, SERIAL_BODY,
             pieces({"Device Family = 0x01\n", "Serial Number = 0x665544332211\n", "CRC = 0xa7\n"})},
        Case{"BatteryIndication", BATT_IND, "02 03 01 02 4B 01 0A 00",
             pieces({"Internal Charger Type = MID_RATE_CHARGER\n",
                     "External Charger Type = ENHANCED_MID_RATE_CHARGER\n", "Active Battery Status = LOW\n",
                     "Main Battery Type = CHARGEABLE\n", "Main Battery Level = 75%\n",
                     "Aux Battery Type = ALKALINE\n", "Aux Battery Level = 10%\n", "RTC Battery Valid = TRUE\n"})},
        Case{"BatteryIndicationUnknownTypes", BATT_IND, "04 00 00 04 00 FF 64 00 00",
             pieces({"Internal Charger Type = UNKNOWN\n", "External Charger Type = NO_CHARGER\n",
                     "Active Battery Status = NORMAL\n", "Main Battery Type = UNKNOWN\n", "Main Battery Level = 0%\n",
                     "Aux Battery Type = UNKNOWN\n", "Aux Battery Level = 100%\n", "RTC Battery Valid = TRUE\n"})},
        Case{"BatteryStatusRequest", BATT_IND, "05 00 00 00 00 00 00", pieces({"RQBT Request to SBCM = 5\n"})},
        Case{"BatteryResult", BATTERY_RESULT, "A0 0F 60 09 19 50 04",
             pieces({"Voltage = 4000mV\n", "Capacity = 2400mAh\n", "Temperature = 25degC\n", "Charge = 80%\n",
                     "State = SBCM_STATE_CHARGED\n"})},
        Case{"OneWireReset", ONE_WIRE_REQ, "00", pieces({"Request = RESET\n"})},
        // One piece of three lines: only the first gets the four blanks.
        Case{"OneWireRead", ONE_WIRE_REQ, "01 10 08", pieces({"Request = READ\n Address = 0x10\n Length = 0x08\n"})},
        Case{"OneWireWrite", ONE_WIRE_REQ, "02 20 03 AA BB CC",
             pieces({"Request = WRITE\n Address = 0x20\n Length = 0x03\n", "Data = 0xAABBCC"})},
        Case{"OneWireWriteLengthPastRecord", ONE_WIRE_REQ, "02 20 09 AA",
             pieces({"Request = WRITE\n Address = 0x20\n Length = 0x09\n", "Data = 0xAA"})},
        Case{"OneWireUnknown", ONE_WIRE_REQ, "03 20 09", pieces({"Request = Unknown\n"})},
        Case{"OneWireResponse", ONE_WIRE_RES, "01 DE AD", pieces({"Success = TRUE\n", "Data = 0xDEAD"})},
        Case{"OneWireResponseOnlyStatus", ONE_WIRE_RES, "00", pieces({"Success = FALSE\n"})},
        Case{"TrcPresent", TRC_DETECT, "01", pieces({"trc_indication = CKM_ISM_PRESENT (0x01)\n"})},
        Case{"TrcUnknown", TRC_DETECT, "02", pieces({"trc_indication = UNKNOWN (0x02)\n"})}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// ---- Rows of the battery log, in-process --------------------------------------------------------

// A temporary file standing in for the battery log.
class BatteryLogFile {
public:
    // std::tmpfile can return null, which the test checks before use. The file is removed when it
    // is closed.
    BatteryLogFile() : file_(std::tmpfile()) {}
    ~BatteryLogFile() {
        if (file_) std::fclose(file_);
    }
    FILE* get() const { return file_; }
    // Writes and reads share one FILE stream, so it is flushed and rewound before being read back
    // to EOF.
    std::string text() const {
        std::fflush(file_);
        std::rewind(file_);
        std::string s;
        for (int c; (c = std::fgetc(file_)) != EOF;) s += static_cast<char>(c);
        return s;
    }

private:
    FILE* file_;
};

struct RowCase {
    const char* name;
    uint8_t prim;
    std::string body;
    std::string row;
};

class BatteryRows : public testing::TestWithParam<RowCase> {};

// The row's time column comes from s.time_string as set in the callback, and each row goes through
// the report hooks into the temp file.
TEST_P(BatteryRows, OneRowStampedWithTheLogTime) {
    const auto& c = GetParam();
    BatteryLogFile log;
    ASSERT_NE(log.get(), nullptr);
    KelReports reports;
    reports.battery_log = log.get();
    decode_with(WORLD_SBCM, c.prim, hex(c.body), [&](RunState& s) {
        s.hooks = kel_report_hooks(reports);
        std::snprintf(s.time_string, sizeof s.time_string, "%s", "02Jun1996 01:00:00");
    });
    EXPECT_EQ(log.text(), c.row);
}

// Serial numbers and battery results write no row, so the file stays empty for them.
INSTANTIATE_TEST_SUITE_P(
    Rows, BatteryRows,
    testing::Values(RowCase{"Update", UPDATE, UPDATE_BODY, "02Jun1996 01:00:00" + UPDATE_ROW_TAIL},
                    // The CSV keeps the number where the text says UNKNOWN.
                    RowCase{"UpdateStateOutOfRange", UPDATE, "FF FF 07",
                            "02Jun1996 01:00:00,4294967295,0.000000,0.000000,0.000000,0,0,0,0,0,0,0,0,0.000000,"
                            "0.000000,0.000000,07,,\n"},
                    RowCase{"NewAcr", NEWACR, NEWACR_BODY, "02Jun1996 01:00:00" + NEWACR_ROW_TAIL},
                    RowCase{"SerialNumberWritesNoRow", SERIALNO, SERIAL_BODY, ""},
                    RowCase{"BatteryResultWritesNoRow", BATTERY_RESULT, "A0 0F 60 09 19 50 04", ""}),
    [](const testing::TestParamInfo<RowCase>& i) { return std::string(i.param.name); });

// The identity is kept in the run state even with no battery log open.
TEST(BatteryIdentity, SerialNumberReplacesThePendingLineWithoutALog) {
    decode(WORLD_SBCM, SERIALNO, hex(SERIAL_BODY));
    EXPECT_STREQ(run_state().battery_identity, IDENTITY_LINE.c_str());
}

// A four-byte serial record is too short to form an identity, so the line already set ("x\n") is
// kept.
TEST(BatteryIdentity, CutOffIdentityKeepsTheLastOne) {
    decode_with(WORLD_SBCM, SERIALNO, hex("02 11 22 33"),
                [](RunState& s) { std::snprintf(s.battery_identity, sizeof s.battery_identity, "x\n"); });
    EXPECT_STREQ(run_state().battery_identity, "x\n");
}

// Every decoder on every cut of a full record: nothing is read past the end (ASan build).
TEST(BatteryShortRecords, ReadNothingPastTheEnd) {
    const uint8_t prims[] = {BATT_IND, TRC_DETECT, BATTERY_RESULT, ONE_WIRE_REQ, ONE_WIRE_RES, SERIALNO, UPDATE, NEWACR};
    const std::vector<std::string> fills = {UPDATE_BODY, "02 FF FF " + UPDATE_BODY, "01 FF FF"};
    for (uint8_t prim : prims) {
        for (const auto& fill : fills) {
            const std::vector<uint8_t> full = hex(fill);
            for (size_t n = 1; n <= full.size(); ++n) {
                // The cast to long gives the iterator offset a signed type.
                const std::vector<uint8_t> body(full.begin(), full.begin() + static_cast<long>(n));
                EXPECT_FALSE(decoder_lines(decode(WORLD_SBCM, prim, body)).empty())
                    << "primitive " << int(prim) << " size " << n;
            }
        }
    }
}

// ---- A whole run with -blog ------------------------------------------------------------------------

class BatteryLogRun : public testing::Test {
protected:
    // Wall-clock stamps in the CSV are formatted in local time, so fixing TZ to UTC makes the
    // expected dates stable.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

// Rows before any system-time record carry 01Jan1996 00:00:00. At 0.09 s a frame, 20 frames stamp
// 01Jun1996 00:00:01, so part seconds are dropped. 0x000F4241 = 1000001 frames is 90000.09 s, or
// one day and one hour, which gives 02Jun1996 01:00:00. Record 5 replaces the identity from record
// 2, and that last identity closes the file after all rows.
TEST_F(BatteryLogRun, RowsFollowTheSystemTimeAndTheLastIdentityEndsTheFile) {
    const std::string log =
        "record 1 57 17 : " + UPDATE_BODY + "                # before any system time\n" +
        "record 2 57 12 : 09 01 02 03 04 05 06 FF            # first identity, replaced below\n" +
        "record 3 11 5 : 14 00 00 00                         # 20 frames: 1.8 s\n" +
        "record 4 57 18 : " + NEWACR_BODY + "\n" +
        "record 5 57 12 : " + SERIAL_BODY + "\n" +
        "record 6 11 5 : 41 42 0F 00                         # 1000001 frames\n" +
        "record 7 57 17 : " + UPDATE_BODY + "\n" +
        "record 8 57 3 : 05                                  # writes no row\n";
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text(log));
    const auto r = dir.run("-blog b.csv -i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(dir / "b.csv"), CSV_HEADER + "01Jan1996 00:00:00" + UPDATE_ROW_TAIL + "01Jun1996 00:00:01" +
                                            NEWACR_ROW_TAIL + "02Jun1996 01:00:00" + UPDATE_ROW_TAIL +
                                            IDENTITY_LINE);
}

// With no serial record seen, no identity line is appended.
TEST_F(BatteryLogRun, WithoutIdentityTheFileEndsWithTheLastRow) {
    const std::string log = "record 1 57 18 : " + NEWACR_BODY + "\n";
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text(log));
    EXPECT_EQ(dir.run("-blog b.csv -i in.kel -o out.txt").status, 0);
    EXPECT_EQ(read_file(dir / "b.csv"), CSV_HEADER + "01Jan1996 00:00:00" + NEWACR_ROW_TAIL);
}

// A header line repeats the command line and so differs between the runs. The compare therefore
// starts at the dashed separator.
TEST_F(BatteryLogRun, TextOutputIsTheSameWithAndWithoutTheLog) {
    const std::string log = "record 1 57 17 : " + UPDATE_BODY + "\nrecord 2 57 12 : " + SERIAL_BODY + "\n";
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text(log));
    EXPECT_EQ(dir.run("-i in.kel -o plain.txt").status, 0);
    EXPECT_EQ(dir.run("-blog b.csv -i in.kel -o logged.txt").status, 0);
    const std::string plain = read_file(dir / "plain.txt"), logged = read_file(dir / "logged.txt");
    // Past the header line that repeats the command line, both runs wrote the same text.
    EXPECT_EQ(plain.substr(plain.find("--------------------\n")), logged.substr(logged.find("--------------------\n")));
    EXPECT_NE(logged.find(UPDATE_LINES), std::string::npos);
}

// Write errors on the battery log are ignored: a full device does not change the run.
TEST_F(BatteryLogRun, WriteErrorsAreIgnored) {
    const std::string log = "record 1 57 17 : " + UPDATE_BODY + "\nrecord 2 57 12 : " + SERIAL_BODY + "\n";
    ScratchDir dir;
    write_bytes(dir / "in.kel", log_from_text(log));
    const auto r = dir.run("-blog /dev/full -i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(read_file(dir / "out.txt").find(UPDATE_LINES), std::string::npos);
}

// A 1-Wire write of no bytes still prints its (empty) data dump, without a line end.
TEST(BatteryOneWire, WriteOfNothing) {
    EXPECT_EQ(decoder_lines(decode(WORLD_SBCM, ONE_WIRE_REQ, hex("02 20 00 AA"))),
              "    Request = WRITE\n Address = 0x20\n Length = 0x00\n"
              "    Data = 0x");
}

}  // namespace
