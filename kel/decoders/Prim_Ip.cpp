// IP_INTER (168): interface-processor primitives.
#include "body_tail.h"
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "td_names.h"

// The response of the PIN status and PIN set confirmations.
static constexpr const auto& td_ip_response_codes1 = td_ip_response_codes;
// Indexed by the 16-bit status at offset 4 of the PIN status confirmation. The two reserved
// entries keep the later codes at their numbers, so 6 is SIM PIN verify pending and 7 is SIM PUK
// pending.
static constexpr const char* td_ip_pin_status_codes1[] = {"IP_GEN_PIN_NO_CODE_PENDING",
                                                          "IP_GEN_PIN_RESERVED_1",
                                                          "IP_GEN_PIN_RESERVED_2",
                                                          "IP_GEN_PIN_SIM_PIN2_VERIFY_PENDING",
                                                          "IP_GEN_PIN_SIM_PUK2_PENDING",
                                                          "IP_GEN_PIN_PH_PIN_PENDING",
                                                          "IP_GEN_PIN_SIM_PIN_VERIFY_PENDING",
                                                          "IP_GEN_PIN_SIM_PUK_PENDING"};

// Each name in fields matches one single byte, in order from offset 0, so adding a name reads one
// more byte and the six names cover offsets 0 to 5.
static void IP_CallStatusInd_Parser(Rec& r) {
    static constexpr const char* fields[] = {"expansion_byte_1", "expansion_byte_2", "expansion_byte_3",
                                             "call_state",       "prev_call_state",  "current_call_type"};
    // offset advances once per field, so field i is always byte i.
    size_t offset = 0;
    for (const char* field : fields) {
        const unsigned value = r.u8(offset++);
        // The same byte is shown in decimal and hex, so 0x1A prints as "26 (0x1A)".
        r.print("%s = %d (0x%02X)\n", field, static_cast<int>(value), value);
    }
}

static void IP_MuteInd_Parser(Rec& r) {
    // Byte 0 is the mute state, named through mmiloc_feature_state from an included header.
    const unsigned mute = r.u8(0);
    r.print("mute_state = %s (0x%02x)\n", name_of(mmiloc_feature_state, mute), mute);
}

static void IP_Gen_Pin_Stat_Cnf_Parser(Rec& r) {
    // The layout is the response code at 0-1, a reserved 16-bit field at 2-3 and the status at
    // 4-5. Response and status are read first, but they are printed in field order with the
    // reserved field between them.
    const unsigned response = r.le16(0);
    const unsigned status = r.le16(4);
    r.print("response_code =%s (0x%04X)\n", name_of(td_ip_response_codes1, response), response);
    r.print("reserved = (0x%04X)\n", static_cast<unsigned>(r.le16(2)));
    r.print("status =%s (0x%04X)\n", name_of(td_ip_pin_status_codes1, status), status);
}

static void IP_Gen_Pin_Set_Req_Parser(Rec& r) {
    // The first two bytes are reserved; print_body_tail_hex is then handed the rest of the body
    // from offset 2 as the PIN code.
    r.print("reserved = (0x%04X)\n", static_cast<unsigned>(r.le16(0)));
    print_body_tail_hex(r, 2, "pin_code[] = 0x%s\n");
}

static void IP_Gen_Pin_Set_Cnf_Parser(Rec& r) {
    // Same layout as the first four bytes of the PIN status confirmation, without the trailing
    // status.
    const unsigned response = r.le16(0);
    r.print("response_code =%s (0x%04X)\n", name_of(td_ip_response_codes1, response), response);
    r.print("reserved =(0x%04X)\n", static_cast<unsigned>(r.le16(2)));
}

// Rows whose bodies carry nothing worth decoding still name a decoder; it prints nothing.
static void IP_Parser(Rec&) {}

