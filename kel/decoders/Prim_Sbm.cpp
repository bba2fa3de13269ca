// SBM_MM_INTER (161), MM_SBM_INTER (162), SBM_ATC_INTER (163), ATC_SBM_INTER (164), RR_SBM_INTER (165): short-burst messaging primitives,
// and the content decoders of the short-burst-messaging air-interface messages.
//
// Inside the air-interface messages multi-octet fields are big-endian unless noted; primitive bodies
// are little-endian. The dispatcher has set msg_end to the end of the carried message whatever its
// carrier counts, so the content length is the distance to msg_end.
#include "Prim_Sbm.h"
#include "air_msg_util.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "parse_interfaces.h"
#include "prim_tables.h"

namespace {

using namespace air_msg;

constexpr const char* access_disposition_names[] = {
    "SBM_ADI_APPROVED", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown",
    "SBM_ADI_DENIED",   "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "SBM_ADI_DENIED_LOCK",
};

constexpr const char* access_detail_code_names[] = {
    "SBM_ADC_SUCCESS",       "SBM_ADC_MO_SUCCESS",     "SBM_ADC_SUCCESS_BAD_LOC", "unknown",
    "unknown",               "unknown",                "unknown",                 "unknown",
    "unknown",               "unknown",                "SBM_ADC_SBD_TIMEOUT",     "SBM_ADC_MO_QUEUE_FULL",
    "SBM_ADC_MO_TOO_BIG",    "SBM_ADC_INCOMPLETE",     "SBM_ADC_PROTOCOL_ERROR",  "SBM_ADI_DENIED_LOCK",
};

constexpr const char* up_status_names[] = {
    "SBM_UPSTATUS_SUCCESS",          // 0
    "SBM_UPSTATUS_MO_SUCCESS",       // 1
    "SBM_UPSTATUS_SUCCESS_BAD_LOC",  // 2
    "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown",  // 3-9
    "SBM_UPSTATUS_SBD_TIMEOUT",      // 10
    "SBM_UPSTATUS_MO_QUEUE_FULL",    // 11
    "SBM_UPSTATUS_MO_TOO_BIG",       // 12
    "SBM_UPSTATUS_INCOMPLETE",       // 13
    "SBM_UPSTATUS_PROTOCOL_ERROR",   // 14
    "SBM_UPSTATUS_DENIAL",           // 15
    "SBM_UPSTATUS_LOCKED",           // 16
    "SBM_UPSTATUS_LOCAL_TIMEOUT",    // 17
    "SBM_UPSTATUS_LINK_LOST",        // 18
    "SBM_UPSTATUS_LINK_FAILURE",     // 19
    "SBM_UPSTATUS_UNKNOWN_ERROR",    // 20
    "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "unknown",
    "unknown", "unknown",            // 21-31
    "SBM_UPSTATUS_NO_SERVICE",       // 32
    "SBM_UPSTATUS_ANTENNA_FAULT",    // 33
    "SBM_UPSTATUS_RADIO_DISABLED",   // 34
    "SBM_UPSTATUS_BUSY",             // 35
    "SBM_UPSTATUS_TRY_LATER",        // 36
};
static_assert(std::size(up_status_names) == 37);

constexpr const char* session_reason_names[] = {
    "SBM_SESSION_REASON_STANDARD",     "SBM_SESSION_REASON_EXTENDED",          "SBM_SESSION_REASON_EXTENDED_ATR",
    "SBM_SESSION_REASON_REGISTRATION", "SBM_SESSION_REASON_AUTO_REGISTRATION", "SBM_SESSION_REASON_DETACH",
};

constexpr const char* sbd_session_type_names[] = {"SBM_SESSION_TYPE_MO", "SBM_SESSION_TYPE_ATR", "SBM_SESSION_TYPE_REG",
                                                  "SBM_SESSION_TYPE_AUTOREG"};

constexpr const char* auto_reg_event_names[] = {"SBD_AREG_SUGGEST", "SBD_AREG_REGISTERED", "SBD_AREG_FAILED"};

constexpr const char* mm_sbm_idle_reason_names[] = {
    "SBM_IDLE_REASON_RELEASED",      "SBM_IDLE_REASON_INACTIVE",      "SBM_IDLE_REASON_BUSY",
    "SBM_IDLE_REASON_NO_SERVICE",    "SBM_IDLE_REASON_ANTENNA_FAULT", "SBM_IDLE_REASON_LOCAL_TIMEOUT",
    "SBM_IDLE_REASON_LINK_FAILURE",
};

constexpr const char* crc_status_names[] = {"OK", "Failed"};

// Element types, bits 4-7 of an element's first octet.
constexpr uint8_t IE_PAYLOAD = 0x1, IE_DATA_DOWNLOAD = 0x2, IE_GRID_CODE = 0x4, IE_CRC_STATUS = 0x5,
                  IE_SSD_UNLOCK_KEY = 0xD, IE_ABORT = 0xE;

constexpr uint8_t REASON_SBM = 2;
constexpr size_t ARM_COMMON_OCTETS = 5;
constexpr size_t ARM_REVISION_OCTETS = 24;
// Bits 0-3 of the first revision octet that announce a payload after the measurement part.
constexpr uint8_t ARM_PAYLOAD_MARK = 5;
constexpr int PAYLOAD_COUNT_MAX = 4093;
constexpr size_t PAYLOAD_OCTETS_PER_LINE = 30;

// The longest text of one access decision element (the location grid code, four lines).
constexpr size_t ADNM_ELEMENT_MAX = 128;

int signed4(int nibble) { return nibble >= 8 ? nibble - 16 : nibble; }

// The payload dump: 30 octets to a line, the lines after the first led by eight blanks. Each line is
// its own piece (Kel_printf's four blanks and four of our own make the eight), so a payload of any
// length is printed whole, in the same text as one piece would give, without overflowing the
// formatting buffer.
void print_payload(const uint8_t* p, size_t n, char* out, ParseInfo* state) {
    if (n == 0) {
        Kel_printf(state, out, "No SBM Payload Data\n");
        return;
    }
    for (size_t start = 0; start < n; start += PAYLOAD_OCTETS_PER_LINE) {
        char line[2 * PAYLOAD_OCTETS_PER_LINE + 1];
        char* t = line;
        for (size_t i = start; i < n && i < start + PAYLOAD_OCTETS_PER_LINE; ++i) {
            const uint8_t v = get_u8_at(state, p, i);
            *t++ = HEX_DIGITS[v >> 4];
            *t++ = HEX_DIGITS[v & 0x0F];
        }
        *t = '\0';
        if (start == 0) {
            Kel_printf(state, out, "SBM Payload Data:\n        %s\n", line);
        } else {
            Kel_printf(state, out, "    %s\n", line);
        }
    }
}

// CRC status element (3 octets).
void print_crc_status(const uint8_t* e, char* out, ParseInfo* state) {
    const int status = lo(get_u8(state, e));
    Kel_printf(state, out, "CRC Status IE\n");
    Kel_printf(state, out, "     Status: %s (0x%02X)\n", name_of(crc_status_names, static_cast<unsigned long>(status)),
               status);
    Kel_printf(state, out, "     CRC = 0x%04X\n", get_be16(state, msg_advance(state, e, 1)));
}

// Eight octets as 16 hex digits, each octet low digit first.
void print_digit_identity(const uint8_t* p, char* out, ParseInfo* state, const char* label) {
    char digits[17];
    for (size_t i = 0; i < 8; ++i) {
        const uint8_t v = get_u8_at(state, p, i);
        digits[2 * i] = HEX_DIGITS[v & 0x0F];
        digits[2 * i + 1] = HEX_DIGITS[v >> 4];
    }
    digits[16] = '\0';
    Kel_printf(state, out, "%s = 0x%s\n", label, digits);
}

void print_msn(const uint8_t* p, char* out, ParseInfo* state) {
    const unsigned msn = get_be16(state, p);
    Kel_printf(state, out, "ZTU Message Sequence Number = %d (0x%04X)\n", msn, msn);
}

// Measurement part (revision offsets 16-23) and the payload that may follow it.
void print_arm_tail(const uint8_t* rev, char* out, ParseInfo* state) {
    Kel_printf(state, out, "ZTU Geolocation Measurement Data:  \n");
    Kel_printf(state, out, "    Doppler Advance Value = %d\n", get_be16(state, msg_advance(state, rev, 16)));
    Kel_printf(state, out, "    Timing Advance Value = %d\n", get_be16(state, msg_advance(state, rev, 18)));
    Kel_printf(state, out, "ZTU Frame Number = %02X%02X%02X%02X\n", get_u8_at(state, rev, 20),
               get_u8_at(state, rev, 21), get_u8_at(state, rev, 22), get_u8_at(state, rev, 23));
    const size_t left = content_octets(state, rev);
    const size_t payload = left > ARM_REVISION_OCTETS ? left - ARM_REVISION_OCTETS : 0;
    if (lo(get_u8(state, rev)) == ARM_PAYLOAD_MARK && payload > 0) {
        print_payload(msg_advance(state, rev, ARM_REVISION_OCTETS), payload, out, state);
    } else {
        Kel_printf(state, out, "No SBM Payload Data\n");
    }
}

void sbm_v0_arm_parser(const uint8_t* rev, char* out, ParseInfo* state, uint16_t) {
    auto at = [&](size_t i) { return static_cast<unsigned>(get_u8_at(state, rev, i)); };
    print_digit_identity(rev, out, state, "TMSI");
    print_msn(msg_advance(state, rev, 8), out, state);
    Kel_printf(state, out, "Total Payload Segments = %d (0x%02X) \n", at(10), at(10));
    const unsigned max_size = get_be16(state, msg_advance(state, rev, 11));
    Kel_printf(state, out, "Max Payload Segment Size = %d (0x%04X)\n", max_size, max_size);
    Kel_printf(state, out, "ARM Payload Size = %d (0x%02X) \n", at(13), at(13));
    Kel_printf(state, out, "Delivery Short Code = %d (0x%02X) \n", at(14), at(14));
    print_arm_tail(rev, out, state);
}

void sbm_v1_arm_parser(const uint8_t* rev, char* out, ParseInfo* state, uint16_t, bool mo_crc) {
    auto at = [&](size_t i) { return static_cast<unsigned>(get_u8_at(state, rev, i)); };
    print_digit_identity(rev, out, state, "IMEI");
    print_msn(msg_advance(state, rev, 8), out, state);
    const unsigned segments = at(10) & 0x0F, size_code = at(10) >> 4;
    Kel_printf(state, out, "Total Payload Segments = %d (0x%02X) \n", segments, segments);
    if (size_code == 0) {
        Kel_printf(state, out, "Max Payload Segment Size = 135\n");
    } else {
        Kel_printf(state, out, "Max Payload Segment Size = unknown (%d)\n", size_code);
    }
    const unsigned session = at(11) >> 4, flags = at(11) & 0x0F;
    Kel_printf(state, out, "SBD Session Type = %s (0x%02X)\n", name_of(sbd_session_type_names, session), session);
    Kel_printf(state, out, "Ring Alert Flags = %d (0x%02X) %s%s\n", flags, flags, (flags & 0x08) ? "[Attach]" : "",
               (flags & 0x04) ? "[Location Update]" : "");
    Kel_printf(state, out, "ARM Payload Size = %d (0x%02X)\n", at(12), at(12));
    const unsigned dsc = at(13);
    Kel_printf(state, out, "Delivery Short Code = %d (0x%02X) %s%s%s\n", dsc, dsc,
               (dsc & 0x80) ? "[Hold MTM Delivery]" : "", (dsc & 0x40) ? "[Leave MTM in Queue]" : "",
               (dsc & 0x20) ? "[Dest in MO Payload]" : "");
    if (mo_crc) {
        const unsigned crc = get_be16(state, msg_advance(state, rev, 14));
        Kel_printf(state, out, "MO CRC = %d (0x%04X)\n", crc, crc);
    }
    print_arm_tail(rev, out, state);
}

// The five payload-carrying messages share one decoder.
void payload_message(const uint8_t* content, char* out, ParseInfo* state) {
    Prim_Sbm_PayloadParser(content, out, state, static_cast<int>(content_octets(state, content)));
}

}  // namespace

