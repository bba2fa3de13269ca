// Name tables and field printers shared by the radio-resource, mobility and connection-management
// interface files.
#pragma once

#include <cstdint>

#include "parse_msg.h"
#include "peer_to_peer.h"

// Abort causes as the radio-resource task reports them.
inline constexpr const char* Abort_cause_names[] = {
    "UTIL_ABORT_CAUSE_ACC_CLASS_BARRED", "UTIL_ABORT_CAUSE_ACQ_BLOCKED",       "UTIL_ABORT_CAUSE_ACQ_FAILED",
    "UTIL_ABORT_CAUSE_BCCH_LOST",        "UTIL_ABORT_CAUSE_NO_BEAM_AVAILABLE", "UTIL_ABORT_CAUSE_NETWORK_BUSY",
    "UTIL_ABORT_CAUSE_AUTH_FAILURE",     "UTIL_ABORT_CAUSE_NETWORK_REJ",       "UTIL_ABORT_CAUSE_NORMAL",
    "UTIL_ABORT_CAUSE_MAX_LINK_OUTAGE",  "UTIL_ABORT_CAUSE_LINK_FAILURE",      "UTIL_ABORT_CAUSE_ACC_RESTRICTED",
    "UTIL_ABORT_CAUSE_ACC_DENIED",       "UTIL_ABORT_CAUSE_ANT_STOWED",
};

// The same causes as mobility management hands them on, with its own no-service cause at the end.
inline constexpr const char* abort_ind_t_names[] = {
    "UTIL_ABORT_CAUSE_ACC_CLASS_BARRED", "UTIL_ABORT_CAUSE_ACQ_BLOCKED",       "UTIL_ABORT_CAUSE_ACQ_FAILED",
    "UTIL_ABORT_CAUSE_BCCH_LOST",        "UTIL_ABORT_CAUSE_NO_BEAM_AVAILABLE", "UTIL_ABORT_CAUSE_NETWORK_BUSY",
    "UTIL_ABORT_CAUSE_AUTH_FAILURE",     "UTIL_ABORT_CAUSE_NETWORK_REJ",       "UTIL_ABORT_CAUSE_NORMAL",
    "UTIL_ABORT_CAUSE_MAX_LINK_OUTAGE",  "UTIL_ABORT_CAUSE_LINK_FAILURE",      "UTIL_ABORT_CAUSE_ACC_RESTRICTED",
    "UTIL_ABORT_CAUSE_ACC_DENIED",       "UTIL_ABORT_CAUSE_ANT_STOWED",        "UTIL_ABORT_CAUSE_NO_SVC",
};

// Protocol discriminator of a CM connection by name; a discriminator other than call control, short
// message or supplementary service prints nothing. Returns whether a line was printed.
inline bool print_pp_protocol_discriminator(Rec& r, uint8_t pd) {
    const unsigned value = pd;
    switch (pd) {
        case 3:
            r.print("pp_reference_id.protocol_discriminator = UTIL_CC_PROTOCOL_DISCRIMINATOR (0x%02X)\n", value);
            return true;
        case 9:
            r.print("pp_reference_id.protocol_discriminator = UTIL_SMS_PROTOCOL_DISCRIMINATOR (0x%02X)\n", value);
            return true;
        case 11:
            r.print("pp_reference_id.protocol_discriminator = UTIL_SS_PROTOCOL_DISCRIMINATOR (0x%02X)\n", value);
            return true;
        default:
            return false;
    }
}

// Discriminator and transaction identifier of the connection, bytes 0 and 1, both in hex.
inline void print_pp_reference_id_hex(Rec& r) {
    r.print("pp_reference_id.protocol_discriminator = 0x%02X\n",
            static_cast<unsigned>(r.u8(0)));
    r.print("pp_reference_id.transaction_id = 0x%02X\n", static_cast<unsigned>(r.u8(1)));
}

// The layer-3 message of the CM <-> MM carriers: its length at body offset msg_offset - 2 and its
// octets from msg_offset, dumped, then only named (no content decoding: with content flag 0 the
// length only tells the dispatcher how far the message reaches).
inline void print_pp_l3_msg(Rec& r, size_t msg_offset, uint16_t direction) {
    const uint16_t length = r.le16(msg_offset - 2);
    r.print("pp_l3_msg.l3_msg_length = 0x%04X\n", static_cast<unsigned>(length));
    const uint8_t* msg = r.at(msg_offset);
    r.dump_hex(msg, "pp_l3_msg.l3_msg = %s\n", length);
    Kel_Main_ParsePeerToPeerMsg(r, msg, direction, 0, static_cast<uint16_t>(length >= 2 ? length - 2 : 0));
}

// The layer-3 message of the RR <-> MM primitives: its length at body offset 0-1 and its octets from 2,
// dumped up to the end of the record. Returns the message position and its length field.
inline const uint8_t* print_ie_l3_msg(Rec& r, uint16_t& length) {
    length = r.le16(0);
    r.print("ie_l3_msg.l3_msg_length = 0x%04X\n", static_cast<unsigned>(length));
    const uint8_t* msg = r.at(2);
    r.dump_hex(msg, "ie_l3_msg.l3_msg = %s\n", length);
    return msg;
}

// As print_ie_l3_msg, then the message is named and its content decoded (content length = length
// field minus the two header octets; a length below 2 leaves no content instead of wrapping round).
inline void print_and_decode_ie_l3_msg(Rec& r, uint16_t direction) {
    uint16_t length = 0;
    const uint8_t* msg = print_ie_l3_msg(r, length);
    Kel_Main_ParsePeerToPeerMsg(r, msg, direction, 1, static_cast<uint16_t>(length >= 2 ? length - 2 : 0));
}
