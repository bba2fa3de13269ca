// IP_ZNTH_INTER (167): interface-processor primitives.
#include <iterator>

#include "aud_shared.h"
#include "body_tail.h"
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "td_names.h"

// Indexed by byte 2 of both change-PIN requests through print_facility; the position is the
// facility number, from CS at 0 to AC at 10.
static constexpr const char* td_facility_types[] = {
    "TD_FACILITY_TYPE_CS", "TD_FACILITY_TYPE_SC", "TD_FACILITY_TYPE_FD", "TD_FACILITY_TYPE_AO",
    "TD_FACILITY_TYPE_OI", "TD_FACILITY_TYPE_OX", "TD_FACILITY_TYPE_AI", "TD_FACILITY_TYPE_IR",
    "TD_FACILITY_TYPE_AB", "TD_FACILITY_TYPE_AG", "TD_FACILITY_TYPE_AC"};
// Indexed by the mode byte at offset 3 of the change-PIN-state request: 0 disables, 1 enables and
// 2 queries.
static constexpr const char* td_pin_modes[] = {"TD_PIN_MODE_DISABLE", "TD_PIN_MODE_ENABLE", "TD_PIN_MODE_QUERY"};
// Indexed by byte 0 of both DSC passthrough rows, the request and the confirmation.
static constexpr const char* dsc_passthru_modes[] = {"IDLE", "OFF", "ON"};
// Indexed by byte 0 of the tone indication. Here 0 means start, while in the IP -> audio tone
// request 0 means stop.
static constexpr const char* aud_tone_request[] = {"Tone Start", "Tone Stop"};
// Indexed by byte 0 of the DTMF receive indication: 0 is stopped and 1 is started.
static constexpr const char* dtmf_signalling_ind[] = {"Stopped", "Started"};
// Indexed by the direction byte of the mute DTMF feedback request.
static constexpr const char* dtmf_mute_tones[] = {"Default_Mute", "Outboud_and_Inbound_Mute"};
// Indexed by byte 0 of the supplementary-service status indication.
static constexpr const char* ss_ip_status_values[] = {"TD_SS_IP_STATUS_SUCCESS", "TD_SS_IP_STATUS_ERROR",
                                                      "TD_SS_IP_STATUS_REJECT"};
// Data-association primitive names, values 33-44.
static constexpr unsigned FIRST_DA_PRIM = 33;
// Twelve names, indexed by the opcode minus FIRST_DA_PRIM, so opcode 33 gives DA_REGISTER_REQ and
// 44 gives DA_STATUS_DAT_IND.
static constexpr const char* da_prim_names[] = {"DA_REGISTER_REQ", "DA_REGISTER_CNF", "DA_REGISTER_DNY", "DA_OPEN_REQ",
                                                "DA_OPEN_CNF",     "DA_OPEN_DNY",     "DA_OPEN_IND",     "DA_CLOSE_REQ",
                                                "DA_CLOSE_IND",    "DA_CLOSE_CNF",    "DA_STATUS_RC_IND",
                                                "DA_STATUS_DAT_IND"};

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
// Looked up by value through code_name rather than by position, so the codes can be sparse; for
// example, 0x41 finds CW even though 0x42 to 0x6F have no entry.
static constexpr CodeName ss_codes[] = {
    {0x00, "ALL_SS"}, {0x11, "CLIP"},  {0x12, "CLIR"},  {0x13, "COLP"},    {0x14, "COLR"},    {0x20, "CF"},
    {0x21, "CFU"},    {0x28, "CFC"},   {0x29, "CFB"},   {0x2A, "CFNRY"},   {0x2B, "CFNRC"},   {0x41, "CW"},
    {0x70, "AOC"},    {0x71, "AOC_I"}, {0x72, "AOC_C"}, {0x90, "B"},       {0x91, "BO"},      {0x92, "BAOC"},
    {0x93, "BOIC"},   {0x94, "BOICH"}, {0x99, "BI"},    {0x9A, "BAIC"},    {0x9B, "BAICR"},   {0xFE, "ABSENT"},
    {0xFF, "INVALID"},
};

