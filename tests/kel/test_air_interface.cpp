// Air-interface messages carried by primitives: naming by discriminator, direction and type, and the
// content decoders of the mobility-management messages (-p).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder_harness.h"
#include "kel_run.h"
#include "air/peer_to_peer.h"

using namespace kel_test;

namespace {

// Interface ids looked up by catalogue name once, at static initialisation. A name the catalogue
// lacks would turn into id 255 and make every decode below go to that id.
const uint8_t RR_MM = interface_id("RR_MM_INTER");
const uint8_t MM_RR = interface_id("MM_RR_INTER");
const uint8_t RR_DL = interface_id("RR_DL_INTER");
const uint8_t CM_MM = interface_id("CM_MM_INTER");
const uint8_t MM_CM = interface_id("MM_CM_INTER");
// Primitive ids on those interfaces. RRMM_DATA_IND and MMRR_DATA_REQ share the value 2, which lets
// EveryCutIsSafe pass 2 for either direction.
constexpr uint8_t RRMM_DATA_IND = 2, MMRR_DATA_REQ = 2, RRDL_DATA_TX_REQ = 2, CMMM_DATA_REQ = 0, MMCM_DATA_IND = 1;

// Direction of a carried message; carry uses it to pick the carrier primitive, and the expected
// names follow the downlink or uplink table.
enum Dir : uint16_t { UP = 0, DOWN = 1 };

// Little-endian two-byte length field: le16(5) is {0x05, 0x00} and le16(0x1234) is {0x34, 0x12}.
std::vector<uint8_t> le16(size_t v) { return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)}; }

// a is taken by value, so the copy is extended and returned and neither argument changes.
std::vector<uint8_t> cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Two uppercase digits per byte with no separators, the form the carriers dump messages in: {0x05,
// 0x31} gives "0531".
std::string upper_hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 0x0F];
    }
    return s;
}

// A message carried by the RR <-> MM data primitives: downlink in RRMM_DATA_IND, uplink in
// MMRR_DATA_REQ; the length field counts the whole message. `trailer` follows it in the record.
std::string carry(Dir dir, const std::vector<uint8_t>& msg, bool p, const std::vector<uint8_t>& trailer = {}) {
    // Length field, then the message, then the trailer. The length counts only msg, so the trailer
    // sits in the record but outside the message.
    auto body = cat(cat(le16(msg.size()), msg), trailer);
    // decode_with starts from fresh options, so this flag is the only option that differs between
    // the two kinds of run.
    auto setup = [p](Options& s) { s.parse_peer_to_peer = p ? 1 : 0; };
    // decoder_lines drops the header and dump lines, so the result starts at the carrier's own
    // ie_l3_msg fields.
    return decoder_lines(dir == DOWN ? decode_with(RR_MM, RRMM_DATA_IND, body, setup)
                                     : decode_with(MM_RR, MMRR_DATA_REQ, body, setup));
}

// What a carrier prints before the message type line.
std::string l3_lines(const std::vector<uint8_t>& msg) {
    char length[64];
    // A two-octet message prints as 0x0002; every message used here fits in four digits.
    std::snprintf(length, sizeof length, "    ie_l3_msg.l3_msg_length = 0x%04zX\n", msg.size());
    return length + ("    ie_l3_msg.l3_msg = " + upper_hex(msg) + "\n");
}

std::string last_line(const std::string& text) {
    if (text.empty()) return "";
    // The search starts one before the end to skip the text's final line end, so "a\nb\n" gives
    // "b\n" and a one-line text comes back whole.
    size_t start = text.rfind('\n', text.size() - 2);
    return start == std::string::npos ? text : text.substr(start + 1);
}

// ---- Naming: table choice and first match ----------------------------------------------------

