// BIC_WORLD_INTER (141): bus-interface-controller -> any task primitives.
#include "bic_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the success byte of a timeslot confirmation: 0 FALSE, 1 TRUE.
static constexpr const char* bool_names[] = {"FALSE", "TRUE"};
// Indexed by the cause byte of a dumb-peripheral assign confirmation.
static constexpr const char* cause_types[] = {"SUCCESS", "LOCKED", "NO_ALLOCATION"};

// Two 32-bit bitmaps at 0 and 4 and a 16-bit frame count at 8. The version follows as two bytes
// printed in hex around a dot, so bytes 02 1A print 02.1a.
static void Prim_BicWorld_InitIntelligentReq_Parser(Rec& r) {
    r.print("device type emul bmap = 0x%08X\n", r.le32(0));
    r.print("prim groups bmap = 0x%08X\n", r.le32(4));
    r.print("frame count = %02d\n", r.le16(8));
    r.print("software version = %02x.%02x\n", r.u8(10), r.u8(11));
}

// Each address is a piece of its own; the fleet address piece ends the address line.
static void Prim_BicWorld_AssignFleetAddrCnf_Parser(Rec& r) {
    r.print("# of periph assignment failures = %02d\n", r.u8(0));
    r.print("assignment failure DSC addresses = ");
    // All seven bytes 1 to 7 are printed, whatever the failure count in byte 0 says.
    for (size_t i = 1; i <= 7; ++i) r.print("%02d ", r.u8(i));
    r.print("\nfleet address = %02d\n", r.u8(8));
}

// Byte 0 is the timeslot, byte 1 names the allocation type from timeslot_names, and byte 2 gives
// the outcome from bool_names.
static void Prim_BicWorld_AssignTimeslotCnf_Parser(Rec& r) {
    r.print("TS assigned to DSC peripheral = %02d\n", r.u8(0));
    r.print("TS allocation type = %s\n", name_of(timeslot_names, r.u8(1)));
    r.print("success = %s\n", name_of(bool_names, r.u8(2)));
}

// After the count at 0 and the product-ID range words at 2 and 4, seven 12-byte device records
// follow. Each holds an address, an audio type, a product-id word, six serial bytes and a
// software-version word. All seven are printed regardless of the count.
static void Prim_BicWorld_GetAttachedDevicesCnf_Parser(Rec& r) {
    r.print("# of attached devices in product ID range = %02d\n", r.u8(0));
    r.print("low product ID = %05d\n", r.le16(2));
    r.print("hi product ID = %05d\n", r.le16(4));
    for (size_t d = 0; d < 7; ++d) {
        // Record d begins at 6 + 12d, so the last record, d = 6, spans bytes 78 through 89.
        const size_t off = 6 + 12 * d;
        r.print("DSC address = %03d  ", r.u8(off));
        r.print("audio type = %03d  ", r.u8(off + 1));
        r.print("product id = %05d\n", r.le16(off + 2));
        r.print("BIC serial number = ");
        // The serial bytes print as one run of hex pairs with no line end, so the software version
        // follows on the same line.
        for (size_t i = 4; i <= 9; ++i) r.print("%02x", r.u8(off + i));
        r.print("software ver = %04x\n", r.le16(off + 10));
    }
}

// One little-endian timeslot count printed as five decimal digits.
static void Prim_BicWorld_DumbDataCnf_Parser(Rec& r) {
    r.print("timeslot count = %05d\n", r.le16(0));
}

// Byte 0 is the source. Data bytes 1 to 6 print in order, with the last one marked as least
// significant.
static void Prim_BicWorld_DumbDataInd_Parser(Rec& r) {
    r.print("DSC data source = %03d\n", r.u8(0));
    r.print("DSC data = 0x%02x, 0x%02x, 0x%02x, 0x%02x, 0x%02x, 0x%02x<-- LSB\n", r.u8(1),
            r.u8(2), r.u8(3), r.u8(4), r.u8(5),
            r.u8(6));
}