void Prim_Sbm_ArmParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t length) {
    const uint8_t o0 = get_u8(state, content);
    if (hi(o0) == REASON_SBM) {
        Kel_printf(state, out, "Reason For Access = (SBM) Access Request (0x%02X)\n", hi(o0));
    } else {
        Kel_printf(state, out, "Reason For Access = unknown (0x%02X)\n", hi(o0));
    }
    Kel_printf(state, out, "ZTU Power Class = %d\n", lo(o0));
    print_access_code(content, out, state);
    const unsigned revision = get_u8_at(state, content, 4);
    Kel_printf(state, out, "SBM Protocol Revision = %d\n", revision);
    const uint8_t* rev = msg_advance(state, content, ARM_COMMON_OCTETS);
    switch (revision) {
        case 0: sbm_v0_arm_parser(rev, out, state, length); break;
        case 1: sbm_v1_arm_parser(rev, out, state, length, false); break;
        case 2: sbm_v1_arm_parser(rev, out, state, length, true); break;
        default: Kel_printf(state, out, "Unknown protocol revision\n"); break;
    }
}

void Prim_Sbm_PeerToPeer_AdnmParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    const size_t octets = content_octets(state, content);
    const uint8_t o0 = get_u8(state, content);
    Kel_printf(state, out, "Access Disposition Indicator = %s (0x%X)\n", access_disposition_names[hi(o0)], hi(o0));
    Kel_printf(state, out, "Access Denial Cause Code = %s (0x%X)\n", access_detail_code_names[lo(o0)], lo(o0));
    // Elements follow while content octets remain; an unknown one, or one running past the content,
    // ends the walk.
    for (size_t at = 1; at < octets;) {
        if (!room_for(out, ADNM_ELEMENT_MAX)) {
            Kel_printf(state, out, "%s", TERMINATED_LINE);
            break;
        }
        const uint8_t* e = msg_advance(state, content, at);
        const uint8_t first = get_u8(state, e);
        if (hi(first) == IE_GRID_CODE && at + 5 <= octets) {
            const uint8_t o3 = get_u8_at(state, e, 3);
            const int x = signed4(lo(first)) * 256 + get_u8_at(state, e, 1);
            const int y = static_cast<int8_t>(get_u8_at(state, e, 2)) * 16 + hi(o3);
            const int z = signed4(lo(o3)) * 256 + get_u8_at(state, e, 4);
            Kel_printf(state, out, "Location Grid Code: \n");
            Kel_printf(state, out, "    X coord = %d km\n", x * 4);
            Kel_printf(state, out, "    Y coord = %d km\n", y * 4);
            Kel_printf(state, out, "    Z coord = %d km\n", z * 4);
            at += 5;
        } else if (hi(first) == IE_CRC_STATUS && at + 3 <= octets) {
            print_crc_status(e, out, state);
            at += 3;
        } else if (hi(first) == IE_SSD_UNLOCK_KEY && at + 9 <= octets) {
            Kel_printf(state, out, "SSD Unlock Key: \n");
            Kel_printf(state, out, "    Unlock Key = 0x%08X%08X\n", get_be32(state, msg_advance(state, e, 1)),
                       get_be32(state, msg_advance(state, e, 5)));
            at += 9;
        } else {
            break;
        }
    }
}

