// SBM_MM_INTER (161), MM_SBM_INTER (162), SBM_ATC_INTER (163), ATC_SBM_INTER (164), RR_SBM_INTER (165):
// short-burst messaging primitives (bodies little-endian).
#include <iterator>

#include "air/Prim_SbmPeerToPeer.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

namespace {

// Indexed directly by the up-status code; the unknown fillers at 3-9 and 21-31 keep each name at
// the position equal to its code, for example 32 for NO_SERVICE.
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
// Pins the table at 37 entries, codes 0 to 36, so inserting or dropping a name without keeping the
// gaps fails to compile.
static_assert(std::size(up_status_names) == 37);

// Shared by the activate request and response through print_session_reason.
constexpr const char* session_reason_names[] = {
    "SBM_SESSION_REASON_STANDARD",     "SBM_SESSION_REASON_EXTENDED",          "SBM_SESSION_REASON_EXTENDED_ATR",
    "SBM_SESSION_REASON_REGISTRATION", "SBM_SESSION_REASON_AUTO_REGISTRATION", "SBM_SESSION_REASON_DETACH",
};

constexpr const char* auto_reg_event_names[] = {"SBD_AREG_SUGGEST", "SBD_AREG_REGISTERED", "SBD_AREG_FAILED"};

// Indexed by the reason byte of the MM idle request.
constexpr const char* mm_sbm_idle_reason_names[] = {
    "SBM_IDLE_REASON_RELEASED",      "SBM_IDLE_REASON_INACTIVE",      "SBM_IDLE_REASON_BUSY",
    "SBM_IDLE_REASON_NO_SERVICE",    "SBM_IDLE_REASON_ANTENNA_FAULT", "SBM_IDLE_REASON_LOCAL_TIMEOUT",
    "SBM_IDLE_REASON_LINK_FAILURE",
};

}  // namespace

// ---- Primitives between the SBM task and its neighbours (bodies little-endian) ----

static void Prim_Sbm_EmptyParser(Rec&) {}

static void Prim_Sbm_RrSbmArmParser(Rec& r) {
    // The first byte is the segment total, printed in decimal.
    r.print("tx total segments =  %d\n", r.u8(0));
}

static void Prim_Sbm_RrSbmPtmParser(Rec& r) {
    // Message type at byte 4 is checked first; any type other than 8, 9 or 10 returns before the
    // IE byte at 5 is read.
    const unsigned msg_type = r.u8(4);
    switch (msg_type) {
        case 8: r.print("msg type = PLVQ (0x%02X)\n", msg_type); break;
        case 9: r.print("msg type = DSVQ (0x%02X)\n", msg_type); break;
        case 10: r.print("msg type = DATASET_DOWNLOAD (0x%02X)\n", msg_type); break;
        default: r.print("Bad Message Type (0x%02X)\n", msg_type); return;
    }
    const unsigned ie_type = r.u8(5);
    switch (ie_type) {
        // Payload IE: segment number from byte 8 and segment size from the 16-bit value at offset
        // 2.
        case 0x10: {
            const unsigned number = r.u8(8), size = r.le16(2);
            r.print("ie_type = SBM Payload (0x%02X)\n", ie_type);
            r.print("current segment number = %d (0x%02X)\n", number, number);
            r.print("current segment size = %d (0x%04X)\n", size, size);
            break;
        }
        // Bytes 0-3 mean different things per IE: here 0-1 hold the inbound sequence number, with
        // the segment total at byte 6 and the queued count at byte 7.
        case 0x20: {
            const unsigned msn = r.le16(0), total = r.u8(6),
                           queued = r.u8(7);
            r.print("ie_type = Data Download Indicator (0x%02X)\n", ie_type);
            r.print("inbound message sequence number = %d (0x%04X)\n", msn, msn);
            r.print("total inbound segments = %d (0x%02X)\n", total, total);
            r.print("inbound messages queued = %d (0x%02X)\n", queued, queued);
            break;
        }
        // Abort and empty IEs carry no further fields.
        case 0xE0: r.print("ie_type = Abort (0x%02X)\n", ie_type); break;
        case 0x00: r.print("ie_type = no ie (0x%02X)\n", ie_type); break;
        default: r.print("ie_type = Unidentified IE (0x%02X)\n", ie_type); break;
    }
}

static void Prim_Sbm_RrSbmAdnmParser(Rec& r) {
    // Disposition and detail code are the first two bytes, each named from its own table and shown
    // in hex.
    const unsigned disposition = r.u8(0), detail = r.u8(1);
    r.print("access disposition = %s (0x%02X)\n", name_of(access_disposition_names, disposition),
            disposition);
    r.print("access detail code = %s (0x%02X)\n", name_of(access_detail_code_names, detail), detail);
}

