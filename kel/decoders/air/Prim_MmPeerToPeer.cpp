// Content decoders of the mobility-management air-interface messages. Content octets are counted from
// octet 2 of the message; multi-octet values are big-endian. The dispatcher has narrowed the record to the end
// of the carried message, so an octet the message lacks reads as absent.
#include "Prim_MmPeerToPeer.h"

#include <cstdio>
#include <cstring>
#include <span>

namespace {

constexpr CodeName cm_serv_type[] = {
    {1, "mo call est or packet mode conn est"},
    {2, "emergency call est"},
    {4, "short message service"},
    {8, "supplementary service activation"},
};

constexpr CodeName reject_cause[] = {
    {2, "IMSI unknown in HLR"},
    {3, "illegal MS"},
    {4, "IMSI unknown in VLR"},
    {5, "IMEI not accepted"},
    {6, "illegal ME"},
    {11, "PLMN not allowed"},
    {12, "location area not allowed"},
    {13, "nat'l roaming not allowed in loc area"},
    {17, "network failure"},
    {22, "congestion"},
    {32, "serv option not supported"},
    {33, "serv option not subscribed"},
    {34, "serv option out of order"},
    {38, "call can not be identified"},
    {95, "semantically incorrect message"},
    {96, "mandatory info element error"},
    {97, "message type non-existent"},
    {98, "message type incompat with protocol state"},
    {99, "info element no existent"},
    {100, "conditional info element error"},
    {101, "message not compat with call state"},
    {111, "protocol error"},
    {255, "reject cause undefined"},
};

// Type-of-identity names, indexed by bits 0-2 of the identity's first octet.
constexpr const char* identity_type_names[] = {"no identity", "IMSI",    "IMEI",    "unknown",
                                               "TMSI",        "unknown", "unknown", "unknown"};
constexpr uint8_t IDENTITY_TMSI = 4;

constexpr uint8_t MOBILE_ID_IEI = 0x17;
constexpr uint8_t FOLLOW_ON_PROCEED_IEI = 0xA1;

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// The LAI of five octets at p: MCC digits, MNC digits and the LAC.
void Prim_MmPeerToPeer_LaiParser(const uint8_t* p, Rec& r) {
    const uint8_t o0 = r.u8_at(p, 0), o1 = r.u8_at(p, 1), o2 = r.u8_at(p, 2);
    const char mcc[] = {HEX_DIGITS[o0 & 0x0F], HEX_DIGITS[o0 >> 4], HEX_DIGITS[o1 & 0x0F], '\0'};
    const char mnc[] = {HEX_DIGITS[o2 & 0x0F], HEX_DIGITS[o2 >> 4], '\0'};
    char lac[5];
    std::snprintf(lac, sizeof lac, "%02X%02X", static_cast<unsigned>(r.u8_at(p, 3)),
                  static_cast<unsigned>(r.u8_at(p, 4)));
    r.print("LAI:\n");
    r.print("   MCC = 0x%s\n", mcc);
    r.print("   MNC = 0x%s\n", mnc);
    r.print("   LAC = 0x%s\n", lac);
}

// The mobile identity whose length octet is at id; returns that length. Digits are printed for the
// octets the message holds; an identity announced longer than the message ends its digits with the
// terminated note.
uint8_t print_mobile_identity(const uint8_t* id, Rec& r) {
    static const char TERMINATED[] = " *** PRINT TERMINATED DUE TO BAD MSG ***";
    const uint8_t length = r.u8_at(id);
    const uint8_t first = r.u8_at(id, 1);
    const uint8_t type = first & 0x07;
    r.print("length of mobile identity IE = 0x%02X\n", static_cast<unsigned>(length));
    r.print("type of identity = %s\n", identity_type_names[type]);
    r.print("OEI = %d\n", (first >> 3) & 1);
    r.print("identity digits = ");

    // One digit from octet 1 and two from each of octets 2 to 255, and the note.
    char digits[1 + 2 * 254 + sizeof TERMINATED];
    char* d = digits;
    if (type != IDENTITY_TMSI && r.inside(r.advance(id, 1))) *d++ = HEX_DIGITS[first >> 4];
    for (unsigned i = 2; i <= length; ++i) {
        const uint8_t* octet = r.advance(id, i);
        if (!r.inside(octet)) break;
        const uint8_t value = r.u8_at(octet);
        *d++ = HEX_DIGITS[value & 0x0F];
        *d++ = HEX_DIGITS[value >> 4];
    }
    *d = '\0';
    // The last octet the length octet announces (the length octet itself for 0) must lie in the message.
    if (!r.inside(r.advance(id, length))) std::strcat(digits, TERMINATED);
    r.print("%s\n", digits);
    return length;
}

void Prim_MmPeerToPeer_CmServTypeParser(uint8_t service_type, Rec& r) {
    const char* name = code_name(cm_serv_type, service_type, nullptr);
    if (name) {
        r.print("CM service type = %s\n", name);
    } else {
        r.print("CM service type = unknown\n");
    }
}

}  // namespace

