// L1T_RR_INTER (4): physical-layer task -> radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* Rr_acq_mode_abort_names[] = {
    "UTIL_ABORT_CAUSE_ACC_CLASS_BARRED", "UTIL_ABORT_CAUSE_ACQ_BLOCKED",     "UTIL_ABORT_CAUSE_ACQ_FAILED",
    "UTIL_ABORT_CAUSE_BCCH_LOST",        "UTIL_ABORT_CAUSE_NO_BEAM_AVAILABLE", "UTIL_ABORT_CAUSE_NETWORK_BUSY",
    "UTIL_ABORT_CAUSE_AUTH_FAILURE",     "UTIL_ABORT_CAUSE_NETWORK_REJ",     "UTIL_ABORT_CAUSE_NORMAL",
    "UTIL_ABORT_CAUSE_MAX_LINK_OUTAGE",  "UTIL_ABORT_CAUSE_LINK_FAILURE",    "UTIL_ABORT_CAUSE_ACC_RESTRICTED",
    "UTIL_ABORT_CAUSE_ACC_DENIED",
};

static void Prim_L1Rr_AcqModeCompleteCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    char text[MAX_BODY_SIZE + 1];
    Kel_printf(state, out, "Code Version = %s\n", get_cstr(state, body_of(prim), text, sizeof text));
}

static void Prim_L1Rr_AcqModeAbortCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned reason = body_u8(prim, state, 0);
    Kel_printf(state, out, "reason = %s (0x%02X)\n", name_of(Rr_acq_mode_abort_names, reason), reason);
}

static void Prim_L1Rr_AdjAntennaInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "ant_status = %s\n", body_u8(prim, state, 0) == 1 ? "RAISED" : "STOWED");
}

static void Prim_L1Rr_BcchSysParamResp_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "param_bit_mask = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 0)));
}

// Does a record of size bytes at body offset off lie wholly inside the primitive?
static bool record_fits(const uint8_t* prim, const ParseInfo* state, size_t off, size_t size) {
    const uint8_t* start = msg_advance(state, body_of(prim), off);
    return start != state->msg_end && msg_advance(state, start, size - 1) != state->msg_end;
}

static void Prim_L1Rr_GeolocBurstMeasResp_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "prop_delay = %d \n", static_cast<int>(body_le16(prim, state, 0)));
    Kel_printf(state, out, "doppler = %d \n", static_cast<int32_t>(body_le32(prim, state, 4)));
    Kel_printf(state, out, "frame_number = %u \n", body_le32(prim, state, 8));
    const unsigned count = body_u8(prim, state, 12);
    Kel_printf(state, out, "num_cand_meas = %d \n", count);
    // The count comes from the log: candidates past the end of the record are not shown.
    for (unsigned i = 0; i < count; ++i) {
        const size_t off = 14 + 4 * i;
        if (!record_fits(prim, state, off, 4)) {
            Kel_printf(state, out, "*** PRINT TERMINATED DUE TO BAD MSG ***\n");
            return;
        }
        Kel_printf(state, out, "cand_meas_prt.beam_id = %d \n", body_u8(prim, state, off));
        Kel_printf(state, out, "cand_meas_prt.sv_location = %d \n", body_u8(prim, state, off + 1));
        Kel_printf(state, out, "cand_meas_prt.pwr_value = %d \n", body_le16(prim, state, off + 2));
    }
}

// A coordinate is the low 12 bits of its 16-bit field, two's complement; the top 4 bits are not part of it.
static short coord12(const uint8_t* prim, const ParseInfo* state, size_t off) {
    int v = body_le16(prim, state, off) & 0x0FFF;
    if (v & 0x0800) v -= 0x1000;
    return static_cast<short>(v);
}

