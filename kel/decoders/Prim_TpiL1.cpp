// TPIL3_L1T_INTER (9): test-port -> physical-layer task primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* rx_path_strings[] = {
    "ABORT, ALL OFF",           "PRIMARY RECEIVE ON",     "AUXILIARY RECEIVE ON", "PRIMARY/AUXILIARY RECEIVE ON",
    "CONTINUOUS TRANSMIT ON",   "BURSTED TRANSMIT ON"};
static constexpr const char* Util_call_type_names[] = {"UTIL_MOBILE_ORIG", "UTIL_MOBILE_TERM"};

static unsigned byte_at(const uint8_t* prim, ParseInfo* state, size_t off) { return body_u8(prim, state, off); }

// Propagation delay, Doppler shift and rate that the test asks the physical layer to assume.
static void print_timing_block(const uint8_t* prim, char* out, ParseInfo* state, size_t off) {
    Kel_printf(state, out, "temp_info.prop_delay = 0x%04X\n", static_cast<unsigned>(body_le16(prim, state, off)));
    Kel_printf(state, out, "temp_info.doppler = %ld\n",
               static_cast<long>(static_cast<int32_t>(body_le32(prim, state, off + 4))));
    Kel_printf(state, out, "temp_info.rate = 0x%02X\n", byte_at(prim, state, off + 8));
}

static void Prim_TpiL1_RingTestReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "time_slot = 0x%02X\n", byte_at(prim, state, 0));
    Kel_printf(state, out, "frame_tick_pos = %d\n", static_cast<int>(body_le16(prim, state, 2)));
    print_timing_block(prim, out, state, 4);
}

static void Prim_TpiL1_UndirectedBcchReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "down_subband = 0x%02X\n", byte_at(prim, state, 0));
    Kel_printf(state, out, "time_slot = 0x%02X\n", byte_at(prim, state, 1));
    print_timing_block(prim, out, state, 4);
}

static void Prim_TpiL1_AcqReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "sv_id = 0x%02X\n", byte_at(prim, state, 0));
    Kel_printf(state, out, "time_slot = 0x%02X\n", byte_at(prim, state, 1));
    Kel_printf(state, out, "beam_id = 0x%02X\n", byte_at(prim, state, 2));
    Kel_printf(state, out, "up_subband = 0x%02X\n", byte_at(prim, state, 3));
    Kel_printf(state, out, "freq_access = 0x%02X\n", byte_at(prim, state, 4));
    Kel_printf(state, out, "random_id = 0x%02X\n", byte_at(prim, state, 5));
    print_timing_block(prim, out, state, 8);
}

static void Prim_TpiL1_DirectedBcchReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "down_subband = 0x%02X\n", byte_at(prim, state, 0));
    Kel_printf(state, out, "time_slot = 0x%02X\n", byte_at(prim, state, 1));
    Kel_printf(state, out, "random_id = 0x%02X\n", byte_at(prim, state, 2));
    print_timing_block(prim, out, state, 4);
}

static void Prim_TpiL1_SwitchTchReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "up_subband = 0x%02X\n", byte_at(prim, state, 0));
    Kel_printf(state, out, "time_slot = 0x%02X\n", byte_at(prim, state, 1));
    Kel_printf(state, out, "down_subband = 0x%02X\n", byte_at(prim, state, 2));
    Kel_printf(state, out, "freq_access = 0x%02X\n", byte_at(prim, state, 3));
    print_timing_block(prim, out, state, 4);
}

static void Prim_TpiL1_TchProcedureReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Prim_TpiL1_SwitchTchReq_Parser(prim, out, state);
    Kel_printf(state, out, "beam_id = %d\n", static_cast<int>(byte_at(prim, state, 17)));
}

// The switch request followed by eight handover candidates of four bytes each.
static void Prim_TpiL1_SwitchTchWpmReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Prim_TpiL1_SwitchTchReq_Parser(prim, out, state);
    for (unsigned i = 0; i < 8; ++i) {
        const size_t off = 16 + 4 * i;
        Kel_printf(state, out, "candidate %u info\n", i);
        Kel_printf(state, out, "  beam_id = %u\n", byte_at(prim, state, off));
        Kel_printf(state, out, "  BCCH timeslot = %u (0=TS1/1=TS4)\n", byte_at(prim, state, off + 1));
        Kel_printf(state, out, "  BCCH subband = %u\n", byte_at(prim, state, off + 2));
        Kel_printf(state, out, "  SV status = %u (0=Intra/1=Inter)\n", byte_at(prim, state, off + 3));
    }
}

