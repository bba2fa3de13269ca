// Peripheral-bus controller primitives (both directions), hearing-aid detection and the EEPROM write result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"
#include "parse_interfaces.h"

using namespace kel_test;

namespace {

// Drives the message decoder with hand-built primitive bodies for the peripheral-bus controller
// interfaces in both directions, the hearing-aid detector and the EEPROM write result, and
// compares the printed text. Most rows are DecoderCase values checked by the harness's
// expect_decoder_case. One suite shows that three length-only rows print nothing until
// PrimSwitchedOn enables them. A catalogue test counts which rows of the four interfaces have a
// parser and which share the length-only parser. A nested namespace feeds every timeslot and
// audio-type value through primitives of both directions to show that each name table prints the
// same names.
const uint8_t ATOD_WORLD = interface_id("ATOD_WORLD_INTER");
const uint8_t EEP_SEEM = interface_id("EEP_SEEM_INTER");
const uint8_t WORLD_BIC = interface_id("WORLD_BIC_INTER");
const uint8_t BIC_WORLD = interface_id("BIC_WORLD_INTER");

// Returns n zero bytes in the spaced hex text the cases use, each "00 " with its trailing blank,
// so it can be joined to a literal on either side; zeros(72) fills six 12-byte device records and
// zeros(108) fills six 18-byte smart-peripheral records.
std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "00 ";
    return s;
}
// Holds no state; each DecoderCase parameter carries the case name, interface, primitive number,
// hex body and the expected decoder lines.
class BusControllerPrimitives : public testing::TestWithParam<DecoderCase> {};

// Leaves decoding and comparison to the harness, so every row below is checked the same way.
TEST_P(BusControllerPrimitives, PrintFields) {
    expect_decoder_case(GetParam());
}

// The two lines that one all-zero 12-byte attached-device record prints. GetAttachedDevicesCnf
// prints all seven records even when its count says 1, so six of these follow the one real record.
const std::string ZERO_DEVICE =
    "    DSC address = 000      audio type = 000      product id = 00000\n"
    "    BIC serial number =     00    00    00    00    00    00    software ver = 0000\n";
// What one all-zero 4-byte audio-peripheral record prints, type 0 being INACTIVE; GetAudioTypeCnf
// prints seven records whatever its count, so five of these follow the two given ones.
const std::string ZERO_AUDIO_PERIPHERAL =
    "    DSC address = 00\n"
    "    audio type = INACTIVE\n"
    "    product ID = 0x0000\n";
// What one all-zero 18-byte smart-peripheral record prints: address, audio type, 6-byte serial,
// version as two decimal bytes and two 32-bit maps. The filled record's serial bytes 78 56 34 12
// BC 9A print reversed as 0x123456789abc, and six of these follow it.
const std::string ZERO_SMART_PERIPHERAL =
    "    DSC address = 00\n"
    "    audio type = INACTIVE\n"
    "    BIC serial # = 0x000000000000\n"
    "    software version = 000.000\n"
    "    event bmap = 0x00000000\n"
    "    device bmap = 0x00000000\n";