static void Prim_Sbm_MmSbmIdleReqParser(Rec& r) {
    const unsigned reason = r.u8(0);
    r.print("reason = %s (0x%02X)\n", name_of(mm_sbm_idle_reason_names, reason), reason);
}

// Both the ATC activate request and response put the 16-bit outbound sequence number at offset 0,
// so they share this helper.
static void print_outbound_msn(Rec& r) {
    const unsigned msn = r.le16(0);
    r.print("outbound message sequence number = %d (0x%04X)\n", msn, msn);
}

// The caller passes the reason byte, since it sits at offset 2 in the request and offset 5 in the
// response.
static void print_session_reason(unsigned reason, Rec& r) {
    r.print("session_reason = %s (0x%02X)\n", name_of(session_reason_names, reason), reason);
}

// Used by the activate response with byte 2 and the auto-registration indication with byte 1.
static void print_up_status(unsigned status, Rec& r) {
    r.print("up status = %s (0x%02X)\n", name_of(up_status_names, status), status);
}

static void Prim_Sbm_AtcSbmActReqParser(Rec& r) {
    print_outbound_msn(r);
    print_session_reason(r.u8(2), r);
}

static void Prim_Sbm_SbmAtcActRespParser(Rec& r) {
    print_outbound_msn(r);
    print_up_status(r.u8(2), r);
    const unsigned down = r.u8(3), queued = r.u8(4);
    // Down status has no name table and prints as a number.
    r.print("down status = %d (0x%02X)\n", down, down);
    r.print("messages queued = %d (0x%02X)\n", queued, queued);
    print_session_reason(r.u8(5), r);
}

static void Prim_Sbm_SbmAtcAutoRegIndParser(Rec& r) {
    // The event at byte 0 is named from auto_reg_event_names; the up status follows at byte 1.
    const unsigned event = r.u8(0);
    r.print("auto_reg_event = %s (0x%02X)\n", name_of(auto_reg_event_names, event), event);
    print_up_status(r.u8(1), r);
}

// One table per interface in the header comment; rows follow their index comments, and rows with
// Prim_Sbm_EmptyParser decode to nothing.
const PARSER_PRIM_T Prim_Sbm_SbmMmParsers[] = {
    /* 000 */ {"SBM_MM_evActivateReq_PID", Prim_Sbm_EmptyParser, 1},
    /* 001 */ {"SBM_MM_evReleaseLinkConf_PID", Prim_Sbm_EmptyParser, 1},
    {"", nullptr, 0},
};

const PARSER_PRIM_T Prim_Sbm_MmParsers[] = {
    /* 000 */ {"MM_SBM_evActiveConf_PID", Prim_Sbm_EmptyParser, 1},
    /* 001 */ {"MM_SBM_evReleaseLinkReq_PID", Prim_Sbm_EmptyParser, 1},
    /* 002 */ {"MM_SBM_evIdleReq_PID", Prim_Sbm_MmSbmIdleReqParser, 1},
    {"", nullptr, 0},
};

// The auto-registration indication at row 2 shares the up-status names with the activate response.
const PARSER_PRIM_T Prim_Sbm_SbmAtcParsers[] = {
    /* 000 */ {"SBM_ATC_evActivateResp_PID", Prim_Sbm_SbmAtcActRespParser, 1},
    /* 001 */ {"SBM_ATC_RING_ALERT_IND_PID", Prim_Sbm_EmptyParser, 1},
    /* 002 */ {"SBM_ATC_AUTO_REG_IND_PID", Prim_Sbm_SbmAtcAutoRegIndParser, 1},
    {"", nullptr, 0},
};

const PARSER_PRIM_T Prim_Sbm_AtcParsers[] = {
    /* 000 */ {"ATC_SBM_evActiveReq_PID", Prim_Sbm_AtcSbmActReqParser, 1},
    {"", nullptr, 0},
};

// Rows 3 to 5 have no body fields to print.
const PARSER_PRIM_T Prim_Sbm_RrParsers[] = {
    /* 000 */ {"RR_SBM_evSendFirstArmReq_PID", Prim_Sbm_RrSbmArmParser, 1},
    /* 001 */ {"RR_SBM_evExchangePtmReq_PID", Prim_Sbm_RrSbmPtmParser, 1},
    /* 002 */ {"RR_SBM_evParseAdnmReq_PID", Prim_Sbm_RrSbmAdnmParser, 1},
    /* 003 */ {"RR_SBM_evSendAnotherArmReq_PID", Prim_Sbm_EmptyParser, 1},
    /* 004 */ {"RR_SBM_RING_ALERT_IND_PID", Prim_Sbm_EmptyParser, 1},
    /* 005 */ {"RR_SBM_LOC_UPDATE_IND_PID", Prim_Sbm_EmptyParser, 1},
    {"", nullptr, 0},
};
