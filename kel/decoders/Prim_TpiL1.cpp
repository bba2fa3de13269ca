// TPIL3_L1T_INTER (9): test-port -> physical-layer task primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

// Path choices, indexed by the single byte of the open-receive-path request; 0 aborts and turns
// everything off.
static constexpr const char* rx_path_strings[] = {
    "ABORT, ALL OFF",           "PRIMARY RECEIVE ON",     "AUXILIARY RECEIVE ON", "PRIMARY/AUXILIARY RECEIVE ON",
    "CONTINUOUS TRANSMIT ON",   "BURSTED TRANSMIT ON"};
// Call-type names, used for the reason byte of the acquisition procedure request.
static constexpr const char* Util_call_type_names[] = {"UTIL_MOBILE_ORIG", "UTIL_MOBILE_TERM"};

// Returns one byte as unsigned so it can be passed straight to the %u and %02X formats.
static unsigned byte_at(Rec& r, size_t off) { return r.u8(off); }

// Propagation delay, Doppler shift and rate that the test asks the physical layer to assume.
static void print_timing_block(Rec& r, size_t off) {
    // Block layout from off: 16-bit delay at off, 32-bit Doppler at off+4, rate byte at off+8.
    // Bytes off+2 and off+3 are not printed.
    r.print("temp_info.prop_delay = 0x%04X\n", static_cast<unsigned>(r.le16(off)));
    // The Doppler word is reinterpreted as int32_t before widening, so 0xFFFFFF9C prints as -100
    // rather than 4294967196.
    r.print("temp_info.doppler = %ld\n",
            static_cast<long>(static_cast<int32_t>(r.le32(off + 4))));
    r.print("temp_info.rate = 0x%02X\n", byte_at(r, off + 8));
}

static void Prim_TpiL1_RingTestReq_Parser(Rec& r) {
    // Ring layout: time slot at byte 0, 16-bit frame tick at 2, timing block from offset 4. The
    // same layout serves the search, scan and monitor requests.
    r.print("time_slot = 0x%02X\n", byte_at(r, 0));
    // The frame tick is read unsigned and then cast to int, so it prints as 0-65535 and never
    // negative.
    r.print("frame_tick_pos = %d\n", static_cast<int>(r.le16(2)));
    print_timing_block(r, 4);
}

static void Prim_TpiL1_UndirectedBcchReq_Parser(Rec& r) {
    r.print("down_subband = 0x%02X\n", byte_at(r, 0));
    r.print("time_slot = 0x%02X\n", byte_at(r, 1));
    // The timing block starts at offset 4, so bytes 2 and 3 are skipped.
    print_timing_block(r, 4);
}

static void Prim_TpiL1_AcqReq_Parser(Rec& r) {
    r.print("sv_id = 0x%02X\n", byte_at(r, 0));
    r.print("time_slot = 0x%02X\n", byte_at(r, 1));
    r.print("beam_id = 0x%02X\n", byte_at(r, 2));
    r.print("up_subband = 0x%02X\n", byte_at(r, 3));
    r.print("freq_access = 0x%02X\n", byte_at(r, 4));
    r.print("random_id = 0x%02X\n", byte_at(r, 5));
    // Six single-byte fields take bytes 0-5; bytes 6-7 are skipped and the timing block starts at
    // 8.
    print_timing_block(r, 8);
}

static void Prim_TpiL1_DirectedBcchReq_Parser(Rec& r) {
    r.print("down_subband = 0x%02X\n", byte_at(r, 0));
    r.print("time_slot = 0x%02X\n", byte_at(r, 1));
    r.print("random_id = 0x%02X\n", byte_at(r, 2));
    // Byte 3 is skipped before the timing block at offset 4.
    print_timing_block(r, 4);
}

static void Prim_TpiL1_SwitchTchReq_Parser(Rec& r) {
    r.print("up_subband = 0x%02X\n", byte_at(r, 0));
    r.print("time_slot = 0x%02X\n", byte_at(r, 1));
    r.print("down_subband = 0x%02X\n", byte_at(r, 2));
    r.print("freq_access = 0x%02X\n", byte_at(r, 3));
    print_timing_block(r, 4);
}

static void Prim_TpiL1_TchProcedureReq_Parser(Rec& r) {
    // This request extends the switch request: four bytes, a timing block up to byte 12, then a
    // beam id at byte 17.
    Prim_TpiL1_SwitchTchReq_Parser(r);
    r.print("beam_id = %d\n", static_cast<int>(byte_at(r, 17)));
}

