// IP_ZNTH_INTER (167): interface-processor primitives.
#include <iterator>

#include "aud_shared.h"
#include "body_tail.h"
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "td_names.h"

static constexpr const char* td_facility_types[] = {
    "TD_FACILITY_TYPE_CS", "TD_FACILITY_TYPE_SC", "TD_FACILITY_TYPE_FD", "TD_FACILITY_TYPE_AO",
    "TD_FACILITY_TYPE_OI", "TD_FACILITY_TYPE_OX", "TD_FACILITY_TYPE_AI", "TD_FACILITY_TYPE_IR",
    "TD_FACILITY_TYPE_AB", "TD_FACILITY_TYPE_AG", "TD_FACILITY_TYPE_AC"};
static constexpr const char* td_pin_modes[] = {"TD_PIN_MODE_DISABLE", "TD_PIN_MODE_ENABLE", "TD_PIN_MODE_QUERY"};
static constexpr const char* dsc_passthru_modes[] = {"IDLE", "OFF", "ON"};
static constexpr const char* aud_tone_request[] = {"Tone Start", "Tone Stop"};
static constexpr const char* dtmf_signalling_ind[] = {"Stopped", "Started"};
static constexpr const char* dtmf_mute_tones[] = {"Default_Mute", "Outboud_and_Inbound_Mute"};
static constexpr const char* ss_ip_status_values[] = {"TD_SS_IP_STATUS_SUCCESS", "TD_SS_IP_STATUS_ERROR",
                                                      "TD_SS_IP_STATUS_REJECT"};
// Data-association primitive names, values 33-44.
static constexpr unsigned FIRST_DA_PRIM = 33;
static constexpr const char* da_prim_names[] = {"DA_REGISTER_REQ", "DA_REGISTER_CNF", "DA_REGISTER_DNY", "DA_OPEN_REQ",
                                                "DA_OPEN_CNF",     "DA_OPEN_DNY",     "DA_OPEN_IND",     "DA_CLOSE_REQ",
                                                "DA_CLOSE_IND",    "DA_CLOSE_CNF",    "DA_STATUS_RC_IND",
                                                "DA_STATUS_DAT_IND"};

struct CodeName {
    unsigned code;
    const char* name;
};

// Supplementary-service operations.
static constexpr CodeName ss_operations[] = {
    {0x0A, "REGISTER"},
    {0x0B, "ERASE"},
    {0x0C, "ACTIVATE"},
    {0x0D, "DEACTIVATE"},
    {0x0E, "INTERROGATE"},
    {0x0F, "INVOKE"},
    {0x10, "NOTIFY"},
    {0x11, "REGISTER_PASSWORD"},
    {0x12, "GET_PASSWORD"},
    {0x13, "PROCESS_UNSTRUCTURED_DATA"},
    {0x26, "FORWARD_CHECK_INDICATION"},
    {0x78, "FORWARD_CUG_INFO"},
    {0x79, "SPLIT_MPTY"},
    {0x7A, "RETRIEVE_MPTY"},
    {0x7B, "HOLD_MPTY"},
    {0x7C, "BUILD_MPTY"},
    {0x7D, "FORWARD_CHARGE_ADVICE"},
    {0x7E, "EXPLICIT_CALL_TRANSFER"},
    {0xFE, "NOT_PRESENT"},
    {0xFF, "INVALID"},
};
static constexpr CodeName ss_codes[] = {
    {0x00, "ALL_SS"}, {0x11, "CLIP"},  {0x12, "CLIR"},  {0x13, "COLP"},    {0x14, "COLR"},    {0x20, "CF"},
    {0x21, "CFU"},    {0x28, "CFC"},   {0x29, "CFB"},   {0x2A, "CFNRY"},   {0x2B, "CFNRC"},   {0x41, "CW"},
    {0x70, "AOC"},    {0x71, "AOC_I"}, {0x72, "AOC_C"}, {0x90, "B"},       {0x91, "BO"},      {0x92, "BAOC"},
    {0x93, "BOIC"},   {0x94, "BOICH"}, {0x99, "BI"},    {0x9A, "BAIC"},    {0x9B, "BAICR"},   {0xFE, "ABSENT"},
    {0xFF, "INVALID"},
};

static void Prim_IpZnth_Dtmf_RecInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned signalling = body_u8(prim, state, 0);
    Kel_printf(state, out, "Signalling  =%s (0x%02X)\n", name_of(dtmf_signalling_ind, signalling), signalling);
    Kel_printf(state, out, "Character_Set =(0x%02X)\n", static_cast<unsigned>(body_u8(prim, state, 1)));
    Kel_printf(state, out, "DTMF_Digit = %c\n", body_u8(prim, state, 2));
}

