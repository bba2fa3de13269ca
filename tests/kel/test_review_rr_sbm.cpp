// Radio-resource and short-burst message contents checked field by field against hand-worked texts:
// value ranges the other tests leave out (page response classmark codes, access decision elements at
// their extremes, SBM requests with payload and every flag), and how octet 0 chooses the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"

using namespace kel_test;

namespace {

const uint8_t RR_MM = interface_id("RR_MM_INTER");  // RRMM_DATA_IND_PID (id 2) carries a message and decodes its content
constexpr uint8_t RR_MM_DATA_IND = 2;

// The text from the message type line on of msg carried in a downlink data indication, with -p. The
// length field counts the whole message, so the content is everything after its two header octets.
std::string carried(const std::string& msg_hex) {
    const std::vector<uint8_t> msg = hex(msg_hex);
    std::vector<uint8_t> body = {static_cast<uint8_t>(msg.size() & 0xFF), static_cast<uint8_t>(msg.size() >> 8)};
    body.insert(body.end(), msg.begin(), msg.end());
    const std::string text =
        decode_with(RR_MM, RR_MM_DATA_IND, body, [](Options& s) { s.parse_peer_to_peer = 1; });
    const size_t at = text.find("    message type = ");
    return at == std::string::npos ? "no message type line in: " + text : text.substr(at);
}

struct Case {
    const char* name;
    std::string msg;       // the carried message, its two header octets included
    std::string expected;  // from the message type line on
};

class ReviewedContent : public testing::TestWithParam<Case> {};

TEST_P(ReviewedContent, PrintsItsLines) {
    EXPECT_EQ(carried(GetParam().msg), GetParam().expected);
}

const std::string BLANKS_32 = "                                ";

INSTANTIATE_TEST_SUITE_P(
    Kel, ReviewedContent,
    testing::Values(
        // ---- GSM page response: classmark codes at both ends of their ranges ----
        // Power code 4 is class 5; cipher bits 3-4 = 2 give the revision level (bits 5-7) instead of
        // an A5/2 phase; octet 3 = 1 is "for future use" with a capability of 1 x 8.
        Case{"PageResponseClassFiveRevisionLevel", "06 27 37 03 F4 01 00 01 0A",
             "    message type = (RR) GSM PAGE RESPONSE\n"
             "    Spare Half Octet = 3\n"
             "    cipher key seq num = 7\n"
             "    ZTU Classmark: \n"
             "        Length = 3\n"
             "        RF Power Capablity = class 5 (4)\n"
             "        A5/1 = (2)\n"
             "        Revision Level = 7\n"
             "        Frequency Capability = For Future use (0)\n"
             "        Short Message Capability = 8\n"
             "        A5/2 = Not Available (0)\n"
             "        A5/3 = Not Available (0)\n"
             "        Classmark 3 = ZTU capability info N/A (0)\n"
             "    Mobile Identity: \n"
             "        Length = 1\n"
             "        Type of Identity = IMEI (2)\n"
             "        Odd/Even Indicator = Odd (1)\n"
             "        Identity Digits = \n"},
        // Power code 7 has no class; octet 3 = E0 is above 31 (frequency 7, capability 0xE0 x 8);
        // every bit of octet 4 set; the identity's high digit of octet 6 is not shown.
        Case{"PageResponseHighestCodes", "06 27 00 02 1F E0 FF 03 FF 21 43",
             "    message type = (RR) GSM PAGE RESPONSE\n"
             "    Spare Half Octet = 0\n"
             "    cipher key seq num = 0\n"
             "    ZTU Classmark: \n"
             "        Length = 2\n"
             "        RF Power Capablity = 7\n"
             "        A5/1 = (3)\n"
             "        Revision Level = 0\n"
             "        Frequency Capability = (7)\n"
             "        Short Message Capability = 1792\n"
             "        A5/2 = (1)\n"
             "        A5/3 = (1)\n"
             "        Classmark 3 = (63)\n"
             "    Mobile Identity: \n"
             "        Length = 3\n"
             "        Type of Identity = unknown (7)\n"
             "        Odd/Even Indicator = Odd (1)\n"
             "        Identity Digits = 1234\n"},
        // ---- Access decision notification ----
        // Disposition 3 is a gap of its table; cause 14; no LAC or SCA element, so the next octet is
        // the manual registration indicator; attach 128 -> 12800 / 255 = 50; grid X = -2048,
        // Y = 0x7FF, Z = -16 (spare nibble 5); teleservice value from the octet after its identifier.
        Case{"AccessDecisionExtremes",
             "06 05 3E 0102030405060708090A0B0C0D0E0F1011121314 02 1902 1A05 1880 1B 8007FFFF05 A302",
             "    message type = (RR) ACCESS DECISION NOTIFICATION\n"
             "    size = 36\n"
             " "
             "    Access Disposition Indicator = unknown \n"
             "    Access Denial Cause Code = restricted area\n"
             "    Geolocation Calculation Data: \n"
             "        Bytes 01 - 10 = 01 02 03 04 05 06 07 08 09 0A \n"
             "        Bytes 11 - 20 = 0B 0C 0D 0E 0F 10 11 12 13 14 \n"
             "    Manual registration = unknown\n"
             "    Reregistration Distance = 60\n"
             "    Reregistration Error = 15\n"
             "    Attach Enabled probability = 50 \n"
             "    Location Grid Code: \n"
             "        X coord = -8192 km\n"
             "        Y coord = 8188 km\n"
             "        Z coord = -64 km\n"
             "    Teleservice Support Parameter Value =" +
                 BLANKS_32 + "TS12 only supported\n"},
        // Cause codes 0-8 all read "none"; approval with LAC element and an enabled manual registration.
        Case{"AccessDecisionApprovalWithLac",
             "06 05 08 0000000000000000000000000000000000000000 04 FFFF 00",
             "    message type = (RR) ACCESS DECISION NOTIFICATION\n"
             "    size = 25\n"
             " "
             "    Access Disposition Indicator =  access approval\n"
             "    Access Denial Cause Code = none\n"
             "    Geolocation Calculation Data: \n"
             "        Bytes 01 - 10 = 00 00 00 00 00 00 00 00 00 00 \n"
             "        Bytes 11 - 20 = 00 00 00 00 00 00 00 00 00 00 \n"
             "    LAC:\n"
             "        Location Code = 2047 (0x7FF)\n"
             "        MSC/VLR ID = 31 (0x1F)\n"
             "    Manual Registration-Enabled Indicator = enabled\n"},
        // ---- SBM access request ----
        // Revision 0 with the payload mark (low nibble 5 of the first TMSI octet): TMSI digits low
        // first, Doppler unsigned, octet 15 not shown, two payload octets.
        Case{"SbmArmRevisionZeroWithPayload",
             "76 00 20 21 43 65 00 1532547698BADCFE 0102 03 0087 02 E0 FF FFFF 000A 12345678 ABCD",
             "    message type = (SBM) ACCESS REQUEST MSG\n"
             "    Reason For Access = (SBM) Access Request (0x02)\n"
             "    ZTU Power Class = 0\n"
             "    Access Code:  \n"
             "         Geopolitical entity = 123\n"
             "         Service Provider = 56\n"
             "    SBM Protocol Revision = 0\n"
             "    TMSI = 0x5123456789ABCDEF\n"
             "    ZTU Message Sequence Number = 258 (0x0102)\n"
             "    Total Payload Segments = 3 (0x03) \n"
             "    Max Payload Segment Size = 135 (0x0087)\n"
             "    ARM Payload Size = 2 (0x02) \n"
             "    Delivery Short Code = 224 (0xE0) \n"
             "    ZTU Geolocation Measurement Data:  \n"
             "        Doppler Advance Value = 65535\n"
             "        Timing Advance Value = 10\n"
             "    ZTU Frame Number = 12345678\n"
             "    SBM Payload Data:\n"
             "        ABCD\n"},
        // Revision 2 reached from the radio-resource access request (reason 2): the MO CRC line, the
        // hold and destination flags without the queue flag, and no payload without the mark even
        // though an octet follows the measurement part.
        Case{"SbmArmRevisionTwoInsideAccessRequest",
             "06 00 2A 00 00 00 02 2143658709214365 FFFF 35 2C 10 A0 BEEF 0001 0002 0A0B0C0D 99",
             "    message type = (RR) ACCESS REQUEST\n"
             "    size = 30\n"
             "    Reason For Access = (SBM) Access Request (0x02)\n"
             "    ZTU Power Class = 10\n"
             "    Access Code:  \n"
             "         Geopolitical entity = 000\n"
             "         Service Provider = 00\n"
             "    SBM Protocol Revision = 2\n"
             "    IMEI = 0x1234567890123456\n"
             "    ZTU Message Sequence Number = 65535 (0xFFFF)\n"
             "    Total Payload Segments = 5 (0x05) \n"
             "    Max Payload Segment Size = unknown (3)\n"
             "    SBD Session Type = SBM_SESSION_TYPE_REG (0x02)\n"
             "    Ring Alert Flags = 12 (0x0C) [Attach][Location Update]\n"
             "    ARM Payload Size = 16 (0x10)\n"
             "    Delivery Short Code = 160 (0xA0) [Hold MTM Delivery][Dest in MO Payload]\n"
             "    MO CRC = 48879 (0xBEEF)\n"
             "    ZTU Geolocation Measurement Data:  \n"
             "        Doppler Advance Value = 1\n"
             "        Timing Advance Value = 2\n"
             "    ZTU Frame Number = 0A0B0C0D\n"
             "    No SBM Payload Data\n"},
        // Revision 1: session type beyond its table, only the queue flag.
        Case{"SbmArmRevisionOneSessionBeyondTable",
             "76 00 20 00 00 00 01 0000000000000000 0000 00 50 00 40 0000 0000 0000 00000000",
             "    message type = (SBM) ACCESS REQUEST MSG\n"
             "    Reason For Access = (SBM) Access Request (0x02)\n"
             "    ZTU Power Class = 0\n"
             "    Access Code:  \n"
             "         Geopolitical entity = 000\n"
             "         Service Provider = 00\n"
             "    SBM Protocol Revision = 1\n"
             "    IMEI = 0x0000000000000000\n"
             "    ZTU Message Sequence Number = 0 (0x0000)\n"
             "    Total Payload Segments = 0 (0x00) \n"
             "    Max Payload Segment Size = 135\n"
             "    SBD Session Type = UNKNOWN (0x05)\n"
             "    Ring Alert Flags = 0 (0x00) \n"
             "    ARM Payload Size = 0 (0x00)\n"
             "    Delivery Short Code = 64 (0x40) [Leave MTM in Queue]\n"
             "    ZTU Geolocation Measurement Data:  \n"
             "        Doppler Advance Value = 0\n"
             "        Timing Advance Value = 0\n"
             "    ZTU Frame Number = 00000000\n"
             "    No SBM Payload Data\n"},
        // ---- SBM access decision ----
        // Disposition 8, detail 0; grid X = -8 x 256 + 1, Y = -16 x 16 + 15, Z = 0 x 256 + 1; unlock key.
        Case{"SbmAdnmNegativeGridAndUnlockKey", "76 05 80 4801F0F001 D0 11223344 55667788",
             "    message type = (SBM) ACCESS DECISION NOTIFICATION\n"
             "    Access Disposition Indicator = SBM_ADI_DENIED (0x8)\n"
             "    Access Denial Cause Code = SBM_ADC_SUCCESS (0x0)\n"
             "    Location Grid Code: \n"
             "        X coord = -8188 km\n"
             "        Y coord = -964 km\n"
             "        Z coord = 4 km\n"
             "    SSD Unlock Key: \n"
             "        Unlock Key = 0x1122334455667788\n"},
        // Disposition 1 and detail 3 are gaps of their tables.
        Case{"SbmAdnmTableGaps", "76 05 13",
             "    message type = (SBM) ACCESS DECISION NOTIFICATION\n"
             "    Access Disposition Indicator = unknown (0x1)\n"
             "    Access Denial Cause Code = unknown (0x3)\n"},
        // ---- SBM payload messages ----
        // A failed CRC status, then the payload element: segment size (0x34 x 256 + 0x12) & 0xFFF.
        Case{"SbmCrcStatusThenPayload", "76 09 51 ABCD 12 34 05 EE",
             "    message type = (SBM) DATASET SUBGRP VER QUERY MSG\n"
             "    CRC Status IE\n"
             "         Status: Failed (0x01)\n"
             "         CRC = 0xABCD\n"
             "    SBM Payload IE\n"
             "         current segment size = 1042\n"
             "         current segment number = 5\n"
             "    SBM Payload Data:\n"
             "        EE\n"},
        // Data download indicator without MT CRC (octet 7 is no payload element): the payload starts
        // at octet 5.
        Case{"SbmPlvqPayloadAtOctetFive", "76 08 2F 01 02 03 04 10 00 09",
             "    message type = (SBM) PARAM LIST VER QUERY\n"
             "    Data Download Indicator IE\n"
             "         inbound msn: 0x0201\n"
             "         total inbound segments = 3\n"
             "         inbound messages queued = 4\n"
             "    SBM Payload IE\n"
             "         current segment size = 16\n"
             "         current segment number = 9\n"
             "    No SBM Payload Data\n"},
        // ---- Table choice from octet 0 ----
        // Any transaction identifier other than 7 keeps the radio-resource table.
        Case{"TransactionIdFifteenIsRadioResource", "F6 3B D0",
             "    message type = (RR) LL ESTABLISHED\n"
             "    LBP Channel Type:\n"
             "       Data Type Proccessing Option Designator = Initial Algorithm\n"
             "       Data Type Designator = Voice\n"
             " "
             "      Channel Rate = 4800 bps\n"},
        // Bits 4-7 = 7 mean SBM only under the radio-resource discriminator.
        Case{"MarkerSevenOtherDiscriminator", "77 00 20", "    message type = unknown message type\n"}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
