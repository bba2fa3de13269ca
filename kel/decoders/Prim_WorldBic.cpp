// WORLD_BIC_INTER (140): any task -> bus-interface-controller primitives.
#include "bic_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by a 2-bit field in the request, but by a single top bit in the confirm and in the
// stuck-high indication.
static constexpr const char* selection_types[] = {"MATCH_ANY_EVENTS", "MATCH_ALL_EVENTS", "MATCH_ANY_DEVICES",
                                                  "MATCH_ALL_DEVICES"};

// The version bytes 10 and 11 print as major.minor with three digits each; 2 and 15 give 002.015.
static void Prim_WorldBic_InitIntelligentCnf_Parser(Rec& r) {
    r.print("device emul bmap = 0x%08X\n", r.le32(0));
    r.print("prim groups bmap = 0x%08X\n", r.le32(4));
    r.print("frame count = %02d\n", r.le16(8));
    r.print("software version = %03d.%03d\n", r.u8(10), r.u8(11));
}

static void Prim_WorldBic_MuteHsMicReq_Parser(Rec& r) {
    r.print("dsc_address =  0x%02X\n", r.u8(0));
    // Byte 1 is skipped; the mute state is byte 2.
    const unsigned mute = r.u8(2);
    // Only 1 means unmute. Every other value prints as MUTE together with its raw value, for
    // example 0x00 or 0x05.
    if (mute == 1) {
        r.print("mute state = UNMUTE (0x01)\n");
    } else {
        r.print("mute state = MUTE (0x%02X)\n", mute);
    }
}

static void Prim_WorldBic_SetCtlByteReq_Parser(Rec& r) {
    r.print("control byte image = 0x%2X\n", r.u8(0));
}

// Each address is a piece of its own, and the last one leaves the line open.
static void Prim_WorldBic_AssignFleetAddrReq_Parser(Rec& r) {
    // The count at byte 0 does not limit the loop: all seven address bytes, from offset 1 to 7,
    // are printed whatever it says.
    r.print("# of periph to assign = %02d\n", r.u8(0));
    r.print("periph DSC addresses = ");
    for (size_t i = 1; i <= 7; ++i) r.print("%02d ", r.u8(i));
}

static void Prim_WorldBic_ReleaseFleetAddrReq_Parser(Rec& r) {
    r.print("fleet address = %02d\n", r.u8(0));
}

static void Prim_WorldBic_AssignTimeslotReq_Parser(Rec& r) {
    r.print("DSC peripheral = %02d\n", r.u8(0));
    // The allocation type byte indexes timeslot_names from the shared bus-interface name header.
    r.print("TS allocation type = %s\n", name_of(timeslot_names, r.u8(1)));
}

static void Prim_WorldBic_GetAttachedDevicesReq_Parser(Rec& r) {
    // Product ids are 16-bit values padded with zeros to five digits, so 42 prints as 00042.
    r.print("low product ID = %05d\n", r.le16(0));
    r.print("hi product ID = %05d\n", r.le16(2));
}

static void Prim_WorldBic_DumbDataReq_Parser(Rec& r) {
    r.print("register select = %02d\n", r.u8(0));
    r.print("dsc address = %02d\n", r.u8(1));
    // Six bytes from offset 2 are shown as one hex string.
    r.dump_hex(r.at(2), "TX dump truck = 0x%s\n", 6);
}

static void Prim_WorldBic_KeypadRecordReq_Parser(Rec& r) {
    r.print("keypad record = 0x%2X\n", r.u8(0));
}

static void Prim_WorldBic_GetAudioTypeReq_Parser(Rec& r) {
    // The 16-bit count at 0 is passed as the dump length, so the peripheral list printed from
    // offset 2 grows with it.
    const unsigned count = r.le16(0);
    r.print("# of peripherals = 0x%4X\n", count);
    r.dump_hex(r.at(2), "peripheral list = 0x%s\n",
               static_cast<int>(count));
}

static void Prim_WorldBic_GetSmartPeripheralsReq_Parser(Rec& r) {
    r.print("bmap of devices or events = 0x%8X\n", r.le32(0));
    // The selection type is bits 7 and 8 of the 16-bit word at offset 5. Bytes 0x80 and 0x01 give
    // 0x0180, which shifts to 3, MATCH_ALL_DEVICES.
    r.print("selection type = %s\n", name_of(selection_types, (r.le16(5) >> 7) & 3));
}