static void Prim_L1Rr_PassiveGeoInfoInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "best_beam_center.x_coord = %hd (4km).\n", coord12(prim, state, 0));
    Kel_printf(state, out, "best_beam_center.y_coord = %hd (4km).\n", coord12(prim, state, 2));
    Kel_printf(state, out, "best_beam_center.z_coord = %hd (4km).\n", coord12(prim, state, 4));
    const unsigned count = body_u8(prim, state, 6);
    Kel_printf(state, out, "num_meas = %d \n", count);
    for (unsigned i = 0; i < count; ++i) {
        const size_t off = 8 + 16 * i;
        if (!record_fits(prim, state, off, 16)) {
            Kel_printf(state, out, "*** PRINT TERMINATED DUE TO BAD MSG ***\n");
            return;
        }
        Kel_printf(state, out, "sv_id = %d \n", body_u8(prim, state, off + 6));
        Kel_printf(state, out, "sv_center.x_coord = %hd (4km).\n", coord12(prim, state, off));
        Kel_printf(state, out, "sv_center.y_coord = %hd (4km).\n", coord12(prim, state, off + 2));
        Kel_printf(state, out, "sv_center.z_coord = %hd (4km).\n", coord12(prim, state, off + 4));
        const uint32_t timestamp = body_le32(prim, state, off + 8);
        Kel_printf(state, out, "sv_timestamp = %u (0x%08X)\n", timestamp, timestamp);
        Kel_printf(state, out, "sv_relative_dtoa = %ld \n", static_cast<long>(static_cast<int32_t>(body_le32(prim, state, off + 12))));
    }
}

static void Prim_L1Rr_BeamAvailableInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "x_coord = %d (4km).\n", static_cast<int16_t>(body_le16(prim, state, 0)));
    Kel_printf(state, out, "y_coord = %d (4km).\n", static_cast<int16_t>(body_le16(prim, state, 2)));
    Kel_printf(state, out, "z_coord = %d (4km).\n", static_cast<int16_t>(body_le16(prim, state, 4)));
}

static void Prim_L1Rr_SignalStrengthResp_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "signal_strength = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 0)));
}

PARSER_PRIM_T Prim_L1Rr_Parsers[] = {
    /* 000 */ {"PHRR_FADE_COUNTER_EXPIRED_IND_PID", nullptr, 1},
    /* 001 */ {"PHRR_RING_ALERT_IND_PID", nullptr, 1},
    /* 002 */ {"PHRR_ACQ_MODE_COMPLETE_CNF_PID", Prim_L1Rr_AcqModeCompleteCnf_Parser, 1},
    /* 003 */ {"PHRR_ACQ_MODE_ABORT_CNF_PID", Prim_L1Rr_AcqModeAbortCnf_Parser, 1},
    /* 004 */ {"PHRR_ADJ_ANTENNA_IND_PID", Prim_L1Rr_AdjAntennaInd_Parser, 1},
    /* 005 */ {"PHRR_LINK_OUTAGE_IND_PID", nullptr, 1},
    /* 006 */ {"PHRR_LINK_RESTORED_IND_PID", nullptr, 1},
    /* 007 */ {"PHRR_EMPTY_HCL_WARN_IND_PID", nullptr, 1},
    /* 008 */ {"PHRR_EMPTY_HCL_CANCEL_IND_PID", nullptr, 1},
    /* 009 */ {"PHRR_BCCH_SYS_PARAM_RESP_PID", Prim_L1Rr_BcchSysParamResp_Parser, 1},
    /* 010 */ {"PHRR_GEOLOC_BURST_MEAS_RESP_PID", Prim_L1Rr_GeolocBurstMeasResp_Parser, 1},
    /* 011 */ {"PHRR_PASSIVE_GEO_INFO_IND_PID", Prim_L1Rr_PassiveGeoInfoInd_Parser, 1},
    /* 012 */ {"PHRR_BEAM_AVAILABLE_IND_PID", Prim_L1Rr_BeamAvailableInd_Parser, 1},
    /* 013 */ {"PHRR_BEAM_NOT_AVAILABLE_IND_PID", nullptr, 1},
    /* 014 */ {"PHRR_SIGNAL_STRENGTH_RESP_PID", Prim_L1Rr_SignalStrengthResp_Parser, 1},
    /* 015 */ {"PHRR_DEACTIVATE_CNF_PID", nullptr, 1},
    /* 016 */ {"PHRR_SBD_RING_ALERT_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
