// MN_MM_INTER (76): MN -> mobility-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the activation byte: 0 is SIM inserted and 1 is powered on. The parser prints the raw
// value in hex beside the name.
static constexpr const char* activation_type_names[] = {"MNMM_ACTIVATION_TYPE_SIM_INSERTED",
                                                        "MNMM_ACTIVATION_TYPE_POWERED_ON"};
// Indexed by the deactivation byte, with values 0 to 2 in this order.
static constexpr const char* deactivation_t_names[] = {
    "MNMM_DEACTIVATION_TYPE_SIM_REMOVED", "MNMM_DEACTIVATION_TYPE_POWERED_OFF", "MNMM_DEACTIVATION_TYPE_IDLE_SECURE"};

static void Prim_MnMm_ActiveReq_Parser(Rec& r) {
    const unsigned activation = r.u8(0);
    r.print("activation_type = %s (0x%02X)\n", name_of(activation_type_names, activation), activation);
}

static void Prim_MnMm_DeactivateReq_Parser(Rec& r) {
    const unsigned deactivation = r.u8(0);
    r.print("deactivation_type = %s (0x%02X)\n", name_of(deactivation_t_names, deactivation),
            deactivation);
    // The detach flag is a little-endian 32-bit word at offset 4, so body bytes 1 to 3 are not
    // read.
    const uint32_t detach = r.le32(4);
    if (detach == 1) {
        r.print("detach_allowed = TRUE (0x%08X)\n", detach);
    } else if (detach == 0) {
        r.print("detach_allowed = FALSE (0x%08X)\n", detach);
    } else {
        r.print("detach_allowed = ??? (0x%08X)\n", detach);
    }
}

static void Prim_MnMm_ManualRegReq_Parser(Rec& r) {
    // No fields are decoded here: only the body size and a hex dump of the whole body are printed.
    r.print("msg_length = %d \n", static_cast<int>(r.size()));
    r.dump_body_hex("unparsed data = %s\n");
}

// The discriminator by name, without the reference prefix; other values print nothing.
static void Prim_MnMm_TransIdReq_Parser(Rec& r) {
    const unsigned pd = r.u8(0);
    switch (pd) {
        case 3:
            r.print("protocol_discriminator = UTIL_CC_PROTOCOL_DISCRIMINATOR (0x%02X)\n", pd);
            break;
        case 9:
            r.print("protocol_discriminator = UTIL_SMS_PROTOCOL_DISCRIMINATOR (0x%02X)\n", pd);
            break;
        case 11:
            r.print("protocol_discriminator = UTIL_SS_PROTOCOL_DISCRIMINATOR (0x%02X)\n", pd);
            break;
        default:
            break;
    }
}

// Each row's position, shown in its comment, matches its primitive number. The row with an empty
// name, no parser and 0 closes the table.
const PARSER_PRIM_T Prim_MnMm_Parsers[] = {
    /* 000 */ {"MNMM_ACTIVATE_REQ_PID,   MNMM_REG_REQ_ID", Prim_MnMm_ActiveReq_Parser, 1},
    /* 001 */ {"MNMM_DEACTIVATE_REQ_PID, MNMM_NREG_REQ_ID", Prim_MnMm_DeactivateReq_Parser, 1},
    /* 002 */ {"MNMM_MANUAL_REG_REQ_PID, MNMM_MAN_REG_REQ_ID", Prim_MnMm_ManualRegReq_Parser, 1},
    /* 003 */ {"MNMM_TRANS_ID_REQ_PID,   TMCM_TRANS_ID_REQ_PRIM_ID", Prim_MnMm_TransIdReq_Parser, 1},
    {"", nullptr, 0},
};
