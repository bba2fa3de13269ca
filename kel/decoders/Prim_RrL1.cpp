// RR_L1T_INTER (5): radio-resource -> physical-layer task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Each name table is indexed by a raw byte through name_of, and every caller also prints that byte
// in hex, so an unexpected value can still be read off the line.
static constexpr const char* Acq_reason_names[] = {"UTIL_MOBILE_ORIG", "UTIL_MOBILE_TERM"};
static constexpr const char* L1_idle_mode_reason_names[] = {"RRL1_POWER_UP", "RRL1_TIMING_LOST", "RRL1_NORMAL"};
static constexpr const char* L1_bcch_sys_reason_names[] = {"RRPH_MANDATORY", "RRPH_REFRESH"};
static constexpr const char* L1_rate_change_names[] = {"", "HALF_RATE", "FULL_RATE"};

static void Prim_RrL1_AcqModeReq_Parser(Rec& r) {
    const unsigned reason = r.u8(0);
    r.print("reason = %s (0x%02X)\n", name_of(Acq_reason_names, reason), reason);
    // Byte 1 is skipped; acq_class is the 16-bit value at offset 2.
    r.print("acq_class = 0x%04X\n", static_cast<unsigned>(r.le16(2)));
}

// Locations travel in units of 4 km; these lines show kilometres.
static void print_location_km(Rec& r, size_t off) {
    // Each coordinate is signed, so a raw 0xFFFE is -2 and prints as -8 km; the three values sit
    // at off, off+2 and off+4.
    r.print("     x coordinate: %d km\n", static_cast<int16_t>(r.le16(off)) * 4);
    r.print("     y coordinate: %d km\n", static_cast<int16_t>(r.le16(off + 2)) * 4);
    r.print("     z coordinate: %d km\n", static_cast<int16_t>(r.le16(off + 4)) * 4);
}

static void Prim_RrL1_IdleModeReq_Parser(Rec& r) {
    const unsigned reason = r.u8(0);
    r.print("reason = %s (0x%02X)\n", name_of(L1_idle_mode_reason_names, reason), reason);
    // Only 1 and 0 get a name here; any other value, such as 2, prints as unrecognized with its
    // full 32-bit hex.
    const uint32_t ignore_payload = r.le32(4);
    if (ignore_payload == 1) {
        r.print("ignore_payload = TRUE\n");
    } else if (ignore_payload == 0) {
        r.print("ignore_payload = FALSE\n");
    } else {
        r.print("ignore_payload = UNRECOGNIZED VALUE (0x%08X)\n", ignore_payload);
    }
    // Unlike ignore_payload, only 1 means TRUE; every other value, including 2, prints FALSE.
    if (r.le32(8) == 1) {
        r.print("valid_sim_inserted = TRUE\n");
    } else {
        r.print("valid_sim_inserted = FALSE\n");
    }
    r.print("last registered location:\n");
    // The two locations take bytes 12-17 and 18-23.
    print_location_km(r, 12);
    r.print("current location:\n");
    print_location_km(r, 18);
}

static void Prim_RrL1_BcchSysParamReq_Parser(Rec& r) {
    const unsigned reason = r.u8(0);
    r.print("reason = %s (0x%02X)\n", name_of(L1_bcch_sys_reason_names, reason), reason);
}

static void Prim_RrL1_RateChangeReq_Parser(Rec& r) {
    const unsigned rate = r.u8(0);
    r.print("rate = %s (0x%02X)\n", name_of(L1_rate_change_names, rate), rate);
}

// Exactly 1 is TRUE; any other value, for example 2, prints FALSE (0x00000002).
static void Prim_RrL1_PassiveGeoInfoReq_Parser(Rec& r) {
    const uint32_t get_info = r.le32(0);
    if (get_info == 1) {
        r.print("get_info = TRUE (0x%08X)\n", get_info);
    } else {
        r.print("get_info = FALSE (0x%08X)\n", get_info);
    }
}

static void Prim_RrL1_ZtuLocationInd_Parser(Rec& r) {
    // These coordinates stay in raw 4 km units rather than going through print_location_km, so a
    // raw 25 prints as 25, which is 100 km.
    r.print("ztu_location.x_coord = %d (4km)\n", static_cast<int16_t>(r.le16(0)));
    r.print("ztu_location.y_coord = %d (4km)\n", static_cast<int16_t>(r.le16(2)));
    r.print("ztu_location.z_coord = %d (4km)\n", static_cast<int16_t>(r.le16(4)));
}

// Rows 4 to 7 and row 9 carry no body parser.
const PARSER_PRIM_T Prim_RrL1_Parsers[] = {
    /* 000 */ {"RRPH_ACQ_MODE_REQ_PID", Prim_RrL1_AcqModeReq_Parser, 1},
    /* 001 */ {"RRPH_IDLE_MODE_REQ_PID", Prim_RrL1_IdleModeReq_Parser, 1},
    /* 002 */ {"RRPH_BCCH_SYS_PARAM_REQ_PID", Prim_RrL1_BcchSysParamReq_Parser, 1},
    /* 003 */ {"RRPH_RATE_CHANGE_REQ_PID", Prim_RrL1_RateChangeReq_Parser, 1},
    /* 004 */ {"RRPH_ACCESS_COMPLETE_IND_PID", nullptr, 1},
    /* 005 */ {"RRPH_CHANNEL_REUSE_REL_IND_PID", nullptr, 1},
    /* 006 */ {"RRPH_DEACTIVATE_REQ_PID", nullptr, 1},
    /* 007 */ {"RRPH_GEOLOC_BURST_MEAS_REQ_PID", nullptr, 1},
    /* 008 */ {"RRPH_PASSIVE_GEO_INFO_REQ_PID", Prim_RrL1_PassiveGeoInfoReq_Parser, 1},
    /* 009 */ {"RRPH_SIGNAL_STRENGTH_REQ_PID", nullptr, 1},
    /* 010 */ {"RRPH_ZTU_LOCATION_IND_PID", Prim_RrL1_ZtuLocationInd_Parser, 1},
    {"", nullptr, 0},
};