void Prim_Sbm_PeerToPeer_PlvqParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    const size_t octets = content_octets(state, content);
    const uint8_t o0 = get_u8(state, content);
    if (hi(o0) == IE_DATA_DOWNLOAD) {
        auto at = [&](size_t i) { return static_cast<unsigned>(get_u8_at(state, content, i)); };
        Kel_printf(state, out, "Data Download Indicator IE\n");
        // The inbound sequence number is the one little-endian field of the message.
        Kel_printf(state, out, "     inbound msn: 0x%04X\n", at(2) << 8 | at(1));
        Kel_printf(state, out, "     total inbound segments = %d\n", at(3));
        Kel_printf(state, out, "     inbound messages queued = %d\n", at(4));
        size_t next = 5;
        if (hi(get_u8_at(state, content, 7)) == IE_PAYLOAD) {
            Kel_printf(state, out, "     MT CRC = 0x%04X\n", get_be16(state, msg_advance(state, content, 5)));
            next = 7;
        }
        if (next < octets && hi(get_u8_at(state, content, next)) == IE_PAYLOAD) {
            Prim_Sbm_PayloadParser(msg_advance(state, content, next), out, state, static_cast<int>(octets - next));
        }
    } else if (hi(o0) == IE_ABORT) {
        Kel_printf(state, out, "SBM Abort IE\n");
    }
}