static void Prim_WorldBic_GetSmartPeripheralsCnf_Parser(Rec& r) {
    r.print("Peripheral Info List:\n");
    // Seven 18-byte peripheral records start at offset 4, so record d sits at 4 + 18d. The last
    // record, d = 6, starts at 112 and ends at 129.
    for (size_t d = 0; d < 7; ++d) {
        const size_t off = 4 + 18 * d;
        r.print("DSC address = %02d\n", r.u8(off));
        r.print("audio type = %s\n", name_of(audio_types, r.u8(off + 1)));
        // The serial number spans 48 bits. The 32-bit word at off+2 prints first, then the 16-bit
        // word at off+6, as one run of hex digits.
        r.print("BIC serial # = 0x%08x%04x\n", r.le32(off + 2),
                r.le16(off + 6));
        r.print("software version = %03d.%03d\n", r.u8(off + 8),
                r.u8(off + 9));
        r.print("event bmap = 0x%08x\n", r.le32(off + 10));
        r.print("device bmap = 0x%08x\n", r.le32(off + 14));
    }
    // The trailer fields follow the records at offset 130; byte 134 is not shown.
    r.print("logical device/event bmap = 0x%08x\n", r.le32(130));
    // Only the top bit of byte 135 is used, so only the first two selection names can appear.
    r.print("selection type = %s\n", name_of(selection_types, r.u8(135) >> 7));
    r.print("retry wait time = %5d\n", r.le16(136));
    r.print("# of attached devices = %3d\n", r.u8(138));
}

static void Prim_WorldBic_StuckHighInd_Parser(Rec& r) {
    r.print("bmap of devices or events = 0x%8X\n", r.le32(0));
    // As in the confirm, only the top bit of byte 5 picks the name, so the choice is between
    // MATCH_ANY_EVENTS and MATCH_ALL_EVENTS.
    r.print("selection type = %s\n", name_of(selection_types, r.u8(5) >> 7));
}

// Control-register, dump-truck and logging primitives show only their length field.
static void Prim_WorldBic_MsgLength_Parser(Rec& r) {
    // msg_length here is the 16-bit word at body offset 0, unlike the record-size length printed
    // by the TRC link parsers.
    r.print("msg_length = %d \n", r.le16(0));
}