// Position is the id, and each Empty_id suffix is that position in hex, for example Empty_id_24 at
// 036. Rows with IP_Parser are known ids that print nothing, while nullptr rows have no decoder at
// all. Only ids 8, 39, 57, 58 and 59 decode a body.
const PARSER_PRIM_T Prim_Ip_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"Empty_id_01", nullptr, 1},
    /* 002 */ {"IP_CHARGE_RATE_REQ_ID", IP_Parser, 1},
    /* 003 */ {"IP_TIME_CHARGE_REQ_ID", IP_Parser, 1},
    /* 004 */ {"IP_SIGNAL_LEVEL_REQ_ID", IP_Parser, 1},
    /* 005 */ {"IP_CALL_START_REQ_ID", IP_Parser, 1},
    /* 006 */ {"IP_SEEM_GET_INFO_ELEMENT_REQ_ID", IP_Parser, 1},
    /* 007 */ {"Empty_id_07", nullptr, 1},
    /* 008 */ {"IP_MUTE_IND_ID", IP_MuteInd_Parser, 1},
    /* 009 */ {"Empty_id_09", nullptr, 1},
    /* 010 */ {"Empty_id_0a", nullptr, 1},
    /* 011 */ {"Empty_id_0b", nullptr, 1},
    /* 012 */ {"Empty_id_0c", nullptr, 1},
    /* 013 */ {"Empty_id_0d", nullptr, 1},
    /* 014 */ {"Empty_id_0e", nullptr, 1},
    /* 015 */ {"Empty_id_0f", nullptr, 1},
    /* 016 */ {"Empty_id_10", nullptr, 1},
    /* 017 */ {"Empty_id_11", nullptr, 1},
    /* 018 */ {"Empty_id_12", nullptr, 1},
    /* 019 */ {"Empty_id_13", nullptr, 1},
    /* 020 */ {"Empty_id_14", nullptr, 1},
    /* 021 */ {"Empty_id_15", nullptr, 1},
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
    /* 032 */ {"IP_CALL_ACCEPT_REQ_ID", IP_Parser, 1},
    /* 033 */ {"IP_CALL_RELEASE_REQ_ID", IP_Parser, 1},
    /* 034 */ {"IP_MUTE_REQ_ID", IP_Parser, 1},
    /* 035 */ {"IP_STEP_VOLUME_LEVEL_REQ_ID", IP_Parser, 1},
    /* 036 */ {"Empty_id_24", nullptr, 1},
    /* 037 */ {"IP_INDR_CTRL_STATE_IND_ID", IP_Parser, 1},
    /* 038 */ {"IP_PD_USAGE_IND_ID", IP_Parser, 1},
    /* 039 */ {"IP_CALL_STATUS_IND_ID", IP_CallStatusInd_Parser, 1},
    /* 040 */ {"IP_AUDIO_STATUS_IND_ID", IP_Parser, 1},
    /* 041 */ {"IP_CLASS_IND_ID", IP_Parser, 1},
    /* 042 */ {"Empty_id_2a", nullptr, 1},
    /* 043 */ {"IP_CHARGE_RATE_CNF_ID", IP_Parser, 1},
    /* 044 */ {"IP_TIME_CHARGE_CNF_ID", IP_Parser, 1},
    /* 045 */ {"IP_SIGNAL_LEVEL_CNF_ID", IP_Parser, 1},
    /* 046 */ {"IP_CALL_START_CNF_ID", IP_Parser, 1},
    /* 047 */ {"IP_STOP_REQ_ID", IP_Parser, 1},
    /* 048 */ {"IP_STOP_CNF_ID", IP_Parser, 1},
    /* 049 */ {"IP_ABBR_DIAL_TBL_IND_ID", IP_Parser, 1},
    /* 050 */ {"IP_STEP_VOLUME_LEVEL_CNF_ID", IP_Parser, 1},
    /* 051 */ {"IP_MMI_DISPLAY_UPDATE_IND_ID", IP_Parser, 1},
    /* 052 */ {"IP_CLEAR_MMI_DISPLAY_REQ_ID", IP_Parser, 1},
    /* 053 */ {"IP_CALL_DTMF_REQ_ID", IP_Parser, 1},
    /* 054 */ {"IP_GEN_IMEI_REQ_ID", IP_Parser, 1},
    /* 055 */ {"IP_GEN_IMEI_CNF_ID", IP_Parser, 1},
    /* 056 */ {"IP_GEN_PIN_STAT_REQ_ID", IP_Parser, 1},
    /* 057 */ {"IP_GEN_PIN_STAT_CNF_ID", IP_Gen_Pin_Stat_Cnf_Parser, 1},
    /* 058 */ {"IP_GEN_PIN_SET_REQ_ID", IP_Gen_Pin_Set_Req_Parser, 1},
    /* 059 */ {"IP_GEN_PIN_SET_CNF_ID", IP_Gen_Pin_Set_Cnf_Parser, 1},
    /* 060 */ {"IP_PEX_SAV_PIN_IND_ID", IP_Parser, 1},
    /* 061 */ {"IP_PEX_DEL_PIN_IND_ID", IP_Parser, 1},
    /* 062 */ {"IP_PEX_CHK_PIN_REQ_ID", IP_Parser, 1},
    /* 063 */ {"IP_PEX_CHK_PIN_CNF_ID", IP_Parser, 1},
    /* 064 */ {"IP_AUDIO_ROUTING_REQ_ID", IP_Parser, 1},
    /* 065 */ {"IP_SIDETONE_REQ_ID", IP_Parser, 1},
    {"", nullptr, 0},
};
