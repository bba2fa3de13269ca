// Content decoders of the mobility-management air-interface messages. Content octets are counted from
// octet 2 of the message; multi-octet values are big-endian. The dispatcher has set msg_end to the end
// of the carried message, so an octet the message lacks reads as absent.
#include "Prim_MmPeerToPeer.h"

#include <cstring>
#include <span>

namespace {

struct CodeName {
    uint8_t code;
    const char* name;
};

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

const char* code_name(std::span<const CodeName> table, uint8_t code) {
    for (const CodeName& row : table) {
        if (row.code == code) return row.name;
    }
    return nullptr;
}

// The LAI of five octets at p: MCC digits, MNC digits and the LAC.
void Prim_MmPeerToPeer_LaiParser(const uint8_t* p, char* out, ParseInfo* state) {
    const uint8_t o0 = get_u8_at(state, p, 0), o1 = get_u8_at(state, p, 1), o2 = get_u8_at(state, p, 2);
    const char mcc[] = {HEX_DIGITS[o0 & 0x0F], HEX_DIGITS[o0 >> 4], HEX_DIGITS[o1 & 0x0F], '\0'};
    const char mnc[] = {HEX_DIGITS[o2 & 0x0F], HEX_DIGITS[o2 >> 4], '\0'};
    char lac[5];
    std::snprintf(lac, sizeof lac, "%02X%02X", static_cast<unsigned>(get_u8_at(state, p, 3)),
                  static_cast<unsigned>(get_u8_at(state, p, 4)));
    Kel_printf(state, out, "LAI:\n");
    Kel_printf(state, out, "   MCC = 0x%s\n", mcc);
    Kel_printf(state, out, "   MNC = 0x%s\n", mnc);
    Kel_printf(state, out, "   LAC = 0x%s\n", lac);
}

// The mobile identity whose length octet is at id; returns that length. Digits are printed for the
// octets the message holds; an identity announced longer than the message ends its digits with the
// terminated note.
uint8_t print_mobile_identity(const uint8_t* id, char* out, ParseInfo* state) {
    static const char TERMINATED[] = " *** PRINT TERMINATED DUE TO BAD MSG ***";
    const uint8_t length = get_u8(state, id);
    const uint8_t first = get_u8_at(state, id, 1);
    const uint8_t type = first & 0x07;
    Kel_printf(state, out, "length of mobile identity IE = 0x%02X\n", static_cast<unsigned>(length));
    Kel_printf(state, out, "type of identity = %s\n", identity_type_names[type]);
    Kel_printf(state, out, "OEI = %d\n", (first >> 3) & 1);
    Kel_printf(state, out, "identity digits = ");

    // One digit from octet 1 and two from each of octets 2 to 255, and the note.
    char digits[1 + 2 * 254 + sizeof TERMINATED];
    char* d = digits;
    if (type != IDENTITY_TMSI && in_msg(state, msg_advance(state, id, 1))) *d++ = HEX_DIGITS[first >> 4];
    for (unsigned i = 2; i <= length; ++i) {
        const uint8_t* octet = msg_advance(state, id, i);
        if (!in_msg(state, octet)) break;
        const uint8_t value = get_u8(state, octet);
        *d++ = HEX_DIGITS[value & 0x0F];
        *d++ = HEX_DIGITS[value >> 4];
    }
    *d = '\0';
    // The last octet the length octet announces (the length octet itself for 0) must lie in the message.
    if (!in_msg(state, msg_advance(state, id, length))) std::strcat(digits, TERMINATED);
    Kel_printf(state, out, "%s\n", digits);
    return length;
}

void Prim_MmPeerToPeer_CmServTypeParser(uint8_t service_type, char* out, ParseInfo* state) {
    const char* name = code_name(cm_serv_type, service_type);
    if (name) {
        Kel_printf(state, out, "CM service type = %s\n", name);
    } else {
        Kel_printf(state, out, "CM service type = unknown\n");
    }
}

}  // namespace

