// Contents of the radio-resource air-interface messages (-p), and how long a content is taken to be
// for each kind of carrier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"
#include "kel_run.h"
#include "logbuild.h"

using namespace kel_test;

namespace {

// Checks the text that the peer-to-peer content decoders print for radio-resource messages carried
// inside primitives. through wraps a message in the body its carrier expects, length field
// included, decodes it with parse_peer_to_peer set, and keeps the output from the message type
// line on. The parameterized suites compare that text with strings built from shared element
// constants. Other tests vary the carrier and what trails the message, to pin where the content
// ends. Further tests run a whole input file, to check that an over-long list is cut and the next
// record still decoded, and cut every message at every length, checking that each still yields its
// message type line.
const uint8_t RR_DL = interface_id("RR_DL_INTER");
const uint8_t DL_RR = interface_id("DL_RR_INTER");
const uint8_t MM_RR = interface_id("MM_RR_INTER");
const uint8_t RR_MM = interface_id("RR_MM_INTER");

// Builds a two-octet little-endian length, so le16(31) is 1F 00. Only bits 0-15 of v reach the
// result, so messages here stay below 65536 octets.
std::vector<uint8_t> le16(size_t v) { return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)}; }

// a is taken by value, so the caller's vector is untouched and the joined copy can be returned.
// Nested calls build a body from left to right.
std::vector<uint8_t> cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The carriers that hand a message to the dispatcher with its content decoded.
enum class Carrier { RrMm, MmRr, RrDl, DlRr };

// The decoded text of msg carried by c with -p, from the message type line on; `trailer` follows
// the message inside the record.
std::string through(Carrier c, const std::vector<uint8_t>& msg, const std::vector<uint8_t>& trailer = {}) {
    // Handed to decode_with, which adjusts its Options with it; this is the same setting the
    // command-line -p turns on in RrLongList.
    auto p_on = [](Options& s) { s.parse_peer_to_peer = 1; };
    std::string text;
    // Each Carrier value has its own case, so text is set before the search below.
    switch (c) {
        // The mobility/radio-resource carriers use primitive 2. Their body is the two-octet
        // length, the message, then the trailer: acc_req("") is 31 octets and so starts the body
        // with 1F 00 06 00.
        case Carrier::RrMm: text = decode_with(RR_MM, 2, cat(cat(le16(msg.size()), msg), trailer), p_on); break;
        // Same body layout as RrMm, on the reverse interface.
        case Carrier::MmRr: text = decode_with(MM_RR, 2, cat(cat(le16(msg.size()), msg), trailer), p_on); break;
        case Carrier::RrDl:
            // The data-link send uses primitive 2, with ten fixed octets before the length field.
            // The length therefore sits at body offset 10 and the message starts at offset 12.
            text = decode_with(RR_DL, 2, cat(cat(cat(hex("10270000 01000000 05 00"), le16(msg.size())), msg), trailer),
                               p_on);
            break;
        case Carrier::DlRr:
            // The data-link receive uses primitive 0. The two fixed octets 01 00 come before the
            // length, which sits at offset 2.
            text = decode_with(DL_RR, 0, cat(cat(cat(hex("01 00"), le16(msg.size())), msg), trailer), p_on);
            break;
    }
    // The output lines before the message type line differ with each carrier's body. Cutting there
    // lets one expected text serve all four carriers.
    const size_t at = text.find("    message type = ");
    // On a miss the whole output goes into the returned string, so a failing comparison shows what
    // was printed instead.
    return at == std::string::npos ? "no message type line in: " + text : text.substr(at);
}

// Every content case goes through RR_MM, where the printed size equals the content octets after
// the two header octets. acc_req("") is 31 octets and prints size 29.
std::string carried(const std::string& msg_hex) { return through(Carrier::RrMm, hex(msg_hex)); }

// ---- Access request ---------------------------------------------------------------------------

// Reason 1, power class 3, geopolitical entity 123, provider 45, TMSI 12 34 56 78, LAC 0x2BCD,
// SCA 0xFFFF, version 01 0A B0 FF, grid 01 2F FF 80 3A, Doppler 0xFFFF, timing 300, frame 00ABCDEF.
const std::string ACC_REQ_FIXED = "13 2103 54 12345678 2BCD FFFF 010AB0FF 012FFF803A FFFF 012C 00ABCDEF";

// Worked from ACC_REQ_FIXED. 13 splits into reason (high nibble 1) and power class (low nibble 3).
// 21 03 54, read as nibbles low first, gives 1,2,3,0,4,5: the first three digits make the entity
// and the last two the provider. The TMSI swaps each octet's nibbles. 2BCD keeps its low 11 bits,
// 0x3CD, as the code and its top five bits, 5, as the MSC/VLR id. The grid 012 FFF 803 holds three
// signed 12-bit values times 4 km: 18, -1 and -2045 become 72, -4 and -8180.
const std::string ACC_REQ_FIXED_LINES =
    "    Reason For Access = registration (0x01)\n"
    "    ZTU Power Class = 3 dB\n"
    "    Access Code:  \n"
    "         Geopolitical entity = 123\n"
    "         Service Provider = 45\n"
    "    TMSI = 21 43 65 87 \n"
    "    LAC \n"
    "        Location Code = 973 (0x3CD)\n"
    "        MSC/VLR ID = 5 (0x05)\n"
    "    Service Control Area  \n"
    "        SCA Identifacation = 2047 (0x7FF) \n"
    "        MSC/VLR ID = 31 (0x1F) \n"
    "    Parameter Master Version Number = 01 0A B0 FF \n"
    "    Location Grid Code: \n"
    "        X coord = 72 km\n"
    "        Y coord = -4 km\n"
    "        Z coord = -8180 km\n"
    "    ZTU Geolocation Measurement Data:  \n"
    "        Doppler Advance Value = -10 Hz\n"
    "        Timing Advance Value = 300 usec\n"
    "    ZTU Frame Number = 00abcdef\n";