static void Prim_IpZnth_Dtmf_RecInd_Parser(Rec& r) {
    // Three bytes: the signalling state, the character set (shown only in hex) and the digit
    // itself.
    const unsigned signalling = r.u8(0);
    r.print("Signalling  =%s (0x%02X)\n", name_of(dtmf_signalling_ind, signalling), signalling);
    r.print("Character_Set =(0x%02X)\n", static_cast<unsigned>(r.u8(1)));
    // The digit byte is printed as a character, so 0x35 prints as 5.
    r.print("DTMF_Digit = %c\n", r.u8(2));
}

static void Prim_IpZnth_Mute_Dtmf_FbkReq_Parser(Rec& r) {
    // Byte 0 selects the mute direction: 0 is the default mute and 1 mutes both directions.
    const unsigned direction = r.u8(0);
    r.print("Direction  =%s (0x%02X)\n", name_of(dtmf_mute_tones, direction), direction);
}

static void print_facility(Rec& r) {
    // Shared by both PIN requests, whose facility byte always sits at offset 2, right after the
    // two reserved bytes.
    const unsigned facility = r.u8(2);
    r.print("facility =%s (0x%02X)\n", name_of(td_facility_types, facility), facility);
}

static void Prim_IpZnth_Change_PinReq_Parser(Rec& r) {
    // The layout is reserved 0-1, facility 2, PIN size 3 and the PIN code from offset 4; the tail
    // is handed to print_body_tail_hex apart from the size byte.
    r.print("reserved = (0x%04X)\n", static_cast<unsigned>(r.le16(0)));
    print_facility(r);
    r.print("pin size = (0x%02X)\n", static_cast<unsigned>(r.u8(3)));
    print_body_tail_hex(r, 4, "pin_code[] = 0x%s\n");
}

// Used by the change-PIN, change-PIN-state and manual-registration confirmations.
static void Prim_IpZnth_Gen_Pin_Set_Cnf_Parser(Rec& r) {
    const unsigned response = r.le16(0);
    r.print("response_code =%s (0x%04X)\n", name_of(td_ip_response_codes, response), response);
    r.print("reserved =(0x%04X)\n", static_cast<unsigned>(r.le16(2)));
}

static void Prim_IpZnth_ChangePin_StateReq_Parser(Rec& r) {
    // The state request puts a mode byte at offset 3, which moves the size to 4 and the PIN code
    // to 5. The mode is read first but printed after the facility.
    const unsigned mode = r.u8(3);
    r.print("reserved = (0x%04X)\n", static_cast<unsigned>(r.le16(0)));
    print_facility(r);
    r.print("mode =%s (0x%02X)\n", name_of(td_pin_modes, mode), mode);
    r.print("pin size = (0x%02X)\n", static_cast<unsigned>(r.u8(4)));
    print_body_tail_hex(r, 5, "pin_code[] = 0x%s\n");
}

static void Prim_IpZnth_Man_RegReq_Parser(Rec& r) {
    // Five single fields are followed by a tail from offset 5. Mode and operator_mode are shown
    // only in hex, without names.
    r.print("reserved = (0x%04X)\n", static_cast<unsigned>(r.le16(0)));
    r.print("mode = (0x%02X)\n", static_cast<unsigned>(r.u8(2)));
    r.print("operator_mode = (0x%02X)\n", static_cast<unsigned>(r.u8(3)));
    r.print("reserved = (0x%02X)\n", static_cast<unsigned>(r.u8(4)));
    print_body_tail_hex(r, 5, "reserved = 0x%s\n");
}

static void Prim_IpZnth_VocDataFromIp_Parser(Rec& r) {
    const unsigned opcode = r.u8(0);
    // Only two opcodes are named, 199 (0xC7) and 197 (0xC5); any other value prints as invalid
    // with its hex.
    if (opcode == 199) {
        r.print("Message name = DOWNLINK_COMFORT_NOISE_IND_CP (0x%02X)\n", opcode);
    } else if (opcode == 197) {
        r.print("Message name = TONE_GENERATOR_COMPLETE_CP (0x%02X)\n", opcode);
    } else {
        r.print("invalid opcode = 0x%02X\n", opcode);
    }
}

