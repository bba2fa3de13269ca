// MMI_INTER (144): user-interface primitives.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "body_tail.h"
#include "parse_interfaces.h"
#include "prim_tables.h"
#include "td_names.h"

// Indexed by a 16-bit state value from 0 (calls idle) to 16 (call control busy). The call-state
// decoder uses it for both the current and the previous overall state.
static constexpr const char* overall_call_state_names[] = {
    "TD_MMICC_OVERALL_C_S_CALLS_IDLE",
    "TD_MMICC_OVERALL_C_S_SINGLE_ACTIVE",
    "TD_MMICC_OVERALL_C_S_ACTIVE_MPTY",
    "TD_MMICC_OVERALL_C_S_SINGLE_INCOMING",
    "TD_MMICC_OVERALL_C_S_ACTIVE_PLUS_WAITING",
    "TD_MMICC_OVERALL_C_S_ACTIVE_MPTY_PLUS_WAITING",
    "TD_MMICC_OVERALL_C_S_SINGLE_HELD",
    "TD_MMICC_OVERALL_C_S_HELD_MPTY",
    "TD_MMICC_OVERALL_C_S_DUAL",
    "TD_MMICC_OVERALL_C_S_DUAL_MPTY_ACTIVE",
    "TD_MMICC_OVERALL_C_S_DUAL_MPTY_HELD",
    "TD_MMICC_OVERALL_C_S_HELD_PLUS_WAITING",
    "TD_MMICC_OVERALL_C_S_HELD_MPTY_PLUS_WAITING",
    "TD_MMICC_OVERALL_C_S_DUAL_PLUS_WAITING",
    "TD_MMICC_OVERALL_C_S_DUAL_MPTY_ACTIVE_PLUS_WAITING",
    "TD_MMICC_OVERALL_C_S_DUAL_MPTY_HELD_PLUS_WAITING",
    "TD_MMICC_OVERALL_C_S_CC_BUSY",
};
// Indexed by the 16-bit charge mode at offset 0 of the charge-only indication, 0 to 3.
static constexpr const char* charge_mode_names[] = {"MMIREG_CHARGE_MODE_NO_CHARGE", "MMIREG_CHARGE_MODE_NORMAL_START",
                                                    "MMIREG_CHARGE_MODE_TIMER_START", "MMIREG_CHARGE_MODE_STOP"};
// Indexed by the 16-bit power-on mode at offset 0 of the mode indication: 0, 1 or 2.
static constexpr const char* translate_mode[] = {"Satellite Mode", "Cellular Mode", "Satellite Mode Only"};
// Indexed by byte 0 of the control switch request; the command names on the next line use byte 1.
static constexpr const char* translate_cs_reason[] = {"Power On", "Power Off"};
static constexpr const char* translate_cs_command[] = {"Sender ends control", "Receiver ends control"};
// Indexed by the menu action byte: 0 enters the security menu and 1 exits it.
static constexpr const char* menu_action_name[] = {"TD_MMIREG_ENTER_SECURITY_MENU", "TD_MMIREG_EXIT_SECURITY_MENU"};
// Mute states share the feature-state name table through a reference, so the two always list the
// same names.
static constexpr const auto& mute_state_names = mmiloc_feature_state;
// Indexed by the volume step byte: 0 is an increment and 1 a decrement.
static constexpr const char* step_direction[] = {"VOLUME_INCREMENT", "VOLUME_DECREMENT"};
// Indexed by a 16-bit storage type, 0 (none) to 5; the phone-book decoders read it at offset 2 or
// 4.
static constexpr const char* td_pb_storage_types[] = {"TD_PB_STORAGE_NONE", "TD_PB_STORAGE_FD", "TD_PB_STORAGE_LD",
                                                      "TD_PB_STORAGE_ME",   "TD_PB_STORAGE_MT", "TD_PB_STORAGE_SM"};
// Indexed by the 16-bit battery status at offset 4 of the charge-level confirmation, 0 to 2.
static constexpr const char* td_batt_status[] = {"TD_BATT_STATUS_POWERED_BY_BATTERY",
                                                 "TD_BATT_STATUS_NOT_POWERED_BY_BATTERY", "TD_BATT_STATUS_NO_BATTERY"};
// Indexed by the indication status byte, 0 (disabled) to 2 (extended).
static constexpr const char* td_mmireg_ind_status[] = {"TD_MMIREG_IND_DISABLED", "TD_MMIREG_IND_ENABLED",
                                                       "TD_MMIREG_IND_EXTENDED"};
// Indexed by the registration status byte; note that 4 is unknown and 5 is registered while
// roaming.
static constexpr const char* td_mmireg_reg_status[] = {
    "TD_MMIREG_NOT_REGISTERED_NOT_SEARCHING", "TD_MMIREG_REGISTERED_NOT_ROAMING",
    "TD_MMIREG_NOT_REGISTERED_SEARCHING",     "TD_MMIREG_REGISTRATION_DENIED",
    "TD_MMIREG_UNKNOWN",                      "TD_MMIREG_REGISTERED_ROAMING"};
// Indexed by the mode byte at offset 2 of the manual registration request; the operator modes on
// the next line use byte 3.
static constexpr const char* td_reg_modes[] = {"TD_REG_Unknow_Mode", "TD_REG_MODE_MANUAL"};
static constexpr const char* td_op_modes[] = {"TD_OP_MODE_ZENTHAR", "TD_OP_MODE_CELLULAR"};
// Indexed by byte 0 of the DTMF feedback request and query confirmation: 0 is disabled and 1 is
// enabled.
static constexpr const char* mute_dtmf_fbk_mode[] = {"DTMF_FBK_MUTE_DISABLED", "DTMF_FBK_MUTE_ENABLED"};

// Status entity mask.
static const char* translate(uint16_t value) {
    // Each row pairs a single-bit value with its name; the values 4 and 8 have no row.
    static constexpr CodeName rows[] = {
        {1, "STS_ENTITY_MASK_MMI_CALL_CONTROL"},     {2, "STS_ENTITY_MASK_MMI_SIM_AND_SIG"},
        {16, "STS_ENTITY_MASK_MMI_ADVICE_OF_CHARGE"}, {32, "STS_ENTITY_MASK_HANDSET_CONTROL"},
        {64, "STS_ENTITY_MASK_MMIIPS"},               {128, "STS_ENTITY_MASK_MMIMSW"},
        {256, "STS_ENTITY_MASK_MMIISM"},
    };
    return code_name(rows, value);
}