// Every access request output starts with this line, followed by the size line that acc_req_lines
// inserts.
const std::string ACC_REQ_HEAD = "    message type = (RR) ACCESS REQUEST\n";

// Identifier 6D, then three signed 24-bit coordinates, then an error octet whose nibbles print as
// whole and tenth, so 25 is 2.5. The element is 11 octets in all.
const std::string ERGC = "6D 000001 FFFFFF 800000 25";
// 000001, FFFFFF and 800000 give 1, -1 and the lowest 24-bit value.
const std::string ERGC_LINES =
    "    Known Geolocation Data - ERGC:\n"
    "        ERGC X Coordinate = 1\n"
    "        ERGC Y Coordinate = -1\n"
    "        ERGC Z Coordinate = -8388608\n"
    "        ERGC Error Data = 2.5\n";

// Latitude 45 deg 30.125 min south, longitude 123 deg 45.007 min west, altitude -100 m.
const std::string LLA = "68 45 30 12 55 12 34 50 07 FF9C 13";
// Identifier 68, then four octets each for latitude and longitude, a signed 16-bit altitude (FF9C
// is -100) and an error octet (13 is 1.3): 12 octets. The latitude digits 45 30 12 5 give 45
// degrees 30.125 minutes; the longitude digits 1 2 3 4 5 give 123 degrees 45 minutes.
const std::string LLA_LINES =
    "    Known Geolocation Data - LLA:\n"
    "        LLA Latitude Coordinate = 45 degrees 30.125 minutes\n"
    "        LLA Latitude Sign = South (1) \n"
    "        LLA Longitude Coordinate = 123 degrees 45.7 minutes\n"
    "        LLA Longitude Sign = West (1) \n"
    "        LLA Altitude Coordinate = -100 meters\n"
    "        LLA Error Data = 1.3\n";

// Identifier 69, then six single-octet parts, printed in order as the high and low parts of
// velocity, bearing and inclination: 7 octets.
const std::string VBI = "69 01 02 03 04 05 06";
const std::string VBI_LINES =
    "    VBI Velocity Data (high part) = 1\n"
    "    VBI Velocity Data (low part) = 2\n"
    "    VBI Bearing Data (high part) = 3\n"
    "    VBI Bearing Data (low part) = 4\n"
    "    VBI Inclination  Data (high part) = 5\n"
    "    VBI Inclination Data (low part) = 6\n";

// Identifier 1C, then 20 raw octets printed as two rows of ten: 21 octets.
const std::string GEOLOCATION = "1C 0102030405060708090A 0B0C0D0E0F1011121314";
const std::string GEOLOCATION_LINES =
    "    Geolocation Calculation Data: \n"
    "        Geolocation Filter Parameter Data:\n"
    "        bytes 01 - 10 = 01 02 03 04 05 06 07 08 09 0A \n"
    "        bytes 11 - 20 = 0B 0C 0D 0E 0F 10 11 12 13 14 \n";

// The terminal type is a single octet. Its high nibble 8 marks the element and its low nibble B is
// the value 11, so 80 prints value 0.
const std::string TERMINAL = "8B";
const std::string TERMINAL_LINES = "    Terminal Type Value = 11\n";

// Identifier 6C, a length in octets, then two-octet entries. 3AC5 splits into location 3 (top four
// bits), beam 43 (bits 6-11, 101011) and power 5 (low six bits). F03F gives location 15, beam 0
// and power 63.
const std::string BEAMS = "6C 04 3AC5 F03F";
const std::string BEAMS_HEAD = "    Candidate Beam Power Measurements: \n";
// One entry's three lines, reused by the cases where a list stops after its first entry.
const std::string BEAM_43 =
    "        Beam ID = 43\n"
    "        Candidate SV Location = Crossplane, Right, Co-Rotating, Fore (3)\n"
    "        Beam Average Power Density = 5\n";
// The head, the length line, then both entries: the whole BEAMS element is 6 octets.
const std::string BEAMS_LINES = BEAMS_HEAD + "        Length = 4\n" + BEAM_43 +
                                "        Beam ID = 0\n"
                                "        Candidate SV Location = unknown (15)\n"
                                "        Beam Average Power Density = 63\n";

// name becomes the test name through the generator at the end of the suite, so it must be a unique
// identifier.
struct MsgCase {
    const char* name;
    std::string msg;       // the carried message, header octets included
    std::string expected;  // from the message type line on
};

// Empty fixture so TEST_P can take MsgCase. The dataset download cases share one 12-octet block,
// 02..0D, and differ only in the set number. The set number picks fixed offsets in that block: set
// 0 uses octets 1-5, set 1 octets 6-9, set 2 octet 10 and set 3 octets 11-12.
class RrContent : public testing::TestWithParam<MsgCase> {};

// Access decision cases read as follows. In the first octet, the high nibble is the disposition
// and the low nibble the cause, so 6C is denial-register with cause C. The 20 geolocation octets
// print in every case, as zeros when the content is shorter (size 1 in the last case). Then come
// elements by identifier: 19 is the distance times 30 (0A is 300, 02 is 60), 18 is attach times
// 100 / 255 truncated (FF is 100, 80 is 50, 01 is 0), and A? is teleservice 0-3 for none, TS11,
// TS12 or both.
TEST_P(RrContent, PrintsItsLines) {
    // A channel option octet splits into three parts. The low nibble is the processing option (0
    // initial, 15 test mode). Bits 4-5 are the data type (0 signalling, 1 voice, 2 data, 3 fax).
    // Bits 6-7 are the rate (0 is 2400 bps, 3 is 4800 bps, 1 and 2 unknown), so D0 is initial,
    // voice, 4800 bps. In the page response, classmark octet 2 times 8 is the short message
    // capability (41 gives 520).
    EXPECT_EQ(carried(GetParam().msg), GetParam().expected);
}