static void Prim_IpZnth_VocDataToIp_Parser(Rec& r) {
    // In this direction the names come from Prim_AudLog_GetCpToVocString rather than a local test.
    // The byte is kept as uint8_t and widened for %02X.
    const uint8_t opcode = r.u8(0);
    r.print("Message name = %s (0x%02X)\n", Prim_AudLog_GetCpToVocString(opcode),
            static_cast<unsigned>(opcode));
}

static void Prim_IpZnth_DavData_Parser(Rec& r) {
    const unsigned opcode = r.u8(0);
    // The bounds are checked before indexing: 33 gives index 0 and 44 gives index 11, while 32 and
    // 45 fall to the invalid branch. std::size ties the upper bound to the table length.
    if (opcode >= FIRST_DA_PRIM && opcode < FIRST_DA_PRIM + std::size(da_prim_names)) {
        r.print("Message name = %s (0x%02X)\n", da_prim_names[opcode - FIRST_DA_PRIM], opcode);
    } else {
        r.print("invalid opcode = 0x%02X\n", opcode);
    }
}

static void Prim_IpZnth_SS_StatusInd_Parser(Rec& r) {
    // The layout is status at 0, operation at 1, SS code at 2, string length at 3 and the display
    // string from offset 4.
    const unsigned status = r.u8(0);
    const unsigned operation = r.u8(1);
    const unsigned ss_code = r.u8(2);
    const unsigned length = r.u8(3);
    r.print("Status  =%s (0x%02X)\n", name_of(ss_ip_status_values, status), status);
    // The nullptr default is what lets an operation missing from ss_operations reach the "Unknown
    // Value" branch.
    const char* operation_name = code_name(ss_operations, operation, nullptr);
    if (operation_name) {
        // Three of these lines have always been written without a blank before "=".
        const bool tight = operation == 0x0D || operation == 0x7A || operation == 0xFE;
        r.print("%sTD_SS_OPERATION_%s(0x%02X)\n", tight ? "Operation= " : "Operation = ",
                operation_name, operation);
    } else {
        r.print("Operation = Unknown Value(0x%02X)\n", operation);
    }
    // Same pattern for the SS code: a nullptr result from code_name selects the "Unknown Code"
    // line, with the raw value in hex.
    if (const char* ss_code_name = code_name(ss_codes, ss_code, nullptr)) {
        r.print("SS Code = TD_SS_CODE_%s(0x%02X)\n", ss_code_name, ss_code);
    } else {
        r.print("SS Code = Unknown Code(0x%02X)\n", ss_code);
    }
    r.print("String Length = (0x%02X)\n", length);
    // The length comes from the log; the dump stops at the end of the record.
    r.dump_hex(r.at(4), "Display String[] = 0x%s\n",
               static_cast<int>(length));
}

static void Prim_IpZnth_DscPassthruMode_Parser(Rec& r) {
    // Only byte 0 is read, and it is printed by name alone, without the raw value.
    r.print("Mode = %s\n", name_of(dsc_passthru_modes, r.u8(0)));
}

static void Prim_IpZnth_AudToneInd_Parser(Rec& r) {
    const unsigned request = r.u8(0);
    // Byte 1, the tone type, is printed as bare hex with no table and no 0x prefix.
    r.print("Request Type = %s (0x%02X), Tone Type = %02X\n", name_of(aud_tone_request, request),
            request, static_cast<unsigned>(r.u8(1)));
}

static void Prim_IpZnth_RelaySecureStatus_Parser(Rec& r) {
    // The 16-bit status at offset 0 is shown in decimal and hex, so 258 prints as "258 (0x0102)".
    const unsigned status = r.le16(0);
    r.print("Status = %d (0x%04X)\n", static_cast<int>(status), status);
}

// Pairs of rows share a decoder where both bodies have the same layout: 3, 5 and 7 for the
// confirmations, 10 and 11, 13 and 15, and 16 and 17.
const PARSER_PRIM_T Prim_IpZnth_Parsers[] = {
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
