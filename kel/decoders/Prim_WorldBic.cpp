// WORLD_BIC_INTER (140): any task -> bus-interface-controller primitives.
#include "bic_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* selection_types[] = {"MATCH_ANY_EVENTS", "MATCH_ALL_EVENTS", "MATCH_ANY_DEVICES",
                                                  "MATCH_ALL_DEVICES"};

static void Prim_WorldBic_InitIntelligentCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "device emul bmap = 0x%08X\n", body_le32(prim, state, 0));
    Kel_printf(state, out, "prim groups bmap = 0x%08X\n", body_le32(prim, state, 4));
    Kel_printf(state, out, "frame count = %02d\n", body_le16(prim, state, 8));
    Kel_printf(state, out, "software version = %03d.%03d\n", body_u8(prim, state, 10), body_u8(prim, state, 11));
}

static void Prim_WorldBic_MuteHsMicReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "dsc_address =  0x%02X\n", body_u8(prim, state, 0));
    const unsigned mute = body_u8(prim, state, 2);
    if (mute == 1) {
        Kel_printf(state, out, "mute state = UNMUTE (0x01)\n");
    } else {
        Kel_printf(state, out, "mute state = MUTE (0x%02X)\n", mute);
    }
}

static void Prim_WorldBic_SetCtlByteReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "control byte image = 0x%2X\n", body_u8(prim, state, 0));
}

// Each address is a piece of its own, and the last one leaves the line open.
static void Prim_WorldBic_AssignFleetAddrReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "# of periph to assign = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "periph DSC addresses = ");
    for (size_t i = 1; i <= 7; ++i) Kel_printf(state, out, "%02d ", body_u8(prim, state, i));
}

static void Prim_WorldBic_ReleaseFleetAddrReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "fleet address = %02d\n", body_u8(prim, state, 0));
}

static void Prim_WorldBic_AssignTimeslotReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "DSC peripheral = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "TS allocation type = %s\n", name_of(timeslot_names, body_u8(prim, state, 1)));
}

static void Prim_WorldBic_GetAttachedDevicesReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "low product ID = %05d\n", body_le16(prim, state, 0));
    Kel_printf(state, out, "hi product ID = %05d\n", body_le16(prim, state, 2));
}

static void Prim_WorldBic_DumbDataReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "register select = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "dsc address = %02d\n", body_u8(prim, state, 1));
    prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 2), "TX dump truck = 0x%s\n", 6);
}

static void Prim_WorldBic_KeypadRecordReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "keypad record = 0x%2X\n", body_u8(prim, state, 0));
}

static void Prim_WorldBic_GetAudioTypeReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned count = body_le16(prim, state, 0);
    Kel_printf(state, out, "# of peripherals = 0x%4X\n", count);
    prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 2), "peripheral list = 0x%s\n",
                         static_cast<int>(count));
}

static void Prim_WorldBic_GetSmartPeripheralsReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "bmap of devices or events = 0x%8X\n", body_le32(prim, state, 0));
    Kel_printf(state, out, "selection type = %s\n", name_of(selection_types, (body_le16(prim, state, 5) >> 7) & 3));
}

static void Prim_WorldBic_GetSmartPeripheralsCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "Peripheral Info List:\n");
    for (size_t d = 0; d < 7; ++d) {
        const size_t off = 4 + 18 * d;
        Kel_printf(state, out, "DSC address = %02d\n", body_u8(prim, state, off));
        Kel_printf(state, out, "audio type = %s\n", name_of(audio_types, body_u8(prim, state, off + 1)));
        Kel_printf(state, out, "BIC serial # = 0x%08x%04x\n", body_le32(prim, state, off + 2),
                   body_le16(prim, state, off + 6));
        Kel_printf(state, out, "software version = %03d.%03d\n", body_u8(prim, state, off + 8),
                   body_u8(prim, state, off + 9));
        Kel_printf(state, out, "event bmap = 0x%08x\n", body_le32(prim, state, off + 10));
        Kel_printf(state, out, "device bmap = 0x%08x\n", body_le32(prim, state, off + 14));
    }
    Kel_printf(state, out, "logical device/event bmap = 0x%08x\n", body_le32(prim, state, 130));
    Kel_printf(state, out, "selection type = %s\n", name_of(selection_types, body_u8(prim, state, 135) >> 7));
    Kel_printf(state, out, "retry wait time = %5d\n", body_le16(prim, state, 136));
    Kel_printf(state, out, "# of attached devices = %3d\n", body_u8(prim, state, 138));
}

static void Prim_WorldBic_StuckHighInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "bmap of devices or events = 0x%8X\n", body_le32(prim, state, 0));
    Kel_printf(state, out, "selection type = %s\n", name_of(selection_types, body_u8(prim, state, 5) >> 7));
}

// Control-register, dump-truck and logging primitives show only their length field.
static void Prim_WorldBic_MsgLength_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "msg_length = %d \n", body_le16(prim, state, 0));
}

PARSER_PRIM_T Prim_WorldBic_Parsers[] = {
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