void Prim_MmPeerToPeer_AuthReqParser(const uint8_t* content, Rec& r, uint16_t) {
    r.print("cipher key seq num = 0x%01X\n", static_cast<unsigned>(r.u8_at(content)));
    r.dump_hex(r.advance(content, 1), "auth param RAND = %s\n", 16);
}

void Prim_MmPeerToPeer_AuthRespParser(const uint8_t* content, Rec& r, uint16_t) {
    r.dump_hex(content, "auth param SRES = %s\n", 4);
}

void Prim_MmPeerToPeer_CmServReqParser(const uint8_t* content, Rec& r, uint16_t) {
    const uint8_t octet0 = r.u8_at(content);
    Prim_MmPeerToPeer_CmServTypeParser(octet0 & 0x0F, r);
    r.print("cipher key seq num = 0x%01X\n", static_cast<unsigned>(octet0 >> 4));
    r.dump_hex(r.advance(content, 1),
               "mobile station classmark = %s\n", 4);
    print_mobile_identity(r.advance(content, 5), r);
}

void Prim_MmPeerToPeer_IdentTypeParser(const uint8_t* content, Rec& r, uint16_t) {
    // The names carry their own line end, so the line is followed by an empty one.
    static constexpr const char* names[] = {"no identity\n", "IMSI\n", "IMEI\n", "unknown\n",
                                            "TMSI\n",        "unknown\n", "unknown\n", "unknown\n"};
    r.print("type of identity = %s\n", names[r.u8_at(content) & 0x07]);
}

void Prim_MmPeerToPeer_ImsiDetachIndParser(const uint8_t* content, Rec& r, uint16_t) {
    r.print("mobile station classmark = 0x%02X\n", static_cast<unsigned>(r.u8_at(content)));
    print_mobile_identity(r.advance(content, 1), r);
}

void Prim_MmPeerToPeer_LocuReqParser(const uint8_t* content, Rec& r, uint16_t) {
    static constexpr const char* updating_types[] = {
        "updating type = normal location updating\n", "updating type = periodic updating\n",
        "updating type = IMSI attach\n", "updating type = reserved\n"};
    const uint8_t octet0 = r.u8_at(content);
    r.print("%s", updating_types[octet0 & 0x03]);
    if (octet0 & 0x08) {
        r.print("follow on proceed = follow-on request pending\n");
    } else {
        r.print("follow on proceed = no follow-on request pending\n");
    }
    r.print("ciphering key sequence number = 0x%01X\n", static_cast<unsigned>(octet0 >> 4));
    Prim_MmPeerToPeer_LaiParser(r.advance(content, 1), r);
    r.print("mobile station classmark = 0x%02X\n", static_cast<unsigned>(r.u8_at(content, 6)));
    print_mobile_identity(r.advance(content, 7), r);
}

void Prim_MmPeerToPeer_LocuAccParser(const uint8_t* content, Rec& r, uint16_t) {
    Prim_MmPeerToPeer_LaiParser(content, r);
    // Optional elements, looked for only inside the message (an absent octet reads as 0).
    size_t next = 5;
    if (r.u8_at(content, 5) == MOBILE_ID_IEI) {
        next = 7 + size_t{print_mobile_identity(r.advance(content, 6), r)};
    }
    if (r.u8_at(content, next) == FOLLOW_ON_PROCEED_IEI) {
        r.print("follow on proceed IE (0xA1)\n");
    }
}

void Prim_MmPeerToPeer_MobileIdParser(const uint8_t* content, Rec& r, uint16_t) {
    print_mobile_identity(content, r);
}

void Prim_MmPeerToPeer_RejectCauseParser(const uint8_t* content, Rec& r, uint16_t) {
    const char* name = code_name(reject_cause, r.u8_at(content), nullptr);
    if (name) {
        r.print("reject cause = %s\n", name);
    } else {
        r.print("reject cause = unknown\n");
    }
}

void Prim_MmPeerToPeer_TmsiReallocCmdParser(const uint8_t* content, Rec& r, uint16_t) {
    Prim_MmPeerToPeer_LaiParser(content, r);
    print_mobile_identity(r.advance(content, 5), r);
}