static void Prim_TpiL1_InterSvBcchReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "down_subband = 0x%02X\n", byte_at(prim, state, 0));
    Kel_printf(state, out, "time_slot = 0x%02X\n", byte_at(prim, state, 1));
    Kel_printf(state, out, "beam_id = 0x%02X\n", byte_at(prim, state, 2));
}

static void Prim_TpiL1_OpenRxPathReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "%s\n", name_of(rx_path_strings, byte_at(prim, state, 0)));
}

// A DSP message: its length in bytes (big-endian) and the message as big-endian words; an odd
// length still shows its last byte, in the high half of a last word.
static void Prim_TpiL1_DspMsgReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned length = body_be16(prim, state, 0);
    prim_print_dsp_msg(prim, out, state, msg_advance(state, body_of(prim), 2), "dsp_msg_ptr = %s\n",
                       static_cast<int>((length + 1) / 2));
}

static void Prim_TpiL1_DspPayloadTestingReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "event_flag = 0x%04X\n", static_cast<unsigned>(body_le16(prim, state, 0)));
    prim_print_dsp_msg(prim, out, state, msg_advance(state, body_of(prim), 2), "dsp_msg_ptr = %s\n", 1);
}

static void Prim_TpiL1_AcqProcedureReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "down_subband = %u\n", byte_at(prim, state, 0));
    Kel_printf(state, out, "time_slot = %u\n", byte_at(prim, state, 1));
    Kel_printf(state, out, "reason = %s\n", name_of(Util_call_type_names, byte_at(prim, state, 2)));
    Kel_printf(state, out, "acq_class = %04X\n", static_cast<unsigned>(body_le16(prim, state, 4)));
    Kel_printf(state, out, "frame_tick_pos = %d\n", static_cast<int>(body_le16(prim, state, 6)));
    Kel_printf(state, out, "beam_id = %d\n", static_cast<int>(byte_at(prim, state, 8)));
    Kel_printf(state, out, "ring_delay = 0x%04X\n", static_cast<unsigned>(body_le16(prim, state, 12)));
    Kel_printf(state, out, "doppler = %ld\n", static_cast<long>(static_cast<int32_t>(body_le32(prim, state, 16))));
    Kel_printf(state, out, "rate = 0x%02X\n", byte_at(prim, state, 20));
}

static void Prim_TpiL1_SyncReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "uplink_subband = %d\n", static_cast<int>(byte_at(prim, state, 0)));
    Kel_printf(state, out, "downlink_subband = %d\n", static_cast<int>(byte_at(prim, state, 1)));
    Kel_printf(state, out, "freq_access = %d\n", static_cast<int>(byte_at(prim, state, 2)));
    Kel_printf(state, out, "crystal_net = %d\n", static_cast<int>(body_le16(prim, state, 4)));
    Kel_printf(state, out, "random_id = %d\n", static_cast<int>(byte_at(prim, state, 6)));
    Kel_printf(state, out, "time_slot = %d\n", static_cast<int>(byte_at(prim, state, 7)));
    Kel_printf(state, out, "frame_tick_pos = %d\n", static_cast<int>(body_le16(prim, state, 8)));
    print_timing_block(prim, out, state, 12);
}

static void Prim_TpiL1_IdleProcedureReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "reason = %d\n", static_cast<int>(byte_at(prim, state, 0)));
    Kel_printf(state, out, "time_slot = %d\n", static_cast<int>(byte_at(prim, state, 1)));
    Kel_printf(state, out, "frame_tick_pos = %d\n", static_cast<int>(body_le16(prim, state, 2)));
    Kel_printf(state, out, "ignore_payload = %d\n", static_cast<int32_t>(body_le32(prim, state, 4)));
    print_timing_block(prim, out, state, 8);
}