// Fields that span bytes are little-endian: "2C 01" prints 300 and "00 01" prints 256. Fixed
// tables print every record whatever their count says. GetAttachedDevicesCnf has a 6-byte head and
// seven 12-byte records, GetAudioTypeCnf a 2-byte count and seven 4-byte records, and
// GetSmartPeripheralsCnf a 4-byte head, seven 18-byte records and a 9-byte tail. A list whose
// count exceeds the body prints only the bytes present, as in GetAudioTypeReq with count 0x10 and
// two bytes. Values past a name table print UNKNOWN, and the lambda names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Kel, BusControllerPrimitives,
    testing::Values(
        // From the controller
        DecoderCase{"InitIntelligentReq", BIC_WORLD, 0, "78 56 34 12 01 00 00 80 07 00 0A 1F",
                 "    device type emul bmap = 0x12345678\n"
                 "    prim groups bmap = 0x80000001\n"
                 "    frame count = 07\n"
                 "    software version = 0a.1f\n"},
        // Every address is a piece of its own text, so each carries the four blanks.
        DecoderCase{"AssignFleetAddrCnf", BIC_WORLD, 1, "02 01 02 03 04 05 06 17 05",
                 "    # of periph assignment failures = 02\n"
                 "    assignment failure DSC addresses =     01     02     03     04     05     06     23     \n"
                 "fleet address = 05\n"},
        DecoderCase{"AssignTimeslotCnf", BIC_WORLD, 2, "03 05 01",
                 "    TS assigned to DSC peripheral = 03\n"
                 "    TS allocation type = INVALID_TS_ENTRY\n"
                 "    success = TRUE\n"},
        DecoderCase{"AssignTimeslotCnfTableEnds", BIC_WORLD, 2, "00 08 00",
                 "    TS assigned to DSC peripheral = 00\n"
                 "    TS allocation type = DATA\n"
                 "    success = FALSE\n"},
        DecoderCase{"AssignTimeslotCnfBeyondTables", BIC_WORLD, 2, "00 09 02",
                 "    TS assigned to DSC peripheral = 00\n"
                 "    TS allocation type = UNKNOWN\n"
                 "    success = UNKNOWN\n"},
        DecoderCase{"GetAttachedDevicesCnf", BIC_WORLD, 3,
                 "01 00 64 00 E8 03  05 03 39 30 AA BB CC DD EE 0F 02 01 " + zeros(72),
                 "    # of attached devices in product ID range = 01\n"
                 "    low product ID = 00100\n"
                 "    hi product ID = 01000\n"
                 "    DSC address = 005      audio type = 003      product id = 12345\n"
                 "    BIC serial number =     aa    bb    cc    dd    ee    0f    software ver = 0102\n" +
                     repeat(ZERO_DEVICE, 6)},
        DecoderCase{"DumbDataCnf", BIC_WORLD, 4, "05 00", "    timeslot count = 00005\n"},
        DecoderCase{"DumbDataInd", BIC_WORLD, 5, "07 01 02 03 04 05 FF",
                 "    DSC data source = 007\n"
                 "    DSC data = 0x01, 0x02, 0x03, 0x04, 0x05, 0xff<-- LSB\n"},
        DecoderCase{"DumbAssignCnf", BIC_WORLD, 6, "04 01 0A 14 7B A5",
                 "    Dumb peripheral's DSC addr = 04\n"
                 "    cause = LOCKED\n"
                 "    Allocating entity's mail address:\n"
                 "        qid = 010\n"
                 "        fid = 020\n"
                 "        event_id = 10\n"
                 "        subaddr = 1403\n"},
        DecoderCase{"DumbAssignCnfCauseBeyondTable", BIC_WORLD, 6, "00 03 00 00 FF 0F",
                 "    Dumb peripheral's DSC addr = 00\n"
                 "    cause = UNKNOWN\n"
                 "    Allocating entity's mail address:\n"
                 "        qid = 000\n"
                 "        fid = 000\n"
                 "        event_id = 00\n"
                 "        subaddr = 4095\n"},
        DecoderCase{"DumbRelInd", BIC_WORLD, 7, "04 00 0A 14 7B A5",
                 "    Dumb peripheral's DSC addr = 04\n"
                 "    Allocating entity's mail address:\n"
                 "        qid = 010\n"
                 "        fid = 020\n"
                 "        event_id = 10\n"
                 "        subaddr = 1403\n"},
        DecoderCase{"GetAudioTypeCnf", BIC_WORLD, 8, "02 00 01 08 34 12 02 07 EF BE " + zeros(20),
                 "    # of audio peripherals = 02\n"
                 "    DSC address = 01\n"
                 "    audio type = UNKNOWN\n"
                 "    product ID = 0x1234\n"
                 "    DSC address = 02\n"
                 "    audio type = DATA_SERVICES\n"
                 "    product ID = 0xbeef\n" +
                     repeat(ZERO_AUDIO_PERIPHERAL, 5)},
        DecoderCase{"ReleaseTimeslotReq", BIC_WORLD, 9, "0C 07",
                 "    DSC address = 12\n"
                 "    timeslot type = NO_AUDIO\n"},
        DecoderCase{"RxInterruptDumpTruck", BIC_WORLD, 16, "01 02 0A 0B FF",
                 "    register select = 01\n"
                 "    dsc address = 02\n"
                 "    RX dump truck =     0x0a,     0x0b,     0xff\n"},
        DecoderCase{"RxInterruptDumpTruckOneByte", BIC_WORLD, 16, "01 02 0C",
                 "    register select = 01\n"
                 "    dsc address = 02\n"
                 "    RX dump truck =     0x0c\n"},
        DecoderCase{"RxInterruptDumpTruckNoBytes", BIC_WORLD, 16, "01 02",
                 "    register select = 01\n"
                 "    dsc address = 02\n"
                 "    RX dump truck =     \n"},
        DecoderCase{"TxInterruptDumpTruck", BIC_WORLD, 17, "01 02 0A 0B 0C 0D 0E 0F",
                 "    register select = 01\n"
                 "    dsc address = 02\n"
                 "    TX dump truck = 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f\n"},
        DecoderCase{"BroadcastCnf", BIC_WORLD, 18, "2C 01", "    number of deliveries = 300\n"},
        DecoderCase{"ExtPowerToggleInd", BIC_WORLD, 19, "07 00", "    number of deliveries = 007\n"},
        DecoderCase{"BadDscPrimInd", BIC_WORLD, 20, "01 00", "    number of deliveries = 001\n"},
        DecoderCase{"SeemlessPowerChangeInd", BIC_WORLD, 21, "00 01", "    number of deliveries = 256\n"},
        DecoderCase{"DscStatusChangeInd", BIC_WORLD, 22, "FF FF", "    number of deliveries = 65535\n"},
        // Towards the controller
        DecoderCase{"InitIntelligentCnf", WORLD_BIC, 0, "78 56 34 12 01 00 00 80 07 00 0A 1F",
                 "    device emul bmap = 0x12345678\n"
                 "    prim groups bmap = 0x80000001\n"
                 "    frame count = 07\n"
                 "    software version = 010.031\n"},
        DecoderCase{"MuteHsMicReqMute", WORLD_BIC, 1, "1A 00 00",
                 "    dsc_address =  0x1A\n"
                 "    mute state = MUTE (0x00)\n"},
        DecoderCase{"MuteHsMicReqUnmute", WORLD_BIC, 1, "1A 00 01",
                 "    dsc_address =  0x1A\n"
                 "    mute state = UNMUTE (0x01)\n"},
        DecoderCase{"MuteHsMicReqOtherValueMutes", WORLD_BIC, 1, "1A 01 02",
                 "    dsc_address =  0x1A\n"
                 "    mute state = MUTE (0x02)\n"},
        DecoderCase{"SetCtlByteReqPadded", WORLD_BIC, 2, "05", "    control byte image = 0x 5\n"},
        DecoderCase{"SetCtlByteReq", WORLD_BIC, 2, "A5", "    control byte image = 0xA5\n"},
        // The last address piece leaves the line open.
        DecoderCase{"AssignFleetAddrReq", WORLD_BIC, 3, "03 01 02 03 00 00 00 00",
                 "    # of periph to assign = 03\n"
                 "    periph DSC addresses =     01     02     03     00     00     00     00 "},
        DecoderCase{"ReleaseFleetAddrReq", WORLD_BIC, 4, "09", "    fleet address = 09\n"},
        DecoderCase{"AssignTimeslotReq", WORLD_BIC, 5, "0B 02",
                 "    DSC peripheral = 11\n"
                 "    TS allocation type = 13_KBIT\n"},
        DecoderCase{"GetAttachedDevicesReq", WORLD_BIC, 6, "01 00 FF FF",
                 "    low product ID = 00001\n"
                 "    hi product ID = 65535\n"},
        DecoderCase{"DumbDataReq", WORLD_BIC, 7, "03 04 01 02 03 04 05 06",
                 "    register select = 03\n"
                 "    dsc address = 04\n"
                 "    TX dump truck = 0x010203040506\n"},
        DecoderCase{"DumbDataReqShortRecord", WORLD_BIC, 7, "03 04 01 02",
                 "    register select = 03\n"
                 "    dsc address = 04\n"
                 "    TX dump truck = 0x0102\n"},
        DecoderCase{"KeypadRecordReq", WORLD_BIC, 11, "0F", "    keypad record = 0x F\n"},
        DecoderCase{"GetAudioTypeReq", WORLD_BIC, 13, "03 00 0A 0B 0C 0D",
                 "    # of peripherals = 0x   3\n"
                 "    peripheral list = 0x0A0B0C\n"},
        DecoderCase{"GetAudioTypeReqCountBeyondRecord", WORLD_BIC, 13, "10 00 0A 0B",
                 "    # of peripherals = 0x  10\n"
                 "    peripheral list = 0x0A0B\n"},
        // Selection type: bits 7 and 8 of the 16-bit field at 5.
        DecoderCase{"GetSmartPeripheralsReq", WORLD_BIC, 15, "EF BE AD DE 00 80 01",
                 "    bmap of devices or events = 0xDEADBEEF\n"
                 "    selection type = MATCH_ALL_DEVICES\n"},
        DecoderCase{"GetSmartPeripheralsReqLowBit", WORLD_BIC, 15, "01 00 00 00 00 80 00",
                 "    bmap of devices or events = 0x       1\n"
                 "    selection type = MATCH_ALL_EVENTS\n"},
        DecoderCase{"GetSmartPeripheralsReqHighBit", WORLD_BIC, 15, "01 00 00 00 00 7F 01",
                 "    bmap of devices or events = 0x       1\n"
                 "    selection type = MATCH_ANY_DEVICES\n"},
        DecoderCase{"GetSmartPeripheralsCnf", WORLD_BIC, 16,
                 "00 00 00 00  03 02 78 56 34 12 BC 9A 01 02 10 00 00 00 20 00 00 00 " + zeros(108) +
                     "FF FF 00 00 00 80 64 00 05",
                 "    Peripheral Info List:\n"
                 "    DSC address = 03\n"
                 "    audio type = 128K_LINEAR\n"
                 "    BIC serial # = 0x123456789abc\n"
                 "    software version = 001.002\n"
                 "    event bmap = 0x00000010\n"
                 "    device bmap = 0x00000020\n" +
                     repeat(ZERO_SMART_PERIPHERAL, 6) +
                     "    logical device/event bmap = 0x0000ffff\n"
                     "    selection type = MATCH_ALL_EVENTS\n"
                     "    retry wait time =   100\n"
                     "    # of attached devices =   5\n"},
        DecoderCase{"StuckHighInd", WORLD_BIC, 17, "01 00 00 00 00 80",
                 "    bmap of devices or events = 0x       1\n"
                 "    selection type = MATCH_ALL_EVENTS\n"},
        DecoderCase{"StuckHighIndTopBitClear", WORLD_BIC, 17, "00 00 00 80 00 7F",
                 "    bmap of devices or events = 0x80000000\n"
                 "    selection type = MATCH_ANY_EVENTS\n"},
        DecoderCase{"CtlRegWriteReq", WORLD_BIC, 18, "0A 00", "    msg_length = 10 \n"},
        DecoderCase{"CtlRegEchoInd", WORLD_BIC, 19, "00 01", "    msg_length = 256 \n"},
        DecoderCase{"MasterNmbSetInd", WORLD_BIC, 20, "01 00", "    msg_length = 1 \n"},
        DecoderCase{"CtlRegEchoCnf", WORLD_BIC, 21, "02 00", "    msg_length = 2 \n"},
        DecoderCase{"TxControlDumpTruck", WORLD_BIC, 48, "03 00", "    msg_length = 3 \n"},
        DecoderCase{"TxDumpTruck", WORLD_BIC, 49, "04 00", "    msg_length = 4 \n"},
        DecoderCase{"RxDumpTruck", WORLD_BIC, 50, "FF FF", "    msg_length = 65535 \n"},
        DecoderCase{"DumbAssignReqHasNoDecoder", WORLD_BIC, 9, "01", ""},
        // Devices
        DecoderCase{"HearingAidDetect", ATOD_WORLD, 0, "02", "    Hearing Aid State = CKM_DSC_HEARING_AID_DETECTED (0x02)\n"},
        DecoderCase{"HearingAidDetectBeyondTable", ATOD_WORLD, 0, "03", "    Hearing Aid State = UNKNOWN (0x03)\n"},
        DecoderCase{"EepromWriteComplete", EEP_SEEM, 0, "EF BE AD DE 01",
                 "    element_id = 0xDEADBEEF\n"
                 "    result = EEPSEEM_MEMORY_ERROR\n"},
        DecoderCase{"EepromWriteCompleteBeyondTable", EEP_SEEM, 0, "01 00 00 00 03",
                 "    element_id = 0x00000001\n"
                 "    result = UNKNOWN\n"}),
    [](const testing::TestParamInfo<DecoderCase>& i) { return std::string(i.param.name); });