// Rows 22 to 47 are placeholders whose names carry their row number in hex. Row 22 is Empty_id_16
// (0x16), which keeps the dump-truck rows at 48 to 50 (0x30 to 0x32).
const PARSER_PRIM_T Prim_WorldBic_Parsers[] = {
    /* 000 */ {"BIC_INIT_INTELLIGENT_CNF_ID", Prim_WorldBic_InitIntelligentCnf_Parser, 1},
    /* 001 */ {"BIC_MUTE_HS_MIC_REQ_ID", Prim_WorldBic_MuteHsMicReq_Parser, 1},
    /* 002 */ {"BIC_SET_CTL_BYTE_REQ_ID", Prim_WorldBic_SetCtlByteReq_Parser, 1},
    /* 003 */ {"BIC_ASSIGN_FLEET_ADDR_REQ_ID", Prim_WorldBic_AssignFleetAddrReq_Parser, 1},
    /* 004 */ {"BIC_RELEASE_FLEET_ADDR_REQ_ID", Prim_WorldBic_ReleaseFleetAddrReq_Parser, 1},
    /* 005 */ {"BIC_ASSIGN_TIMESLOT_REQ_ID", Prim_WorldBic_AssignTimeslotReq_Parser, 1},
    /* 006 */ {"BIC_GET_ATTACHED_DEVICES_REQ_ID", Prim_WorldBic_GetAttachedDevicesReq_Parser, 1},
    /* 007 */ {"BIC_DUMB_DATA_REQ_ID", Prim_WorldBic_DumbDataReq_Parser, 1},
    /* 008 */ {"BIC_DUMB_DATA_START_REQ_ID", Prim_WorldBic_MsgLength_Parser, 0},
    /* 009 */ {"BIC_DUMB_ASSIGN_REQ_ID", nullptr, 1},
    /* 010 */ {"BIC_DUMB_REL_REQ_ID", nullptr, 1},
    /* 011 */ {"BCHSC_KEYPAD_RECORD_REQ_ID", Prim_WorldBic_KeypadRecordReq_Parser, 1},
    /* 012 */ {"BIC_DUMB_DATA_STOP_REQ_ID", Prim_WorldBic_MsgLength_Parser, 0},
    /* 013 */ {"BIC_GET_AUDIO_TYPE_REQ_ID", Prim_WorldBic_GetAudioTypeReq_Parser, 1},
    /* 014 */ {"BIC_LOG_DSC_BUS_BIT_ERROR_REQ_ID", Prim_WorldBic_MsgLength_Parser, 0},
    /* 015 */ {"BIC_GET_SMART_PERIPHERALS_REQ_ID", Prim_WorldBic_GetSmartPeripheralsReq_Parser, 1},
    /* 016 */ {"BIC_GET_SMART_PERIPHERALS_CNF_ID", Prim_WorldBic_GetSmartPeripheralsCnf_Parser, 1},
    /* 017 */ {"BIC_STUCK_HIGH_IND_ID", Prim_WorldBic_StuckHighInd_Parser, 1},
    /* 018 */ {"BIC_CTL_REG_WRITE_REQ_ID", Prim_WorldBic_MsgLength_Parser, 1},
    /* 019 */ {"BIC_CTL_REG_ECHO_IND_ID", Prim_WorldBic_MsgLength_Parser, 1},
    /* 020 */ {"BIC_MASTER_NMB_SET_IND_ID", Prim_WorldBic_MsgLength_Parser, 1},
    /* 021 */ {"BIC_CTL_REG_ECHO_CNF_ID", Prim_WorldBic_MsgLength_Parser, 1},
    /* 022 */ {"Empty_id_16", nullptr, 1},
    /* 023 */ {"Empty_id_17", nullptr, 1},
    /* 024 */ {"Empty_id_18", nullptr, 1},
    /* 025 */ {"Empty_id_19", nullptr, 1},
    /* 026 */ {"Empty_id_1a", nullptr, 1},
    /* 027 */ {"Empty_id_1b", nullptr, 1},
    /* 028 */ {"Empty_id_1c", nullptr, 1},
    /* 029 */ {"Empty_id_1d", nullptr, 1},
    /* 030 */ {"Empty_id_1e", nullptr, 1},
    /* 031 */ {"Empty_id_1f", nullptr, 1},
    /* 032 */ {"Empty_id_20", nullptr, 1},
    /* 033 */ {"Empty_id_21", nullptr, 1},
    /* 034 */ {"Empty_id_22", nullptr, 1},
    /* 035 */ {"Empty_id_23", nullptr, 1},
    /* 036 */ {"Empty_id_24", nullptr, 1},
    /* 037 */ {"Empty_id_25", nullptr, 1},
    /* 038 */ {"Empty_id_26", nullptr, 1},
    /* 039 */ {"Empty_id_27", nullptr, 1},
    /* 040 */ {"Empty_id_28", nullptr, 1},
    /* 041 */ {"Empty_id_29", nullptr, 1},
    /* 042 */ {"Empty_id_2a", nullptr, 1},
    /* 043 */ {"Empty_id_2b", nullptr, 1},
    /* 044 */ {"Empty_id_2c", nullptr, 1},
    /* 045 */ {"Empty_id_2d", nullptr, 1},
    /* 046 */ {"Empty_id_2e", nullptr, 1},
    /* 047 */ {"Empty_id_2f", nullptr, 1},
    /* 048 */ {"BIC_TX_CONTROL_DUMP_TRUCK_ID", Prim_WorldBic_MsgLength_Parser, 1},
    /* 049 */ {"BIC_TX_DUMP_TRUCK_ID", Prim_WorldBic_MsgLength_Parser, 1},
    /* 050 */ {"BIC_RX_DUMP_TRUCK_ID", Prim_WorldBic_MsgLength_Parser, 1},
    {"", nullptr, 0},
};