void Prim_Sbm_PayloadParser(const uint8_t* p, char* out, ParseInfo* state, int count) {
    if (count < 1 || count > PAYLOAD_COUNT_MAX) return;
    // Never further than the message holds.
    const size_t octets = std::min(static_cast<size_t>(count), content_octets(state, p));
    size_t at = 0;
    if (hi(get_u8(state, p)) == IE_CRC_STATUS) {
        print_crc_status(p, out, state);
        at = 3;  // the payload or abort element may follow the CRC status
    }
    if (at >= octets) return;
    const uint8_t* e = msg_advance(state, p, at);
    const uint8_t first = get_u8(state, e);
    if (hi(first) == IE_PAYLOAD) {
        Kel_printf(state, out, "SBM Payload IE\n");
        Kel_printf(state, out, "     current segment size = %d\n", (get_u8_at(state, e, 1) * 256 + first) & 0xFFF);
        Kel_printf(state, out, "     current segment number = %d\n", get_u8_at(state, e, 2));
        const size_t payload = octets > at + 3 ? octets - at - 3 : 0;
        print_payload(msg_advance(state, e, 3), payload, out, state);
    } else if (hi(first) == IE_ABORT) {
        Kel_printf(state, out, "SBM Abort IE\n");
    }
}

void Prim_Sbm_PeerToPeer_PlvrParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    payload_message(content, out, state);
}
void Prim_Sbm_PeerToPeer_DsvqParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    payload_message(content, out, state);
}
void Prim_Sbm_PeerToPeer_DsvrParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    payload_message(content, out, state);
}
void Prim_Sbm_PeerToPeer_DataDownloadParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    payload_message(content, out, state);
}
void Prim_Sbm_PeerToPeer_DownloadResponseParser(const uint8_t* content, char* out, ParseInfo* state, uint16_t) {
    payload_message(content, out, state);
}