// Prefixes the RR header 06 00, which selects the access request, and the 29-octet fixed part. The
// blanks are only for reading, since optional elements are written with and without them.
std::string acc_req(const std::string& optional) { return "06 00 " + ACC_REQ_FIXED + " " + optional; }
// size is passed in rather than derived, so each case states its content length: 29 for the fixed
// part plus each element's octets.
std::string acc_req_lines(int size, const std::string& optional) {
    return ACC_REQ_HEAD + "    size = " + std::to_string(size) + "\n" + ACC_REQ_FIXED_LINES + optional;
}

// AccessRequestEveryElement is 29 + 11 (ERGC) + 12 (LLA) + 7 (VBI) + 21 (geolocation) + 1
// (terminal) + 6 (beams) = 87, and that is the order in which elements are tried. 7F matches no
// element, so nothing prints and the terminal type after it is never reached. A beam list stops at
// its last whole entry inside the content without a terminated note, so count 9 with 3AC5 F0
// prints one entry.
INSTANTIATE_TEST_SUITE_P(
    Kel, RrContent,
    testing::Values(
        MsgCase{"AccessRequestFixedPartOnly", acc_req(""), acc_req_lines(29, "")},
        MsgCase{"AccessRequestEveryElement", acc_req(ERGC + LLA + VBI + GEOLOCATION + TERMINAL + BEAMS),
                acc_req_lines(87, ERGC_LINES + LLA_LINES + VBI_LINES + GEOLOCATION_LINES + TERMINAL_LINES +
                                      BEAMS_LINES)},
        // Each element is tried once, in its order: an ERGC after a VBI is not looked for again.
        MsgCase{"AccessRequestElementOutOfOrder", acc_req(VBI + ERGC), acc_req_lines(47, VBI_LINES)},
        MsgCase{"AccessRequestUnknownElementSkipped", acc_req("7F " + TERMINAL), acc_req_lines(31, "")},
        MsgCase{"AccessRequestTerminalTypeThenBeams", acc_req("80 " + BEAMS),
                acc_req_lines(36, "    Terminal Type Value = 0\n" + BEAMS_LINES)},
        MsgCase{"BeamListEmpty", acc_req("6C 00"), acc_req_lines(31, BEAMS_HEAD + "        Length = 0\n")},
        // An odd count: one whole entry, the stray octet is not an entry.
        MsgCase{"BeamListOddCount", acc_req("6C 03 3AC5 77"),
                acc_req_lines(34, BEAMS_HEAD + "        Length = 3\n" + BEAM_43)},
        MsgCase{"BeamListCountBeyondTheMessage", acc_req("6C 09 3AC5 F0"),
                acc_req_lines(34, BEAMS_HEAD + "        Length = 9\n" + BEAM_43)},
        MsgCase{"LlaNorthEast", acc_req("68 01 02 00 02 00 00 01 00 0001 00"),
                acc_req_lines(41,
                              "    Known Geolocation Data - LLA:\n"
                              "        LLA Latitude Coordinate = 1 degrees 2.0 minutes\n"
                              "        LLA Latitude Sign = North (0) \n"
                              "        LLA Longitude Coordinate = 0 degrees 0.100 minutes\n"
                              "        LLA Longitude Sign = East (0) \n"
                              "        LLA Altitude Coordinate = 1 meters\n"
                              "        LLA Error Data = 0.0\n")},
        MsgCase{"ErgcLargestPositive", acc_req("6D 7FFFFF 000000 7FFFFF F0"),
                acc_req_lines(40,
                              "    Known Geolocation Data - ERGC:\n"
                              "        ERGC X Coordinate = 8388607\n"
                              "        ERGC Y Coordinate = 0\n"
                              "        ERGC Z Coordinate = 8388607\n"
                              "        ERGC Error Data = 15.0\n")},
        MsgCase{"CandidateLocations", acc_req("6C 0A 0000 1000 4000 A000 B000"),
                acc_req_lines(41, BEAMS_HEAD + "        Length = 10\n" +
                                      "        Beam ID = 0\n"
                                      "        Candidate SV Location = Same SV (0)\n"
                                      "        Beam Average Power Density = 0\n"
                                      "        Beam ID = 0\n"
                                      "        Candidate SV Location = Inplane Fore (1)\n"
                                      "        Beam Average Power Density = 0\n"
                                      "        Beam ID = 0\n"
                                      "        Candidate SV Location = Crossplane, Left,Co-Rotating, Fore (4)\n"
                                      "        Beam Average Power Density = 0\n"
                                      "        Beam ID = 0\n"
                                      "        Candidate SV Location = Crossplane, Left, Counter_Rotating, Aft (10)\n"
                                      "        Beam Average Power Density = 0\n"
                                      "        Beam ID = 0\n"
                                      "        Candidate SV Location = unknown (11)\n"
                                      "        Beam Average Power Density = 0\n")},
        // Grid code signs: X = -16 + 15, Y = 0x800, Z = 127 * 16 + 15.
        MsgCase{"GridCodeSigns", "06 00 70 000000 00000000 0000 0000 00000000 FFF8007FF0 0000 0000 00000000",
                ACC_REQ_HEAD +
                    "    size = 29\n"
                    "    Reason For Access = other service request (0x07)\n"
                    "    ZTU Power Class = 0 dB\n"
                    "    Access Code:  \n"
                    "         Geopolitical entity = 000\n"
                    "         Service Provider = 00\n"
                    "    TMSI = 00 00 00 00 \n"
                    "    LAC \n"
                    "        Location Code = 0 (0x000)\n"
                    "        MSC/VLR ID = 0 (0x00)\n"
                    "    Service Control Area  \n"
                    "        SCA Identifacation = 0 (0x000) \n"
                    "        MSC/VLR ID = 0 (0x00) \n"
                    "    Parameter Master Version Number = 00 00 00 00 \n"
                    "    Location Grid Code: \n"
                    "        X coord = -4 km\n"
                    "        Y coord = -8192 km\n"
                    "        Z coord = 8188 km\n"
                    "    ZTU Geolocation Measurement Data:  \n"
                    "        Doppler Advance Value = 0 Hz\n"
                    "        Timing Advance Value = 0 usec\n"
                    "    ZTU Frame Number = 00000000\n"},
        MsgCase{"ReasonUnknown", "06 00 8F" + ACC_REQ_FIXED.substr(2),
                ACC_REQ_HEAD + "    size = 29\n    Reason For Access = unknown (0x08)\n    ZTU Power Class = 15 dB\n" +
                    ACC_REQ_FIXED_LINES.substr(ACC_REQ_FIXED_LINES.find("    Access Code:"))},
        // Reason 2 hands the whole content to the short-burst access request.
        MsgCase{"ReasonSbm", "06 00 25 00 00 00 03",
                ACC_REQ_HEAD +
                    "    size = 5\n"
                    "    Reason For Access = (SBM) Access Request (0x02)\n"
                    "    ZTU Power Class = 5\n"
                    "    Access Code:  \n"
                    "         Geopolitical entity = 000\n"
                    "         Service Provider = 00\n"
                    "    SBM Protocol Revision = 3\n"
                    "    Unknown protocol revision\n"},

        // ---- Access decision notification ----
        MsgCase{"AccessDecisionEveryElement",
                "06 05 6C 00112233445566778899 AABBCCDDEEFF01020304 042BCD 6107FF 01 190A 1A05 18FF 1BFFF8000000 A003",
                "    message type = (RR) ACCESS DECISION NOTIFICATION\n"
                "    size = 42\n"
                "     Access Disposition Indicator =  access denial, register\n"
                "    Access Denial Cause Code = subscriber parameter unknown\n"
                "    Geolocation Calculation Data: \n"
                "        Bytes 01 - 10 = 00 11 22 33 44 55 66 77 88 99 \n"
                "        Bytes 11 - 20 = AA BB CC DD EE FF 01 02 03 04 \n"
                "    LAC:\n"
                "        Location Code = 973 (0x3CD)\n"
                "        MSC/VLR ID = 5 (0x05)\n"
                "    Service Control Area  \n"
                "        SCA Identifacation = 2047 (0x7FF) \n"
                "        MSC/VLR ID = 0 (0x00) \n"
                "    Manual Registration-Enabled Indicator = disabled\n"
                "    Reregistration Distance = 300\n"
                "    Reregistration Error = 15\n"
                "    Attach Enabled probability = 100 \n"
                "    Location Grid Code: \n"
                "        X coord = -4 km\n"
                "        Y coord = -8192 km\n"
                "        Z coord = 0 km\n"
                "    Teleservice Support Parameter Value =                                TS11 and TS12 both supported\n"},
        MsgCase{"AccessDecisionFixedPartOnly", "06 05 0F 0000000000000000000000000000000000000000",
                "    message type = (RR) ACCESS DECISION NOTIFICATION\n"
                "    size = 21\n"
                "     Access Disposition Indicator =  access approval\n"
                "    Access Denial Cause Code = cause unknown\n"
                "    Geolocation Calculation Data: \n"
                "        Bytes 01 - 10 = 00 00 00 00 00 00 00 00 00 00 \n"
                "        Bytes 11 - 20 = 00 00 00 00 00 00 00 00 00 00 \n"},
        // Without a location or service area element the next octet is the manual registration
        // indicator; attach probability 1 rounds down to 0.
        MsgCase{"AccessDecisionUnknownCodes", "06 05 38 0000000000000000000000000000000000000000 05 1801 A107",
                "    message type = (RR) ACCESS DECISION NOTIFICATION\n"
                "    size = 26\n"
                "     Access Disposition Indicator = unknown \n"
                "    Access Denial Cause Code = none\n"
                "    Geolocation Calculation Data: \n"
                "        Bytes 01 - 10 = 00 00 00 00 00 00 00 00 00 00 \n"
                "        Bytes 11 - 20 = 00 00 00 00 00 00 00 00 00 00 \n"
                "    Manual registration = unknown\n"
                "    Attach Enabled probability = 0 \n"
                "    Teleservice Support Parameter Value =                                unknown\n"},
        MsgCase{"AccessDecisionDenialCauses", "06 05 79 0000000000000000000000000000000000000000 00 A000",
                "    message type = (RR) ACCESS DECISION NOTIFICATION\n"
                "    size = 24\n"
                "     Access Disposition Indicator =  access denial, detach\n"
                "    Access Denial Cause Code = access guard timer expiration\n"
                "    Geolocation Calculation Data: \n"
                "        Bytes 01 - 10 = 00 00 00 00 00 00 00 00 00 00 \n"
                "        Bytes 11 - 20 = 00 00 00 00 00 00 00 00 00 00 \n"
                "    Manual Registration-Enabled Indicator = enabled\n"
                "    Teleservice Support Parameter Value =                                none supported\n"},
        MsgCase{"AccessDecisionApprovalRegisterUponRelease", "06 05 2D",
                "    message type = (RR) ACCESS DECISION NOTIFICATION\n"
                "    size = 1\n"
                "     Access Disposition Indicator =  access approval,register upon release\n"
                "    Access Denial Cause Code = indetirminable location\n"
                "    Geolocation Calculation Data: \n"
                "        Bytes 01 - 10 = 00 00 00 00 00 00 00 00 00 00 \n"
                "        Bytes 11 - 20 = 00 00 00 00 00 00 00 00 00 00 \n"},

        // ---- GSM page response ----
        MsgCase{"GsmPageResponseImsi", "06 27 5A 03 33 41 07 05 09 21436587",
                "    message type = (RR) GSM PAGE RESPONSE\n"
                "    Spare Half Octet = 5\n"
                "    cipher key seq num = 10\n"
                "    ZTU Classmark: \n"
                "        Length = 3\n"
                "        RF Power Capablity = class 4 (3)\n"
                "        A5/1 = (2)\n"
                "        Revision Level = 1\n"
                "        Frequency Capability = (2)\n"
                "        Short Message Capability = 520\n"
                "        A5/2 = (1)\n"
                "        A5/3 = (1)\n"
                "        Classmark 3 = (1)\n"
                "    Mobile Identity: \n"
                "        Length = 5\n"
                "        Type of Identity = IMSI (1)\n"
                "        Odd/Even Indicator = Odd (1)\n"
                "        Identity Digits = 12345678\n"},
        MsgCase{"GsmPageResponseTmsiNoDigits", "06 27 00 03 0D 00 00 01 F4",
                "    message type = (RR) GSM PAGE RESPONSE\n"
                "    Spare Half Octet = 0\n"
                "    cipher key seq num = 0\n"
                "    ZTU Classmark: \n"
                "        Length = 3\n"
                "        RF Power Capablity = 5\n"
                "        A5/1 = Not Available (1)\n"
                "        A5/2 = Phase 2 (1)\n"
                "        Frequency Capability = For Future use (0)\n"
                "        Short Message Capability = Not Present (0)\n"
                "        A5/2 = Not Available (0)\n"
                "        A5/3 = Not Available (0)\n"
                "        Classmark 3 = ZTU capability info N/A (0)\n"
                "    Mobile Identity: \n"
                "        Length = 1\n"
                "        Type of Identity = TMSI (4)\n"
                "        Odd/Even Indicator = Even (0)\n"
                "        Identity Digits = \n"},
        MsgCase{"GsmPageResponseClassOnePhaseOne", "06 27 00 03 00 1F 00 03 02 F1 32",
                "    message type = (RR) GSM PAGE RESPONSE\n"
                "    Spare Half Octet = 0\n"
                "    cipher key seq num = 0\n"
                "    ZTU Classmark: \n"
                "        Length = 3\n"
                "        RF Power Capablity = class 1 (0)\n"
                "        A5/1 = (0)\n"
                "        A5/2 = Phase 1 (0)\n"
                "        Frequency Capability = For Future use (0)\n"
                "        Short Message Capability = 248\n"
                "        A5/2 = Not Available (0)\n"
                "        A5/3 = Not Available (0)\n"
                "        Classmark 3 = ZTU capability info N/A (0)\n"
                "    Mobile Identity: \n"
                "        Length = 3\n"
                "        Type of Identity = IMEI (2)\n"
                "        Odd/Even Indicator = Even (0)\n"
                "        Identity Digits = 1F23\n"},
        // Eight identity octets announced, three in the message.
        MsgCase{"GsmPageResponseIdentityCut", "06 27 00 03 00 00 00 08 0B 21 43",
                "    message type = (RR) GSM PAGE RESPONSE\n"
                "    Spare Half Octet = 0\n"
                "    cipher key seq num = 0\n"
                "    ZTU Classmark: \n"
                "        Length = 3\n"
                "        RF Power Capablity = class 1 (0)\n"
                "        A5/1 = (0)\n"
                "        A5/2 = Phase 1 (0)\n"
                "        Frequency Capability = For Future use (0)\n"
                "        Short Message Capability = Not Present (0)\n"
                "        A5/2 = Not Available (0)\n"
                "        A5/3 = Not Available (0)\n"
                "        Classmark 3 = ZTU capability info N/A (0)\n"
                "    Mobile Identity: \n"
                "        Length = 8\n"
                "        Type of Identity = unknown (3)\n"
                "        Odd/Even Indicator = Odd (1)\n"
                "        Identity Digits = 1234 *** PRINT TERMINATED DUE TO BAD MSG ***\n"},

        // ---- Channel options and link establishment ----
        MsgCase{"ChannelOptions", "06 35 04 D0 0F A5 30",
                "    message type = (RR) CHANNEL OPTIONS\n"
                "    Channel Options List: \n"
                "        Length = 4\n"
                "        Data Type Processing Option Designator = Initial Algorithm (0)\n"
                "       Data Type Designator = Voice (1)\n"
                "      Channel Rate = 4800 bps (3)\n"
                "        Data Type Processing Option Designator = Test Mode (15)\n"
                "       Data Type Designator = Signalling Only (0)\n"
                "      Channel Rate = 2400 bps (0)\n"
                "        Data Type Processing Option Designator = (5)\n"
                "       Data Type Designator = Data (2)\n"
                "      Channel Rate = unknown (2)\n"
                "        Data Type Processing Option Designator = Initial Algorithm (0)\n"
                "       Data Type Designator = FAX (3)\n"
                "      Channel Rate = 2400 bps (0)\n"},
        MsgCase{"ChannelOptionsCountBeyondTheMessage", "06 35 05 D0",
                "    message type = (RR) CHANNEL OPTIONS\n"
                "    Channel Options List: \n"
                "        Length = 5\n"
                "        Data Type Processing Option Designator = Initial Algorithm (0)\n"
                "       Data Type Designator = Voice (1)\n"
                "      Channel Rate = 4800 bps (3)\n"},
        // Three of the designator texts end with a blank that leads the next piece.
        MsgCase{"LlEstablishedSignalling", "06 3B 00",
                "    message type = (RR) LL ESTABLISHED\n"
                "    LBP Channel Type:\n"
                "       Data Type Proccessing Option Designator = Initial Algorithm\n"
                "       Data Type Designator = Signalling Only\n"
                "       Channel Rate = 2400 bps\n"},
        MsgCase{"LlEstablishedData", "06 3B EF",
                "    message type = (RR) LL ESTABLISHED\n"
                "    LBP Channel Type:\n"
                "       Data Type Proccessing Option Designator = Test Mode\n"
                "       Data Type Designator = Data\n"
                "      Channel Rate = 4800 bps\n"},
        MsgCase{"LlEstablishedFax", "06 3B 75",
                "    message type = (RR) LL ESTABLISHED\n"
                "    LBP Channel Type:\n"
                "       Data Type Proccessing Option Designator = unknown\n"
                "       Data Type Designator = FAX\n"
                "       Channel Rate = unknown\n"},
        MsgCase{"LlEstablishedVoice", "06 3B 90",
                "    message type = (RR) LL ESTABLISHED\n"
                "    LBP Channel Type:\n"
                "       Data Type Proccessing Option Designator = Initial Algorithm\n"
                "       Data Type Designator = Voice\n"
                "       Channel Rate = unknown\n"},

        // ---- Parameter lists and data sets ----
        MsgCase{"ParamListVersionResponse", "06 0C 21 35",
                "    message type = (RR) PARAM LIST VER RESP MSG TYPE\n"
                "    Pass/Fail Indicator Bits = 12 05\n"},
        MsgCase{"ParamListVersionResponseHighNibbles", "06 0C AB CD",
                "    message type = (RR) PARAM LIST VER RESP MSG TYPE\n"
                "    Pass/Fail Indicator Bits = BA 0D\n"},
        MsgCase{"ParamListVersionQuery",
                "06 08 01020304 A1B1 A2B2 A3B3 A4B4 A5B5 A6B6 A7B7 A8B8 A9B9 AABA ABBB ACBC",
                "    message type = (RR) PARAM LIST VER QUERY\n"
                "    Parameter Master Version Number = 01 02 03 04 \n"
                "    Subgroup/Data Set Version Number List:\n"
                "    Element Version Number 1 = A1 B1 \n"
                "    Element Version Number 2 = A2 B2 \n"
                "    Element Version Number 3 = A3 B3 \n"
                "    Element Version Number 4 = A4 B4 \n"
                "    Element Version Number 5 = A5 B5 \n"
                "    Element Version Number 6 = A6 B6 \n"
                "    Element Version Number 7 = A7 B7 \n"
                "    Element Version Number 8 = A8 B8 \n"
                "    Element Version Number 9 = A9 B9 \n"
                "    Element Version Number 10 = AA BA \n"
                "    Element Version Number 11 = AB BB \n"
                "    Element Version Number 12 = AC BC \n"},
        MsgCase{"DatasetSubgroupVersionQuery",
                "06 09 3C 0001 0203 0405 0607 0809 0A0B 0C0D 0E0F 1011 1213 1415 1617",
                "    message type = (RR) DATASET SUBGRP VER QUERY MSG TYPE\n"
                "    Subgroup Identification Number = 3\n"
                "    Spare Half Octet = 12\n"
                "    Subgroup/Data Set Version Number List:\n"
                "    Element Version Number 1 = 00 01 \n"
                "    Element Version Number 2 = 02 03 \n"
                "    Element Version Number 3 = 04 05 \n"
                "    Element Version Number 4 = 06 07 \n"
                "    Element Version Number 5 = 08 09 \n"
                "    Element Version Number 6 = 0A 0B \n"
                "    Element Version Number 7 = 0C 0D \n"
                "    Element Version Number 8 = 0E 0F \n"
                "    Element Version Number 9 = 10 11 \n"
                "    Element Version Number 10 = 12 13 \n"
                "    Element Version Number 11 = 14 15 \n"
                "    Element Version Number 12 = 16 17 \n"},
        MsgCase{"DatasetDownloadSet0", "06 0A 00 0C 02 03 04 05 06 07 08 09 0A 0B 0C 0D",
                "    message type = (RR) DATASET DOWNLOAD MSG TYPE\n"
                "    Subgroup Identification Number = 0\n"
                "    Data Set Number = 0\n"
                "    Data Set:\n"
                "        Length = 12\n"
                "    Data Set: Subgroup 01: \n"
                "        Maximum Acquisitions Attempted = 2\n"
                "        Random Wait = 3\n"
                "        Wait For Subscriber = 4\n"
                "        Wait for Channel Assignment Delay = 5\n"
                "        Aquisition SS Threshold = 6\n"},
        MsgCase{"DatasetDownloadSet1", "06 0A 01 0C 02 03 04 05 06 07 08 09 0A 0B 0C 0D",
                "    message type = (RR) DATASET DOWNLOAD MSG TYPE\n"
                "    Subgroup Identification Number = 0\n"
                "    Data Set Number = 1\n"
                "    Data Set:\n"
                "        Length = 12\n"
                "    Data Set: Subgroup 01: \n"
                "        Integration Time = 7\n"
                "        Upper Threshold = 8\n"
                "        Lower Threshold = 9\n"
                "        Max Reduction = 10\n"},
        MsgCase{"DatasetDownloadSet2", "06 0A 02 0C 02 03 04 05 06 07 08 09 0A 0B 0C 0D",
                "    message type = (RR) DATASET DOWNLOAD MSG TYPE\n"
                "    Subgroup Identification Number = 0\n"
                "    Data Set Number = 2\n"
                "    Data Set:\n"
                "        Length = 12\n"
                "    Data Set: Subgroup 01: \n"
                "        Loss of Channel Time Out = 11\n"},
        MsgCase{"DatasetDownloadSet3", "06 0A 03 0C 02 03 04 05 06 07 08 09 0A 0B 0C 0D",
                "    message type = (RR) DATASET DOWNLOAD MSG TYPE\n"
                "    Subgroup Identification Number = 0\n"
                "    Data Set Number = 3\n"
                "    Data Set:\n"
                "        Length = 12\n"
                "    Data Set: Subgroup 01: \n"
                "        Min Time Between Hand-offs = 12\n"
                "        Volunteer Handoff Comparison Threshold = 13\n"},
        // The set is chosen by the whole octet: subgroup 1, set 0 is none of the four.
        MsgCase{"DatasetDownloadOtherSubgroup", "06 0A 10 0C 02 03 04 05 06 07 08 09 0A 0B 0C 0D",
                "    message type = (RR) DATASET DOWNLOAD MSG TYPE\n"
                "    Subgroup Identification Number = 1\n"
                "    Data Set Number = 0\n"
                "    Data Set:\n"
                "        Length = 12\n"
                "    Data Set: Subgroup 01: \n"},
        // Rows without a content decoder are only named.
        MsgCase{"DatasetSubgroupVersionResponseNamedOnly", "06 0D 01 02",
                "    message type = (RR) DATASET SUBGRP VER RESP MSG TYPE\n"},
        MsgCase{"TriggerGeolocationNamedOnly", "06 07 01", "    message type = (RR) TRIGGER ANOTHER GEOLOCATION MEASUREMENT\n"}),
    [](const testing::TestParamInfo<MsgCase>& i) { return std::string(i.param.name); });

