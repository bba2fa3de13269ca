// Short-burst messaging: the contents of its air-interface messages (-p) and the primitives between
// the SBM task and its neighbours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/Prim_SbmPeerToPeer.h"
#include "decoder_harness.h"
#include "kel_run.h"
#include "logbuild.h"

using namespace kel_test;

namespace {

// Interface numbers are looked up by name once, when the test binary is loaded, and are then
// passed as the interface of each decoded primitive or record.
const uint8_t RR_DL = interface_id("RR_DL_INTER");
const uint8_t DL_RR = interface_id("DL_RR_INTER");
const uint8_t MM_RR = interface_id("MM_RR_INTER");
const uint8_t RR_MM = interface_id("RR_MM_INTER");
const uint8_t SBM_MM = interface_id("SBM_MM_INTER");
const uint8_t MM_SBM = interface_id("MM_SBM_INTER");
const uint8_t SBM_ATC = interface_id("SBM_ATC_INTER");
const uint8_t ATC_SBM = interface_id("ATC_SBM_INTER");
const uint8_t RR_SBM = interface_id("RR_SBM_INTER");

// Two-octet length, low octet first: 300 gives 2C 01. The high octet is v >> 8 cast to eight bits,
// so any size above 0xFFFF loses its upper bits.
std::vector<uint8_t> le16(size_t v) { return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)}; }

// Takes the first vector by value so it can append to it and return it without touching the
// caller's copy; cat(cat(a, b), c) chains left to right.
std::vector<uint8_t> cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The order of these enumerators is used as an index into the ids table in through() and the names
// table in carrier_name, so all three must stay in step.
enum class Carrier { RrMm, MmRr, RrDl, DlRr };

// Builds a primitive body for carrier c. The MM carriers put the two-octet length first. RrDl puts
// it after a fixed ten-octet prefix, and DlRr after a two-octet prefix. The trailer always follows
// the message and is left out of the counted length, so the tests can check that nothing past the
// length is decoded.
std::vector<uint8_t> carrier_body(Carrier c, const std::vector<uint8_t>& msg, const std::vector<uint8_t>& trailer) {
    switch (c) {
        case Carrier::RrMm:
        case Carrier::MmRr: return cat(cat(le16(msg.size()), msg), trailer);
        case Carrier::RrDl: return cat(cat(cat(hex("10270000 01000000 05 00"), le16(msg.size())), msg), trailer);
        case Carrier::DlRr: return cat(cat(cat(hex("01 00"), le16(msg.size())), msg), trailer);
    }
    // Only reached for a value outside the four enumerators, which then gets an empty body.
    return {};
}

// The decoded text of msg carried by c with -p, from the message type line on.
std::string through(Carrier c, const std::vector<uint8_t>& msg, const std::vector<uint8_t>& trailer = {}) {
    // Row i gives the interface and primitive id for Carrier value i: DL_RR is decoded as
    // primitive 0, the other three as primitive 2.
    const uint8_t ids[][2] = {{RR_MM, 2}, {MM_RR, 2}, {RR_DL, 2}, {DL_RR, 0}};
    const auto& id = ids[static_cast<int>(c)];
    std::string text =
        decode_with(id[0], id[1], carrier_body(c, msg, trailer), [](Options& s) { s.parse_peer_to_peer = 1; });
    // Cutting at the first message type line drops the carrier-dependent header lines, so one
    // expected text fits every carrier. When the line is missing, the whole output is returned
    // with a prefix, so the comparison fails and shows what was printed.
    const size_t at = text.find("    message type = ");
    return at == std::string::npos ? "no message type line in: " + text : text.substr(at);
}

// Shorthand for the common case: an RR-to-MM body with no trailer, the message given as hex.
std::string carried(const std::string& msg_hex) { return through(Carrier::RrMm, hex(msg_hex)); }

// ---- Access request ---------------------------------------------------------------------------

const std::string ARM_HEAD = "    message type = (SBM) ACCESS REQUEST MSG\n";

// Reason 2, power class 7, geopolitical entity 897, provider 01; the revision octet follows.
const std::string ARM_COMMON = "27 98 07 10";
// Borne out by the ArmOtherReason case: a first content octet of 0x35 prints reason 3 and power
// class 5, so 0x27 here prints reason 2 and class 7.
const std::string ARM_COMMON_LINES =
    "    Reason For Access = (SBM) Access Request (0x02)\n"
    "    ZTU Power Class = 7\n"
    "    Access Code:  \n"
    "         Geopolitical entity = 897\n"
    "         Service Provider = 01\n";

// Revision 1 and 2 part: IMEI 35 01 .. 07 (first digit 5: a payload may follow), sequence number
// 0xFFFF, 5 segments of the 135-octet size, session type 1 with both flags, payload size 64, all
// three delivery flags, MO CRC 0x1234, Doppler 10, timing 500, frame DEADBEEF.
const std::string V1_PART = "3501020304050607 FFFF 05 1C 40 E0 1234 000A 01F4 DEADBEEF";
// Stops at the delivery short code so the revision 2 case can insert its MO CRC line between these
// lines and the measurement lines. Each IMEI octet prints with its nibbles swapped: 35 01 becomes
// 53 10.
const std::string V1_LINES_TO_DSC =
    "    IMEI = 0x5310203040506070\n"
    "    ZTU Message Sequence Number = 65535 (0xFFFF)\n"
    "    Total Payload Segments = 5 (0x05) \n"
    "    Max Payload Segment Size = 135\n"
    "    SBD Session Type = SBM_SESSION_TYPE_ATR (0x01)\n"
    "    Ring Alert Flags = 12 (0x0C) [Attach][Location Update]\n"
    "    ARM Payload Size = 64 (0x40)\n"
    "    Delivery Short Code = 224 (0xE0) [Hold MTM Delivery][Leave MTM in Queue][Dest in MO Payload]\n";