// ---- Primitives between the SBM task and its neighbours (bodies little-endian) ----

static void Prim_Sbm_EmptyParser(const uint8_t*, char*, ParseInfo*) {}

static void Prim_Sbm_RrSbmArmParser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "tx total segments =  %d\n", body_u8(prim, state, 0));
}

static void Prim_Sbm_RrSbmPtmParser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned msg_type = body_u8(prim, state, 4);
    switch (msg_type) {
        case 8: Kel_printf(state, out, "msg type = PLVQ (0x%02X)\n", msg_type); break;
        case 9: Kel_printf(state, out, "msg type = DSVQ (0x%02X)\n", msg_type); break;
        case 10: Kel_printf(state, out, "msg type = DATASET_DOWNLOAD (0x%02X)\n", msg_type); break;
        default: Kel_printf(state, out, "Bad Message Type (0x%02X)\n", msg_type); return;
    }
    const unsigned ie_type = body_u8(prim, state, 5);
    switch (ie_type) {
        case 0x10: {
            const unsigned number = body_u8(prim, state, 8), size = body_le16(prim, state, 2);
            Kel_printf(state, out, "ie_type = SBM Payload (0x%02X)\n", ie_type);
            Kel_printf(state, out, "current segment number = %d (0x%02X)\n", number, number);
            Kel_printf(state, out, "current segment size = %d (0x%04X)\n", size, size);
            break;
        }
        case 0x20: {
            const unsigned msn = body_le16(prim, state, 0), total = body_u8(prim, state, 6),
                           queued = body_u8(prim, state, 7);
            Kel_printf(state, out, "ie_type = Data Download Indicator (0x%02X)\n", ie_type);
            Kel_printf(state, out, "inbound message sequence number = %d (0x%04X)\n", msn, msn);
            Kel_printf(state, out, "total inbound segments = %d (0x%02X)\n", total, total);
            Kel_printf(state, out, "inbound messages queued = %d (0x%02X)\n", queued, queued);
            break;
        }
        case 0xE0: Kel_printf(state, out, "ie_type = Abort (0x%02X)\n", ie_type); break;
        case 0x00: Kel_printf(state, out, "ie_type = no ie (0x%02X)\n", ie_type); break;
        default: Kel_printf(state, out, "ie_type = Unidentified IE (0x%02X)\n", ie_type); break;
    }
}

static void Prim_Sbm_RrSbmAdnmParser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned disposition = body_u8(prim, state, 0), detail = body_u8(prim, state, 1);
    Kel_printf(state, out, "access disposition = %s (0x%02X)\n", name_of(access_disposition_names, disposition),
               disposition);
    Kel_printf(state, out, "access detail code = %s (0x%02X)\n", name_of(access_detail_code_names, detail), detail);
}