// The switch request followed by eight handover candidates of four bytes each.
static void Prim_TpiL1_SwitchTchWpmReq_Parser(Rec& r) {
    // Candidates start at offset 16, after the switch fields and timing block, so candidate i
    // takes bytes 16+4i to 19+4i and candidate 7 ends at byte 47.
    Prim_TpiL1_SwitchTchReq_Parser(r);
    for (unsigned i = 0; i < 8; ++i) {
        const size_t off = 16 + 4 * i;
        r.print("candidate %u info\n", i);
        r.print("  beam_id = %u\n", byte_at(r, off));
        r.print("  BCCH timeslot = %u (0=TS1/1=TS4)\n", byte_at(r, off + 1));
        r.print("  BCCH subband = %u\n", byte_at(r, off + 2));
        r.print("  SV status = %u (0=Intra/1=Inter)\n", byte_at(r, off + 3));
    }
}

static void Prim_TpiL1_InterSvBcchReq_Parser(Rec& r) {
    r.print("down_subband = 0x%02X\n", byte_at(r, 0));
    r.print("time_slot = 0x%02X\n", byte_at(r, 1));
    // This request carries no timing block; only its first three bytes are printed.
    r.print("beam_id = 0x%02X\n", byte_at(r, 2));
}

static void Prim_TpiL1_OpenRxPathReq_Parser(Rec& r) {
    // The one body byte selects the path text, printed alone on its line.
    r.print("%s\n", name_of(rx_path_strings, byte_at(r, 0)));
}

// A DSP message: its length in bytes (big-endian) and the message as big-endian words; an odd
// length still shows its last byte, in the high half of a last word.
static void Prim_TpiL1_DspMsgReq_Parser(Rec& r) {
    // Unlike the other fields this length is big-endian. It is rounded up to whole words: a length
    // of 5 gives (5+1)/2 = 3 words, six bytes from offset 2.
    const unsigned length = r.be16(0);
    r.dump_be_words(r.at(2), "dsp_msg_ptr = %s\n",
                    static_cast<int>((length + 1) / 2));
}

static void Prim_TpiL1_DspPayloadTestingReq_Parser(Rec& r) {
    r.print("event_flag = 0x%04X\n", static_cast<unsigned>(r.le16(0)));
    // After the 16-bit little-endian event flag, exactly one big-endian word is shown from offset
    // 2.
    r.dump_be_words(r.at(2), "dsp_msg_ptr = %s\n", 1);
}

static void Prim_TpiL1_AcqProcedureReq_Parser(Rec& r) {
    r.print("down_subband = %u\n", byte_at(r, 0));
    r.print("time_slot = %u\n", byte_at(r, 1));
    r.print("reason = %s\n", name_of(Util_call_type_names, byte_at(r, 2)));
    // Acquisition class is a 16-bit word at offset 4; byte 3 is skipped.
    r.print("acq_class = %04X\n", static_cast<unsigned>(r.le16(4)));
    r.print("frame_tick_pos = %d\n", static_cast<int>(r.le16(6)));
    r.print("beam_id = %d\n", static_cast<int>(byte_at(r, 8)));
    // Delay at 12, Doppler at 16 and rate at 20 have the spacing of a timing block starting at 12,
    // but are printed here with their own labels.
    r.print("ring_delay = 0x%04X\n", static_cast<unsigned>(r.le16(12)));
    // As in the timing block, Doppler is treated as signed 32-bit.
    r.print("doppler = %ld\n", static_cast<long>(static_cast<int32_t>(r.le32(16))));
    r.print("rate = 0x%02X\n", byte_at(r, 20));
}

static void Prim_TpiL1_SyncReq_Parser(Rec& r) {
    r.print("uplink_subband = %d\n", static_cast<int>(byte_at(r, 0)));
    r.print("downlink_subband = %d\n", static_cast<int>(byte_at(r, 1)));
    r.print("freq_access = %d\n", static_cast<int>(byte_at(r, 2)));
    // The crystal value is a 16-bit word at offset 4, so byte 3 is skipped.
    r.print("crystal_net = %d\n", static_cast<int>(r.le16(4)));
    r.print("random_id = %d\n", static_cast<int>(byte_at(r, 6)));
    r.print("time_slot = %d\n", static_cast<int>(byte_at(r, 7)));
    r.print("frame_tick_pos = %d\n", static_cast<int>(r.le16(8)));
    // Bytes 10-11 are skipped; the timing block starts at offset 12.
    print_timing_block(r, 12);
}

static void Prim_TpiL1_IdleProcedureReq_Parser(Rec& r) {
    r.print("reason = %d\n", static_cast<int>(byte_at(r, 0)));
    r.print("time_slot = %d\n", static_cast<int>(byte_at(r, 1)));
    r.print("frame_tick_pos = %d\n", static_cast<int>(r.le16(2)));
    // A 32-bit field at offset 4, printed signed; the timing block follows at 8.
    r.print("ignore_payload = %d\n", static_cast<int32_t>(r.le32(4)));
    print_timing_block(r, 8);
}

// Indexed by primitive number. Obsolete entries keep their slots, with 0 in the third field, and
// the three ring requests share one decoder because their bodies have the same layout.
const PARSER_PRIM_T Prim_TpiL1_Parsers[] = {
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