// The part common to revisions 1 and 2 that follows the delivery short code, or the MO CRC in
// revision 2.
const std::string V1_MEASUREMENT_LINES =
    "    ZTU Geolocation Measurement Data:  \n"
    "        Doppler Advance Value = 10\n"
    "        Timing Advance Value = 500\n"
    "    ZTU Frame Number = DEADBEEF\n";
// The dump of the three payload octets 01 02 03 that V1_PART is followed by in the tests.
const std::string PAYLOAD_010203 = "    SBM Payload Data:\n        010203\n";

// Revision 0 part with every field zero but the first TMSI octet, 0x15 (digit 5: a payload may follow).
const std::string V0_ZERO_PART = "1500000000000000 0000 00 0000 00 00 00 0000 0000 00000000";
// Revision 0 prints the segment size as a two-octet number with its hex, where revisions 1 and 2
// print a value taken from a size code, such as 135 or unknown (3).
const std::string V0_ZERO_LINES =
    "    TMSI = 0x5100000000000000\n"
    "    ZTU Message Sequence Number = 0 (0x0000)\n"
    "    Total Payload Segments = 0 (0x00) \n"
    "    Max Payload Segment Size = 0 (0x0000)\n"
    "    ARM Payload Size = 0 (0x00) \n"
    "    Delivery Short Code = 0 (0x00) \n"
    "    ZTU Geolocation Measurement Data:  \n"
    "        Doppler Advance Value = 0\n"
    "        Timing Advance Value = 0\n"
    "    ZTU Frame Number = 00000000\n";

// Payload octets 00, 01, 02 ... as the dump prints them, 30 to a line.
const std::string PAYLOAD_LINE_1 = "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D";
const std::string PAYLOAD_LINE_2 = "1E1F202122232425262728292A2B2C2D2E2F303132333435363738393A3B";

// One air-interface message case: name is used as the gtest case name, so each must be unique and
// a valid identifier.
struct MsgCase {
    const char* name;
    std::string msg;       // the carried message, header octets included
    std::string expected;  // from the message type line on
};

// Fixture with no state; each case is decoded through the RR-to-MM carrier with peer-to-peer
// parsing on.
class SbmContent : public testing::TestWithParam<MsgCase> {};

// The whole decoded text from the message type line on must match, so any added, missing or
// reordered line fails the case.
TEST_P(SbmContent, PrintsItsLines) {
    EXPECT_EQ(carried(GetParam().msg), GetParam().expected);
}