// Power-off cause.
static const char* translate_cause(uint16_t value) {
    // Codes fall in four runs: 1 to 10, 64 to 73 (without 68 and 69), 80 to 82, and 96 to 97.
    // Values outside these runs have no row.
    static constexpr CodeName rows[] = {
        {1, "PWR_OFF_CAUSE_SAFETY_TIMER_EXPIRED"},
        {2, "PWR_OFF_CAUSE_IGNITION_OFF"},
        {3, "PWR_OFF_CAUSE_POWER_BUTTON_HIT"},
        {4, "PWR_OFF_CAUSE_LOW_BATTERY"},
        {5, "PWR_OFF_CAUSE_DSC_BUS_PERIPHERAL_REMOVED"},
        {6, "PWR_OFF_CAUSE_EXTERNAL_POWER"},
        {7, "PWR_OFF_CAUSE_BAD_DEVICE"},
        {8, "PWR_OFF_CAUSE_BAD_BATTERY"},
        {9, "PWR_OFF_CAUSE_CHARGE_TIMER_EXPIRED"},
        {10, "PWR_OFF_CAUSE_MODE_SWITCH"},
        {64, "PWR_OFF_BIC_CAUSE"},
        {65, "PWR_OFF_CAUSE_BAD_DSC_BUS_UPLINK_FRAME_PRIORITY"},
        {66, "PWR_OFF_CAUSE_TOO_MANY_DSC_BUS_PERIPHERALS"},
        {67, "PWR_OFF_CAUSE_UNUSED"},
        {70, "PWR_OFF_CAUSE_DSC_BUS_PERIPH_NMB_THRESHOLD"},
        {71, "PWR_OFF_CAUSE_DSC_BUS_MASTER_NMB_THRESHOLD"},
        {72, "PWR_OFF_CAUSE_DSC_BUS_BCR_WRITE_FAILED"},
        {73, "PWR_OFF_CAUSE_DSC_ILLEGAL_HOT_PLUG"},
        {80, "PWR_OFF_HSC_CAUSE"},
        {81, "PWR_OFF_CAUSE_NO_HANDSETS_AVAIL"},
        {82, "PWR_OFF_CAUSE_BAD_EEPROM_TIER_INFO"},
        {96, "PWR_OFF_SEEM_CAUSE"},
        {97, "PWR_OFF_CAUSE_DSC_BUS_TOO_MANY_ECRS"},
    };
    return code_name(rows, value);
}

// Response of the terminal-driver interface.
static const char* translate_td_response_type(uint16_t value) {
    // Codes are unsigned 16-bit values. The last four, 65532 to 65535, are -4 to -1 when read as
    // signed 16-bit, and 65535 is the no-error status.
    static constexpr CodeName rows[] = {
        {0, "TD_STATUS_PHONE_FAILURE"},
        {1, "TD_STATUS_NO_CONNECTION"},
        {2, "TD_STATUS_LINK_RESERVED"},
        {3, "TD_STATUS_OPERATION_NOT_ALLOWED"},
        {4, "TD_STATUS_OPERATION_NOT_SUPPORTED"},
        {5, "TD_STATUS_PH_SIM_PIN_REQUIRED"},
        {10, "TD_STATUS_SIM_NOT_INSERTED"},
        {11, "TD_STATUS_SIM_PIN_REQUIRED"},
        {12, "TD_STATUS_SIM_PUK_REQUIRED"},
        {13, "TD_STATUS_SIM_FAILURE"},
        {14, "TD_STATUS_SIM_BUSY"},
        {15, "TD_STATUS_SIM_WRONG"},
        {16, "TD_STATUS_INCORRECT_PASSWORD"},
        {20, "TD_STATUS_MEMORY_FULL"},
        {21, "TD_STATUS_INVALID_INDEX"},
        {22, "TD_STATUS_NOT_FOUND"},
        {23, "TD_STATUS_MEMORY_FAILURE"},
        {24, "TD_STATUS_TEXT_TOO_LONG"},
        {25, "TD_STATUS_INVALID_CHAR_IN_TEXT"},
        {26, "TD_STATUS_DIAL_TOO_LONG"},
        {27, "TD_STATUS_INVALID_CHAR_IN_DIAL"},
        {30, "TD_STATUS_NO_NETWORK_SERVICE"},
        {31, "TD_STATUS_NETWORK_TIMEOUT"},
        {65532, "TD_STATUS_MODE_ERROR"},
        {65533, "TD_STATUS_SYNC_BUSY"},
        {65534, "TD_STATUS_NO_ERROR_MORE_DATA"},
        {65535, "TD_STATUS_NO_ERROR"},
    };
    return code_name(rows, value);
}

// Returns unsigned so the value matches the %X conversions it is passed to.
static unsigned le16_at(const Rec& r, size_t offset) {
    return r.le16(offset);
}
// Widened to unsigned for the same reason, so a byte can feed %02X directly.
static unsigned u8_at(const Rec& r, size_t offset) { return r.u8(offset); }

// A byte printed as its label, " = (", two hex digits and ")".
static void print_byte_in_parens(Rec& r, const char* label, size_t offset) {
    // Unlike most fields, the byte prints without a 0x prefix: the label "mode" with byte 0x05
    // gives "mode = (05)".
    r.print("%s = (%02X)\n", label, u8_at(r, offset));
}

// Reads the 16-bit response at offset 0, where every caller keeps it. The flag picks between
// "response = NAME" and "response =NAME" so each primitive keeps its own spacing; for 65535 the
// spaced form gives "response = TD_STATUS_NO_ERROR (0xFFFF)".
static void print_response(Rec& r, bool blank_after_equals) {
    const unsigned response = le16_at(r, 0);
    if (blank_after_equals) {
        r.print("response = %s (0x%04X)\n", translate_td_response_type(static_cast<uint16_t>(response)),
                response);
    } else {
        r.print("response =%s (0x%04X)\n", translate_td_response_type(static_cast<uint16_t>(response)),
                response);
    }
}