// Three length-only primitives are catalogued as not printed; switched on, they show their length.
class QuietLengthPrimitives : public testing::TestWithParam<int> {};

// For each of WORLD_BIC rows 8, 12 and 14, decodes the same two-byte body once with default
// settings and once while the row is switched on, then compares the two results.
TEST_P(QuietLengthPrimitives, SilentByDefaultAndDecodedWhenSwitchedOn) {
    const int prim_id = GetParam();
    // decode returns the whole text, header included, so an empty string means the row printed
    // nothing at all, not even its header.
    EXPECT_EQ(decode(WORLD_BIC, static_cast<uint8_t>(prim_id), hex("0A 00")), "");
    std::string text;
    {
        // The switch goes out of scope at the closing brace, so only the second decode runs with
        // it.
        PrimSwitchedOn on(WORLD_BIC, static_cast<unsigned>(prim_id));
        text = decode(WORLD_BIC, static_cast<uint8_t>(prim_id), hex("0A 00"));
    }
    // Body 0A 00 is read as the 16-bit little-endian length 0x000A, which prints as 10 with a
    // trailing blank. This is the same line the shared length-only parser gives WORLD_BIC rows 18
    // to 21 and 48 to 50.
    EXPECT_EQ(decoder_lines(text), "    msg_length = 10 \n");
}