static void Prim_IpZnth_Mute_Dtmf_FbkReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned direction = body_u8(prim, state, 0);
    Kel_printf(state, out, "Direction  =%s (0x%02X)\n", name_of(dtmf_mute_tones, direction), direction);
}

static void print_facility(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned facility = body_u8(prim, state, 2);
    Kel_printf(state, out, "facility =%s (0x%02X)\n", name_of(td_facility_types, facility), facility);
}

static void Prim_IpZnth_Change_PinReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "reserved = (0x%04X)\n", static_cast<unsigned>(body_le16(prim, state, 0)));
    print_facility(prim, out, state);
    Kel_printf(state, out, "pin size = (0x%02X)\n", static_cast<unsigned>(body_u8(prim, state, 3)));
    print_body_tail_hex(prim, out, state, 4, "pin_code[] = 0x%s\n");
}

// Used by the change-PIN, change-PIN-state and manual-registration confirmations.
static void Prim_IpZnth_Gen_Pin_Set_Cnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned response = body_le16(prim, state, 0);
    Kel_printf(state, out, "response_code =%s (0x%04X)\n", name_of(td_ip_response_codes, response), response);
    Kel_printf(state, out, "reserved =(0x%04X)\n", static_cast<unsigned>(body_le16(prim, state, 2)));
}

static void Prim_IpZnth_ChangePin_StateReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned mode = body_u8(prim, state, 3);
    Kel_printf(state, out, "reserved = (0x%04X)\n", static_cast<unsigned>(body_le16(prim, state, 0)));
    print_facility(prim, out, state);
    Kel_printf(state, out, "mode =%s (0x%02X)\n", name_of(td_pin_modes, mode), mode);
    Kel_printf(state, out, "pin size = (0x%02X)\n", static_cast<unsigned>(body_u8(prim, state, 4)));
    print_body_tail_hex(prim, out, state, 5, "pin_code[] = 0x%s\n");
}

static void Prim_IpZnth_Man_RegReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "reserved = (0x%04X)\n", static_cast<unsigned>(body_le16(prim, state, 0)));
    Kel_printf(state, out, "mode = (0x%02X)\n", static_cast<unsigned>(body_u8(prim, state, 2)));
    Kel_printf(state, out, "operator_mode = (0x%02X)\n", static_cast<unsigned>(body_u8(prim, state, 3)));
    Kel_printf(state, out, "reserved = (0x%02X)\n", static_cast<unsigned>(body_u8(prim, state, 4)));
    print_body_tail_hex(prim, out, state, 5, "reserved = 0x%s\n");
}

static void Prim_IpZnth_VocDataFromIp_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned opcode = body_u8(prim, state, 0);
    if (opcode == 199) {
        Kel_printf(state, out, "Message name = DOWNLINK_COMFORT_NOISE_IND_CP (0x%02X)\n", opcode);
    } else if (opcode == 197) {
        Kel_printf(state, out, "Message name = TONE_GENERATOR_COMPLETE_CP (0x%02X)\n", opcode);
    } else {
        Kel_printf(state, out, "invalid opcode = 0x%02X\n", opcode);
    }
}

static void Prim_IpZnth_VocDataToIp_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const uint8_t opcode = body_u8(prim, state, 0);
    Kel_printf(state, out, "Message name = %s (0x%02X)\n", Prim_AudLog_GetCpToVocString(opcode),
               static_cast<unsigned>(opcode));
}

static void Prim_IpZnth_DavData_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned opcode = body_u8(prim, state, 0);
    if (opcode >= FIRST_DA_PRIM && opcode < FIRST_DA_PRIM + std::size(da_prim_names)) {
        Kel_printf(state, out, "Message name = %s (0x%02X)\n", da_prim_names[opcode - FIRST_DA_PRIM], opcode);
    } else {
        Kel_printf(state, out, "invalid opcode = 0x%02X\n", opcode);
    }
}