// In these cases the first octet after the two header octets of an access decision notification
// prints two nibbles: 8C gives disposition 0x8 and cause 0xC. The element walk stops at an element
// it does not know, such as 30, or at one longer than the octets left, such as 51AB.
INSTANTIATE_TEST_SUITE_P(
    Kel, SbmContent,
    testing::Values(
        MsgCase{"ArmRevision0NoPayloadMark",
                "76 00 " + ARM_COMMON + " 00 21436587A9CBED0F 0102 03 0087 1E 80 FF FFFF 0064 0A0B0C0D 1122",
                ARM_HEAD + ARM_COMMON_LINES +
                    "    SBM Protocol Revision = 0\n"
                    "    TMSI = 0x123456789ABCDEF0\n"
                    "    ZTU Message Sequence Number = 258 (0x0102)\n"
                    "    Total Payload Segments = 3 (0x03) \n"
                    "    Max Payload Segment Size = 135 (0x0087)\n"
                    "    ARM Payload Size = 30 (0x1E) \n"
                    "    Delivery Short Code = 128 (0x80) \n"
                    "    ZTU Geolocation Measurement Data:  \n"
                    "        Doppler Advance Value = 65535\n"
                    "        Timing Advance Value = 100\n"
                    "    ZTU Frame Number = 0A0B0C0D\n"
                    "    No SBM Payload Data\n"},
        MsgCase{"ArmRevision1", "76 00 " + ARM_COMMON + " 01 " + V1_PART + " 010203",
                ARM_HEAD + ARM_COMMON_LINES + "    SBM Protocol Revision = 1\n" + V1_LINES_TO_DSC +
                    V1_MEASUREMENT_LINES + PAYLOAD_010203},
        MsgCase{"ArmRevision2HasMoCrc", "76 00 " + ARM_COMMON + " 02 " + V1_PART + " 010203",
                ARM_HEAD + ARM_COMMON_LINES + "    SBM Protocol Revision = 2\n" + V1_LINES_TO_DSC +
                    "    MO CRC = 4660 (0x1234)\n" + V1_MEASUREMENT_LINES + PAYLOAD_010203},
        MsgCase{"ArmRevision3Unknown", "76 00 " + ARM_COMMON + " 03 " + V1_PART + " 010203",
                ARM_HEAD + ARM_COMMON_LINES + "    SBM Protocol Revision = 3\n    Unknown protocol revision\n"},
        MsgCase{"ArmRevision1UnknownSizeCodeAndSession",
                "76 00 " + ARM_COMMON + " 01 3501020304050607 0000 35 48 00 40 0000 0000 0000 00000000",
                ARM_HEAD + ARM_COMMON_LINES +
                    "    SBM Protocol Revision = 1\n"
                    "    IMEI = 0x5310203040506070\n"
                    "    ZTU Message Sequence Number = 0 (0x0000)\n"
                    "    Total Payload Segments = 5 (0x05) \n"
                    "    Max Payload Segment Size = unknown (3)\n"
                    "    SBD Session Type = UNKNOWN (0x04)\n"
                    "    Ring Alert Flags = 8 (0x08) [Attach]\n"
                    "    ARM Payload Size = 0 (0x00)\n"
                    "    Delivery Short Code = 64 (0x40) [Leave MTM in Queue]\n"
                    "    ZTU Geolocation Measurement Data:  \n"
                    "        Doppler Advance Value = 0\n"
                    "        Timing Advance Value = 0\n"
                    "    ZTU Frame Number = 00000000\n"
                    "    No SBM Payload Data\n"},
        MsgCase{"ArmRevision1FlagsOneByOne",
                "76 00 " + ARM_COMMON + " 01 0000000000000000 0000 00 34 00 00 0000 0000 0000 00000000 FF",
                ARM_HEAD + ARM_COMMON_LINES +
                    "    SBM Protocol Revision = 1\n"
                    "    IMEI = 0x0000000000000000\n"
                    "    ZTU Message Sequence Number = 0 (0x0000)\n"
                    "    Total Payload Segments = 0 (0x00) \n"
                    "    Max Payload Segment Size = 135\n"
                    "    SBD Session Type = SBM_SESSION_TYPE_AUTOREG (0x03)\n"
                    "    Ring Alert Flags = 4 (0x04) [Location Update]\n"
                    "    ARM Payload Size = 0 (0x00)\n"
                    "    Delivery Short Code = 0 (0x00) \n"
                    "    ZTU Geolocation Measurement Data:  \n"
                    "        Doppler Advance Value = 0\n"
                    "        Timing Advance Value = 0\n"
                    "    ZTU Frame Number = 00000000\n"
                    "    No SBM Payload Data\n"},
        MsgCase{"ArmRevision2NoFlags",
                "76 00 " + ARM_COMMON + " 02 0000000000000000 0000 00 20 00 20 FFFF 0000 0000 00000000",
                ARM_HEAD + ARM_COMMON_LINES +
                    "    SBM Protocol Revision = 2\n"
                    "    IMEI = 0x0000000000000000\n"
                    "    ZTU Message Sequence Number = 0 (0x0000)\n"
                    "    Total Payload Segments = 0 (0x00) \n"
                    "    Max Payload Segment Size = 135\n"
                    "    SBD Session Type = SBM_SESSION_TYPE_REG (0x02)\n"
                    "    Ring Alert Flags = 0 (0x00) \n"
                    "    ARM Payload Size = 0 (0x00)\n"
                    "    Delivery Short Code = 32 (0x20) [Dest in MO Payload]\n"
                    "    MO CRC = 65535 (0xFFFF)\n"
                    "    ZTU Geolocation Measurement Data:  \n"
                    "        Doppler Advance Value = 0\n"
                    "        Timing Advance Value = 0\n"
                    "    ZTU Frame Number = 00000000\n"
                    "    No SBM Payload Data\n"},
        MsgCase{"ArmOtherReason", "76 00 35 00 00 00 03",
                ARM_HEAD +
                    "    Reason For Access = unknown (0x03)\n"
                    "    ZTU Power Class = 5\n"
                    "    Access Code:  \n"
                    "         Geopolitical entity = 000\n"
                    "         Service Provider = 00\n"
                    "    SBM Protocol Revision = 3\n"
                    "    Unknown protocol revision\n"},
        // Payload line breaks: 30 octets to a line, a break only before a further octet.
        MsgCase{"ArmPayloadOneOctet", "76 00 " + ARM_COMMON + " 00 " + V0_ZERO_PART + " 00",
                ARM_HEAD + ARM_COMMON_LINES + "    SBM Protocol Revision = 0\n" + V0_ZERO_LINES +
                    "    SBM Payload Data:\n        00\n"},
        MsgCase{"ArmPayloadThirtyOctets", "76 00 " + ARM_COMMON + " 00 " + V0_ZERO_PART + " " + PAYLOAD_LINE_1,
                ARM_HEAD + ARM_COMMON_LINES + "    SBM Protocol Revision = 0\n" + V0_ZERO_LINES +
                    "    SBM Payload Data:\n        " + PAYLOAD_LINE_1 + "\n"},
        MsgCase{"ArmPayloadThirtyOneOctets", "76 00 " + ARM_COMMON + " 00 " + V0_ZERO_PART + " " + PAYLOAD_LINE_1 + "1E",
                ARM_HEAD + ARM_COMMON_LINES + "    SBM Protocol Revision = 0\n" + V0_ZERO_LINES +
                    "    SBM Payload Data:\n        " + PAYLOAD_LINE_1 + "\n        1E\n"},
        MsgCase{"ArmPayloadSixtyOneOctets",
                "76 00 " + ARM_COMMON + " 00 " + V0_ZERO_PART + " " + PAYLOAD_LINE_1 + PAYLOAD_LINE_2 + "3C",
                ARM_HEAD + ARM_COMMON_LINES + "    SBM Protocol Revision = 0\n" + V0_ZERO_LINES +
                    "    SBM Payload Data:\n        " + PAYLOAD_LINE_1 + "\n        " + PAYLOAD_LINE_2 +
                    "\n        3C\n"},

        // ---- Access decision notification ----
        MsgCase{"AdnmEveryElement", "76 05 8C 4FFF800F01 51ABCD D00102030405060708",
                "    message type = (SBM) ACCESS DECISION NOTIFICATION\n"
                "    Access Disposition Indicator = SBM_ADI_DENIED (0x8)\n"
                "    Access Denial Cause Code = SBM_ADC_MO_TOO_BIG (0xC)\n"
                "    Location Grid Code: \n"
                "        X coord = -4 km\n"
                "        Y coord = -8192 km\n"
                "        Z coord = -1020 km\n"
                "    CRC Status IE\n"
                "         Status: Failed (0x01)\n"
                "         CRC = 0xABCD\n"
                "    SSD Unlock Key: \n"
                "        Unlock Key = 0x0102030405060708\n"},
        MsgCase{"AdnmLargestGridAndUnknownStatus", "76 05 FF 47FF7FF7FF 520000",
                "    message type = (SBM) ACCESS DECISION NOTIFICATION\n"
                "    Access Disposition Indicator = SBM_ADI_DENIED_LOCK (0xF)\n"
                "    Access Denial Cause Code = SBM_ADI_DENIED_LOCK (0xF)\n"
                "    Location Grid Code: \n"
                "        X coord = 8188 km\n"
                "        Y coord = 8188 km\n"
                "        Z coord = 8188 km\n"
                "    CRC Status IE\n"
                "         Status: UNKNOWN (0x02)\n"
                "         CRC = 0x0000\n"},
        MsgCase{"AdnmElementRunningPastTheContent", "76 05 03 51AB",
                "    message type = (SBM) ACCESS DECISION NOTIFICATION\n"
                "    Access Disposition Indicator = SBM_ADI_APPROVED (0x0)\n"
                "    Access Denial Cause Code = unknown (0x3)\n"},
        MsgCase{"AdnmUnknownElementEndsTheWalk", "76 05 10 30 51ABCD",
                "    message type = (SBM) ACCESS DECISION NOTIFICATION\n"
                "    Access Disposition Indicator = unknown (0x1)\n"
                "    Access Denial Cause Code = SBM_ADC_SUCCESS (0x0)\n"},

        // ---- Parameter-list version query ----
        MsgCase{"PlvqMtCrcThenPayload", "76 08 20 34 12 05 02 BEEF 10 01 07 AABBCC",
                "    message type = (SBM) PARAM LIST VER QUERY\n"
                "    Data Download Indicator IE\n"
                "         inbound msn: 0x1234\n"
                "         total inbound segments = 5\n"
                "         inbound messages queued = 2\n"
                "         MT CRC = 0xBEEF\n"
                "    SBM Payload IE\n"
                "         current segment size = 272\n"
                "         current segment number = 7\n"
                "    SBM Payload Data:\n"
                "        AABBCC\n"},
        MsgCase{"PlvqPayloadWithoutCrc", "76 08 20 34 12 05 02 1F 00 03",
                "    message type = (SBM) PARAM LIST VER QUERY\n"
                "    Data Download Indicator IE\n"
                "         inbound msn: 0x1234\n"
                "         total inbound segments = 5\n"
                "         inbound messages queued = 2\n"
                "    SBM Payload IE\n"
                "         current segment size = 31\n"
                "         current segment number = 3\n"
                "    No SBM Payload Data\n"},
        MsgCase{"PlvqNoPayloadElement", "76 08 20 00 00 00 00 E0",
                "    message type = (SBM) PARAM LIST VER QUERY\n"
                "    Data Download Indicator IE\n"
                "         inbound msn: 0x0000\n"
                "         total inbound segments = 0\n"
                "         inbound messages queued = 0\n"},
        MsgCase{"PlvqAbort", "76 08 E0", "    message type = (SBM) PARAM LIST VER QUERY\n    SBM Abort IE\n"},
        MsgCase{"PlvqOtherElement", "76 08 30 11", "    message type = (SBM) PARAM LIST VER QUERY\n"},

        // ---- Payload elements of the other messages ----
        MsgCase{"PayloadSegmentSizeTwelveBits", "76 0A 1F FF 02",
                "    message type = (SBM) DATA DOWNLOAD MSG\n"
                "    SBM Payload IE\n"
                "         current segment size = 3871\n"
                "         current segment number = 2\n"
                "    No SBM Payload Data\n"},
        MsgCase{"PayloadCrcThenAbort", "76 0E 51 0000 E0",
                "    message type = (SBM) DOWNLOAD RESP MSG\n"
                "    CRC Status IE\n"
                "         Status: Failed (0x01)\n"
                "         CRC = 0x0000\n"
                "    SBM Abort IE\n"},
        MsgCase{"PayloadThirtyOneOctets", "76 0C 10 00 00 " + PAYLOAD_LINE_1 + "1E",
                "    message type = (SBM) PARAM LIST VER RESP MSG\n"
                "    SBM Payload IE\n"
                "         current segment size = 16\n"
                "         current segment number = 0\n"
                "    SBM Payload Data:\n        " + PAYLOAD_LINE_1 + "\n        1E\n"},
        MsgCase{"PayloadOtherElement", "76 0D 30 00 00 11", "    message type = (SBM) DATASET SUBGRP VER RESP MSG\n"},
        // Rows without a content decoder are only named.
        MsgCase{"DownloadCompleteNamedOnly", "76 0B 10 00 00 11", "    message type = (SBM) DOWNLOAD COMPLETE MSG\n"},
        MsgCase{"ChannelOptionsNamedOnly", "76 35 01 D0", "    message type = (SBM) CHANNEL OPTIONS\n"}),
    [](const testing::TestParamInfo<MsgCase>& i) { return std::string(i.param.name); });