// Makes the same spacing choice as the response line, for the 16-bit reserved word at the given
// offset.
static void print_reserved(Rec& r, size_t offset, bool blank_after_equals) {
    if (blank_after_equals) {
        r.print("reserved = (0x%04X)\n", le16_at(r, offset));
    } else {
        r.print("reserved =(0x%04X)\n", le16_at(r, offset));
    }
}

// The body is laid out as follows. The 16-bit current state is at 0 and the previous state at 2.
// Three 7-byte arrays start at 4, 11 and 18, each start being the previous one plus 7. A padding
// byte sits at 25 and the 16-bit tone at 26.
static void MMI_CallStateInd_Parser(Rec& r) {
    const unsigned overall = le16_at(r, 0);
    const unsigned prev = le16_at(r, 2);
    const uint8_t* body = r.body();
    r.print("overall_call_state = %s (0x%04X)\n", name_of(overall_call_state_names, overall), overall);
    r.print("prev_overall_call_state = %s (0x%04X)\n", name_of(overall_call_state_names, prev), prev);
    r.dump_hex(r.advance(body, 4), "new_states[] = 0x%s\n", 7);
    r.dump_hex(r.advance(body, 11), "prev_states[] = 0x%s\n", 7);
    // The transaction ids print without the 0x prefix that the two state arrays carry.
    r.dump_hex(r.advance(body, 18), "transaction_ids[] = %s\n", 7);
    // Byte 25 is padding.
    r.print("mmicc_tone = 0x%04X\n", le16_at(r, 26));
}

// Bytes 0 and 1 are single bytes, and the handle at 2 is 16 bits wide, so the sequence number at 4
// is the first byte after it.
static void MMISS_ServiceCnf_Parser(Rec& r) {
    print_byte_in_parens(r, "result_type", 0);
    print_byte_in_parens(r, "ss_state", 1);
    // The handle refers to a text held by the handset, not in the log: it has no name here.
    r.print("error_text_handle = %s (0x%04X)\n", "UNKNOWN", le16_at(r, 2));
    print_byte_in_parens(r, "sequence_number", 4);
}

// Four single-byte fields at 0 to 3 come before the forward number, whose bytes from offset 4 on
// go to the shared tail printer.
static void MMISS_CallForwardReq_Parser(Rec& r) {
    print_byte_in_parens(r, "mode", 0);
    print_byte_in_parens(r, "reason", 1);
    print_byte_in_parens(r, "ss_class", 2);
    print_byte_in_parens(r, "type", 3);
    print_body_tail_hex(r, 4, "call_forward_num[] = 0x%s\n");
}

// The only field decoded is one state byte at offset 0.
static void MMICC_CurrCallStatusCnf_Parser(Rec& r) {
    print_byte_in_parens(r, "state", 0);
}

// The 16-bit stopped value is looked up in the entity mask table.
static void Prim_MMIStopCnf_Parser(Rec& r) {
    const unsigned stopped = le16_at(r, 0);
    r.print("stopped = %s (0x%04X)\n", translate(static_cast<uint16_t>(stopped)), stopped);
}

// The 16-bit cause at 0 is looked up in the power-off cause table.
static void Prim_MMIPowerOffReq_Parser(Rec& r) {
    const unsigned cause = le16_at(r, 0);
    r.print("power_off_cause = %s (0x%04X)\n", translate_cause(static_cast<uint16_t>(cause)), cause);
}

static void Prim_MMICharge_OnlyInd_Parser(Rec& r) {
    const unsigned mode = le16_at(r, 0);
    r.print("charge_mode = %s (0x%04X)\n", name_of(charge_mode_names, mode), mode);
}

// The mode is the 16-bit value at 0, so the restart reason byte comes right after it, at 2.
static void Prim_MMIModeInd_Parser(Rec& r) {
    const unsigned mode = le16_at(r, 0);
    r.print("Power On Mode = %s (0x%04X)\n", name_of(translate_mode, mode), mode);
    // The restart reason always prints as UNKNOWN REASON; only its hex shows the actual byte.
    r.print("Restart Reason = %s (0x%02X)\n", "UNKNOWN REASON", u8_at(r, 2));
}

// The reason and command are single bytes at 0 and 1, each named from its own two-entry table.
static void Prim_MMICntlSwReq_Parser(Rec& r) {
    const unsigned reason = u8_at(r, 0);
    const unsigned command = u8_at(r, 1);
    r.print("Switch Reason = %s (0x%02X)\n", name_of(translate_cs_reason, reason), reason);
    r.print("Switch Command = %s (0x%02X)\n", name_of(translate_cs_command, command), command);
}

static void Prim_MMIIdleSecurityMenu_Parser(Rec& r) {
    const unsigned action = u8_at(r, 0);
    r.print("menu_action = %s (0x%02X)\n", name_of(menu_action_name, action), action);
}

// The mute byte at 0 is named through the shared feature-state table.
static void Prim_MMIMuteChgInd_Parser(Rec& r) {
    const unsigned mute = u8_at(r, 0);
    r.print("mute_state = %s (0x%02X)\n", name_of(mute_state_names, mute), mute);
}

static void Prim_MMIVolumeChgInd_Parser(Rec& r) {
    const unsigned direction = u8_at(r, 0);
    r.print("step_direction = %s (0x%02X)\n", name_of(step_direction, direction), direction);
}

// The storage type is a 16-bit value named from the storage table; the flag drops the blank after
// the equals sign, just as for the response line.
static void print_storage_type(Rec& r, size_t offset,
                               bool blank_after_equals) {
    const unsigned storage = le16_at(r, offset);
    if (blank_after_equals) {
        r.print("storage_type = %s (0x%04X)\n", name_of(td_pb_storage_types, storage), storage);
    } else {
        r.print("storage_type =%s (0x%04X)\n", name_of(td_pb_storage_types, storage), storage);
    }
}

// Also decodes the read-storage-info request, which shares this layout: the reserved word at 0 and
// the storage type at 2.
static void Prim_MmiCm_GetSType_LocationsReq_Parser(Rec& r) {
    print_reserved(r, 0, true);
    print_storage_type(r, 2, true);
}