PARSER_PRIM_T Prim_TpiL1_Parsers[] = {
    /* 000 */ {"TPIPH_RING_SEARCH_REQ_PID", Prim_TpiL1_RingTestReq_Parser, 1},
    /* 001 */ {"TPIPH_RING_SCAN_REQ_PID", Prim_TpiL1_RingTestReq_Parser, 1},
    /* 002 */ {"TPIPH_RING_MONITOR_REQ_PID", Prim_TpiL1_RingTestReq_Parser, 1},
    /* 003 */ {"TPIPH_UNDIRECTED_BCCH_REQ_PID", Prim_TpiL1_UndirectedBcchReq_Parser, 1},
    /* 004 */ {"TPIPH_ACQ_REQ_PID", Prim_TpiL1_AcqReq_Parser, 1},
    /* 005 */ {"TPIPH_DIRECTED_BCCH_REQ_PID", Prim_TpiL1_DirectedBcchReq_Parser, 1},
    /* 006 */ {"TPIPH_SWITCH_TCH_WPM_REQ_PID", Prim_TpiL1_SwitchTchWpmReq_Parser, 1},
    /* 007 */ {"TPIPH_SWITCH_TCH_REQ_PID", Prim_TpiL1_SwitchTchReq_Parser, 1},
    /* 008 */ {"TPIPH_INTERSV_BCCH_REQ_PID", Prim_TpiL1_InterSvBcchReq_Parser, 1},
    /* 009 */ {"TPIPH_OBSOLETE_PID_1", nullptr, 0},
    /* 010 */ {"TPIPH_ABORT_REQ_PID", nullptr, 1},
    /* 011 */ {"TPIPH_DSP_MSG_REQ_PID", Prim_TpiL1_DspMsgReq_Parser, 1},
    /* 012 */ {"TPIPH_DSP_PAYLOAD_TESTING_REQ_PID", Prim_TpiL1_DspPayloadTestingReq_Parser, 1},
    /* 013 */ {"TPIPH_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 014 */ {"TPIPH_ACQ_PROCEDURE_REQ_PID", Prim_TpiL1_AcqProcedureReq_Parser, 1},
    /* 015 */ {"TPIPH_SYNC_REQ_PID", Prim_TpiL1_SyncReq_Parser, 1},
    /* 016 */ {"TPIPH_IDLE_PROCEDURE_REQ_PID", Prim_TpiL1_IdleProcedureReq_Parser, 1},
    /* 017 */ {"TPIPH_TCH_PROCEDURE_REQ_PID", Prim_TpiL1_TchProcedureReq_Parser, 1},
    /* 018 */ {"TPIPH_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    /* 019 */ {"TPIPH_OPEN_RX_PATH_REQ_PID", Prim_TpiL1_OpenRxPathReq_Parser, 1},
    /* 020 */ {"TPIPH_OBSOLETE_PID_2", nullptr, 0},
    /* 021 */ {"TPIPH_LOG_HCL_REQ_PID", nullptr, 1},
    /* 022 */ {"TPIPH_LOG_PWR_MEAS_DATA_REQ_PID", nullptr, 1},
    /* 023 */ {"TPIPH_OBSOLETE_PID_3", nullptr, 0},
    /* 024 */ {"TPIPH_OBSOLETE_PID_4", nullptr, 0},
    /* 025 */ {"TPIPH_OBSOLETE_PID_5", nullptr, 0},
    /* 026 */ {"TPIPH_OBSOLETE_PID_6", nullptr, 0},
    /* 027 */ {"TPIPH_PHASE_AC_OFFSET_REQ_PID", nullptr, 1},
    /* 028 */ {"TPIPH_PWRMEAS_TEST_REQ_PID", nullptr, 1},
    /* 029 */ {"TPIPH_SYNTH_OUTPUT_REQ_PID", nullptr, 1},
    /* 030 */ {"TPIPH_CONTINUOUS_RX_REQ_PID", nullptr, 1},
    /* 031 */ {"TPIPH_SLOTTED_TX_RX_REQ_PID", nullptr, 1},
    /* 032 */ {"TPIPH_AUX_RX_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