// The five payload-carrying messages share one decoder.
struct TypeCase {
    // The second octet of the message as hex, the message type byte.
    const char* name;
    // The hex message type octet that follows the 76 header octet.
    const char* type;
    // The name the decoder is expected to print on the message type line.
    const char* type_name;
};

// Runs both tests below for each of the five message types, so the five share one decoder's
// expectations.
class SbmPayloadMessages : public testing::TestWithParam<TypeCase> {};

// The content is a CRC status element (50, CRC 1234) and then a payload element (10 00 01) with
// the two octets DEAD. Status 0 prints OK, where the 51 used elsewhere prints Failed.
TEST_P(SbmPayloadMessages, CrcStatusThenPayload) {
    const auto& c = GetParam();
    EXPECT_EQ(carried(std::string("76 ") + c.type + " 50 1234 10 00 01 DEAD"),
              std::string("    message type = ") + c.type_name + "\n" +
                  "    CRC Status IE\n"
                  "         Status: OK (0x00)\n"
                  "         CRC = 0x1234\n"
                  "    SBM Payload IE\n"
                  "         current segment size = 16\n"
                  "         current segment number = 1\n"
                  "    SBM Payload Data:\n"
                  "        DEAD\n");
}

// E1 is also taken as an abort element, as E0 is elsewhere, and nothing after it is printed.
TEST_P(SbmPayloadMessages, Abort) {
    const auto& c = GetParam();
    EXPECT_EQ(carried(std::string("76 ") + c.type + " E1"),
              std::string("    message type = ") + c.type_name + "\n    SBM Abort IE\n");
}

