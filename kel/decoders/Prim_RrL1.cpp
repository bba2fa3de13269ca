// RR_L1T_INTER (5): radio-resource -> physical-layer task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* Acq_reason_names[] = {"UTIL_MOBILE_ORIG", "UTIL_MOBILE_TERM"};
static constexpr const char* L1_idle_mode_reason_names[] = {"RRL1_POWER_UP", "RRL1_TIMING_LOST", "RRL1_NORMAL"};
static constexpr const char* L1_bcch_sys_reason_names[] = {"RRPH_MANDATORY", "RRPH_REFRESH"};
static constexpr const char* L1_rate_change_names[] = {"", "HALF_RATE", "FULL_RATE"};

static void Prim_RrL1_AcqModeReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned reason = body_u8(prim, state, 0);
    Kel_printf(state, out, "reason = %s (0x%02X)\n", name_of(Acq_reason_names, reason), reason);
    Kel_printf(state, out, "acq_class = 0x%04X\n", static_cast<unsigned>(body_le16(prim, state, 2)));
}

// Locations travel in units of 4 km; these lines show kilometres.
static void print_location_km(const uint8_t* prim, char* out, ParseInfo* state, size_t off) {
    Kel_printf(state, out, "     x coordinate: %d km\n", static_cast<int16_t>(body_le16(prim, state, off)) * 4);
    Kel_printf(state, out, "     y coordinate: %d km\n", static_cast<int16_t>(body_le16(prim, state, off + 2)) * 4);
    Kel_printf(state, out, "     z coordinate: %d km\n", static_cast<int16_t>(body_le16(prim, state, off + 4)) * 4);
}

static void Prim_RrL1_IdleModeReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned reason = body_u8(prim, state, 0);
    Kel_printf(state, out, "reason = %s (0x%02X)\n", name_of(L1_idle_mode_reason_names, reason), reason);
    const uint32_t ignore_payload = body_le32(prim, state, 4);
    if (ignore_payload == 1) {
        Kel_printf(state, out, "ignore_payload = TRUE\n");
    } else if (ignore_payload == 0) {
        Kel_printf(state, out, "ignore_payload = FALSE\n");
    } else {
        Kel_printf(state, out, "ignore_payload = UNRECOGNIZED VALUE (0x%08X)\n", ignore_payload);
    }
    if (body_le32(prim, state, 8) == 1) {
        Kel_printf(state, out, "valid_sim_inserted = TRUE\n");
    } else {
        Kel_printf(state, out, "valid_sim_inserted = FALSE\n");
    }
    Kel_printf(state, out, "last registered location:\n");
    print_location_km(prim, out, state, 12);
    Kel_printf(state, out, "current location:\n");
    print_location_km(prim, out, state, 18);
}

static void Prim_RrL1_BcchSysParamReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned reason = body_u8(prim, state, 0);
    Kel_printf(state, out, "reason = %s (0x%02X)\n", name_of(L1_bcch_sys_reason_names, reason), reason);
}

static void Prim_RrL1_RateChangeReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned rate = body_u8(prim, state, 0);
    Kel_printf(state, out, "rate = %s (0x%02X)\n", name_of(L1_rate_change_names, rate), rate);
}

static void Prim_RrL1_PassiveGeoInfoReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint32_t get_info = body_le32(prim, state, 0);
    if (get_info == 1) {
        Kel_printf(state, out, "get_info = TRUE (0x%08X)\n", get_info);
    } else {
        Kel_printf(state, out, "get_info = FALSE (0x%08X)\n", get_info);
    }
}

static void Prim_RrL1_ZtuLocationInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "ztu_location.x_coord = %d (4km)\n", static_cast<int16_t>(body_le16(prim, state, 0)));
    Kel_printf(state, out, "ztu_location.y_coord = %d (4km)\n", static_cast<int16_t>(body_le16(prim, state, 2)));
    Kel_printf(state, out, "ztu_location.z_coord = %d (4km)\n", static_cast<int16_t>(body_le16(prim, state, 4)));
}

PARSER_PRIM_T Prim_RrL1_Parsers[] = {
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