static void Prim_IpZnth_SS_StatusInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned status = body_u8(prim, state, 0);
    const unsigned operation = body_u8(prim, state, 1);
    const unsigned ss_code = body_u8(prim, state, 2);
    const unsigned length = body_u8(prim, state, 3);
    Kel_printf(state, out, "Status  =%s (0x%02X)\n", name_of(ss_ip_status_values, status), status);
    const char* operation_name = nullptr;
    for (const CodeName& row : ss_operations) {
        if (row.code == operation) operation_name = row.name;
    }
    if (operation_name) {
        // Three of these lines have always been written without a blank before "=".
        const bool tight = operation == 0x0D || operation == 0x7A || operation == 0xFE;
        Kel_printf(state, out, "%sTD_SS_OPERATION_%s(0x%02X)\n", tight ? "Operation= " : "Operation = ",
                   operation_name, operation);
    } else {
        Kel_printf(state, out, "Operation = Unknown Value(0x%02X)\n", operation);
    }
    const char* code_name = nullptr;
    for (const CodeName& row : ss_codes) {
        if (row.code == ss_code) code_name = row.name;
    }
    if (code_name) {
        Kel_printf(state, out, "SS Code = TD_SS_CODE_%s(0x%02X)\n", code_name, ss_code);
    } else {
        Kel_printf(state, out, "SS Code = Unknown Code(0x%02X)\n", ss_code);
    }
    Kel_printf(state, out, "String Length = (0x%02X)\n", length);
    // The length comes from the log; the dump stops at the end of the record.
    prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 4), "Display String[] = 0x%s\n",
                         static_cast<int>(length));
}

static void Prim_IpZnth_DscPassthruMode_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "Mode = %s\n", name_of(dsc_passthru_modes, body_u8(prim, state, 0)));
}

static void Prim_IpZnth_AudToneInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned request = body_u8(prim, state, 0);
    Kel_printf(state, out, "Request Type = %s (0x%02X), Tone Type = %02X\n", name_of(aud_tone_request, request),
               request, static_cast<unsigned>(body_u8(prim, state, 1)));
}

static void Prim_IpZnth_RelaySecureStatus_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned status = body_le16(prim, state, 0);
    Kel_printf(state, out, "Status = %d (0x%04X)\n", static_cast<int>(status), status);
}

PARSER_PRIM_T Prim_IpZnth_Parsers[] = {
    /* 000 */ {"IP_ZENTHAR_DTMF_RECEIVE_IND_ID", Prim_IpZnth_Dtmf_RecInd_Parser, 1},
    /* 001 */ {"IP_MUTE_DTMF_FBK_REQ_ID", Prim_IpZnth_Mute_Dtmf_FbkReq_Parser, 1},
    /* 002 */ {"IP_CHANGE_PIN_REQ_ID", Prim_IpZnth_Change_PinReq_Parser, 1},
    /* 003 */ {"IP_CHANGE_PIN_CNF_ID", Prim_IpZnth_Gen_Pin_Set_Cnf_Parser, 1},
    /* 004 */ {"IP_CHANGE_PIN_STATE_REQ_ID", Prim_IpZnth_ChangePin_StateReq_Parser, 1},
    /* 005 */ {"IP_CHANGE_PIN_STATE_CNF", Prim_IpZnth_Gen_Pin_Set_Cnf_Parser, 1},
    /* 006 */ {"IP_MAN_REG_REQ_ID", Prim_IpZnth_Man_RegReq_Parser, 1},
    /* 007 */ {"IP_MAN_REG_CNF_ID", Prim_IpZnth_Gen_Pin_Set_Cnf_Parser, 1},
    /* 008 */ {"IP_VOC_DATA_FROM_IP_IND", Prim_IpZnth_VocDataFromIp_Parser, 1},
    /* 009 */ {"IP_VOC_DATA_TO_IP_IND", Prim_IpZnth_VocDataToIp_Parser, 1},
    /* 010 */ {"IP_DAV_DATA_FROM_IP_MSG", Prim_IpZnth_DavData_Parser, 1},
    /* 011 */ {"IP_DAV_DATA_TO_IP_MSG", Prim_IpZnth_DavData_Parser, 1},
    /* 012 */ {"IP_SS_STATUS_IND_ID", Prim_IpZnth_SS_StatusInd_Parser, 1},
    /* 013 */ {"IP_DSC_PASSTHROUGH_MODE_REQ", Prim_IpZnth_DscPassthruMode_Parser, 1},
    /* 014 */ {"IP_AUD_TONE_IND", Prim_IpZnth_AudToneInd_Parser, 1},
    /* 015 */ {"IP_DSC_PASSTHROUGH_MODE_CNF", Prim_IpZnth_DscPassthruMode_Parser, 1},
    /* 016 */ {"IP_RELAY_SECURE_STATUS_TO_LBT_IND", Prim_IpZnth_RelaySecureStatus_Parser, 1},
    /* 017 */ {"IP_RELAY_SECURE_STATUS_FROM_LBT_IND", Prim_IpZnth_RelaySecureStatus_Parser, 1},
    {"", nullptr, 0},
};