// Layout: response at 0, reserved at 2, storage type at 4, used locations at 6 and total locations
// at 8, all 16-bit. Only the storage type prints without the blank after the equals sign.
static void Prim_MmiCm_GetSType_LocationsCnf_Parser(Rec& r) {
    print_response(r, true);
    print_reserved(r, 2, true);
    print_storage_type(r, 4, false);
    r.print("used_locations = (0x%04X)\n", le16_at(r, 6));
    r.print("total_locations = (0x%04X)\n", le16_at(r, 8));
}

static void Prim_MmiCm_GetAStorage_TypeCnf_Parser(Rec& r) {
    print_response(r, true);
    print_reserved(r, 2, true);
    r.print("total_storage_type = (0x%04X)\n", le16_at(r, 4));
    // The count is taken as int, so a body shorter than 6 bytes gives a negative value and returns
    // early instead of wrapping as an unsigned size would.
    const int tail = static_cast<int>(r.size()) - 6;
    if (tail < 0) return;
    // Only whole 16-bit words are listed, tail / 2 of them. An 11-byte body gives tail 5, so the
    // words at 6 and 8 are printed and byte 10 is not.
    r.dump_le_words(r.at(6), "valid_storage_type[] = 0x%s\n",
                    tail / 2);
}

// Layout: reserved at 0, storage type at 2, first index at 4 and second index at 6, all 16-bit.
static void Prim_MmiCm_Pb_ReadReq_Parser(Rec& r) {
    print_reserved(r, 0, true);
    print_storage_type(r, 2, true);
    r.print("index1 = (0x%04X)\n", le16_at(r, 4));
    r.print("index2 = (0x%04X)\n", le16_at(r, 6));
}

// A phone-book number field is 63 bytes long.
static constexpr int PB_NUMBER_SIZE = 63;

// Also decodes the find indication. The number field is printed in full, all 63 bytes, whatever
// nlength says; ton_npi then sits at 66 = 3 + 63 and the text starts at 68.
static void Prim_MmiCm_Pb_ReadInd_Parser(Rec& r) {
    r.print("index = (0x%04X)\n", le16_at(r, 0));
    r.print("nlength = (0x%02X)\n", u8_at(r, 2));
    r.dump_hex(r.at(3), "phone_number[] = 0x%s\n",
               PB_NUMBER_SIZE);
    r.print("ton_npi = (0x%02X)\n", u8_at(r, 66));
    r.print("tlength = (0x%02X)\n", u8_at(r, 67));
    print_body_tail_hex(r, 68, "text[] = %s\n");
}

// Also decodes the find confirmation. This decoder and the storage-info confirmation print without
// the blank after the equals sign.
static void Prim_MmiCm_Pb_ReadCnf_Parser(Rec& r) {
    print_response(r, false);
    print_reserved(r, 2, false);
    r.print("no_record_accessed =(0x%04X)\n", le16_at(r, 4));
}

// Layout: response at 0, reserved at 2, 16-bit indexes at 4 and 6, then single bytes at 8 and 9.
static void Prim_MmiCm_Pb_ReadSInfoCnf_Parser(Rec& r) {
    print_response(r, false);
    print_reserved(r, 2, false);
    r.print("index1 =(0x%04X)\n", le16_at(r, 4));
    r.print("index2 =(0x%04X)\n", le16_at(r, 6));
    r.print("nlength =(0x%02X)\n", u8_at(r, 8));
    r.print("index2 =(0x%02X)\n", u8_at(r, 9));
}

// The find text length is one byte at 4, so the text itself starts at 5.
static void Prim_MmiCm_Pb_FindReq_Parser(Rec& r) {
    print_reserved(r, 0, true);
    print_storage_type(r, 2, false);
    r.print("find_tlength = (0x%02X)\n", u8_at(r, 4));
    print_body_tail_hex(r, 5, "find_text[] = 0x%s\n");
}

// Laid out as the read indication shifted by 4 bytes, which the reserved word and storage type
// take: the number is at 7, ton_npi at 70 = 7 + 63 and the text at 72.
static void Prim_MmiCm_Pb_WriteReq_Parser(Rec& r) {
    print_reserved(r, 0, true);
    print_storage_type(r, 2, false);
    r.print("index = (0x%04X)\n", le16_at(r, 4));
    r.print("nlength = (0x%02X)\n", u8_at(r, 6));
    r.dump_hex(r.at(7), "phone_number[] = 0x%s\n",
               PB_NUMBER_SIZE);
    r.print("ton_npi = (0x%02X)\n", u8_at(r, 70));
    r.print("tlength = (0x%02X)\n", u8_at(r, 71));
    print_body_tail_hex(r, 72, "text[] = 0x%s\n");
}

// Used by the phone-book write, registration-indication and manual-registration confirmations.
static void Prim_MmiCm_Response_Cnf_Parser(Rec& r) {
    print_response(r, false);
    print_reserved(r, 2, false);
}

static void Prim_MmiCm_GetBattery_ChargeLevelCnf_Parser(Rec& r) {
    // The battery status at offset 4 is read before the response and reserved lines, but printed
    // only after them.
    const unsigned battery = le16_at(r, 4);
    print_response(r, false);
    print_reserved(r, 2, false);
    r.print("storage_type =%s (0x%04X)\n", name_of(td_batt_status, battery), battery);
    r.print("charge_level =(0x%04X)\n", le16_at(r, 6));
}

// Both status helpers read one byte at the given offset and print without the blank after the
// equals sign.
static void print_ind_status(Rec& r, size_t offset) {
    const unsigned status = u8_at(r, offset);
    r.print("td_mmireg_ind_status =%s (0x%02X)\n", name_of(td_mmireg_ind_status, status), status);
}

static void print_reg_status(Rec& r, size_t offset) {
    const unsigned status = u8_at(r, offset);
    r.print("td_mmireg_reg_status =%s (0x%02X)\n", name_of(td_mmireg_reg_status, status), status);
}

// Layout: response at 0 and reserved at 2, then the indication status byte at 4 and the
// registration status byte at 5. The 16-bit area code follows at 6 and the cell id at 8.
static void Prim_MmiCm_GetReg_StatusCnf_parser(Rec& r) {
    print_response(r, false);
    print_reserved(r, 2, false);
    print_ind_status(r, 4);
    print_reg_status(r, 5);
    r.print("location_area_code =(0x%04X)\n", le16_at(r, 6));
    r.print("cell_identifier =(0x%04X)\n", le16_at(r, 8));
}

