// DEBUG_INTER (169): any task -> debug primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static const char* const L1_deter_need_state_lines[] = {
    "L1_deter_need_state = L1_HODETERNEED_DISABLED\n",
    "L1_deter_need_state = L1_HODETERNEED_ENABLED\n",
    "L1_deter_need_state = case L1_HODETERNEED_PENDING\n",
    "L1_deter_need_state = L1_HODETERNEED_BETWEENHANDOFFWAIT\n",
    "L1_deter_need_state = case L1_HODETERNEED_BETWEENCOCHNIFWAIT\n",
};

// One "\tN:" line of eight counters; wide counters are u16 LE, the others single bytes.
static void print_counter_line(const uint8_t* prim, char* out, ParseInfo* state, size_t off, bool wide) {
    int v[8];
    for (size_t k = 0; k < 8; ++k) v[k] = wide ? body_le16(prim, state, off + 2 * k) : body_u8(prim, state, off + k);
    Kel_printf(state, out, "\tN:\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

static void Prim_AnyDebug_L1HandoffInfo_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "Candidates (cand, beam, slot, band, sv_loc, cand_flag, denied_flag, power)\n");
    for (int i = 0; i < 8; ++i) {
        const size_t r = 8 * static_cast<size_t>(i);
        Kel_printf(state, out, "\t#%d\t", i);
        if (body_u8(prim, state, r) == '?') {  // an empty candidate slot
            Kel_printf(state, out, "-\n");
        } else {
            Kel_printf(state, out, "%d\t%d\t%d\t%d\t%d\t%d\t%d\n", body_u8(prim, state, r), body_u8(prim, state, r + 1),
                       body_u8(prim, state, r + 2), body_u8(prim, state, r + 3), body_u8(prim, state, r + 4),
                       body_u8(prim, state, r + 5), body_le16(prim, state, r + 6));
        }
    }
    const uint8_t f = body_u8(prim, state, 64);
    if (!(f & 0x01)) return;  // the determination state is valid only with bit 0 set
    const uint8_t need_state = body_u8(prim, state, 65);
    if (need_state < 5) Kel_printf(state, out, "%s", L1_deter_need_state_lines[need_state]);
    Kel_printf(state, out, "L1_inter_sv_ho_allowed = %d\n", (f >> 5) & 1);
    Kel_printf(state, out, "normal_sort (cand)\n");
    for (size_t k = 0; k < 8; ++k) {
        const uint8_t cand = body_u8(prim, state, 66 + k);
        if (cand < 8) Kel_printf(state, out, "\t#%d\n", cand);
    }
    Kel_printf(state, out, "handoff_metric_counter:\n");
    print_counter_line(prim, out, state, 74, true);
    Kel_printf(state, out, "handoff_weighted_counter:\n");
    print_counter_line(prim, out, state, 90, true);
    Kel_printf(state, out, "handoff_weighted_rank:\n");
    print_counter_line(prim, out, state, 106, true);
    Kel_printf(state, out, "handoff_reset_counter:\n");
    print_counter_line(prim, out, state, 122, false);
    Kel_printf(state, out, "normal_cand: %d %d\n", body_u8(prim, state, 130), body_u8(prim, state, 131));
    Kel_printf(state, out, "L1_release_chan_warn_ho_need_pending = %d\n", (f >> 1) & 1);
    Kel_printf(state, out, "L1_normal_ho_need_pending = %d\n", (f >> 2) & 1);
    Kel_printf(state, out, "L1_volunteer_ho_need_pending = %d\n", (f >> 3) & 1);
    Kel_printf(state, out, "perform_handoff_request = %d\n", (f >> 4) & 1);
}

static void Prim_AnyDebug_L1PowerControl_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "ideal=0x%04x pdetect=0x%04x filtered=0x%04x adjust=%d\n", body_le16(prim, state, 0),
               body_le16(prim, state, 2), body_le16(prim, state, 4), static_cast<int16_t>(body_le16(prim, state, 6)));
}

PARSER_PRIM_T Prim_AnyDebug_Parsers[] = {
    /* 000 */ {"HPIDEBUG_DSP_MSG_PID", nullptr, 1},
    /* 001 */ {"DEBUG_L1_DOWLINK_END_PID", nullptr, 1},
    /* 002 */ {"DEBUG_L1_FRAME_TICK_PID", nullptr, 1},
    /* 003 */ {"DEBUG_L1_STATE_CHANGE_PID", nullptr, 1},
    /* 004 */ {"L1_DEBUG_HANDOFF_INFO_PID", Prim_AnyDebug_L1HandoffInfo_Parser, 1},
    /* 005 */ {"DEBUG_L1_POWER_CONTROL_PID", Prim_AnyDebug_L1PowerControl_Parser, 1},
    {"", nullptr, 0},
};