// Names come from the name field, so they must be unique across the five rows.
INSTANTIATE_TEST_SUITE_P(Kel, SbmPayloadMessages,
                         testing::Values(TypeCase{"ParamListVersionResponse", "0C", "(SBM) PARAM LIST VER RESP MSG"},
                                         TypeCase{"DatasetVersionResponse", "0D", "(SBM) DATASET SUBGRP VER RESP MSG"},
                                         TypeCase{"DatasetVersionQuery", "09", "(SBM) DATASET SUBGRP VER QUERY MSG"},
                                         TypeCase{"DataDownload", "0A", "(SBM) DATA DOWNLOAD MSG"},
                                         TypeCase{"DownloadResponse", "0E", "(SBM) DOWNLOAD RESP MSG"}),
                         [](const testing::TestParamInfo<TypeCase>& i) { return std::string(i.param.name); });

// ---- The content length for every carrier ------------------------------------------------------

// The last content octets are decoded whatever the carrier counts, and nothing after the message is.
class SbmContentLength : public testing::TestWithParam<Carrier> {};

// The two trailer octets 04 05 lie right after the payload 010203. If the decoder read past the
// counted length they would show in the payload dump, so an exact match proves the dump stops at
// the message end.
TEST_P(SbmContentLength, ArmPayloadIsWhole) {
    auto msg = hex("76 00 " + ARM_COMMON + " 01 " + V1_PART + " 010203");
    EXPECT_EQ(through(GetParam(), msg, hex("0405")),
              ARM_HEAD + ARM_COMMON_LINES + "    SBM Protocol Revision = 1\n" + V1_LINES_TO_DSC +
                  V1_MEASUREMENT_LINES + PAYLOAD_010203);
}

// The trailer is a full unlock-key element (D0 and eight octets) that would print if read. Its
// absence shows the element walk ends at the counted length, while the CRC element just before the
// end is still printed whole.
TEST_P(SbmContentLength, AdnmLastElementIsDecoded) {
    auto msg = hex("76 05 00 51ABCD");
    EXPECT_EQ(through(GetParam(), msg, hex("D00102030405060708")),
              "    message type = (SBM) ACCESS DECISION NOTIFICATION\n"
              "    Access Disposition Indicator = SBM_ADI_APPROVED (0x0)\n"
              "    Access Denial Cause Code = SBM_ADC_SUCCESS (0x0)\n"
              "    CRC Status IE\n"
              "         Status: Failed (0x01)\n"
              "         CRC = 0xABCD\n");
}

// The BEEF trailer would lengthen the DEAD dump if the payload length were taken from anything but
// the carrier's count.
TEST_P(SbmContentLength, PayloadElementIsWhole) {
    auto msg = hex("76 0A 10 00 01 DEAD");
    EXPECT_EQ(through(GetParam(), msg, hex("BEEF")),
              "    message type = (SBM) DATA DOWNLOAD MSG\n"
              "    SBM Payload IE\n"
              "         current segment size = 16\n"
              "         current segment number = 1\n"
              "    SBM Payload Data:\n"
              "        DEAD\n");
}

// The single payload octet AB is the last one counted; the trailer CD must not join it.
TEST_P(SbmContentLength, PlvqPayloadIsWhole) {
    auto msg = hex("76 08 20 34 12 05 02 1F 00 03 AB");
    EXPECT_EQ(through(GetParam(), msg, hex("CD")),
              "    message type = (SBM) PARAM LIST VER QUERY\n"
              "    Data Download Indicator IE\n"
              "         inbound msn: 0x1234\n"
              "         total inbound segments = 5\n"
              "         inbound messages queued = 2\n"
              "    SBM Payload IE\n"
              "         current segment size = 31\n"
              "         current segment number = 3\n"
              "    SBM Payload Data:\n"
              "        AB\n");
}

// Through the radio-resource access request (reason 2) the content is the same.
TEST_P(SbmContentLength, ArmInsideRadioResourceAccessRequest) {
    // The same access request content behind the 06 00 header is decoded as an RR access request
    // instead of an SBM one.
    auto msg = hex("06 00 " + ARM_COMMON + " 01 " + V1_PART + " 010203");
    // The message is 34 octets: two header, five common, twenty-four in V1_PART and three of
    // payload. The expected size is 34 through the DL carriers and two less, 32, through the MM
    // carriers.
    const int size = 32 + ((GetParam() == Carrier::RrDl || GetParam() == Carrier::DlRr) ? 2 : 0);
    EXPECT_EQ(through(GetParam(), msg, hex("0405")),
              "    message type = (RR) ACCESS REQUEST\n    size = " + std::to_string(size) + "\n" +
                  ARM_COMMON_LINES + "    SBM Protocol Revision = 1\n" + V1_LINES_TO_DSC + V1_MEASUREMENT_LINES +
                  PAYLOAD_010203);
}

// Gives each carrier a readable case name; the table order must follow the Carrier enumerators.
std::string carrier_name(const testing::TestParamInfo<Carrier>& i) {
    static const char* const names[] = {"RrMmDataInd", "MmRrDataReq", "RrDlDataSend", "DlRrDataReceive"};
    return names[static_cast<int>(i.param)];
}

// Every SbmContentLength test runs once per carrier, so each length prefix layout in carrier_body
// is covered.
INSTANTIATE_TEST_SUITE_P(Kel, SbmContentLength,
                         testing::Values(Carrier::RrMm, Carrier::MmRr, Carrier::RrDl, Carrier::DlRr), carrier_name);

// ---- Payloads longer than one formatting piece ----------------------------------------------------

// The dump of n payload octets as the layout gives it: 30 octets to a line, eight blanks before each
// line after the first.
std::string payload_dump(const std::vector<uint8_t>& payload) {
    // Builds the expected dump on its own rather than from the decoder, so a break in the wrong
    // place or a cut dump shows as a mismatch. An empty payload would give the heading, eight
    // blanks and a newline, but the tests never pass one.
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "    SBM Payload Data:\n        ";
    for (size_t i = 0; i < payload.size(); ++i) {
        // A break goes before each octet whose index is a nonzero multiple of 30: 30 octets stay
        // on one line, and the 31st starts the second.
        if (i > 0 && i % 30 == 0) text += "\n        ";
        text += digits[payload[i] >> 4];
        text += digits[payload[i] & 0x0F];
    }
    return text + "\n";
}

