// DEBUG_INTER (169): any task -> debug primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the need-state byte. Only values 0 to 4 have a line, and larger values print nothing.
static const char* const L1_deter_need_state_lines[] = {
    "L1_deter_need_state = L1_HODETERNEED_DISABLED\n",
    "L1_deter_need_state = L1_HODETERNEED_ENABLED\n",
    "L1_deter_need_state = case L1_HODETERNEED_PENDING\n",
    "L1_deter_need_state = L1_HODETERNEED_BETWEENHANDOFFWAIT\n",
    "L1_deter_need_state = case L1_HODETERNEED_BETWEENCOCHNIFWAIT\n",
};

// One "\tN:" line of eight counters; wide counters are u16 LE, the others single bytes.
static void print_counter_line(Rec& r, size_t off, bool wide) {
    // Wide counters take body bytes off to off+15 and narrow ones off to off+7. For example, the
    // line at 74 covers 74 to 89, and the next starts at 90. Bytes past the window read as 0.
    int v[8];
    for (size_t k = 0; k < 8; ++k) v[k] = wide ? r.le16(off + 2 * k) : r.u8(off + k);
    r.print("\tN:\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

// The body holds eight 8-byte candidate rows at 0 to 63, a flag byte at 64 and the need state at
// 65. The sort list follows at 66 to 73, then three 16-byte wide counter lines at 74, 90 and 106.
// Byte counters sit at 122 to 129, and normal_cand at 130 and 131.
static void Prim_AnyDebug_L1HandoffInfo_Parser(Rec& r) {
    r.print("Candidates (cand, beam, slot, band, sv_loc, cand_flag, denied_flag, power)\n");
    for (int i = 0; i < 8; ++i) {
        const size_t row = 8 * static_cast<size_t>(i);
        r.print("\t#%d\t", i);
        if (r.u8(row) == '?') {  // an empty candidate slot
            r.print("-\n");
        } else {
            r.print("%d\t%d\t%d\t%d\t%d\t%d\t%d\n", r.u8(row), r.u8(row + 1),
                    r.u8(row + 2), r.u8(row + 3), r.u8(row + 4),
                    r.u8(row + 5), r.le16(row + 6));
        }
    }
    // Bit 0 gates the rest of the body. Bit 5 is the inter-satellite flag, and bits 1 to 4 are the
    // pending flags printed last.
    const uint8_t f = r.u8(64);
    if (!(f & 0x01)) return;  // the determination state is valid only with bit 0 set
    const uint8_t need_state = r.u8(65);
    if (need_state < 5) r.print("%s", L1_deter_need_state_lines[need_state]);
    r.print("L1_inter_sv_ho_allowed = %d\n", (f >> 5) & 1);
    r.print("normal_sort (cand)\n");
    for (size_t k = 0; k < 8; ++k) {
        const uint8_t cand = r.u8(66 + k);
        // Entries of 8 or above, such as 0xFF, are skipped.
        if (cand < 8) r.print("\t#%d\n", cand);
    }
    r.print("handoff_metric_counter:\n");
    print_counter_line(r, 74, true);
    r.print("handoff_weighted_counter:\n");
    print_counter_line(r, 90, true);
    r.print("handoff_weighted_rank:\n");
    print_counter_line(r, 106, true);
    r.print("handoff_reset_counter:\n");
    print_counter_line(r, 122, false);
    r.print("normal_cand: %d %d\n", r.u8(130), r.u8(131));
    r.print("L1_release_chan_warn_ho_need_pending = %d\n", (f >> 1) & 1);
    r.print("L1_normal_ho_need_pending = %d\n", (f >> 2) & 1);
    r.print("L1_volunteer_ho_need_pending = %d\n", (f >> 3) & 1);
    r.print("perform_handoff_request = %d\n", (f >> 4) & 1);
}

static void Prim_AnyDebug_L1PowerControl_Parser(Rec& r) {
    // adjust is the fourth u16 read as signed, so 0xFFFE prints as -2.
    r.print("ideal=0x%04x pdetect=0x%04x filtered=0x%04x adjust=%d\n", r.le16(0),
            r.le16(2), r.le16(4), static_cast<int16_t>(r.le16(6)));
}

// Indexed by primitive id. Only ids 4 and 5 decode a body.
const PARSER_PRIM_T Prim_AnyDebug_Parsers[] = {
    /* 000 */ {"HPIDEBUG_DSP_MSG_PID", nullptr, 1},
    /* 001 */ {"DEBUG_L1_DOWLINK_END_PID", nullptr, 1},
    /* 002 */ {"DEBUG_L1_FRAME_TICK_PID", nullptr, 1},
    /* 003 */ {"DEBUG_L1_STATE_CHANGE_PID", nullptr, 1},
    /* 004 */ {"L1_DEBUG_HANDOFF_INFO_PID", Prim_AnyDebug_L1HandoffInfo_Parser, 1},
    /* 005 */ {"DEBUG_L1_POWER_CONTROL_PID", Prim_AnyDebug_L1PowerControl_Parser, 1},
    {"", nullptr, 0},
};