void Prim_MmPeerToPeer_AuthReqParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    Kel_printf(state, out, "cipher key seq num = 0x%01X\n", static_cast<unsigned>(get_u8(state, content)));
    prim_print_bytes_hex(state->msg_start, out, state, msg_advance(state, content, 1), "auth param RAND = %s\n", 16);
}

void Prim_MmPeerToPeer_AuthRespParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    prim_print_bytes_hex(state->msg_start, out, state, content, "auth param SRES = %s\n", 4);
}

void Prim_MmPeerToPeer_CmServReqParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    const uint8_t octet0 = get_u8(state, content);
    Prim_MmPeerToPeer_CmServTypeParser(octet0 & 0x0F, out, state);
    Kel_printf(state, out, "cipher key seq num = 0x%01X\n", static_cast<unsigned>(octet0 >> 4));
    prim_print_bytes_hex(state->msg_start, out, state, msg_advance(state, content, 1),
                         "mobile station classmark = %s\n", 4);
    print_mobile_identity(msg_advance(state, content, 5), out, state);
}

void Prim_MmPeerToPeer_IdentTypeParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    // The names carry their own line end, so the line is followed by an empty one.
    static constexpr const char* names[] = {"no identity\n", "IMSI\n", "IMEI\n", "unknown\n",
                                            "TMSI\n",        "unknown\n", "unknown\n", "unknown\n"};
    Kel_printf(state, out, "type of identity = %s\n", names[get_u8(state, content) & 0x07]);
}

void Prim_MmPeerToPeer_ImsiDetachIndParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    Kel_printf(state, out, "mobile station classmark = 0x%02X\n", static_cast<unsigned>(get_u8(state, content)));
    print_mobile_identity(msg_advance(state, content, 1), out, state);
}

void Prim_MmPeerToPeer_LocuReqParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    static constexpr const char* updating_types[] = {
        "updating type = normal location updating\n", "updating type = periodic updating\n",
        "updating type = IMSI attach\n", "updating type = reserved\n"};
    const uint8_t octet0 = get_u8(state, content);
    Kel_printf(state, out, "%s", updating_types[octet0 & 0x03]);
    if (octet0 & 0x08) {
        Kel_printf(state, out, "follow on proceed = follow-on request pending\n");
    } else {
        Kel_printf(state, out, "follow on proceed = no follow-on request pending\n");
    }
    Kel_printf(state, out, "ciphering key sequence number = 0x%01X\n", static_cast<unsigned>(octet0 >> 4));
    Prim_MmPeerToPeer_LaiParser(msg_advance(state, content, 1), out, state);
    Kel_printf(state, out, "mobile station classmark = 0x%02X\n", static_cast<unsigned>(get_u8_at(state, content, 6)));
    print_mobile_identity(msg_advance(state, content, 7), out, state);
}

void Prim_MmPeerToPeer_LocuAccParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    Prim_MmPeerToPeer_LaiParser(content, out, state);
    // Optional elements, looked for only inside the message (an absent octet reads as 0).
    size_t next = 5;
    if (get_u8_at(state, content, 5) == MOBILE_ID_IEI) {
        next = 7 + size_t{print_mobile_identity(msg_advance(state, content, 6), out, state)};
    }
    if (get_u8_at(state, content, next) == FOLLOW_ON_PROCEED_IEI) {
        Kel_printf(state, out, "follow on proceed IE (0xA1)\n");
    }
}

void Prim_MmPeerToPeer_MobileIdParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    print_mobile_identity(content, out, state);
}

void Prim_MmPeerToPeer_RejectCauseParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    const char* name = code_name(reject_cause, get_u8(state, content));
    if (name) {
        Kel_printf(state, out, "reject cause = %s\n", name);
    } else {
        Kel_printf(state, out, "reject cause = unknown\n");
    }
}

void Prim_MmPeerToPeer_TmsiReallocCmdParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    Prim_MmPeerToPeer_LaiParser(content, out, state);
    print_mobile_identity(msg_advance(state, content, 5), out, state);
}