// Octet i is the low eight bits of i*7+3: 0 gives 03, 1 gives 0A, and 40 gives 283, which is 0x1B.
// The varied values make a skipped or repeated octet visible in the dump.
std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

// The largest body holds a 2044-octet message: a revision 0 access request with a 2013-octet payload,
// whose dump alone is longer than one formatting piece may be.
TEST(SbmLongPayload, ArmPayloadOfTheLargestRecordIsPrintedWhole) {
    // 2013 octets: 2044 less two header octets, five common octets (27 98 07 10 and the revision
    // 00) and the 24 octets of V0_ZERO_PART.
    auto payload = pattern(2044 - 2 - 5 - 24);
    auto msg = cat(hex("76 00 " + ARM_COMMON + " 00 " + V0_ZERO_PART), payload);
    // Guards the arithmetic above, so the test really uses a 2044-octet message.
    ASSERT_EQ(msg.size(), 2044u);
    // DlRr is used here as in the other long tests, and the expected dump is the full 2013 octets,
    // 68 lines of up to 30.
    EXPECT_EQ(through(Carrier::DlRr, msg), ARM_HEAD + ARM_COMMON_LINES + "    SBM Protocol Revision = 0\n" +
                                               V0_ZERO_LINES + payload_dump(payload));
}

// The same length check for the shared payload decoder: 2044 less two header octets and the three
// element octets 10 00 09 leaves 2039 payload octets.
TEST(SbmLongPayload, DataDownloadPayloadOfTheLargestRecordIsPrintedWhole) {
    auto payload = pattern(2044 - 2 - 3);
    auto msg = cat(hex("76 0A 10 00 09"), payload);
    EXPECT_EQ(through(Carrier::DlRr, msg),
              "    message type = (SBM) DATA DOWNLOAD MSG\n"
              "    SBM Payload IE\n"
              "         current segment size = 16\n"
              "         current segment number = 9\n" +
                  payload_dump(payload));
}

