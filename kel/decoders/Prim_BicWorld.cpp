// BIC_WORLD_INTER (141): bus-interface-controller -> any task primitives.
#include "bic_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* bool_names[] = {"FALSE", "TRUE"};
static constexpr const char* cause_types[] = {"SUCCESS", "LOCKED", "NO_ALLOCATION"};

static void Prim_BicWorld_InitIntelligentReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "device type emul bmap = 0x%08X\n", body_le32(prim, state, 0));
    Kel_printf(state, out, "prim groups bmap = 0x%08X\n", body_le32(prim, state, 4));
    Kel_printf(state, out, "frame count = %02d\n", body_le16(prim, state, 8));
    Kel_printf(state, out, "software version = %02x.%02x\n", body_u8(prim, state, 10), body_u8(prim, state, 11));
}

// Each address is a piece of its own; the fleet address piece ends the address line.
static void Prim_BicWorld_AssignFleetAddrCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "# of periph assignment failures = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "assignment failure DSC addresses = ");
    for (size_t i = 1; i <= 7; ++i) Kel_printf(state, out, "%02d ", body_u8(prim, state, i));
    Kel_printf(state, out, "\nfleet address = %02d\n", body_u8(prim, state, 8));
}

static void Prim_BicWorld_AssignTimeslotCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "TS assigned to DSC peripheral = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "TS allocation type = %s\n", name_of(timeslot_names, body_u8(prim, state, 1)));
    Kel_printf(state, out, "success = %s\n", name_of(bool_names, body_u8(prim, state, 2)));
}

static void Prim_BicWorld_GetAttachedDevicesCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "# of attached devices in product ID range = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "low product ID = %05d\n", body_le16(prim, state, 2));
    Kel_printf(state, out, "hi product ID = %05d\n", body_le16(prim, state, 4));
    for (size_t d = 0; d < 7; ++d) {
        const size_t off = 6 + 12 * d;
        Kel_printf(state, out, "DSC address = %03d  ", body_u8(prim, state, off));
        Kel_printf(state, out, "audio type = %03d  ", body_u8(prim, state, off + 1));
        Kel_printf(state, out, "product id = %05d\n", body_le16(prim, state, off + 2));
        Kel_printf(state, out, "BIC serial number = ");
        for (size_t i = 4; i <= 9; ++i) Kel_printf(state, out, "%02x", body_u8(prim, state, off + i));
        Kel_printf(state, out, "software ver = %04x\n", body_le16(prim, state, off + 10));
    }
}

static void Prim_BicWorld_DumbDataCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "timeslot count = %05d\n", body_le16(prim, state, 0));
}

static void Prim_BicWorld_DumbDataInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "DSC data source = %03d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "DSC data = 0x%02x, 0x%02x, 0x%02x, 0x%02x, 0x%02x, 0x%02x<-- LSB\n", body_u8(prim, state, 1),
               body_u8(prim, state, 2), body_u8(prim, state, 3), body_u8(prim, state, 4), body_u8(prim, state, 5),
               body_u8(prim, state, 6));
}

// The allocating entity's mail address at 2: qid, fid, then event id (top 4 bits) and sub-address (low 12).
static void print_mail_address(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned word = body_le16(prim, state, 4);
    Kel_printf(state, out, "Allocating entity's mail address:\n");
    Kel_printf(state, out, "    qid = %03d\n", body_u8(prim, state, 2));
    Kel_printf(state, out, "    fid = %03d\n", body_u8(prim, state, 3));
    Kel_printf(state, out, "    event_id = %02d\n", word >> 12);
    Kel_printf(state, out, "    subaddr = %04d\n", word & 0x0FFF);
}

static void Prim_BicWorld_DumbAssignCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "Dumb peripheral's DSC addr = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "cause = %s\n", name_of(cause_types, body_u8(prim, state, 1)));
    print_mail_address(prim, out, state);
}

static void Prim_BicWorld_DumbRelInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "Dumb peripheral's DSC addr = %02d\n", body_u8(prim, state, 0));
    print_mail_address(prim, out, state);
}

static void Prim_BicWorld_GetAudioTypeCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "# of audio peripherals = %02d\n", body_u8(prim, state, 0));
    for (size_t d = 0; d < 7; ++d) {
        const size_t off = 2 + 4 * d;
        Kel_printf(state, out, "DSC address = %02d\n", body_u8(prim, state, off));
        Kel_printf(state, out, "audio type = %s\n", name_of(audio_types, body_u8(prim, state, off + 1)));
        Kel_printf(state, out, "product ID = 0x%04x\n", body_le16(prim, state, off + 2));
    }
}