// ---- The content length for every carrier ------------------------------------------------------

// Each carrier counts the message its own way (the mobility/radio-resource ones the content octets,
// the data-link ones the whole message); the decoders see exactly the content: its last octets are
// decoded, and what follows the message in the record is not.
struct CarrierCase {
    // Named after the carrier's primitive and used as the test name.
    const char* name;
    Carrier carrier;
    int header_octets;  // what the carrier's length value counts beyond the content
};

// Empty fixture so TEST_P can take CarrierCase.
class RrContentLength : public testing::TestWithParam<CarrierCase> {};

// acc_req(TERMINAL) is 32 octets with 30 of content. The expected size is therefore 30 on the
// mobility carriers and 32 on the data-link ones. The beam list after the message would print as
// one more element if the content ran past the message.
TEST_P(RrContentLength, AccessRequestLastOctetIsDecoded) {
    const auto& c = GetParam();
    auto msg = hex(acc_req(TERMINAL));
    // A beam list right after the message must not be taken as part of it.
    EXPECT_EQ(through(c.carrier, msg, hex(BEAMS)), acc_req_lines(30 + c.header_octets, TERMINAL_LINES));
}

// The trailer 8B is a terminal type element. No line for it may appear, which shows that the
// content ends right after the 29 fixed octets.
TEST_P(RrContentLength, AccessRequestEndingWithTheFixedPartHasNoElement) {
    const auto& c = GetParam();
    EXPECT_EQ(through(c.carrier, hex(acc_req("")), hex(TERMINAL)), acc_req_lines(29 + c.header_octets, ""));
}

