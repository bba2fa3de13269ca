// MN_MM_INTER (76): MN -> mobility-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* activation_type_names[] = {"MNMM_ACTIVATION_TYPE_SIM_INSERTED",
                                                        "MNMM_ACTIVATION_TYPE_POWERED_ON"};
static constexpr const char* deactivation_t_names[] = {
    "MNMM_DEACTIVATION_TYPE_SIM_REMOVED", "MNMM_DEACTIVATION_TYPE_POWERED_OFF", "MNMM_DEACTIVATION_TYPE_IDLE_SECURE"};

static void Prim_MnMm_ActiveReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned activation = body_u8(prim, state, 0);
    Kel_printf(state, out, "activation_type = %s (0x%02X)\n", name_of(activation_type_names, activation), activation);
}

static void Prim_MnMm_DeactivateReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned deactivation = body_u8(prim, state, 0);
    Kel_printf(state, out, "deactivation_type = %s (0x%02X)\n", name_of(deactivation_t_names, deactivation),
               deactivation);
    const uint32_t detach = body_le32(prim, state, 4);
    if (detach == 1) {
        Kel_printf(state, out, "detach_allowed = TRUE (0x%08X)\n", detach);
    } else if (detach == 0) {
        Kel_printf(state, out, "detach_allowed = FALSE (0x%08X)\n", detach);
    } else {
        Kel_printf(state, out, "detach_allowed = ??? (0x%08X)\n", detach);
    }
}

static void Prim_MnMm_ManualRegReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "msg_length = %d \n", static_cast<int>(prim_size(prim)));
    prim_print_data_hex(prim, out, state, "unparsed data = %s\n");
}

// The discriminator by name, without the reference prefix; other values print nothing.
static void Prim_MnMm_TransIdReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned pd = body_u8(prim, state, 0);
    switch (pd) {
        case 3:
            Kel_printf(state, out, "protocol_discriminator = UTIL_CC_PROTOCOL_DISCRIMINATOR (0x%02X)\n", pd);
            break;
        case 9:
            Kel_printf(state, out, "protocol_discriminator = UTIL_SMS_PROTOCOL_DISCRIMINATOR (0x%02X)\n", pd);
            break;
        case 11:
            Kel_printf(state, out, "protocol_discriminator = UTIL_SS_PROTOCOL_DISCRIMINATOR (0x%02X)\n", pd);
            break;
        default:
            break;
    }
}

PARSER_PRIM_T Prim_MnMm_Parsers[] = {
    /* 000 */ {"MNMM_ACTIVATE_REQ_PID,   MNMM_REG_REQ_ID", Prim_MnMm_ActiveReq_Parser, 1},
    /* 001 */ {"MNMM_DEACTIVATE_REQ_PID, MNMM_NREG_REQ_ID", Prim_MnMm_DeactivateReq_Parser, 1},
    /* 002 */ {"MNMM_MANUAL_REG_REQ_PID, MNMM_MAN_REG_REQ_ID", Prim_MnMm_ManualRegReq_Parser, 1},
    /* 003 */ {"MNMM_TRANS_ID_REQ_PID,   TMCM_TRANS_ID_REQ_PRIM_ID", Prim_MnMm_TransIdReq_Parser, 1},
    {"", nullptr, 0},
};