// Names the tests Prim8, Prim12 and Prim14 after their row numbers; all three are also in the
// shared-parser list checked below.
INSTANTIATE_TEST_SUITE_P(Kel, QuietLengthPrimitives, testing::Values(8, 12, 14),
                         [](const testing::TestParamInfo<int>& i) { return "Prim" + std::to_string(i.param); });

// The rows of these interfaces that have a decoder, and the length-only rows that share one.
TEST(BusControllerCatalogue, DecodersRegistered) {
    // Reads the parser pointer straight from the catalogue row, with no range check of its own, so
    // every prim passed must lie below the interface's row count.
    auto parser = [](int iface, int prim) { return Interface_Parse_Array[iface].prims[prim].parser; };
    // For each interface, every row that must have a parser; rows missing from a list must have
    // none.
    const std::vector<std::pair<int, std::vector<int>>> decoded = {
        {WORLD_BIC, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 48, 49, 50}},
        {BIC_WORLD, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19, 20, 21, 22}},
        {ATOD_WORLD, {0}},
        {EEP_SEEM, {0}},
    };
    for (const auto& [iface, prims] : decoded) {
        int with_decoder = 0;
        // Counts non-null parsers over every row, so a parser on an unlisted row fails the count
        // even when each listed row passes; for BIC_WORLD the count must be 17.
        for (int i = 0; i < prim_count(iface); ++i) with_decoder += parser(iface, i) != nullptr;
        // Streams the interface number so that a failure shows which interface's count is off.
        EXPECT_EQ(with_decoder, static_cast<int>(prims.size())) << iface;
        // Checks each listed row on its own and reports interface/row on failure.
        for (int p : prims) EXPECT_NE(parser(iface, p), nullptr) << iface << "/" << p;
    }
    // These rows must hold the very same function pointer as WORLD_BIC row 18, the parser that
    // prints msg_length; rows 8, 12 and 14 are among them even though they print nothing by
    // default.
    for (int p : {8, 12, 14, 19, 20, 21, 48, 49, 50}) EXPECT_EQ(parser(WORLD_BIC, p), parser(WORLD_BIC, 18)) << p;
    // BIC_WORLD rows 19 to 22 share row 18's parser, which prints the 16-bit number of deliveries.
    for (int p : {19, 20, 21, 22}) EXPECT_EQ(parser(BIC_WORLD, p), parser(BIC_WORLD, 18)) << p;
}

