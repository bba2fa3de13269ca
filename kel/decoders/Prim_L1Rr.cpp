// L1T_RR_INTER (4): physical-layer task -> radio-resource primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the reason byte at body offset 0 of the abort confirmation: thirteen names, for
// values 0 through 12.
static constexpr const char* Rr_acq_mode_abort_names[] = {
    "UTIL_ABORT_CAUSE_ACC_CLASS_BARRED", "UTIL_ABORT_CAUSE_ACQ_BLOCKED",     "UTIL_ABORT_CAUSE_ACQ_FAILED",
    "UTIL_ABORT_CAUSE_BCCH_LOST",        "UTIL_ABORT_CAUSE_NO_BEAM_AVAILABLE", "UTIL_ABORT_CAUSE_NETWORK_BUSY",
    "UTIL_ABORT_CAUSE_AUTH_FAILURE",     "UTIL_ABORT_CAUSE_NETWORK_REJ",     "UTIL_ABORT_CAUSE_NORMAL",
    "UTIL_ABORT_CAUSE_MAX_LINK_OUTAGE",  "UTIL_ABORT_CAUSE_LINK_FAILURE",    "UTIL_ABORT_CAUSE_ACC_RESTRICTED",
    "UTIL_ABORT_CAUSE_ACC_DENIED",
};

static void Prim_L1Rr_AcqModeCompleteCnf_Parser(Rec& r) {
    // The body is read as text; the buffer is one byte longer than the largest body, so a
    // full-size body still leaves a byte for a terminator.
    char text[MAX_BODY_SIZE + 1];
    r.print("Code Version = %s\n", r.cstr(r.body(), text, sizeof text));
}

static void Prim_L1Rr_AcqModeAbortCnf_Parser(Rec& r) {
    const unsigned reason = r.u8(0);
    r.print("reason = %s (0x%02X)\n", name_of(Rr_acq_mode_abort_names, reason), reason);
}

static void Prim_L1Rr_AdjAntennaInd_Parser(Rec& r) {
    // Only the value 1 reads as RAISED; 0 and every other value print STOWED.
    r.print("ant_status = %s\n", r.u8(0) == 1 ? "RAISED" : "STOWED");
}

static void Prim_L1Rr_BcchSysParamResp_Parser(Rec& r) {
    r.print("param_bit_mask = 0x%02X\n", static_cast<unsigned>(r.u8(0)));
}

// Does a record of size bytes at body offset off lie wholly inside the primitive?
static bool record_fits(const Rec& r, size_t off, size_t size) {
    // The record fits when neither its first byte, at(off), nor its last byte, size-1 further on,
    // comes out as end(); e.g. off 14 and size 4 test bytes 14 and 17. size must be at least 1.
    const uint8_t* start = r.at(off);
    return start != r.end() && r.advance(start, size - 1) != r.end();
}

// Body layout: propagation delay (16-bit) at 0, signed Doppler at 4, frame number at 8, candidate
// count at 12, then 4-byte candidates from offset 14.
static void Prim_L1Rr_GeolocBurstMeasResp_Parser(Rec& r) {
    r.print("prop_delay = %d \n", static_cast<int>(r.le16(0)));
    r.print("doppler = %d \n", static_cast<int32_t>(r.le32(4)));
    r.print("frame_number = %u \n", r.le32(8));
    const unsigned count = r.u8(12);
    r.print("num_cand_meas = %d \n", count);
    // The count comes from the log: candidates past the end of the record are not shown.
    for (unsigned i = 0; i < count; ++i) {
        // Candidate i occupies bytes 14+4i through 17+4i; e.g. the third (i = 2) is bytes 22..25.
        const size_t off = 14 + 4 * i;
        // Candidates before the first one that does not fit have already been printed when the
        // marker line appears.
        if (!record_fits(r, off, 4)) {
            r.print("*** PRINT TERMINATED DUE TO BAD MSG ***\n");
            return;
        }
        r.print("cand_meas_prt.beam_id = %d \n", r.u8(off));
        r.print("cand_meas_prt.sv_location = %d \n", r.u8(off + 1));
        r.print("cand_meas_prt.pwr_value = %d \n", r.le16(off + 2));
    }
}

// A coordinate is the low 12 bits of its 16-bit field, two's complement; the top 4 bits are not part of it.
static short coord12(const Rec& r, size_t off) {
    // Example: 0xF800 keeps 0x800, bit 11 is set, so 0x800 - 0x1000 = -2048; 0x17FF keeps 0x7FF
    // and stays 2047. Results span -2048..2047.
    int v = r.le16(off) & 0x0FFF;
    if (v & 0x0800) v -= 0x1000;
    return static_cast<short>(v);
}

// Body layout: best-beam x, y, z coordinates at 0, 2, 4, measurement count at 6, then 16-byte
// measurements from offset 8.
static void Prim_L1Rr_PassiveGeoInfoInd_Parser(Rec& r) {
    r.print("best_beam_center.x_coord = %hd (4km).\n", coord12(r, 0));
    r.print("best_beam_center.y_coord = %hd (4km).\n", coord12(r, 2));
    r.print("best_beam_center.z_coord = %hd (4km).\n", coord12(r, 4));
    const unsigned count = r.u8(6);
    r.print("num_meas = %d \n", count);
    for (unsigned i = 0; i < count; ++i) {
        // Within a measurement: coordinates at +0, +2, +4, sv_id at +6, timestamp at +8 and
        // relative DTOA at +12; e.g. measurement 1 spans bytes 24..39.
        const size_t off = 8 + 16 * i;
        if (!record_fits(r, off, 16)) {
            r.print("*** PRINT TERMINATED DUE TO BAD MSG ***\n");
            return;
        }
        // sv_id is printed before the coordinates even though it follows them in the record.
        r.print("sv_id = %d \n", r.u8(off + 6));
        r.print("sv_center.x_coord = %hd (4km).\n", coord12(r, off));
        r.print("sv_center.y_coord = %hd (4km).\n", coord12(r, off + 2));
        r.print("sv_center.z_coord = %hd (4km).\n", coord12(r, off + 4));
        const uint32_t timestamp = r.le32(off + 8);
        r.print("sv_timestamp = %u (0x%08X)\n", timestamp, timestamp);
        r.print("sv_relative_dtoa = %ld \n", static_cast<long>(static_cast<int32_t>(r.le32(off + 12))));
    }
}

static void Prim_L1Rr_BeamAvailableInd_Parser(Rec& r) {
    // Unlike the passive-geo coordinates, these take all 16 bits as a signed value, with no 12-bit
    // mask.
    r.print("x_coord = %d (4km).\n", static_cast<int16_t>(r.le16(0)));
    r.print("y_coord = %d (4km).\n", static_cast<int16_t>(r.le16(2)));
    r.print("z_coord = %d (4km).\n", static_cast<int16_t>(r.le16(4)));
}

static void Prim_L1Rr_SignalStrengthResp_Parser(Rec& r) {
    r.print("signal_strength = 0x%02X\n", static_cast<unsigned>(r.u8(0)));
}

// Entries follow primitive-id order; eight of the seventeen have a parser.
const PARSER_PRIM_T Prim_L1Rr_Parsers[] = {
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