struct NameCase {
    // Test label; dir selects the carrier, msg is hex text, and type_name is what must follow
    // "message type = ".
    const char* name;
    Dir dir;
    const char* msg;
    const char* type_name;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
// Runs each NameCase with -p off, so only naming is exercised.
class MessageNames : public testing::TestWithParam<NameCase> {};

// Every case, whether known or unknown, prints exactly the two carrier lines followed by one type
// line.
TEST_P(MessageNames, TypeLineFollowsTheDump) {
    const auto& c = GetParam();
    auto msg = hex(c.msg);
    EXPECT_EQ(carry(c.dir, msg, false), l3_lines(msg) + "    message type = " + c.type_name + "\n");
}

// Covers the first and last types of each table, a set upper nibble ("93", "16", "19") that still
// selects the table of the lower nibble, a type named in one direction only, and discriminators
// with no table.
INSTANTIATE_TEST_SUITE_P(
    Kel, MessageNames,
    testing::Values(
        NameCase{"CcFirst", UP, "03 01", "(CC) ALERTING_MSG_ID"},
        NameCase{"CcWithTransactionId", DOWN, "93 2D", "(CC) RELEASE_MSG_ID"},
        NameCase{"CcLast", DOWN, "03 3E", "(CC) NOTIFY_MSG_ID"},
        NameCase{"CcUnknownType", UP, "03 04", "unknown message type"},
        NameCase{"MmUplinkDetach", UP, "05 01", "(MM) IMSI DETACH INDICATION"},
        NameCase{"MmUplinkServiceRequest", UP, "05 24", "(MM) CM SERVICE REQUEST"},
        NameCase{"MmUplinkStatus", UP, "05 31", "(MM) STATUS"},
        NameCase{"AcceptOnlyDownlink", UP, "05 02", "unknown message type"},
        NameCase{"MmDownlinkAccept", DOWN, "05 02", "(MM) LOCATION UPDATE ACCEPT"},
        NameCase{"MmDownlinkAbort", DOWN, "05 29", "(MM) ABORT"},
        NameCase{"MmDownlinkStatus", DOWN, "05 31", "(MM) STATUS"},
        NameCase{"DetachOnlyUplink", DOWN, "05 01", "unknown message type"},
        NameCase{"RrFirst", UP, "06 00", "(RR) ACCESS REQUEST"},
        NameCase{"RrTransactionId1", DOWN, "16 3B", "(RR) LL ESTABLISHED"},
        NameCase{"RrLast", DOWN, "06 0E", "(RR) DOWNLOAD RESP MSG TYPE"},
        NameCase{"RrUnknownType", DOWN, "06 99", "unknown message type"},
        NameCase{"SbmMarker7", UP, "76 00", "(SBM) ACCESS REQUEST MSG"},
        NameCase{"SbmDownload", DOWN, "76 0A", "(SBM) DATA DOWNLOAD MSG"},
        NameCase{"SbmLast", DOWN, "76 0E", "(SBM) DOWNLOAD RESP MSG"},
        NameCase{"SmsFirst", UP, "09 01", "(SMS) CP_DATA_MSG_ID"},
        NameCase{"SmsLast", DOWN, "19 10", "(SMS) CP_ERROR_MSG_ID"},
        NameCase{"SsRegister", UP, "0B 3B", "(SS) REGISTER_MSG_ID"},
        NameCase{"SsReleaseComplete", DOWN, "0B 2A", "(SS) RELEASE_COM_MSG_ID"},
        NameCase{"UnknownDiscriminator", DOWN, "0F 01", "unknown message type"},
        NameCase{"ZeroDiscriminator", UP, "00 00", "unknown message type"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// ---- Content of the mobility-management messages with -p ------------------------------------

struct ContentCase {
    // Like NameCase, but type_and_content holds everything from the type line on, including any
    // content lines.
    const char* name;
    Dir dir;
    const char* msg;
    std::string type_and_content;  // from the message type line on
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }
// Each case runs twice, with and without -p, so content lines must appear only when the option is
// on.
class MmContent : public testing::TestWithParam<ContentCase> {};

TEST_P(MmContent, DecodedWithP) {
    const auto& c = GetParam();
    auto msg = hex(c.msg);
    EXPECT_EQ(carry(c.dir, msg, true), l3_lines(msg) + c.type_and_content);
}

// Without -p only the type line is expected. Cases whose content ends in an extra blank line lose
// it too.
TEST_P(MmContent, OnlyNamedWithoutP) {
    const auto& c = GetParam();
    auto msg = hex(c.msg);
    // The +1 keeps the line end. Every type_and_content has one, so find never returns npos here.
    std::string type_line = c.type_and_content.substr(0, c.type_and_content.find('\n') + 1);
    EXPECT_EQ(carry(c.dir, msg, false), l3_lines(msg) + type_line);
}

// The LAI lines that the octets 13F021 1234 produce in every case that carries them.
const std::string LAI_310_12_1234 =
    "    LAI:\n"
    "       MCC = 0x310\n"
    "       MNC = 0x12\n"
    "       LAC = 0x1234\n";

// Each message case is named, then decoded field by field. The last rows check that types without
// a content decoder, including an unknown type, print only the type line even with -p.
INSTANTIATE_TEST_SUITE_P(
    Kel, MmContent,
    testing::Values(
        ContentCase{"AcceptWithTmsiAndFollowOn", DOWN, "05 02 13F021 1234 17 05 F4 12345678 A1",
                    "    message type = (MM) LOCATION UPDATE ACCEPT\n" + LAI_310_12_1234 +
                        "    length of mobile identity IE = 0x05\n"
                        "    type of identity = TMSI\n"
                        "    OEI = 0\n"
                        "    identity digits =     21436587\n"
                        "    follow on proceed IE (0xA1)\n"},
        ContentCase{"AcceptFollowOnWithoutIdentity", DOWN, "05 02 13F021 1234 A1",
                    "    message type = (MM) LOCATION UPDATE ACCEPT\n" + LAI_310_12_1234 +
                        "    follow on proceed IE (0xA1)\n"},
        ContentCase{"AcceptLaiOnly", DOWN, "05 02 13F021 1234",
                    "    message type = (MM) LOCATION UPDATE ACCEPT\n" + LAI_310_12_1234},
        ContentCase{"AcceptOtherElementIgnored", DOWN, "05 02 13F021 1234 18 A1",
                    "    message type = (MM) LOCATION UPDATE ACCEPT\n" + LAI_310_12_1234},
        ContentCase{"LocationUpdateReject", DOWN, "05 04 0D",
                    "    message type = (MM) LOCATION UPDATE REJECT\n"
                    "    reject cause = nat'l roaming not allowed in loc area\n"},
        ContentCase{"RejectCauseUnknown", DOWN, "05 04 07",
                    "    message type = (MM) LOCATION UPDATE REJECT\n"
                    "    reject cause = unknown\n"},
        ContentCase{"AuthenticationRequest", DOWN, "05 12 0A 00112233445566778899AABBCCDDEEFF",
                    "    message type = (MM) AUTHENTICATION REQUEST\n"
                    "    cipher key seq num = 0xA\n"
                    "    auth param RAND = 00112233445566778899AABBCCDDEEFF\n"},
        ContentCase{"IdentificationRequestNameCarriesLineEnd", DOWN, "05 18 F1",
                    "    message type = (MM) IDENTIFICATION REQUEST\n"
                    "    type of identity = IMSI\n\n"},
        ContentCase{"IdentificationRequestUnknownType", DOWN, "05 18 03",
                    "    message type = (MM) IDENTIFICATION REQUEST\n"
                    "    type of identity = unknown\n\n"},
        ContentCase{"TmsiReallocationCommand", DOWN, "05 1A 32F451 ABCD 05 F4 01020304",
                    "    message type = (MM) TMSI REALLOCATION COMMAND\n"
                    "    LAI:\n"
                    "       MCC = 0x234\n"
                    "       MNC = 0x15\n"
                    "       LAC = 0xABCD\n"
                    "    length of mobile identity IE = 0x05\n"
                    "    type of identity = TMSI\n"
                    "    OEI = 0\n"
                    "    identity digits =     10203040\n"},
        ContentCase{"CmServiceReject", DOWN, "05 22 11",
                    "    message type = (MM) CM SERVICE REJECT\n"
                    "    reject cause = network failure\n"},
        ContentCase{"Abort", DOWN, "05 29 06",
                    "    message type = (MM) ABORT\n"
                    "    reject cause = illegal ME\n"},
        ContentCase{"StatusDownlink", DOWN, "05 31 FF",
                    "    message type = (MM) STATUS\n"
                    "    reject cause = reject cause undefined\n"},
        ContentCase{"StatusUplink", UP, "05 31 6F",
                    "    message type = (MM) STATUS\n"
                    "    reject cause = protocol error\n"},
        ContentCase{"ImsiDetachWithImsi", UP, "05 01 57 08 39 01 51 10 32 54 76 98",
                    "    message type = (MM) IMSI DETACH INDICATION\n"
                    "    mobile station classmark = 0x57\n"
                    "    length of mobile identity IE = 0x08\n"
                    "    type of identity = IMSI\n"
                    "    OEI = 1\n"
                    "    identity digits =     310150123456789\n"},
        ContentCase{"LocationUpdateRequestWithImei", UP, "05 08 79 13F021 1234 57 08 4A 09 51 24 30 32 57 81",
                    "    message type = (MM) LOCATION UPDATE REQUEST\n"
                    "    updating type = periodic updating\n"
                    "    follow on proceed = follow-on request pending\n"
                    "    ciphering key sequence number = 0x7\n" +
                        LAI_310_12_1234 +
                        "    mobile station classmark = 0x57\n"
                        "    length of mobile identity IE = 0x08\n"
                        "    type of identity = IMEI\n"
                        "    OEI = 1\n"
                        "    identity digits =     490154203237518\n"},
        ContentCase{"LocationUpdateRequestImsiAttach", UP, "05 08 02 13F021 1234 33 01 F0",
                    "    message type = (MM) LOCATION UPDATE REQUEST\n"
                    "    updating type = IMSI attach\n"
                    "    follow on proceed = no follow-on request pending\n"
                    "    ciphering key sequence number = 0x0\n" +
                        LAI_310_12_1234 +
                        "    mobile station classmark = 0x33\n"
                        "    length of mobile identity IE = 0x01\n"
                        "    type of identity = no identity\n"
                        "    OEI = 0\n"
                        "    identity digits =     F\n"},
        ContentCase{"AuthenticationResponse", UP, "05 14 DEADBEEF",
                    "    message type = (MM) AUTHENTICATION RESPONSE\n"
                    "    auth param SRES = DEADBEEF\n"},
        ContentCase{"IdentificationResponseFiller", UP, "05 19 03 11 32 F4",
                    "    message type = (MM) IDENTIFICATION RESPONSE\n"
                    "    length of mobile identity IE = 0x03\n"
                    "    type of identity = IMSI\n"
                    "    OEI = 0\n"
                    "    identity digits =     1234F\n"},
        ContentCase{"IdentificationResponseReservedType", UP, "05 19 01 2D",
                    "    message type = (MM) IDENTIFICATION RESPONSE\n"
                    "    length of mobile identity IE = 0x01\n"
                    "    type of identity = unknown\n"
                    "    OEI = 1\n"
                    "    identity digits =     2\n"},
        ContentCase{"CmServiceRequest", UP, "05 24 31 035758A6 05 F4 12345678",
                    "    message type = (MM) CM SERVICE REQUEST\n"
                    "    CM service type = mo call est or packet mode conn est\n"
                    "    cipher key seq num = 0x3\n"
                    "    mobile station classmark = 035758A6\n"
                    "    length of mobile identity IE = 0x05\n"
                    "    type of identity = TMSI\n"
                    "    OEI = 0\n"
                    "    identity digits =     21436587\n"},
        ContentCase{"CmServiceRequestUnknownType", UP, "05 24 73 035758A6 01 F4",
                    "    message type = (MM) CM SERVICE REQUEST\n"
                    "    CM service type = unknown\n"
                    "    cipher key seq num = 0x7\n"
                    "    mobile station classmark = 035758A6\n"
                    "    length of mobile identity IE = 0x01\n"
                    "    type of identity = TMSI\n"
                    "    OEI = 0\n"
                    "    identity digits =     \n"},
        // Rows without a content decoder are only named.
        ContentCase{"AuthenticationReject", DOWN, "05 11 01", "    message type = (MM) AUTHENTICATION REJECT\n"},
        ContentCase{"CmServiceAccept", DOWN, "05 21 01", "    message type = (MM) CM SERVICE ACCEPT\n"},
        ContentCase{"TmsiReallocationComplete", UP, "05 1B 01",
                    "    message type = (MM) TMSI REALLOCATION COMPLETE\n"},
        ContentCase{"RrReleaseChannel", DOWN, "06 3A 01", "    message type = (RR) RELEASE CHANNEL\n"},
        ContentCase{"RrDownloadComplete", UP, "06 0B 01", "    message type = (RR) DOWNLOAD COMPLETE MSG TYPE\n"},
        // Type 0x3B has a content decoder in the RR table but none in the SBM table.
        ContentCase{"SbmLlEstablished", DOWN, "76 3B 01", "    message type = (SBM) LL ESTABLISHED\n"},
        ContentCase{"UnknownTypeNotDecoded", DOWN, "05 77 01", "    message type = unknown message type\n"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// ---- The content decoders see only the carried message ---------------------------------------

TEST(MmContentBounds, BytesAfterTheMessageAreNotLookedAt) {
    // An accept of exactly five content octets, followed in the record by what looks like an
    // identity and a follow-on element.
    auto accept = hex("05 02 13F021 1234");
    // The message ends right after the LAI, so the trailer's identity-like and A1 octets must
    // produce no lines although they are in the record.
    EXPECT_EQ(carry(DOWN, accept, true, hex("17 01 F1 A1")),
              l3_lines(accept) + "    message type = (MM) LOCATION UPDATE ACCEPT\n" + LAI_310_12_1234);
    // The follow-on element after an identity lies just outside the message.
    auto with_id = hex("05 02 13F021 1234 17 01 F4");
    // The identity's one length-counted octet F4 is the last of the message. It prints TMSI with
    // no digits, and the A1 trailer stays unread.
    EXPECT_EQ(carry(DOWN, with_id, true, hex("A1")),
              l3_lines(with_id) + "    message type = (MM) LOCATION UPDATE ACCEPT\n" + LAI_310_12_1234 +
                  "    length of mobile identity IE = 0x01\n"
                  "    type of identity = TMSI\n"
                  "    OEI = 0\n"
                  "    identity digits =     \n");
}

TEST(MmContentBounds, IdentityLongerThanTheMessageIsCut) {
    // Eight identity octets announced, three in the message, two more in the record after it.
    auto msg = hex("05 19 08 39 01 51");
    // 39 01 51 give the digits 3, 1, 0, 1, 5 before the announced eight octets run out, and the
    // decoder then prints its termination marker.
    const std::string cut =
        "    message type = (MM) IDENTIFICATION RESPONSE\n"
        "    length of mobile identity IE = 0x08\n"
        "    type of identity = IMSI\n"
        "    OEI = 1\n"
        "    identity digits =     31015 *** PRINT TERMINATED DUE TO BAD MSG ***\n";
    EXPECT_EQ(carry(UP, msg, true, hex("10 32")), l3_lines(msg) + cut);
    // Same output with and without the trailer octets 10 32, which proves the digits stop at the
    // message end and not the record end.
    EXPECT_EQ(carry(UP, msg, true), l3_lines(msg) + cut);
    // The length octet itself missing: nothing of the identity is there.
    auto bare = hex("05 19");
    // With the message ending at its type octet, the identity length reads as 0 and the type as no
    // identity. The record's trailing octets are not borrowed.
    EXPECT_EQ(carry(UP, bare, true, hex("03 11 32 F4")),
              l3_lines(bare) +
                  "    message type = (MM) IDENTIFICATION RESPONSE\n"
                  "    length of mobile identity IE = 0x00\n"
                  "    type of identity = no identity\n"
                  "    OEI = 0\n"
                  "    identity digits =      *** PRINT TERMINATED DUE TO BAD MSG ***\n");
}

TEST(MmContentBounds, LongestIdentityFitsItsDigitText) {
    // 255 identity octets announced and present: 1 + 2 x 254 digits.
    std::vector<uint8_t> msg(2 + 1 + 255, 0x98);
    msg[0] = 0x05;
    msg[1] = 0x19;
    msg[2] = 0xFF;
    // From the expected text, the high nibble 9 is the first digit and the low nibble gives IMSI
    // with OEI 0. Each following 0x98 octet prints 8 then 9.
    msg[3] = 0x91;
    std::string digits = "9";
    // 1 + 2 × 254 = 509 digits, the most a maximal identity can print.
    for (int i = 0; i < 254; ++i) digits += "89";
    EXPECT_EQ(carry(UP, msg, true),
              l3_lines(msg) +
                  "    message type = (MM) IDENTIFICATION RESPONSE\n"
                  "    length of mobile identity IE = 0xFF\n"
                  "    type of identity = IMSI\n"
                  "    OEI = 0\n"
                  "    identity digits =     " +
                  digits + "\n");
}

TEST(MmContentBounds, LengthFieldBelowTwoLeavesNoContent) {
    // A one-octet message: the type octet is read from the record, but the content is empty
    // (the content length does not wrap round to 65535).
    auto body = hex("01 00 05 31 0B");
    EXPECT_EQ(decoder_lines(decode_with(RR_MM, RRMM_DATA_IND, body, [](Options& s) { s.parse_peer_to_peer = 1; })),
              "    ie_l3_msg.l3_msg_length = 0x0001\n"
              "    ie_l3_msg.l3_msg = 05\n"
              "    message type = (MM) STATUS\n"
              "    reject cause = unknown\n");
}

TEST(MmContentBounds, LengthFieldBeyondTheRecord) {
    // The dump stops at the record's end; the message is still decoded from offset 2.
    auto body = hex("10 00 05 31 0B");
    EXPECT_EQ(decoder_lines(decode_with(RR_MM, RRMM_DATA_IND, body, [](Options& s) { s.parse_peer_to_peer = 1; })),
              "    ie_l3_msg.l3_msg_length = 0x0010\n"
              "    ie_l3_msg.l3_msg = 05310B\n"
              "    message type = (MM) STATUS\n"
              "    reject cause = PLMN not allowed\n");
}

// Every MM message cut at every record length and at every message length: no read outside the
// record (the sanitizer build proves it), and never a crash.
TEST(MmContentBounds, EveryCutIsSafe) {
    // Full messages of each MM content decoder. "05 19 FF 39 01" announces 255 identity octets
    // with two present, and "FF F4" does the same inside a CM service request.
    const std::vector<std::pair<Dir, const char*>> messages = {
        {DOWN, "05 02 13F021 1234 17 05 F4 12345678 A1"}, {DOWN, "05 12 0A 00112233445566778899AABBCCDDEEFF"},
        {DOWN, "05 1A 32F451 ABCD 05 F4 01020304"},       {DOWN, "05 18 F1"},
        {DOWN, "05 04 0D"},                               {UP, "05 01 57 08 39 01 51 10 32 54 76 98"},
        {UP, "05 08 79 13F021 1234 57 08 4A 09 51 24 30 32 57 81"},
        {UP, "05 14 DEADBEEF"},                           {UP, "05 19 FF 39 01"},
        {UP, "05 24 31 035758A6 FF F4 12345678"},
    };
    for (const auto& [dir, text] : messages) {
        auto msg = hex(text);
        auto full = cat(le16(msg.size()), msg);
        // Cuts the record itself, from a single length octet up to the whole body; the carrier's
        // length line must print even when the field is incomplete.
        for (size_t n = 1; n <= full.size(); ++n) {
            std::vector<uint8_t> body(full.begin(), full.begin() + static_cast<long>(n));
            std::string out =
                decode_with(dir == DOWN ? RR_MM : MM_RR, 2, body, [](Options& s) { s.parse_peer_to_peer = 1; });
            EXPECT_NE(out.find("ie_l3_msg.l3_msg_length"), std::string::npos) << text << " cut at " << n;
        }
        // Keeps the whole message in the record but sweeps the length field from 0 to two past the
        // message, so the content end falls before, at and beyond the record end.
        for (size_t len = 0; len <= msg.size() + 2; ++len) {
            auto body = cat(le16(len), msg);
            std::string out =
                decode_with(dir == DOWN ? RR_MM : MM_RR, 2, body, [](Options& s) { s.parse_peer_to_peer = 1; });
            EXPECT_NE(out.find("message type = "), std::string::npos) << text << " length " << len;
        }
    }
}

// ---- Length kinds: data-link carriers count the two header octets -----------------------------

// Calls the dispatcher for a message at body offset 4 of a primitive on the given interface.
struct DirectDispatch {
    // Kept as a member so the record buffer stays alive across run, since r points into it.
    std::vector<uint8_t> prim;

    std::string run(uint8_t interface_id, const std::vector<uint8_t>& msg_and_rest, uint16_t direction,
                    uint16_t length) {
        // -p on, everything else fresh; context_for then empties the record text.
        fresh_session().opt.parse_peer_to_peer = true;
        // 12 header bytes and 4 body bytes, all zero except the interface id, so the message
        // starts at prim offset 16. The size bytes stay zero because the call bypasses the
        // dispatcher.
        prim.assign(12 + 4, 0);
        prim[0] = interface_id;
        prim.insert(prim.end(), msg_and_rest.begin(), msg_and_rest.end());
        Rec r = context_for(prim);
        // Decodes straight from the message pointer with the given direction and length; the 1 is
        // passed unchanged in every call here.
        Kel_Main_ParsePeerToPeerMsg(r, prim.data() + 16, direction, 1, length);
        // The dispatch must not move the record's end, whatever length it was given.
        EXPECT_EQ(r.end(), prim.data() + prim.size()) << "record end kept";
        return text();
    }
};

TEST(MmContentBounds, DataLinkLengthCountsTheWholeMessage) {
    // A fixed interface id that this test treats as a data-link carrier.
    const uint8_t DL_RR = 21;
    auto accept_then_follow_on = hex("05 02 13F021 1234 A1");
    const std::string lai_only = "    message type = (MM) LOCATION UPDATE ACCEPT\n" + LAI_310_12_1234;
    const std::string with_follow_on = lai_only + "    follow on proceed IE (0xA1)\n";
    DirectDispatch d;
    // Data-link carriers: seven octets are the header and the LAI; eight reach the follow-on element.
    EXPECT_EQ(d.run(DL_RR, accept_then_follow_on, 1, 7), lai_only);
    EXPECT_EQ(d.run(DL_RR, accept_then_follow_on, 1, 8), with_follow_on);
    // Length 1 reaches only the discriminator octet, yet the LAI lines still print, all zero.
    EXPECT_EQ(d.run(DL_RR, accept_then_follow_on, 1, 1), "    message type = (MM) LOCATION UPDATE ACCEPT\n"
                                                          "    LAI:\n"
                                                          "       MCC = 0x000\n"
                                                          "       MNC = 0x00\n"
                                                          "       LAC = 0x0000\n");
    // Mobility carriers: the length counts content octets.
    EXPECT_EQ(d.run(RR_MM, accept_then_follow_on, 1, 5), lai_only);
    EXPECT_EQ(d.run(RR_MM, accept_then_follow_on, 1, 6), with_follow_on);

    // The same through the downlink data-link carrier: its SDU size of 7 leaves the follow-on
    // element, which lies in the record, outside the message.
    auto p_on = [](Options& s) { s.parse_peer_to_peer = 1; };
    auto received = [&](size_t sdu_size) {
        // Body is 01 00, then the SDU size, then the message; prim id 0 on the same interface.
        return decode_with(DL_RR, 0, cat(cat(hex("01 00"), le16(sdu_size)), accept_then_follow_on), p_on);
    };
    // The SDU dump shows exactly sdu_size octets, and the decoded content ends where the dump
    // ends.
    EXPECT_TRUE(received(7).ends_with("    sdu = 050213F0211234\n" + lai_only)) << received(7);
    EXPECT_TRUE(received(8).ends_with("    sdu = 050213F0211234A1\n" + with_follow_on)) << received(8);
}

TEST(MmContentBounds, UplinkSduSizeBoundsTheIdentity) {
    // Yields service_timeout 0x2710, delivery_cnf 1 and SAPI 5. The 00 after the SAPI octet gets
    // no line of its own before sdu_size.
    auto prefix = hex("10270000 01000000 05 00");
    auto sdu = hex("05 19 03 11 32 F4");
    auto run = [&](size_t sdu_size) {
        // AA BB follow the SDU in the record, so a size of 5 leaves F4 just outside it.
        auto body = cat(cat(cat(prefix, le16(sdu_size)), sdu), hex("AA BB"));
        return decoder_lines(decode_with(RR_DL, RRDL_DATA_TX_REQ, body, [](Options& s) { s.parse_peer_to_peer = 1; }));
    };
    const std::string head =
        "    service_timeout = 0x00002710\n"
        "    delivery_cnf = 0x00000001\n"
        "    sapi_send = 0x05\n";
    const std::string id_head =
        "    message type = (MM) IDENTIFICATION RESPONSE\n"
        "    length of mobile identity IE = 0x03\n"
        "    type of identity = IMSI\n"
        "    OEI = 0\n";
    EXPECT_EQ(run(6), head + "    sdu_size = 0x0006\n    sdu_send = 0519031132F4\n" + id_head +
                          "    identity digits =     1234F\n");
    // Without F4 the digits stop after 1, 2, 3 with the termination marker, as the identity
    // announces three octets and only two remain.
    EXPECT_EQ(run(5), head + "    sdu_size = 0x0005\n    sdu_send = 0519031132\n" + id_head +
                          "    identity digits =     123 *** PRINT TERMINATED DUE TO BAD MSG ***\n");
}

// ---- Carriers whose content is never decoded --------------------------------------------------

TEST(MmContentBounds, NamingOnlyCarriersIgnoreP) {
    auto p_on = [](Options& s) { s.parse_peer_to_peer = 1; };
    // CC content is only named: after the carrier fields comes the type line alone, even with -p.
    EXPECT_EQ(decoder_lines(decode_with(CM_MM, CMMM_DATA_REQ, hex("03 07 02 00 03 05"), p_on)),
              "    pp_reference_id.protocol_discriminator = UTIL_CC_PROTOCOL_DISCRIMINATOR (0x03)\n"
              "    pp_reference_id.transaction_id = 0x07\n"
              "    pp_l3_msg.l3_msg_length = 0x0002\n"
              "    pp_l3_msg.l3_msg = 0305\n"
              "    message type = (CC) SETUP_MSG_ID\n");
    // Uplink: 0x24 is a CM service request only in the uplink table.
    EXPECT_EQ(last_line(decoder_lines(decode_with(CM_MM, CMMM_DATA_REQ, hex("05 00 03 00 05 24 31"), p_on))),
              "    message type = (MM) CM SERVICE REQUEST\n");
    // The same STATUS message that RR_MM decodes to a reject cause is only named on this carrier.
    EXPECT_EQ(decoder_lines(decode_with(MM_CM, MMCM_DATA_IND, hex("03 85 02 00 03 00 05 31 0B"), p_on)),
              "    pp_reference_id.protocol_discriminator = 0x03\n"
              "    pp_reference_id.transaction_id = 0x85\n"
              "    pp_channel_type = UTIL_VOICE_FULL_RATE (0x02)\n"
              "    pp_l3_msg.l3_msg_length = 0x0003\n"
              "    pp_l3_msg.l3_msg = 05310B\n"
              "    message type = (MM) STATUS\n");
}

// ---- The -p option end to end -------------------------------------------------------------------

TEST(KelPeerToPeer, OptionSwitchesContentDecodingOn) {
    ScratchDir dir;
    // The record shows up in the output as interface 26 (0x1A), primitive 2 with sequence number
    // 3.
    write_bytes(dir / "in.kel", log_from_text("record 3 26 2 : 03 00 05 31 0B"));
    const std::string head =
        "RR_MM_INTER (0x1A)\t  RRMM_DATA_IND_PID (2)     Size:5\n"
        "   Unparsed Data: 030005310B\n"
        "    ie_l3_msg.l3_msg_length = 0x0003\n"
        "    ie_l3_msg.l3_msg = 05310B\n"
        "    message type = (MM) STATUS\n";
    const std::string tail = "   Allocation Sequence Number: 3\n\n";
    // Both runs share the scratch directory; the second overwrites out.txt before it is read.
    for (const char* args : {"-i in.kel -o out.txt", "-p -i in.kel -o out.txt"}) {
        auto r = dir.run(args);
        EXPECT_EQ(r.status, 0);
        const bool p = std::string(args).starts_with("-p");
        EXPECT_EQ(mask_stamp(read_file(dir / "out.txt")),
                  header_for(args) + head + (p ? "    reject cause = PLMN not allowed\n" : "") + tail);
    }
}

}  // namespace