namespace shared_name_tables {

// Repeats the outer lookups so this namespace names the two bus-controller directions itself;
// inside it they shadow the outer constants.
const uint8_t WORLD_BIC = interface_id("WORLD_BIC_INTER");
const uint8_t BIC_WORLD = interface_id("BIC_WORLD_INTER");

// ---- Bus controller: the name tables of both directions ----------------------------------------------

struct NameCase {
    // The case name used as the test-name suffix.
    const char* name;
    // The raw byte placed into the field under test.
    uint8_t value;
    // The name the decoder is expected to print for that byte.
    const char* text;
};

// Gives each instantiated test its case name.
std::string name_case(const testing::TestParamInfo<NameCase>& i) { return std::string(i.param.name); }

// Timeslot names: 0-2 named, 3-6 the invalid entry, 7 and 8 named, 9 beyond the table.
const auto TIMESLOTS = testing::Values(
    NameCase{"Companded", 0, "COMPANDED"}, NameCase{"Linear", 1, "LINEAR"}, NameCase{"ThirteenKbit", 2, "13_KBIT"},
    NameCase{"InvalidFirst", 3, "INVALID_TS_ENTRY"}, NameCase{"InvalidLast", 6, "INVALID_TS_ENTRY"},
    NameCase{"NoAudio", 7, "NO_AUDIO"}, NameCase{"Data", 8, "DATA"}, NameCase{"Beyond", 9, "UNKNOWN"});

// Runs each timeslot value through three primitives that use the timeslot table, from both
// directions.
class TimeslotNames : public testing::TestWithParam<NameCase> {};

// All three decoders must print the same name for one value, so a shifted end or gap in any one of
// them makes its expectation fail.
TEST_P(TimeslotNames, SameInBothDirections) {
    const auto& c = GetParam();
    // Copies the name into a std::string so the expected lines can be built with + on string
    // literals.
    const std::string name = c.text;
    // Towards the controller: timeslot assignment request, DSC peripheral 1.
    EXPECT_EQ(decoder_lines(decode(WORLD_BIC, 5, {0x01, c.value})),
              "    DSC peripheral = 01\n    TS allocation type = " + name + "\n");
    // From the controller: timeslot assignment confirmation and timeslot release request.
    EXPECT_EQ(decoder_lines(decode(BIC_WORLD, 2, {0x01, c.value, 0x00})),
              "    TS assigned to DSC peripheral = 01\n    TS allocation type = " + name + "\n    success = FALSE\n");
    // The release request's timeslot type uses the same table, with DSC address 2 in the first
    // byte.
    EXPECT_EQ(decoder_lines(decode(BIC_WORLD, 9, {0x02, c.value})),
              "    DSC address = 02\n    timeslot type = " + name + "\n");
}

// Instantiates the timeslot checks with every value of TIMESLOTS.
INSTANTIATE_TEST_SUITE_P(Review, TimeslotNames, TIMESLOTS, name_case);

// Audio types 0 to 7 have names; 8 lies past the table and prints UNKNOWN.
const auto AUDIO_TYPES = testing::Values(
    NameCase{"Inactive", 0, "INACTIVE"}, NameCase{"Alaw", 1, "64K_ALAW"}, NameCase{"Linear", 2, "128K_LINEAR"},
    NameCase{"ThirteenK", 3, "13K"}, NameCase{"SixPointFiveK", 4, "6p5K"}, NameCase{"Loopback", 5, "LOOPBACK"},
    NameCase{"DigitalAudio", 6, "DIGITAL_AUDIO_INTERFACE"}, NameCase{"DataServices", 7, "DATA_SERVICES"},
    NameCase{"Beyond", 8, "UNKNOWN"});

// Runs each audio-type value through one primitive from each direction.
class AudioTypeNames : public testing::TestWithParam<NameCase> {};

// Checks that the audio-type confirmation from the controller and the smart-peripherals
// confirmation towards it print the same name for each value.
TEST_P(AudioTypeNames, SameInBothDirections) {
    const auto& c = GetParam();
    const std::string name = c.text;
    // From the controller: audio-type confirmation, first record DSC address 4, product 0x0102.
    std::vector<uint8_t> body = {0x01, 0x00, 0x04, c.value, 0x02, 0x01};
    // Grows the body to 30 bytes, a 2-byte count plus seven 4-byte records, so records two to
    // seven are zero-filled.
    body.resize(2 + 7 * 4);
    // BIC_WORLD row 8 is the audio-type confirmation.
    std::string text = decoder_lines(decode(BIC_WORLD, 8, body));
    // Cuts the text at the first all-zero record so only the count and the first record are
    // compared; the first record's address is 04, so it can never match the cut marker.
    EXPECT_EQ(text.substr(0, text.find("    DSC address = 00\n")),
              "    # of audio peripherals = 01\n    DSC address = 04\n    audio type = " + name +
                  "\n    product ID = 0x0102\n");
    // Towards the controller: smart-peripherals confirmation, first record DSC address 4.
    body.assign(4 + 7 * 18 + 9, 0);
    // The first record starts at byte 4, right after the head; its DSC address is set to 4.
    body[4] = 0x04;
    // The audio type is the record's second byte.
    body[5] = c.value;
    text = decoder_lines(decode(WORLD_BIC, 16, body));
    // Compares only up to the serial line, so the rest of the record and the zero records play no
    // part here.
    EXPECT_EQ(text.substr(0, text.find("    BIC serial # =")),
              "    Peripheral Info List:\n    DSC address = 04\n    audio type = " + name + "\n");
}

// Instantiates the audio-type checks with every value of AUDIO_TYPES.
INSTANTIATE_TEST_SUITE_P(Review, AudioTypeNames, AUDIO_TYPES, name_case);

}  // namespace shared_name_tables

}  // namespace