// The message ends with teleservice A001 (TS11 only). If the content were taken two octets short,
// that element would be cut off and its line would not print.
TEST_P(RrContentLength, AccessDecisionLastElementIsDecoded) {
    const auto& c = GetParam();
    // Content of 24 octets: the status octet, 20 geolocation octets, the manual registration octet
    // and the two-octet teleservice element.
    auto msg = hex("06 05 00 0000000000000000000000000000000000000000 00 A001");
    EXPECT_EQ(through(c.carrier, msg, hex("A002")),
              "    message type = (RR) ACCESS DECISION NOTIFICATION\n"
              "    size = " + std::to_string(24 + c.header_octets) + "\n"
              "     Access Disposition Indicator =  access approval\n"
              "    Access Denial Cause Code = none\n"
              "    Geolocation Calculation Data: \n"
              "        Bytes 01 - 10 = 00 00 00 00 00 00 00 00 00 00 \n"
              "        Bytes 11 - 20 = 00 00 00 00 00 00 00 00 00 00 \n"
              "    Manual Registration-Enabled Indicator = enabled\n"
              "    Teleservice Support Parameter Value =                                TS11 only supported\n");
}

// header_octets is 0 for the mobility carriers and 2 for the data-link ones. The same 30-octet
// content therefore prints size 30 or 32.
INSTANTIATE_TEST_SUITE_P(Kel, RrContentLength,
                         testing::Values(CarrierCase{"RrMmDataInd", Carrier::RrMm, 0},
                                         CarrierCase{"MmRrDataReq", Carrier::MmRr, 0},
                                         CarrierCase{"RrDlDataSend", Carrier::RrDl, 2},
                                         CarrierCase{"DlRrDataReceive", Carrier::DlRr, 2}),
                         [](const testing::TestParamInfo<CarrierCase>& i) { return std::string(i.param.name); });