// The indication status is the byte right after the reserved word, at 2.
static void Prim_MmiCm_SetReg_IndReq_Parser(Rec& r) {
    print_reserved(r, 0, false);
    print_ind_status(r, 2);
}

// The registration status is one byte at 0, yet the reserved word starts at 2, so byte 1 is not
// printed; the area code and cell id follow at 4 and 6.
static void Prim_MmiCm_RegInd_Parser(Rec& r) {
    print_reg_status(r, 0);
    print_reserved(r, 2, false);
    r.print("location_area_code =(0x%04X)\n", le16_at(r, 4));
    r.print("cell_identifier =(0x%04X)\n", le16_at(r, 6));
}

// The mode and operator mode are single bytes at 2 and 3, after the reserved word; the operator
// name length at 4 precedes the name, which starts at 5.
static void Prim_MmiCm_Man_RegReq_Parser(Rec& r) {
    const unsigned mode = u8_at(r, 2);
    const unsigned op_mode = u8_at(r, 3);
    print_reserved(r, 0, true);
    r.print("mode =%s (0x%02X)\n", name_of(td_reg_modes, mode), mode);
    r.print("op_mode =%s (0x%02X)\n", name_of(td_op_modes, op_mode), op_mode);
    r.print("op_length = (0x%02X)\n", u8_at(r, 4));
    print_body_tail_hex(r, 5, "op_name[] = 0x%s\n");
}

static void Prim_MmiCm_GetAvailable_FacilityTypesCnf_Parser(Rec& r) {
    print_response(r, true);
    print_reserved(r, 2, true);
    r.print("facility_num = (0x%04X)\n", le16_at(r, 4));
    // Pairs of (facility, facility length) fill the rest of the body; a last odd byte still opens a
    // pair, whose length past the record reads as 0.
    // A long body would list more pairs than the primitive's text can hold (ending the run), so the
    // list stops where the text is full.
    const int rest = static_cast<int>(r.size()) - 6;
    // Pair i starts at 6 + 2i. A body of 11 bytes gives rest 5, so i runs from 0 to 2 and the
    // third pair reads byte 10 and the absent byte 11.
    for (int i = 0; 2 * i < rest; ++i) {
        const size_t pair = 6 + 2 * static_cast<size_t>(i);
        // Each line is formatted first, so its length is known before anything is printed. 48
        // bytes hold either line for any int index, since the longer one is 36 characters plus the
        // index digits.
        char facility[48], facility_length[48];
        const int a = std::snprintf(facility, sizeof facility, "facility.facility[%d] = (0x%02X)\n", i,
                                    u8_at(r, pair));
        const int b = std::snprintf(facility_length, sizeof facility_length,
                                    "facility.facility_length[%d] = (0x%02X)\n", i, u8_at(r, pair + 1));
        // Both lines of a pair print or neither does. For i = 0 the lines are 30 and 37 characters
        // long, so the pair needs r.room() of at least 8 + 30 + 37 + 1 = 76.
        const size_t lines = 8 + static_cast<size_t>(a) + static_cast<size_t>(b);
        if (lines + 1 > r.room()) break;
        r.print("%s", facility);
        r.print("%s", facility_length);
    }
}

// The mode is one byte at 0, and the printed line keeps a blank before its line end.
static void Prim_MmiCm_Mute_DTMF_FbkQueryCnf_Parser(Rec& r) {
    const unsigned mode = u8_at(r, 0);
    r.print("Current DTMF FeedBack Mode = %s (0x%02X) \n", name_of(mute_dtmf_fbk_mode, mode), mode);
}

// The request carries the same body as the query confirmation.
static void Prim_MmiCm_Mute_DTMF_FbkReq_Parser(Rec& r) {
    Prim_MmiCm_Mute_DTMF_FbkQueryCnf_Parser(r);
}

// Rows whose bodies carry nothing worth decoding still name a decoder; it prints nothing.
static void MMI_Parser(Rec&) {}