// The allocating entity's mail address at 2: qid, fid, then event id (top 4 bits) and sub-address (low 12).
static void print_mail_address(Rec& r) {
    // The event id and the sub-address share the little-endian word at 4. For example, 0x3005
    // gives event_id 3 and subaddr 5.
    const unsigned word = r.le16(4);
    r.print("Allocating entity's mail address:\n");
    r.print("    qid = %03d\n", r.u8(2));
    r.print("    fid = %03d\n", r.u8(3));
    r.print("    event_id = %02d\n", word >> 12);
    r.print("    subaddr = %04d\n", word & 0x0FFF);
}

// Both this parser and the release indication put the peripheral's address at byte 0 and the mail
// address at 2; only this one has a cause byte at 1.
static void Prim_BicWorld_DumbAssignCnf_Parser(Rec& r) {
    r.print("Dumb peripheral's DSC addr = %02d\n", r.u8(0));
    r.print("cause = %s\n", name_of(cause_types, r.u8(1)));
    print_mail_address(r);
}

static void Prim_BicWorld_DumbRelInd_Parser(Rec& r) {
    r.print("Dumb peripheral's DSC addr = %02d\n", r.u8(0));
    print_mail_address(r);
}

// Seven 4-byte entries follow from offset 2: address, audio type and product-ID word. Entry d
// starts at 2 + 4d, so the last starts at 26. All seven are printed regardless of the count at
// byte 0.
static void Prim_BicWorld_GetAudioTypeCnf_Parser(Rec& r) {
    r.print("# of audio peripherals = %02d\n", r.u8(0));
    for (size_t d = 0; d < 7; ++d) {
        const size_t off = 2 + 4 * d;
        r.print("DSC address = %02d\n", r.u8(off));
        r.print("audio type = %s\n", name_of(audio_types, r.u8(off + 1)));
        r.print("product ID = 0x%04x\n", r.le16(off + 2));
    }
}

static void Prim_BicWorld_ReleaseTimeslotReq_Parser(Rec& r) {
    r.print("DSC address = %02d\n", r.u8(0));
    r.print("timeslot type = %s\n", name_of(timeslot_names, r.u8(1)));
}

// The dump truck runs from byte 2 to the last byte of the body; the last byte closes the line.
static void Prim_BicWorld_RxInterruptDumpTruck_Parser(Rec& r) {
    r.print("register select = %02d\n", r.u8(0));
    r.print("dsc address = %02d\n", r.u8(1));
    r.print("RX dump truck = ");
    const size_t size = r.size();
    // With exactly two bytes, size - 1 would point back at header byte 1; the early return keeps
    // that byte from printing again as dump data.
    if (size <= 2) {
        // No dump-truck bytes: the line just ends.
        r.print("\n");
        return;
    }
    // Every byte except the last gets a trailing comma. For example, a 5-byte body prints bytes 2
    // and 3 with commas and byte 4 with the line end.
    for (size_t i = 2; i + 1 < size; ++i) r.print("0x%02x, ", r.u8(i));
    r.print("0x%02x\n", r.u8(size - 1));
}

static void Prim_BicWorld_TxInterruptDumpTruck_Parser(Rec& r) {
    r.print("register select = %02d\n", r.u8(0));
    r.print("dsc address = %02d\n", r.u8(1));
    // Unlike the receive dump, this dump is fixed at six bytes, offsets 2 through 7, whatever the
    // body size.
    r.print("TX dump truck = 0x%02x, 0x%02x, 0x%02x, 0x%02x, 0x%02x, 0x%02x\n", r.u8(2),
            r.u8(3), r.u8(4), r.u8(5), r.u8(6),
            r.u8(7));
}

// Broadcast confirmation and the controller's indications share one layout.
static void Prim_BicWorld_BroadcastCnf_Parser(Rec& r) {
    // One little-endian word at offset 0, printed as three decimal digits.
    r.print("number of deliveries = %03d\n", r.le16(0));
}

// Rows 10 through 15 hold placeholder names with no parser, so the two dump-truck primitives have
// ids 16 and 17.
const PARSER_PRIM_T Prim_BicWorld_Parsers[] = {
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