// ---- A list longer than the output text can hold ------------------------------------------------

// 255 channel options in the largest record make more text than one primitive's output may hold:
// the list is cut with the terminated note and the run goes on.
TEST(RrLongList, ChannelOptionsBeyondTheOutputAreCut) {
    // Gives this run its own directory for in.kel and out.txt.
    ScratchDir dir;
    // Message type 35 with count FF, then 2043 zero octets: 2046 message octets, or 2048 with the
    // length field. Each zero octet is a whole option printed as three lines, so all 255 of them
    // make more text than the output allows.
    auto msg = cat(hex("06 35 FF"), std::vector<uint8_t>(2043, 0x00));
    // The first make_record argument appears as the Allocation Sequence Number line after each
    // record, which tells the two apart. In record 2 the length 5 covers 06 35 01 D0 00, and with
    // a count of 1 the final 00 is never read as an option.
    write_bytes(dir / "in.kel", cat(make_record(1, RR_MM, 2, cat(le16(msg.size()), msg)),
                                    make_record(2, RR_MM, 2, hex("05 00 06 35 01 D0 00"))));
    // -p turns on content decoding, as parse_peer_to_peer does in through.
    auto r = dir.run("-p -i in.kel -o out.txt");
    // A cut list must not end the run. Both the status 0 and the second record's text below check
    // this.
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const std::string text = read_file(dir / "out.txt");
    // The last option shown before the cut is all zero (2400 bps), and the terminated note comes
    // directly before record 1's sequence line.
    EXPECT_NE(text.find("      Channel Rate = 2400 bps (0)\n"
                        "    *** PRINT TERMINATED DUE TO BAD MSG ***\n"
                        "   Allocation Sequence Number: 1\n\n"),
              std::string::npos);
    // ends_with shows that the second record is decoded whole and that nothing follows it.
    EXPECT_TRUE(text.ends_with("    message type = (RR) CHANNEL OPTIONS\n"
                               "    Channel Options List: \n"
                               "        Length = 1\n"
                               "        Data Type Processing Option Designator = Initial Algorithm (0)\n"
                               "       Data Type Designator = Voice (1)\n"
                               "      Channel Rate = 4800 bps (3)\n"
                               "   Allocation Sequence Number: 2\n\n"));
}