static void Prim_BicWorld_ReleaseTimeslotReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "DSC address = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "timeslot type = %s\n", name_of(timeslot_names, body_u8(prim, state, 1)));
}

// The dump truck runs from byte 2 to the last byte of the body; the last byte closes the line.
static void Prim_BicWorld_RxInterruptDumpTruck_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "register select = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "dsc address = %02d\n", body_u8(prim, state, 1));
    Kel_printf(state, out, "RX dump truck = ");
    const size_t size = prim_size(prim);
    if (size <= 2) {
        // No dump-truck bytes: the line just ends.
        Kel_printf(state, out, "\n");
        return;
    }
    for (size_t i = 2; i + 1 < size; ++i) Kel_printf(state, out, "0x%02x, ", body_u8(prim, state, i));
    Kel_printf(state, out, "0x%02x\n", body_u8(prim, state, size - 1));
}

static void Prim_BicWorld_TxInterruptDumpTruck_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "register select = %02d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "dsc address = %02d\n", body_u8(prim, state, 1));
    Kel_printf(state, out, "TX dump truck = 0x%02x, 0x%02x, 0x%02x, 0x%02x, 0x%02x, 0x%02x\n", body_u8(prim, state, 2),
               body_u8(prim, state, 3), body_u8(prim, state, 4), body_u8(prim, state, 5), body_u8(prim, state, 6),
               body_u8(prim, state, 7));
}

// Broadcast confirmation and the controller's indications share one layout.
static void Prim_BicWorld_BroadcastCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "number of deliveries = %03d\n", body_le16(prim, state, 0));
}

PARSER_PRIM_T Prim_BicWorld_Parsers[] = {
    /* 000 */ {"BIC_INIT_INTELLIGENT_REQ_ID", Prim_BicWorld_InitIntelligentReq_Parser, 1},
    /* 001 */ {"BIC_ASSIGN_FLEET_ADDR_CNF_ID", Prim_BicWorld_AssignFleetAddrCnf_Parser, 1},
    /* 002 */ {"BIC_ASSIGN_TIMESLOT_CNF_ID", Prim_BicWorld_AssignTimeslotCnf_Parser, 1},
    /* 003 */ {"BIC_GET_ATTACHED_DEVICES_CNF_ID", Prim_BicWorld_GetAttachedDevicesCnf_Parser, 1},
    /* 004 */ {"BIC_DUMB_DATA_CNF_ID", Prim_BicWorld_DumbDataCnf_Parser, 1},
    /* 005 */ {"BIC_DUMB_DATA_IND_ID", Prim_BicWorld_DumbDataInd_Parser, 1},
    /* 006 */ {"BIC_DUMB_ASSIGN_CNF_ID", Prim_BicWorld_DumbAssignCnf_Parser, 1},
    /* 007 */ {"BIC_DUMB_REL_IND_ID", Prim_BicWorld_DumbRelInd_Parser, 1},
    /* 008 */ {"BIC_GET_AUDIO_TYPE_CNF_ID", Prim_BicWorld_GetAudioTypeCnf_Parser, 1},
    /* 009 */ {"BIC_RELEASE_TIMESLOT_REQ_ID", Prim_BicWorld_ReleaseTimeslotReq_Parser, 1},
    /* 010 */ {"Empty_id_0a", nullptr, 1},
    /* 011 */ {"Empty_id_0b", nullptr, 1},
    /* 012 */ {"Empty_id_0c", nullptr, 1},
    /* 013 */ {"Empty_id_0d", nullptr, 1},
    /* 014 */ {"Empty_id_0e", nullptr, 1},
    /* 015 */ {"Empty_id_0f", nullptr, 1},
    /* 016 */ {"BIC_RX_INTERRUPT_DUMP_TRUCK", Prim_BicWorld_RxInterruptDumpTruck_Parser, 1},
    /* 017 */ {"BIC_TX_INTERRUPT_DUMP_TRUCK", Prim_BicWorld_TxInterruptDumpTruck_Parser, 1},
    /* 018 */ {"BIC_BROADCAST_CNF_ID", Prim_BicWorld_BroadcastCnf_Parser, 1},
    /* 019 */ {"BIC_EXT_POWER_TOGGLE_IND_ID", Prim_BicWorld_BroadcastCnf_Parser, 1},
    /* 020 */ {"BIC_BAD_DSC_PRIM_IND_ID", Prim_BicWorld_BroadcastCnf_Parser, 1},
    /* 021 */ {"BIC_SEEMLESS_POWER_CHANGE_IND_ID", Prim_BicWorld_BroadcastCnf_Parser, 1},
    /* 022 */ {"BIC_DSC_STATUS_CHANGE_IND_ID", Prim_BicWorld_BroadcastCnf_Parser, 1},
    {"", nullptr, 0},
};