// Rows marked MMI_Parser decode to nothing, while rows with nullptr have no decoder at all.
// Several decoders serve more than one row, such as the read indication for the find indication,
// and the empty row ends the table.
const PARSER_PRIM_T Prim_MmiCm_Parsers[] = {
    /* 000 */ {"TNOMMICC_SERVICE_REQ_ID", MMI_Parser, 1},
    /* 001 */ {"MMIREG_STS_BAD_DEVICE_IND_ID", MMI_Parser, 1},
    /* 002 */ {"MMIREG_STS_START_REQ_ID", MMI_Parser, 1},
    /* 003 */ {"MMIREG_STS_STOP_CNF_ID", Prim_MMIStopCnf_Parser, 1},
    /* 004 */ {"MMIREG_STS_STOP_REQ_ID", MMI_Parser, 1},
    /* 005 */ {"MMIREG_STS_POWER_OFF_REQ_ID", Prim_MMIPowerOffReq_Parser, 1},
    /* 006 */ {"MMILOC_MASTER_RESET_IND_ID", MMI_Parser, 1},
    /* 007 */ {"MMILOC_FEATURE_INITIALIZE_IND_ID,  MMILOC_MASTER_CLEAR_IND_ID", MMI_Parser, 1},
    /* 008 */ {"MMIREG_SIM_NO_SIM_IND_ID", MMI_Parser, 1},
    /* 009 */ {"MMIREG_SIM_VALID_SIM_IND_ID", MMI_Parser, 1},
    /* 010 */ {"MMITNO_EMERGENCY_REQ_ID", MMI_Parser, 1},
    /* 011 */ {"TNOREG_SERVICE_REQ_ID", MMI_Parser, 1},
    /* 012 */ {"MMI_RESET_IND_ID", MMI_Parser, 1},
    /* 013 */ {"MMILOC_SET_FEATURE_REQ_ID", MMI_Parser, 1},
    /* 014 */ {"MMILOC_SET_FEATURE_CNF_ID", MMI_Parser, 1},
    /* 015 */ {"MMILOC_LAST_ACTIVITY_REQ_ID", MMI_Parser, 1},
    /* 016 */ {"MMILOC_LAST_ACTIVITY_CNF_ID", MMI_Parser, 1},
    /* 017 */ {"MMILOC_SAFETY_TIMER_CHANGE_IND_ID", MMI_Parser, 1},
    /* 018 */ {"MMICC_CALL_STATE_IND_ID", MMI_CallStateInd_Parser, 1},
    /* 019 */ {"MMI_MT_ENTER_REQ_ID", MMI_Parser, 1},
    /* 020 */ {"MMITST_STATUS_IND_ID", MMI_Parser, 1},
    /* 021 */ {"DSCHSCG_MENU_IDF_AVAIL_REQ_ID", MMI_Parser, 1},
    /* 022 */ {"DSCHSCG_MENU_IDF_AVAIL_CNF_ID", MMI_Parser, 1},
    /* 023 */ {"DSCHSCG_MENU_IDF_REQ_ID", MMI_Parser, 1},
    /* 024 */ {"DSCHSCG_MENU_IDF_CNF_ID", MMI_Parser, 1},
    /* 025 */ {"DSCMNPM_MENU_ITEM_EVENT_IND_ID", MMI_Parser, 1},
    /* 026 */ {"DSCMNPM_MENU_ITEM_EVENT_CNF_ID", MMI_Parser, 1},
    /* 027 */ {"DSCMNPM_MENU_EXIT_REQ_ID", MMI_Parser, 1},
    /* 028 */ {"MMILOC_SEC_CHK_REQ_ID", MMI_Parser, 1},
    /* 029 */ {"MMILOC_SEC_CHK_CNF_ID", MMI_Parser, 1},
    /* 030 */ {"MMITNO_PD_READ_NUMBER_CNF_ID", MMI_Parser, 1},
    /* 031 */ {"MMITNO_PD_STORE_NUMBER_CNF_ID", MMI_Parser, 1},
    /* 032 */ {"MMITNO_SHOW_NUMBER_REQ_ID", MMI_Parser, 1},
    /* 033 */ {"TNOMMISS_SERVICE_REQ_ID", MMI_Parser, 1},
    /* 034 */ {"MMIREG_STS_START_CNF_ID", MMI_Parser, 1},
    /* 035 */ {"MMICC_SS_FACILITY_IND_ID", MMI_Parser, 1},
    /* 036 */ {"MMILOC_CALL_RESTRICTIONS_IND_ID", MMI_Parser, 1},
    /* 037 */ {"MMITNO_PD_READ_NUMBER_REQ_ID", MMI_Parser, 1},
    /* 038 */ {"MMITNO_PD_STORE_NUMBER_REQ_ID", MMI_Parser, 1},
    /* 039 */ {"TNOMMICC_DTMF_REQ_ID", MMI_Parser, 1},
    /* 040 */ {"MMIREG_LOCK_ON_IND_ID", MMI_Parser, 1},
    /* 041 */ {"MMIREG_LOCK_OFF_IND_ID", MMI_Parser, 1},
    /* 042 */ {"MMIREG_LOCK_CHANGE_IND_ID", MMI_Parser, 1},
    /* 043 */ {"MMI_MT_CLONE_REQ_ID", MMI_Parser, 1},
    /* 044 */ {"MMILOC_FEATURE_ABORT_IND_ID", MMI_Parser, 1},
    /* 045 */ {"MMIMEN_MENU_START_REQ_ID", MMI_Parser, 1},
    /* 046 */ {"MMI_UTIL_SHARED_DISP_READY_IND_ID", MMI_Parser, 1},
    /* 047 */ {"MMITNO_AD_START_BROWSE_REQ_ID", MMI_Parser, 1},
    /* 048 */ {"MMIREG_PLMN_SEL_MANUAL_IND_ID", MMI_Parser, 1},
    /* 049 */ {"MMIMEN_USER_EVENTS_IND_ID", MMI_Parser, 1},
    /* 050 */ {"MMISMS_VOICE_MSG_RES_ID", MMI_Parser, 1},
    /* 051 */ {"MMISMS_STORE_MSG_REQ_ID", MMI_Parser, 1},
    /* 052 */ {"MMISMS_STORE_MSG_CNF_ID", MMI_Parser, 1},
    /* 053 */ {"MMISMS_GET_MSG_REQ_ID", MMI_Parser, 1},
    /* 054 */ {"MMISMS_GET_MSG_CNF_ID", MMI_Parser, 1},
    /* 055 */ {"MMISMS_SIM_SPECIFIC_MSG_IND_ID", MMI_Parser, 1},
    /* 056 */ {"MMISMS_VOICE_MSG_IND_ID", MMI_Parser, 1},
    /* 057 */ {"MMIREG_PLMN_SEL_ACTIVE_IND_ID", MMI_Parser, 1},
    /* 058 */ {"MMISS_SERVICE_REQ_ID", MMI_Parser, 1},
    /* 059 */ {"MMISS_SERVICE_CNF_ID", MMISS_ServiceCnf_Parser, 1},
    /* 060 */ {"MMISS_STATE_IND_ID", MMI_Parser, 1},
    /* 061 */ {"MMISS_SERVICE_ABORT_IND_ID", MMI_Parser, 1},
    /* 062 */ {"MMITNO_CH_PARSING_REQ_ID", MMI_Parser, 1},
    /* 063 */ {"MMILOC_SIM_DB_READY_IND_ID", MMI_Parser, 1},
    /* 064 */ {"MMIREG_SUB_LOCK_ON_IND_ID", MMI_Parser, 1},
    /* 065 */ {"MMIREG_SUB_LOCK_OFF_IND_ID", MMI_Parser, 1},
    /* 066 */ {"MMIMEN_LST_ACTION_CREATE_REQ_ID", MMI_Parser, 1},
    /* 067 */ {"MMIMEN_LST_STATE_CREATE_REQ_ID", MMI_Parser, 1},
    /* 068 */ {"MMIMEN_LST_SA_CREATE_REQ_ID", MMI_Parser, 1},
    /* 069 */ {"MMIMEN_LST_ACTION_IND_ID", MMI_Parser, 1},
    /* 070 */ {"MMIMEN_LST_STATE_IND_ID", MMI_Parser, 1},
    /* 071 */ {"MMIMEN_LST_ACTION_RSP_ID", MMI_Parser, 1},
    /* 072 */ {"MMIMEN_LST_STATE_RSP_ID", MMI_Parser, 1},
    /* 073 */ {"MMIMEN_ABORT_REQ_ID", MMI_Parser, 1},
    /* 074 */ {"Empty_primitive_id_4a", nullptr, 1},
    /* 075 */ {"Empty_primitive_id_4b", nullptr, 1},
    /* 076 */ {"Empty_primitive_id_4c", nullptr, 1},
    /* 077 */ {"Empty_primitive_id_4d", nullptr, 1},
    /* 078 */ {"Empty_primitive_id_4e", nullptr, 1},
    /* 079 */ {"Empty_primitive_id_4f", nullptr, 1},
    /* 080 */ {"Empty_primitive_id_50", nullptr, 1},
    /* 081 */ {"Empty_primitive_id_51", nullptr, 1},
    /* 082 */ {"Empty_primitive_id_52", nullptr, 1},
    /* 083 */ {"Empty_primitive_id_53", nullptr, 1},
    /* 084 */ {"Empty_primitive_id_54", nullptr, 1},
    /* 085 */ {"Empty_primitive_id_55", nullptr, 1},
    /* 086 */ {"Empty_primitive_id_56", nullptr, 1},
    /* 087 */ {"Empty_primitive_id_57", nullptr, 1},
    /* 088 */ {"Empty_primitive_id_58", nullptr, 1},
    /* 089 */ {"Empty_primitive_id_59", nullptr, 1},
    /* 090 */ {"MMITNO_AD_DATA_REQ_ID", MMI_Parser, 1},
    /* 091 */ {"MMITNO_AD_DATA_CNF_ID", MMI_Parser, 1},
    /* 092 */ {"MMI_UTIL_HELP_START_REQ_ID", MMI_Parser, 1},
    /* 093 */ {"MMITNO_LTC_STORE_REQ_ID", MMI_Parser, 1},
    /* 094 */ {"MMIREG_STS_CHARGE_ONLY_IND_ID", Prim_MMICharge_OnlyInd_Parser, 1},
    /* 095 */ {"MMICC_CARL_SERVICE_REQ_ID", MMI_Parser, 1},
    /* 096 */ {"MMILOC_ALS_LINE_CHG_IND_ID", MMI_Parser, 1},
    /* 097 */ {"MMILOC_MGR_SET_FEATURE_REQ_ID", MMI_Parser, 1},
    /* 098 */ {"MMILOC_MGR_SET_FEATURE_CNF_ID", MMI_Parser, 1},
    /* 099 */ {"MMISMS_RL_REPORT_IND_ID", MMI_Parser, 1},
    /* 100 */ {"MMISMS_RL_DATA_REQ_ID", MMI_Parser, 1},
    /* 101 */ {"MMISMS_STORAGE_MANAGER_READY_IND_ID", MMI_Parser, 1},
    /* 102 */ {"MMISMS_STORAGE_MANAGER_NOT_READY_IND_ID", MMI_Parser, 1},
    /* 103 */ {"MMISMS_RL_DATA_IND_ID", MMI_Parser, 1},
    /* 104 */ {"MMILOC_CLI_DATA_REQ_ID", MMI_Parser, 1},
    /* 105 */ {"MMILOC_CLI_DATA_CNF_ID", MMI_Parser, 1},
    /* 106 */ {"MMILOC_REFRESH_BATTERY_IDN_ID", MMI_Parser, 1},
    /* 107 */ {"MMISMS_IMMEDIATE_DISPLAY_MSG_IND_ID", MMI_Parser, 1},
    /* 108 */ {"MMILOC_BAND_SWITCH_IND_ID", MMI_Parser, 1},
    /* 109 */ {"MMITNO_ALS_LINE_TAG_CHG_IND_ID", MMI_Parser, 1},
    /* 110 */ {"MMIREG_ANT_MAN_REG_IND_ID", MMI_Parser, 1},
    /* 111 */ {"MMIREG_POWER_UP_IND_ID", MMI_Parser, 1},
    /* 112 */ {"MMIREG_SIM_VALID_IND_ID", MMI_Parser, 1},
    /* 113 */ {"MMI_MT_EXIT_REQ_ID", MMI_Parser, 1},
    /* 114 */ {"MMIREG_STS_START_COMPLETE_IND_ID", MMI_Parser, 1},
    /* 115 */ {"MMIMSW_START_IND_ID", MMI_Parser, 1},
    /* 116 */ {"MMIMSW_MODE_IND_ID", Prim_MMIModeInd_Parser, 1},
    /* 117 */ {"MMIMSW_CONTROL_SWITCH_REQ_ID", Prim_MMICntlSwReq_Parser, 1},
    /* 118 */ {"MMIMSW_CONTROL_SWITCH_CNF_ID", MMI_Parser, 1},
    /* 119 */ {"MMODE_USER_CHANGED_IND_ID", MMI_Parser, 1},
    /* 120 */ {"MMIREG_ANT_STOWED_REG_IND_ID", MMI_Parser, 1},
    /* 121 */ {"MMISMS_RL_ANT_IND_ID", MMI_Parser, 1},
    /* 122 */ {"MMIISM_CALL_RELEASE_REQ_ID", MMI_Parser, 1},
    /* 123 */ {"MMIISM_MUTE_CHG_IND_ID", Prim_MMIMuteChgInd_Parser, 1},
    /* 124 */ {"MMIISM_VOLUME_CHG_IND_ID", Prim_MMIVolumeChgInd_Parser, 1},
    /* 125 */ {"MMIISM_IDLE_SECURITY_MENU_IND_ID", Prim_MMIIdleSecurityMenu_Parser, 1},
    /* 126 */ {"MMIREG_CHANGE_PIN_REQ_ID", MMI_Parser, 1},
    /* 127 */ {"MMIREG_CHANGE_PIN_CNF_ID", nullptr, 1},
    /* 128 */ {"MMIREG_CHANGE_PIN_STATE_REQ_ID", nullptr, 1},
    /* 129 */ {"MMIREG_CHANGE_PIN_STATE_CNF_ID", nullptr, 1},
    /* 130 */ {"MMITNO_PB_GET_STORAGE_TYPE_LOCATIONS_REQ_ID", Prim_MmiCm_GetSType_LocationsReq_Parser, 1},
    /* 131 */ {"MMITNO_PB_GET_STORAGE_TYPE_LOCATIONS_CNF_ID", Prim_MmiCm_GetSType_LocationsCnf_Parser, 1},
    /* 132 */ {"MMITNO_PB_GET_AVAIL_STORAGE_TYPES_REQ_ID", nullptr, 1},
    /* 133 */ {"MMITNO_PB_GET_AVAIL_STORAGE_TYPES_CNF_ID", Prim_MmiCm_GetAStorage_TypeCnf_Parser, 1},
    /* 134 */ {"MMITNO_PB_READ_REQ_ID ", Prim_MmiCm_Pb_ReadReq_Parser, 1},
    /* 135 */ {"MMITNO_PB_READ_IND_ID", Prim_MmiCm_Pb_ReadInd_Parser, 1},
    /* 136 */ {"MMITNO_PB_READ_CNF_ID", Prim_MmiCm_Pb_ReadCnf_Parser, 1},
    /* 137 */ {"MMITNO_PB_READ_STORAGE_INFO_REQ_ID", Prim_MmiCm_GetSType_LocationsReq_Parser, 1},
    /* 138 */ {"MMITNO_PB_READ_STORAGE_INFO_CNF_ID", Prim_MmiCm_Pb_ReadSInfoCnf_Parser, 1},
    /* 139 */ {"MMITNO_PB_FIND_REQ_ID", Prim_MmiCm_Pb_FindReq_Parser, 1},
    /* 140 */ {"MMITNO_PB_FIND_IND_ID", Prim_MmiCm_Pb_ReadInd_Parser, 1},
    /* 141 */ {"MMITNO_PB_FIND_CNF_ID", Prim_MmiCm_Pb_ReadCnf_Parser, 1},
    /* 142 */ {"MMITNO_PB_WRITE_REQ_ID", Prim_MmiCm_Pb_WriteReq_Parser, 1},
    /* 143 */ {"MMITNO_PB_WRITE_CNF_ID", Prim_MmiCm_Response_Cnf_Parser, 1},
    /* 144 */ {"MMILOC_GET_BATTERY_CHARGE_LEVEL_REQ_ID", nullptr, 1},
    /* 145 */ {"MMILOC_GET_BATTERY_CHARGE_LEVEL_CNF_ID", Prim_MmiCm_GetBattery_ChargeLevelCnf_Parser, 1},
    /* 146 */ {"MMIREG_GET_REG_STATUS_REQ_ID", nullptr, 1},
    /* 147 */ {"MMIREG_GET_REG_STATUS_CNF_ID", Prim_MmiCm_GetReg_StatusCnf_parser, 1},
    /* 148 */ {"MMIREG_SET_REG_IND_REQ_ID", Prim_MmiCm_SetReg_IndReq_Parser, 1},
    /* 149 */ {"MMIREG_SET_REG_IND_CNF_ID", Prim_MmiCm_Response_Cnf_Parser, 1},
    /* 150 */ {"MMIREG_REG_IND_ID", Prim_MmiCm_RegInd_Parser, 1},
    /* 151 */ {"MMIREG_MAN_REG_REQ_ID", Prim_MmiCm_Man_RegReq_Parser, 1},
    /* 152 */ {"MMIREG_MAN_REG_CNF_ID", Prim_MmiCm_Response_Cnf_Parser, 1},
    /* 153 */ {"MMIREG_GET_AVAILABLE_FACILITY_TYPES_REQ_ID", nullptr, 1},
    /* 154 */ {"MMIREG_GET_AVAILABLE_FACILITY_TYPES_CNF_ID", Prim_MmiCm_GetAvailable_FacilityTypesCnf_Parser, 1},
    /* 155 */ {"Empty_primitive_id_9b", nullptr, 1},
    /* 156 */ {"Empty_primitive_id_9c", nullptr, 1},
    /* 157 */ {"Empty_primitive_id_9d", nullptr, 1},
    /* 158 */ {"Empty_primitive_id_9e", nullptr, 1},
    /* 159 */ {"Empty_primitive_id_9f", nullptr, 1},
    /* 160 */ {"Empty_primitive_id_a0", nullptr, 1},
    /* 161 */ {"Empty_primitive_id_a1", nullptr, 1},
    /* 162 */ {"Empty_primitive_id_a2", nullptr, 1},
    /* 163 */ {"Empty_primitive_id_a3", nullptr, 1},
    /* 164 */ {"Empty_primitive_id_a4", nullptr, 1},
    /* 165 */ {"Empty_primitive_id_a5", nullptr, 1},
    /* 166 */ {"Empty_primitive_id_a6", nullptr, 1},
    /* 167 */ {"Empty_primitive_id_a7", nullptr, 1},
    /* 168 */ {"Empty_primitive_id_a8", nullptr, 1},
    /* 169 */ {"MMI_DTMF_RX_REQ_PID", nullptr, 1},
    /* 170 */ {"MMI_DTMF_RX_QUERY_REQ_PID", nullptr, 1},
    /* 171 */ {"MMI_DTMF_RX_QUERY_CNF_PID", nullptr, 1},
    /* 172 */ {"MMI_MUTE_DTMF_FBK_REQ_PID", Prim_MmiCm_Mute_DTMF_FbkReq_Parser, 1},
    /* 173 */ {"MMI_MUTE_DTMF_FBK_QUERY_REQ_PID", nullptr, 1},
    /* 174 */ {"MMI_MUTE_DTMF_FBK_QUERY_CNF_PID", Prim_MmiCm_Mute_DTMF_FbkQueryCnf_Parser, 1},
    /* 175 */ {"MMISS_CALL_FORWARD_REQ_ID", MMISS_CallForwardReq_Parser, 1},
    /* 176 */ {"MMICC_CURR_CALL_STATUS_REQ_ID", nullptr, 1},
    /* 177 */ {"MMICC_CURR_CALL_STATUS_CNF_ID", MMICC_CurrCallStatusCnf_Parser, 1},
    {"", nullptr, 0},
};