// ---- Short and lying records read nothing past their end ----------------------------------------

// Every message cut at every length, through every carrier, with its length field telling the truth
// or claiming more than the record holds: never a read outside the record (the sanitizer build
// proves it) and always the message type line.
TEST(RrContentBounds, EveryCutIsSafe) {
    // Several of these messages carry counts that overrun: a beam list of FF octets holding one
    // entry, a mobile identity of FF octets and a channel option count of FF. Every message has
    // the RR discriminator, so the "(RR) " prefix check applies to each.
    const std::vector<std::string> messages = {
        acc_req(ERGC + LLA + VBI + GEOLOCATION + TERMINAL + BEAMS),
        acc_req("6C FF 3AC5"),
        "06 05 6C 00112233445566778899 AABBCCDDEEFF01020304 042BCD 6107FF 01 190A 1A05 18FF 1BFFF8000000 A003",
        "06 27 5A 03 33 41 07 FF 09 21436587",
        "06 35 FF D0 0F A5 30",
        "06 3B 00",
        "06 0C 21 35",
        "06 08 01020304 A1B1 A2B2 A3B3 A4B4 A5B5 A6B6 A7B7 A8B8 A9B9 AABA ABBB ACBC",
        "06 09 3C 0001 0203 0405 0607 0809 0A0B 0C0D 0E0F 1011 1213 1415 1617",
        "06 0A 03 0C 02 03 04 05 06 07 08 09 0A 0B 0C 0D",
    };
    auto p_on = [](Options& s) { s.parse_peer_to_peer = 1; };
    for (const auto& text : messages) {
        auto msg = hex(text);
        // n starts at 2 so that each cut keeps both header octets that pick the message type. The
        // last pass uses the whole message.
        for (size_t n = 2; n <= msg.size(); ++n) {
            std::vector<uint8_t> cut(msg.begin(), msg.begin() + static_cast<long>(n));
            for (Carrier c : {Carrier::RrMm, Carrier::MmRr, Carrier::RrDl, Carrier::DlRr}) {
                // rfind at position 0 is a starts-with test. through returns text from the message
                // type line, or a miss string that fails here. In this check the length field
                // counts the cut itself, so the message is short but its length is accurate.
                EXPECT_EQ(through(c, cut).rfind("    message type = (RR) ", 0), 0u) << text << " cut at " << n;
            }
            // The length field claims the whole message, the record ends after n octets.
            auto body = cat(le16(msg.size()), cut);
            // The output is searched here rather than cut, since earlier lines come first. Only
            // RR_MM is tried with a length larger than the record.
            EXPECT_NE(decode_with(RR_MM, 2, body, p_on).find("    message type = (RR) "), std::string::npos)
                << text << " record cut at " << n;
        }
    }
}