// Runs the whole program over a file with one such record, checking that it exits with status 0
// and that the full dump is followed right away by the record's closing line.
TEST(SbmLongPayload, KelRunEndsNormally) {
    ScratchDir dir;
    auto payload = pattern(2044 - 2 - 5 - 24);
    auto msg = cat(hex("76 00 " + ARM_COMMON + " 00 " + V0_ZERO_PART), payload);
    // The first make_record argument, 7, is what comes back as the allocation sequence number that
    // the output is expected to print after the dump.
    write_bytes(dir / "in.kel", make_record(7, DL_RR, 0, carrier_body(Carrier::DlRr, msg, {})));
    auto r = dir.run("-p -i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const std::string text = read_file(dir / "out.txt");
    // Searching for the dump joined to the closing line shows that the dump was neither cut nor
    // followed by extra text.
    EXPECT_NE(text.find(payload_dump(payload) + "   Allocation Sequence Number: 7\n\n"), std::string::npos);
}

// Some 680 CRC status elements in the largest record make more text than one primitive's output may
// hold: the element walk is cut with the terminated note and the run goes on.
TEST(SbmLongPayload, AdnmElementsBeyondTheOutputAreCut) {
    // Two records: the first has 2041 octets of 0x55 after the header and makes more output than
    // one primitive may hold, and the second is a short valid notification.
    ScratchDir dir;
    auto msg = cat(hex("76 05 00"), std::vector<uint8_t>(2044 - 3, 0x55));
    write_bytes(dir / "in.kel", cat(make_record(1, DL_RR, 0, carrier_body(Carrier::DlRr, msg, {})),
                                    make_record(2, DL_RR, 0, carrier_body(Carrier::DlRr, hex("76 05 00 51ABCD"), {}))));
    auto r = dir.run("-p -i in.kel -o out.txt");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const std::string text = read_file(dir / "out.txt");
    // The last printed element is followed by the terminated note and then the record's closing
    // line, so the cut ends the walk but not the record.
    EXPECT_NE(text.find("         CRC = 0x5555\n"
                        "    *** PRINT TERMINATED DUE TO BAD MSG ***\n"
                        "   Allocation Sequence Number: 1\n\n"),
              std::string::npos);
    // The second record is still decoded in full and ends the file, which shows that the run
    // continues after the cut. ends_with needs C++20.
    EXPECT_TRUE(text.ends_with("    message type = (SBM) ACCESS DECISION NOTIFICATION\n"
                               "    Access Disposition Indicator = SBM_ADI_APPROVED (0x0)\n"
                               "    Access Denial Cause Code = SBM_ADC_SUCCESS (0x0)\n"
                               "    CRC Status IE\n"
                               "         Status: Failed (0x01)\n"
                               "         CRC = 0xABCD\n"
                               "   Allocation Sequence Number: 2\n\n"));
}

// ---- The payload decoder's count ---------------------------------------------------------------

struct CountCase {
    // count is passed unchanged as the payload decoder's length argument; expected is its whole
    // output.
    const char* name;
    int count;
    std::string expected;
};

// Calls the payload decoder directly, without a carrier, to check how it treats its count
// argument.
class SbmPayloadCount : public testing::TestWithParam<CountCase> {};

// Zero, negative and 4094 print nothing. A count of 1 prints the element head but no data, and 4
// prints one data octet. The three head octets are counted in, so the data length is count minus
// 3.
TEST_P(SbmPayloadCount, OnlyCountsFromOneTo4093) {
    // Clears the shared output before decoding, so text() holds only this call's lines.
    fresh_session();
    // A primitive whose body is one payload element; the record ends with it.
    std::vector<uint8_t> prim = cat(std::vector<uint8_t>(12, 0), hex("10 00 01 AB CD"));
    // The record context is built from the whole buffer, so the decoder knows where the record
    // ends.
    Rec r = context_for(prim);
    // The element starts after twelve zero octets. With count 4093 the decoder would ask for 4090
    // data octets, but only AB CD remain, as the Largest case expects.
    Prim_Sbm_PayloadParser(prim.data() + 12, r, GetParam().count);
    EXPECT_EQ(text(), GetParam().expected);
}

const std::string PAYLOAD_HEAD =
    "    SBM Payload IE\n"
    "         current segment size = 16\n"
    "         current segment number = 1\n";

INSTANTIATE_TEST_SUITE_P(
    Kel, SbmPayloadCount,
    testing::Values(CountCase{"Zero", 0, ""}, CountCase{"Negative", -1, ""}, CountCase{"Above4093", 4094, ""},
                    CountCase{"One", 1, PAYLOAD_HEAD + "    No SBM Payload Data\n"},
                    CountCase{"Four", 4, PAYLOAD_HEAD + "    SBM Payload Data:\n        AB\n"},
                    // A count beyond the message prints only what the message holds.
                    CountCase{"Largest", 4093, PAYLOAD_HEAD + "    SBM Payload Data:\n        ABCD\n"}),
    [](const testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

// ---- SBM primitives ---------------------------------------------------------------------------

struct PrimCase {
    // A short descriptive name for the case, used by gtest as the parameterised test's name.
    const char* name;
    // The interface the primitive is decoded on, one of the ids looked up at the top of the file.
    uint8_t interface_id;
    // The primitive's number on that interface.
    uint8_t prim_id;
    // The primitive body as hex; multi-octet fields are low octet first, so 3412 prints as 4660
    // (0x1234).
    const char* body;
    // The field lines decoder_lines is expected to keep from the decoded text; empty for
    // primitives with no fields.
    std::string lines;
};

// Covers the SBM task's primitives with each interface and its neighbours; each case decodes one
// body.
class SbmPrimitives : public testing::TestWithParam<PrimCase> {};

TEST_P(SbmPrimitives, PrintFields) {
    const auto& c = GetParam();
    // decode builds the record for the given interface and primitive and returns all the text it
    // produced.
    std::string text = decode(c.interface_id, c.prim_id, hex(c.body));
    // An empty result means the primitive was not decoded at all; stopping here keeps that apart
    // from a case whose expected field lines are empty.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(decoder_lines(text), c.lines);
}

// Table lookups are tested on both sides: a value inside a gap, such as 0x15 or 0x03, prints
// lower-case unknown, while one past the table's end, such as 0x07, 0x10 or 0x25, prints UNKNOWN.
INSTANTIATE_TEST_SUITE_P(
    Kel, SbmPrimitives,
    testing::Values(
        PrimCase{"SendFirstArm", RR_SBM, 0, "07", "    tx total segments =  7\n"},
        PrimCase{"PtmPayload", RR_SBM, 1, "3412 8700 08 10 05 02 03",
                 "    msg type = PLVQ (0x08)\n"
                 "    ie_type = SBM Payload (0x10)\n"
                 "    current segment number = 3 (0x03)\n"
                 "    current segment size = 135 (0x0087)\n"},
        PrimCase{"PtmDataDownloadIndicator", RR_SBM, 1, "3412 8700 09 20 05 02 03",
                 "    msg type = DSVQ (0x09)\n"
                 "    ie_type = Data Download Indicator (0x20)\n"
                 "    inbound message sequence number = 4660 (0x1234)\n"
                 "    total inbound segments = 5 (0x05)\n"
                 "    inbound messages queued = 2 (0x02)\n"},
        PrimCase{"PtmAbort", RR_SBM, 1, "0000 0000 0A E0 00 00 00",
                 "    msg type = DATASET_DOWNLOAD (0x0A)\n"
                 "    ie_type = Abort (0xE0)\n"},
        PrimCase{"PtmNoElement", RR_SBM, 1, "0000 0000 08 00 00 00 00",
                 "    msg type = PLVQ (0x08)\n"
                 "    ie_type = no ie (0x00)\n"},
        PrimCase{"PtmUnidentifiedElement", RR_SBM, 1, "0000 0000 08 30 00 00 00",
                 "    msg type = PLVQ (0x08)\n"
                 "    ie_type = Unidentified IE (0x30)\n"},
        PrimCase{"PtmBadMessageType", RR_SBM, 1, "0000 0000 07 10 00 00 00", "    Bad Message Type (0x07)\n"},
        PrimCase{"ParseAdnm", RR_SBM, 2, "0F 0C",
                 "    access disposition = SBM_ADI_DENIED_LOCK (0x0F)\n"
                 "    access detail code = SBM_ADC_MO_TOO_BIG (0x0C)\n"},
        PrimCase{"ParseAdnmBeyondAndInsideGaps", RR_SBM, 2, "10 03",
                 "    access disposition = UNKNOWN (0x10)\n"
                 "    access detail code = unknown (0x03)\n"},
        PrimCase{"IdleReq", MM_SBM, 2, "06", "    reason = SBM_IDLE_REASON_LINK_FAILURE (0x06)\n"},
        PrimCase{"IdleReqBeyondTable", MM_SBM, 2, "07", "    reason = UNKNOWN (0x07)\n"},
        PrimCase{"ActiveReq", ATC_SBM, 0, "3930 04",
                 "    outbound message sequence number = 12345 (0x3039)\n"
                 "    session_reason = SBM_SESSION_REASON_AUTO_REGISTRATION (0x04)\n"},
        PrimCase{"ActiveReqBeyondTable", ATC_SBM, 0, "0000 06",
                 "    outbound message sequence number = 0 (0x0000)\n"
                 "    session_reason = UNKNOWN (0x06)\n"},
        PrimCase{"ActivateResp", SBM_ATC, 0, "FFFF 24 01 03 05",
                 "    outbound message sequence number = 65535 (0xFFFF)\n"
                 "    up status = SBM_UPSTATUS_TRY_LATER (0x24)\n"
                 "    down status = 1 (0x01)\n"
                 "    messages queued = 3 (0x03)\n"
                 "    session_reason = SBM_SESSION_REASON_DETACH (0x05)\n"},
        PrimCase{"ActivateRespStatusGapAndBeyond", SBM_ATC, 0, "0100 15 00 00 00",
                 "    outbound message sequence number = 1 (0x0001)\n"
                 "    up status = unknown (0x15)\n"
                 "    down status = 0 (0x00)\n"
                 "    messages queued = 0 (0x00)\n"
                 "    session_reason = SBM_SESSION_REASON_STANDARD (0x00)\n"},
        PrimCase{"ActivateRespStatusBeyondTable", SBM_ATC, 0, "0100 25 00 00 01",
                 "    outbound message sequence number = 1 (0x0001)\n"
                 "    up status = UNKNOWN (0x25)\n"
                 "    down status = 0 (0x00)\n"
                 "    messages queued = 0 (0x00)\n"
                 "    session_reason = SBM_SESSION_REASON_EXTENDED (0x01)\n"},
        PrimCase{"AutoRegInd", SBM_ATC, 2, "02 13",
                 "    auto_reg_event = SBD_AREG_FAILED (0x02)\n"
                 "    up status = SBM_UPSTATUS_LINK_FAILURE (0x13)\n"},
        PrimCase{"AutoRegIndBeyondTable", SBM_ATC, 2, "03 20",
                 "    auto_reg_event = UNKNOWN (0x03)\n"
                 "    up status = SBM_UPSTATUS_NO_SERVICE (0x20)\n"},
        // A short body: the missing octets read as zero.
        PrimCase{"ActivateRespShortBody", SBM_ATC, 0, "02",
                 "    outbound message sequence number = 2 (0x0002)\n"
                 "    up status = SBM_UPSTATUS_SUCCESS (0x00)\n"
                 "    down status = 0 (0x00)\n"
                 "    messages queued = 0 (0x00)\n"
                 "    session_reason = SBM_SESSION_REASON_STANDARD (0x00)\n"},
        // Primitives with nothing to show print no field.
        PrimCase{"SendAnotherArm", RR_SBM, 3, "01 02", ""}, PrimCase{"RingAlertFromRr", RR_SBM, 4, "01", ""},
        PrimCase{"LocationUpdate", RR_SBM, 5, "01", ""}, PrimCase{"ActiveConf", MM_SBM, 0, "01", ""},
        PrimCase{"ReleaseLinkReq", MM_SBM, 1, "01", ""}, PrimCase{"RingAlertToAtc", SBM_ATC, 1, "01", ""},
        PrimCase{"ActivateReq", SBM_MM, 0, "01", ""}, PrimCase{"ReleaseLinkConf", SBM_MM, 1, "01", ""}),
    [](const testing::TestParamInfo<PrimCase>& i) { return std::string(i.param.name); });

// ---- Short and lying records read nothing past their end ----------------------------------------

TEST(SbmContentBounds, EveryCutIsSafe) {
    // Messages of each content kind, plus the RR access request, cut below in every possible way.
    const std::vector<std::string> messages = {
        "76 00 " + ARM_COMMON + " 00 21436587A9CBED0F 0102 03 0087 1E 80 FF FFFF 0064 0A0B0C0D 1122",
        "76 00 " + ARM_COMMON + " 02 " + V1_PART + " 010203",
        "76 00 " + ARM_COMMON + " 00 " + V0_ZERO_PART + " 0102",
        "76 05 8C 4FFF800F01 51ABCD D00102030405060708",
        "76 08 20 34 12 05 02 BEEF 10 01 07 AABBCC",
        "76 0C 50 1234 10 00 01 DEAD",
        "06 00 " + ARM_COMMON + " 01 " + V1_PART + " 010203",
    };
    // Turns on peer-to-peer parsing, as through() does, for the decode calls whose record length
    // does not match the message.
    auto p_on = [](Options& s) { s.parse_peer_to_peer = 1; };
    // Each message is cut at every length from its two header octets up to its full size.
    for (const auto& text : messages) {
        auto msg = hex(text);
        // Starting at 2 keeps both header octets, so the message type line can always be printed.
        for (size_t n = 2; n <= msg.size(); ++n) {
            // The iterator offset is cast to a signed type because iterator arithmetic takes a
            // difference type, not size_t.
            std::vector<uint8_t> cut(msg.begin(), msg.begin() + static_cast<long>(n));
            // Each cut is decoded with a length prefix that matches it, for every carrier.
            for (Carrier c : {Carrier::RrMm, Carrier::MmRr, Carrier::RrDl, Carrier::DlRr}) {
                // rfind at position 0 is a prefix test: the output must begin with a message type
                // line, and through() adds a prefix to any output without one, so such output
                // fails here.
                EXPECT_EQ(through(c, cut).rfind("    message type = (", 0), 0u) << text << " cut at " << n;
            }
            // Here the length prefix claims the full message size while only the cut octets
            // follow, so the record says it holds more than it has.
            auto body = cat(le16(msg.size()), cut);
            // Even with the length overstated, the message type line must still be printed.
            EXPECT_NE(decode_with(RR_MM, 2, body, p_on).find("    message type = ("), std::string::npos)
                << text << " record cut at " << n;
        }
    }
    // Primitive bodies cut short.
    for (uint8_t prim_id = 0; prim_id < 6; ++prim_id) {
        // Bodies of one to eight octets, all shorter than or near the longest field layout, for
        // primitive ids 0 to 5 on RR_SBM and 0 to 2 on SBM_ATC.
        for (size_t n = 1; n < 9; ++n) {
            // Every octet is 0x21, so each field reads the same value whether or not it lies past
            // the body's end.
            std::vector<uint8_t> body(n, 0x21);
            // Decoding must still produce text for each short body; an empty result counts as a
            // failure.
            EXPECT_FALSE(decode(RR_SBM, prim_id, body).empty());
            // prim_id % 3 keeps the SBM_ATC id within 0 to 2, and each of those ids is decoded
            // twice across the loop.
            EXPECT_FALSE(decode(SBM_ATC, prim_id % 3, body).empty());
        }
    }
}

}  // namespace