static void Prim_Sbm_MmSbmIdleReqParser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned reason = body_u8(prim, state, 0);
    Kel_printf(state, out, "reason = %s (0x%02X)\n", name_of(mm_sbm_idle_reason_names, reason), reason);
}

static void print_outbound_msn(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned msn = body_le16(prim, state, 0);
    Kel_printf(state, out, "outbound message sequence number = %d (0x%04X)\n", msn, msn);
}

static void print_session_reason(unsigned reason, char* out, ParseInfo* state) {
    Kel_printf(state, out, "session_reason = %s (0x%02X)\n", name_of(session_reason_names, reason), reason);
}

static void print_up_status(unsigned status, char* out, ParseInfo* state) {
    Kel_printf(state, out, "up status = %s (0x%02X)\n", name_of(up_status_names, status), status);
}

static void Prim_Sbm_AtcSbmActReqParser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_outbound_msn(prim, out, state);
    print_session_reason(body_u8(prim, state, 2), out, state);
}

static void Prim_Sbm_SbmAtcActRespParser(const uint8_t* prim, char* out, ParseInfo* state) {
    print_outbound_msn(prim, out, state);
    print_up_status(body_u8(prim, state, 2), out, state);
    const unsigned down = body_u8(prim, state, 3), queued = body_u8(prim, state, 4);
    Kel_printf(state, out, "down status = %d (0x%02X)\n", down, down);
    Kel_printf(state, out, "messages queued = %d (0x%02X)\n", queued, queued);
    print_session_reason(body_u8(prim, state, 5), out, state);
}

static void Prim_Sbm_SbmAtcAutoRegIndParser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned event = body_u8(prim, state, 0);
    Kel_printf(state, out, "auto_reg_event = %s (0x%02X)\n", name_of(auto_reg_event_names, event), event);
    print_up_status(body_u8(prim, state, 1), out, state);
}

PARSER_PRIM_T Prim_Sbm_SbmMmParsers[] = {
    /* 000 */ {"SBM_MM_evActivateReq_PID", Prim_Sbm_EmptyParser, 1},
    /* 001 */ {"SBM_MM_evReleaseLinkConf_PID", Prim_Sbm_EmptyParser, 1},
    {"", nullptr, 0},
};

PARSER_PRIM_T Prim_Sbm_MmParsers[] = {
    /* 000 */ {"MM_SBM_evActiveConf_PID", Prim_Sbm_EmptyParser, 1},
    /* 001 */ {"MM_SBM_evReleaseLinkReq_PID", Prim_Sbm_EmptyParser, 1},
    /* 002 */ {"MM_SBM_evIdleReq_PID", Prim_Sbm_MmSbmIdleReqParser, 1},
    {"", nullptr, 0},
};

PARSER_PRIM_T Prim_Sbm_SbmAtcParsers[] = {
    /* 000 */ {"SBM_ATC_evActivateResp_PID", Prim_Sbm_SbmAtcActRespParser, 1},
    /* 001 */ {"SBM_ATC_RING_ALERT_IND_PID", Prim_Sbm_EmptyParser, 1},
    /* 002 */ {"SBM_ATC_AUTO_REG_IND_PID", Prim_Sbm_SbmAtcAutoRegIndParser, 1},
    {"", nullptr, 0},
};

PARSER_PRIM_T Prim_Sbm_AtcParsers[] = {
    /* 000 */ {"ATC_SBM_evActiveReq_PID", Prim_Sbm_AtcSbmActReqParser, 1},
    {"", nullptr, 0},
};

PARSER_PRIM_T Prim_Sbm_RrParsers[] = {
    /* 000 */ {"RR_SBM_evSendFirstArmReq_PID", Prim_Sbm_RrSbmArmParser, 1},
    /* 001 */ {"RR_SBM_evExchangePtmReq_PID", Prim_Sbm_RrSbmPtmParser, 1},
    /* 002 */ {"RR_SBM_evParseAdnmReq_PID", Prim_Sbm_RrSbmAdnmParser, 1},
    /* 003 */ {"RR_SBM_evSendAnotherArmReq_PID", Prim_Sbm_EmptyParser, 1},
    /* 004 */ {"RR_SBM_RING_ALERT_IND_PID", Prim_Sbm_EmptyParser, 1},
    /* 005 */ {"RR_SBM_LOC_UPDATE_IND_PID", Prim_Sbm_EmptyParser, 1},
    {"", nullptr, 0},
};