namespace content_ranges {

// Declared again inside content_ranges; it hides the outer RR_MM with the same lookup.
const uint8_t RR_MM = interface_id("RR_MM_INTER");  // RRMM_DATA_IND_PID (id 2) carries a message and decodes its content
// The same primitive that the outer Carrier::RrMm path uses.
constexpr uint8_t RR_MM_DATA_IND = 2;

// The text from the message type line on of msg carried in a downlink data indication, with -p. The
// length field counts the whole message, so the content is everything after its two header octets.
std::string carried(const std::string& msg_hex) {
    const std::vector<uint8_t> msg = hex(msg_hex);
    // Two-octet little-endian length of the whole message, the same bytes that le16 builds.
    std::vector<uint8_t> body = {static_cast<uint8_t>(msg.size() & 0xFF), static_cast<uint8_t>(msg.size() >> 8)};
    body.insert(body.end(), msg.begin(), msg.end());
    // The same option setting as through's p_on.
    const std::string text =
        decode_with(RR_MM, RR_MM_DATA_IND, body, [](Options& s) { s.parse_peer_to_peer = 1; });
    const size_t at = text.find("    message type = ");
    return at == std::string::npos ? "no message type line in: " + text : text.substr(at);
}

// Same shape as MsgCase; name becomes the test name through the generator at the end of the suite.
struct Case {
    const char* name;
    std::string msg;       // the carried message, its two header octets included
    std::string expected;  // from the message type line on
};

// Empty fixture so TEST_P can take Case.
class CarriedContentRanges : public testing::TestWithParam<Case> {};

TEST_P(CarriedContentRanges, PrintsItsLines) {
    EXPECT_EQ(carried(GetParam().msg), GetParam().expected);
}

// The teleservice line puts 32 blanks between "=" and the value. Naming them once keeps the
// expected strings readable.
const std::string BLANKS_32 = "                                ";

// In SbmArmRevisionTwoInsideAccessRequest, 35 gives five total segments from its low nibble and
// segment-size code 3, which has no name, from its high nibble; code 0 in revision 1 prints 135.
// 2C gives session type 2 and ring alert flags C. A0 sets the hold and destination flags, and 40
// only the queue flag. The IMEI octets read with their nibbles swapped. Size 30 counts every
// content octet, including the unread 99.
INSTANTIATE_TEST_SUITE_P(
    Kel, CarriedContentRanges,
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

}  // namespace content_ranges

}  // namespace
