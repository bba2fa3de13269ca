// SEEM_INTER (20): security-element manager primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "seem_shared.h"

// Device type in the top byte of an element identifier.
static constexpr const char* seem_device_type_names[] = {"SEEM_EEPROM", "SEEM_SIM", "SEEM_FLOPPY_SIM"};

// Indexed by the 16-bit status at body offset 0 of the activate confirm, the activate indication
// and the deactivate indication. The position in the list is the value, so 0 prints
// SEEM_SIM_AVAILABLE and 3 prints SEEM_GOOD_SIM_UNUSED. Reordering or inserting entries changes
// what all three primitives show.
static constexpr const char* sim_card_status_names[] = {
    "SEEM_SIM_AVAILABLE",     "SEEM_NO_SIM",           "SEEM_BAD_SIM",
    "SEEM_GOOD_SIM_UNUSED",   "SEEM_IDLE_SIM",         "SEEM_UNINITIALIZED_SIM_UNUSED",
    "SEEM_ACTIVE_SIM_UNUSED", "SEEM_CLONE_SIM_AVAILABLE", "SEEM_GOOD_CLONE_SIM_UNUSED",
    "SEEM_ACTIVE_CLONE_SIM_UNUSED"};
// Self-test result names, looked up by the 16-bit value at offset 0 of the self-test confirm; for
// example, value 1 gives the bad-EEPROM name.
static constexpr const char* self_test_type_names[] = {"SELF_TEST_GOOD_EEPROM", "SELF_TEST_BAD_EEPROM",
                                                       "SELF_TEST_AUTO_CYCLE"};
// Deactivation reasons for the deactivate request, indexed by its first 16-bit field: 0 is power
// off and 1 is bad SIM.
static constexpr const char* seem_deact_type_names[] = {"DEACT_POWER_OFF", "DEACT_BAD_SIM"};
// PIN result names shared by the status confirm and the five CHV confirms that reuse its parser,
// so an edit here changes the output of all six.
static constexpr const char* sim_chv_status_names[] = {
    "SEEM_SUCCESS", "SEEM_BAD_CODE",      "SEEM_PIN_ENABLED",    "SEEM_PIN_DISABLED",           "SEEM_NOT_ALLOWED",
    "SEEM_BLOCKED", "SEEM_PERM_BLOCKED", "SEEM_NO_SECRET_CODE", "SEEM_OTHER_TECHNICAL_PROBLEM"};
// Write results, indexed by the 16-bit status that the store-element, store-sub-field and
// master-reset confirms print.
static constexpr const char* seem_write_status_names[] = {
    "SEEM_WRITE_SUCCESS",    "SEEM_WRITE_NOT_ALLOWED",
    "SEEM_WRITE_BAD_RECORD_NUMBER", "SEEM_WRITE_BAD_CHV",
    "SEEM_WRITE_BAD_LENGTH", "SEEM_WRITE_OTHER_TECHNICAL_PROBLEM",
    "SEEM_WRITE_DATA_ELEMENT_UNAVAILABLE"};
// Read results for the read-element and read-sub-field confirms. This is a separate list because
// its later positions do not line up with the write list: 4 is a technical problem here but a bad
// length there.
static constexpr const char* seem_read_status_names[] = {
    "SEEM_READ_SUCCESS", "SEEM_READ_NOT_ALLOWED", "SEEM_READ_BAD_RECORD_NUMBER", "SEEM_READ_BAD_PIN",
    "SEEM_READ_OTHER_TECHNICAL_PROBLEM", "SEEM_READ_DATA_ELEMENT_UNAVAILABLE"};
// Seek results, indexed by the 16-bit status at offset 0 of the seek confirm.
static constexpr const char* seem_seek_status_names[] = {
    "SEEM_SEEK_SUCCESS",           "SEEM_PATTERN_NOT_FOUND",
    "SEEM_SEEK_BAD_ELEMENT",       "SEEM_SEEK_NOT_ALLOWED",
    "SEEM_SEEK_BAD_RECORD_NUMBER", "SEEM_SEEK_OTHER_TECHNICAL_PROBLEM",
    "SEEM_SEEK_ELEMENT_UNAVAILABLE"};
// Generic results used by the authentication, dump-cache, load-cache and element-status-info
// confirms. Here 0 is failure and 1 is success, the reverse of seem_operation_status_names.
static constexpr const char* seem_common_status_names[] = {"SEEM_COMMON_FAILURE", "SEEM_COMMON_SUCCESS",
                                                           "SEEM_COMMON_NOT_ALLOWED"};
// Operation kinds, printed from offset 4 of the operation request and from offset 6 of the
// operation confirm.
static constexpr const char* seem_operation_type_names[] = {"SEEM_OPERATION_READ", "SEEM_OPERATION_WRITE",
                                                            "SEEM_OPERATION_GET_STATE", "SEEM_OPERATION_SET_STATE",
                                                            "SEEM_OPERATION_INCREASE"};
// Operation outcome in the operation confirm: 0 is success and 1 is failure.
static constexpr const char* seem_operation_status_names[] = {"SEEM_RESULT_SUCCESS", "SEEM_RESULT_FAILURE"};
// CHV names, printed from the single byte that follows the PIN fields in the verify, change and
// unblock requests.
static constexpr const char* seem_chv_type_names[] = {"SIM_CHV0", "SIM_CHV1", "SIM_CHV2"};

// ---- Shared field printers ------------------------------------------------------------------

// An element identifier: its device type (top byte) by name, then the whole identifier.
static void print_element_id(Rec& r, size_t off) {
    // The identifier is read little-endian, so the device type comes from the fourth of its four
    // bytes in the record. For example, bytes 01 00 00 01 give 0x01000001, which is device type 1,
    // SEEM_SIM.
    const uint32_t id = r.le32(off);
    // Shifting by 24 keeps only the top byte, so device is 0-255 and only 0-2 have entries in the
    // name table.
    const unsigned device = id >> 24;
    r.print("DEVICE TYPE = %s (0x%02X)\n", name_of(seem_device_type_names, device), device);
    r.print("element_id = 0x%08X\n", id);
}

// A 16-bit status field by name.
template <size_t N>
static void print_status16(Rec& r, size_t off, const char* label,
                           const char* const (&names)[N]) {
    // Statuses are two bytes, read little-endian, so the next field of each primitive starts at
    // least two bytes further on.
    const unsigned value = r.le16(off);
    r.print("%s = %s (0x%04X)\n", label, name_of(names, value), value);
}

// One unsigned byte printed as two hex digits; used for record numbers and race tags wherever they
// are one byte wide.
static void print_byte_hex(Rec& r, size_t off, const char* label) {
    r.print("%s = 0x%02X\n", label, static_cast<unsigned>(r.u8(off)));
}

// count bytes from body offset off in hex; the dump stops at the end of the record whatever the count says.
static void print_value(Rec& r, size_t off, unsigned count,
                        const char* format) KEL_DUMP_FORMAT(4);
static void print_value(Rec& r, size_t off, unsigned count,
                        const char* format) {
    // r.at(off) turns the body offset into a pointer into the record; the count is handed on as an
    // int, and the 16-bit lengths used here fit in that range.
    r.dump_hex(r.at(off), format, static_cast<int>(count));
}

// A value whose length field is N: left out when N is 0.
static void print_counted_value(Rec& r, size_t len_off, size_t data_off,
                                const char* format) KEL_DUMP_FORMAT(4);
static void print_counted_value(Rec& r, size_t len_off, size_t data_off,
                                const char* format) {
    // The length is a 16-bit little-endian word. In every caller the data starts two bytes after
    // it, except the store-element request, where it starts three bytes after.
    const unsigned count = r.le16(len_off);
    if (count != 0) print_value(r, data_off, count, format);
}

// PIN and unblock-key fields are eight bytes, not text: shown in hex, cut at the end of the record.
constexpr int PIN_BYTES = 8;

static void print_chv_type(Rec& r, size_t off) {
    // The CHV type is one byte, unlike the 16-bit status fields, so it takes a single octet
    // directly after the PIN bytes.
    const unsigned chv = r.u8(off);
    r.print("seem_chv_type = %s (0x%02X)\n", name_of(seem_chv_type_names, chv), chv);
}

// Two consecutive 16-bit little-endian words make up the position: the bit offset at off and the
// bit length at off+2, four bytes in all.
static void print_bit_field_position(Rec& r, size_t off) {
    r.print("bit_offset = 0x%04X\n", static_cast<unsigned>(r.le16(off)));
    r.print("bit_length= 0x%04X\n", static_cast<unsigned>(r.le16(off + 2)));
}

// ---- Activation and status ------------------------------------------------------------------

static void Prim_SeemMmiActivateCnf_Parser(Rec& r) {
    // The activate confirm carries only the SIM status at offset 0. The indication and the
    // deactivate indication below have the same body and call this parser.
    print_status16(r, 0, "pp_seem_sim_status", sim_card_status_names);
}
static void Prim_SeemMmiActivateInd_Parser(Rec& r) {
    // Same one-field body as the confirm, so its parser is reused.
    Prim_SeemMmiActivateCnf_Parser(r);
}
static void Prim_SeemMmiDeactivateInd_Parser(Rec& r) {
    // The deactivate indication also reports a SIM card status at offset 0.
    Prim_SeemMmiActivateCnf_Parser(r);
}

static void Prim_MmiSeemDeactivateReq_Parser(Rec& r) {
    // The reason is a 16-bit field here, although it has only two named values.
    print_status16(r, 0, "pp_deactivate_type", seem_deact_type_names);
}

static void Prim_SeemMmiSelfTestCnf_Parser(Rec& r) {
    // The only field is the self-test result at offset 0.
    print_status16(r, 0, "pp_self_test_type", self_test_type_names);
}

static void Prim_SeemMmiStatusCnf_Parser(Rec& r) {
    // Offset 0 holds the PIN result. Offset 2 holds a 16-bit options word whose only recognised
    // values are 0x0100, 0x0200 and both together, 0x0300.
    print_status16(r, 0, "pp_seem_pin_result", sim_chv_status_names);
    const unsigned options = r.le16(2);
    // Only exact matches are named. A word with any other bit set, such as 0x0101, prints UNKNOWN
    // together with its raw value.
    switch (options) {
        case 0x0100: r.print("seem_sim_options = OPTION_PIN1 (0x%04X)\n", options); break;
        case 0x0200: r.print("seem_sim_options = OPTION_PIN2 (0x%04X)\n", options); break;
        case 0x0300: r.print("seem_sim_options = OPTION_PIN2 | OPTION_PIN1 (0x%04X)\n", options); break;
        default: r.print("seem_sim_options = UNKNOWN (0x%04X)\n", options); break;
    }
}
static void Prim_SeemMmiChangeChvCnf_Parser(Rec& r) {
    // The change, disable, enable, verify and unblock confirms all share the status-confirm
    // layout: result first, then options.
    Prim_SeemMmiStatusCnf_Parser(r);
}
static void Prim_SeemMmiDisableChvCnf_Parser(Rec& r) {
    Prim_SeemMmiStatusCnf_Parser(r);
}
static void Prim_SeemMmiEnableChvCnf_Parser(Rec& r) {
    Prim_SeemMmiStatusCnf_Parser(r);
}
static void Prim_SeemMmiVerifyChvCnf_Parser(Rec& r) {
    Prim_SeemMmiStatusCnf_Parser(r);
}
static void Prim_SeemMmiUnblockChvCnf_Parser(Rec& r) {
    Prim_SeemMmiStatusCnf_Parser(r);
}

static void Prim_SeemMmiMasterResetCnf_Parser(Rec& r) {
    // The master-reset confirm reports a write result at offset 0.
    print_status16(r, 0, "pp_seem_write_status", seem_write_status_names);
}

// ---- PIN (CHV) requests ---------------------------------------------------------------------

// Body: the PIN (or unblock key) at 0, a new PIN at 8 where there is one, the CHV type after them.
constexpr size_t PIN_AT = 0, NEW_PIN_AT = 8;

static void Prim_MmiSeemEnableChvReq_Parser(Rec& r) {
    // The enable request holds only the eight PIN bytes, shown in hex rather than as text.
    r.dump_hex(r.at(PIN_AT), "pp_seem_sim_pin = %s\n", PIN_BYTES);
}
static void Prim_MmiSeemDisableChvReq_Parser(Rec& r) {
    r.dump_hex(r.at(PIN_AT), "pp_seem_sim_pin = %s\n", PIN_BYTES);
}
static void Prim_MmiSeemVerifyChvReq_Parser(Rec& r) {
    // The PIN takes bytes 0-7, so the CHV type follows at offset 8.
    r.dump_hex(r.at(PIN_AT), "pp_seem_sim_pin = %s\n", PIN_BYTES);
    print_chv_type(r, 8);
}
static void Prim_MmiSeemChangeChvReq_Parser(Rec& r) {
    // Change layout: old PIN at bytes 0-7, new PIN at bytes 8-15, CHV type at offset 16.
    r.dump_hex(r.at(PIN_AT), "pp_seem_old_sim_pin = %s\n", PIN_BYTES);
    r.dump_hex(r.at(NEW_PIN_AT), "pp_seem_new_sim_pin = %s\n", PIN_BYTES);
    print_chv_type(r, 16);
}
static void Prim_MmiSeemUnblockChvReq_Parser(Rec& r) {
    // The unblock key takes the place of the old PIN, so the layout matches the change request
    // byte for byte.
    r.dump_hex(r.at(PIN_AT), "pp_seem_unblock_key = %s\n", PIN_BYTES);
    r.dump_hex(r.at(NEW_PIN_AT), "pp_seem_new_sim_pin = %s\n", PIN_BYTES);
    print_chv_type(r, 16);
}

// ---- Authentication -------------------------------------------------------------------------

static void Prim_MmSeemAuthenticationReq_Parser(Rec& r) {
    // The whole body is the challenge, dumped in hex with no length field.
    r.dump_body_hex("rand = %s\n");
}

static void Prim_SeemMmAuthenticationCnf_Parser(Rec& r) {
    // The result is a 16-bit value at offset 0; everything from offset 2 to the end of the body is
    // dumped as one hex value.
    print_status16(r, 0, "result", seem_common_status_names);
    seem_print_rest(r, 2, "sres_kc = %s\n");
}

// ---- Elements, sub-fields and searches ------------------------------------------------------

static void Prim_SeemStoreElementReq_Parser(Rec& r) {
    // Layout: identifier at bytes 0-3, record number at 4, race tag at 5, 16-bit value length at
    // bytes 6-7.
    print_element_id(r, 0);
    print_byte_hex(r, 4, "record_number");
    print_byte_hex(r, 5, "race_tag");
    // The value is shown from byte 9; byte 8 is left out.
    print_counted_value(r, 6, 9, "element_value = %s\n");
}

static void Prim_SeemStoreElementCnf_Parser(Rec& r) {
    // A 16-bit status comes first. Bytes 2 and 3 are not printed, so the echoed identifier starts
    // at offset 4, followed by the record number at 8 and the race tag at 9.
    print_status16(r, 0, "write_status", seem_write_status_names);
    print_element_id(r, 4);
    print_byte_hex(r, 8, "record_number");
    print_byte_hex(r, 9, "race_tag");
}

static void Prim_SeemReadElementReq_Parser(Rec& r) {
    // The read request has the same first six bytes as the store request but carries no value.
    print_element_id(r, 0);
    print_byte_hex(r, 4, "record_number");
    print_byte_hex(r, 5, "race_tag");
}

static void Prim_SeemReadElementCnf_Parser(Rec& r) {
    // Confirm layout: status at bytes 0-1, identifier at 4-7, record number at 8, race tag at 9,
    // value length at 10-11, value from offset 12.
    print_status16(r, 0, "read_status", seem_read_status_names);
    print_element_id(r, 4);
    print_byte_hex(r, 8, "record_number");
    print_byte_hex(r, 9, "race_tag");
    print_counted_value(r, 10, 12, "element_value = %s\n");
}

static void Prim_SeemReadSubFieldReq_Parser(Rec& r) {
    // Record number at offset 4; byte 5 is not printed; the bit position takes bytes 6-9.
    print_element_id(r, 0);
    print_byte_hex(r, 4, "record_number");
    print_bit_field_position(r, 6);
}

static void Prim_SeemReadSubFieldCnf_Parser(Rec& r) {
    print_status16(r, 0, "read_status", seem_read_status_names);
    print_element_id(r, 4);
    // The sub-field confirm carries no record number, so its value length is at offset 8 and the
    // value starts at 10.
    print_counted_value(r, 8, 10, "element_value = %s\n");
}

static void Prim_SeemStoreSubFieldReq_Parser(Rec& r) {
    print_element_id(r, 0);
    print_byte_hex(r, 4, "record_number");
    print_bit_field_position(r, 6);
    // The value has no length field; everything after the bit position, from offset 10 to the end
    // of the body, is shown.
    seem_print_rest(r, 10, "element_value = %s\n");
}

static void Prim_SeemStoreSubFieldCnf_Parser(Rec& r) {
    // Only the status and the identifier are printed for this confirm.
    print_status16(r, 0, "write_status", seem_write_status_names);
    print_element_id(r, 4);
}

static void Prim_SeemSeekReq_Parser(Rec& r) {
    // Pattern length at offset 6 and pattern from offset 8; a zero length prints no pattern line
    // at all.
    print_element_id(r, 0);
    print_byte_hex(r, 4, "record_number");
    print_counted_value(r, 6, 8, "pattern = %s\n");
}

static void Prim_SeemSeekCnf_Parser(Rec& r) {
    print_status16(r, 0, "seek_status", seem_seek_status_names);
    print_element_id(r, 4);
    // Unlike the one-byte record numbers of the requests, the record number here is a 16-bit word
    // at offset 8.
    r.print("record_number = 0x%04X\n", static_cast<unsigned>(r.le16(8)));
}

static void Prim_SeemOperationReq_Parser(Rec& r) {
    // Request layout: identifier at bytes 0-3, kind at 4-5, record number at 6, bit position at
    // 8-11, race tag at 12, value from offset 14 to the end.
    print_element_id(r, 0);
    print_status16(r, 4, "operation_type", seem_operation_type_names);
    print_byte_hex(r, 6, "record_number");
    print_bit_field_position(r, 8);
    print_byte_hex(r, 12, "race_tag");
    seem_print_rest(r, 14, "element_value = %s\n");
}

static void Prim_SeemOperationCnf_Parser(Rec& r) {
    // This confirm starts with the identifier instead of a status, then the outcome at 4 and the
    // kind at 6. Its record number and race tag are 16-bit words, at 8 and 10.
    print_element_id(r, 0);
    print_status16(r, 4, "operation_status", seem_operation_status_names);
    print_status16(r, 6, "operation_type", seem_operation_type_names);
    r.print("record_number = 0x%04X\n", static_cast<unsigned>(r.le16(8)));
    r.print("race_tag = 0x%04X\n", static_cast<unsigned>(r.le16(10)));
    print_counted_value(r, 12, 14, "element_value = %s\n");
}

// ---- Cache and element status ---------------------------------------------------------------

static void Prim_SeemDumpCacheCnf_Parser(Rec& r) {
    // Both cache confirms carry only a result word at offset 0.
    print_status16(r, 0, "result", seem_common_status_names);
}
static void Prim_SeemMmiLoadCacheCnf_Parser(Rec& r) {
    print_status16(r, 0, "result", seem_common_status_names);
}

static void Prim_SeemElementStatusInfoReq_Parser(Rec& r) {
    // The request body is just an element identifier.
    print_element_id(r, 0);
}

static void Prim_SeemElementStatusInfoCnf_Parser(Rec& r) {
    // Status at offset 0 and identifier at 4; every byte from offset 8 to the end is dumped as the
    // status information.
    print_status16(r, 0, "get_info_status", seem_common_status_names);
    print_element_id(r, 4);
    seem_print_rest(r, 8, "status_info = %s\n");
}

static void Prim_SeemMmiHistoricalDataCnf_Parser(Rec& r) {
    // Decoded by the shared answer-to-reset printer, which is given activate_status_names as its
    // status names.
    seem_print_answer_to_reset(r, activate_status_names);
}

// Each entry's position is its primitive number, as the numbered comments show, so entries must
// not be reordered or removed. A nullptr parser leaves the primitive named but its body undecoded,
// and the final entry, with an empty name and 0, closes the list.
const PARSER_PRIM_T Prim_Seem_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"MMISEEM_ACTIVATE_REQ_PID", nullptr, 1},
    /* 002 */ {"SEEMMMI_ACTIVATE_CNF_PID", Prim_SeemMmiActivateCnf_Parser, 1},
    /* 003 */ {"SEEMMMI_ACTIVATE_IND_PID", Prim_SeemMmiActivateInd_Parser, 1},
    /* 004 */ {"MMISEEM_DEACTIVATE_REQ_PID", Prim_MmiSeemDeactivateReq_Parser, 1},
    /* 005 */ {"SEEMMMI_DEACTIVATE_CNF_PID", nullptr, 1},
    /* 006 */ {"SEEMMMI_DEACTIVATE_IND_PID", Prim_SeemMmiDeactivateInd_Parser, 1},
    /* 007 */ {"MMSEEM_AUTHENTICATION_REQ_PID", Prim_MmSeemAuthenticationReq_Parser, 1},
    /* 008 */ {"SEEMMM_AUTHENTICATION_CNF_PID", Prim_SeemMmAuthenticationCnf_Parser, 1},
    /* 009 */ {"SEEM_STORE_ELEMENT_REQ_PID", Prim_SeemStoreElementReq_Parser, 1},
    /* 010 */ {"SEEM_STORE_ELEMENT_CNF_PID", Prim_SeemStoreElementCnf_Parser, 1},
    /* 011 */ {"SEEM_READ_ELEMENT_REQ_PID", Prim_SeemReadElementReq_Parser, 1},
    /* 012 */ {"SEEM_READ_ELEMENT_CNF_PID", Prim_SeemReadElementCnf_Parser, 1},
    /* 013 */ {"SEEMMMI_SELF_TEST_CNF_PID", Prim_SeemMmiSelfTestCnf_Parser, 1},
    /* 014 */ {"MMISEEM_STATUS_REQ_PID", nullptr, 1},
    /* 015 */ {"SEEMMMI_STATUS_CNF_PID", Prim_SeemMmiStatusCnf_Parser, 1},
    /* 016 */ {"MMISEEM_CHANGE_CHV_REQ_PID", Prim_MmiSeemChangeChvReq_Parser, 1},
    /* 017 */ {"SEEMMMI_CHANGE_CHV_CNF_PID", Prim_SeemMmiChangeChvCnf_Parser, 1},
    /* 018 */ {"MMISEEM_DISABLE_CHV_REQ_PID", Prim_MmiSeemDisableChvReq_Parser, 1},
    /* 019 */ {"SEEMMMI_DISABLE_CHV_CNF_PID", Prim_SeemMmiDisableChvCnf_Parser, 1},
    /* 020 */ {"MMISEEM_ENABLE_CHV_REQ_PID", Prim_MmiSeemEnableChvReq_Parser, 1},
    /* 021 */ {"SEEMMMI_ENABLE_CHV_CNF_PID", Prim_SeemMmiEnableChvCnf_Parser, 1},
    /* 022 */ {"MMISEEM_VERIFY_CHV_REQ_PID", Prim_MmiSeemVerifyChvReq_Parser, 1},
    /* 023 */ {"SEEMMMI_VERIFY_CHV_CNF_PID", Prim_SeemMmiVerifyChvCnf_Parser, 1},
    /* 024 */ {"MMISEEM_UNBLOCK_CHV_REQ_PID", Prim_MmiSeemUnblockChvReq_Parser, 1},
    /* 025 */ {"SEEMMMI_UNBLOCK_CHV_CNF_PID", Prim_SeemMmiUnblockChvCnf_Parser, 1},
    /* 026 */ {"SEEM_SEEK_REQ_PID", Prim_SeemSeekReq_Parser, 1},
    /* 027 */ {"SEEM_SEEK_CNF_PID", Prim_SeemSeekCnf_Parser, 1},
    /* 028 */ {"SEEM_STORE_SUB_FIELD_REQ_PID", Prim_SeemStoreSubFieldReq_Parser, 1},
    /* 029 */ {"SEEM_STORE_SUB_FIELD_CNF_PID", Prim_SeemStoreSubFieldCnf_Parser, 1},
    /* 030 */ {"SEEM_READ_SUB_FIELD_REQ_PID", Prim_SeemReadSubFieldReq_Parser, 1},
    /* 031 */ {"SEEM_READ_SUB_FIELD_CNF_PID", Prim_SeemReadSubFieldCnf_Parser, 1},
    /* 032 */ {"SEEM_DUMP_CACHE_REQ_PID", nullptr, 1},
    /* 033 */ {"SEEM_DUMP_CACHE_CNF_PID", Prim_SeemDumpCacheCnf_Parser, 1},
    /* 034 */ {"SEEM_ELEMENT_STATUS_INFO_REQ_PID", Prim_SeemElementStatusInfoReq_Parser, 1},
    /* 035 */ {"SEEM_ELEMENT_STATUS_INFO_CNF_PID", Prim_SeemElementStatusInfoCnf_Parser, 1},
    /* 036 */ {"MMISEEM_CLOSE_SIM_CACHE_REQ_PID", nullptr, 1},
    /* 037 */ {"MMISEEM_MASTER_CLEAR_REQ_PID", nullptr, 1},
    /* 038 */ {"SEEMMMI_MASTER_CLEAR_CNF_PID", nullptr, 1},
    /* 039 */ {"MMISEEM_MASTER_RESET_REQ_PID", nullptr, 1},
    /* 040 */ {"SEEMMMI_MASTER_RESET_CNF_PID", Prim_SeemMmiMasterResetCnf_Parser, 1},
    /* 041 */ {"SEEM_OPERATION_REQ_PID", Prim_SeemOperationReq_Parser, 1},
    /* 042 */ {"SEEM_OPERATION_CNF_PID", Prim_SeemOperationCnf_Parser, 1},
    /* 043 */ {"SEEM_STORE_EEPROM_IND_PID", nullptr, 1},
    /* 044 */ {"MMISEEM_LOAD_CACHE_REQ_PID", nullptr, 1},
    /* 045 */ {"SEEMMMI_LOAD_CACHE_CNF_PID", Prim_SeemMmiLoadCacheCnf_Parser, 1},
    /* 046 */ {"MMISEEM_HISTORICAL_DATA_REQ_PID", nullptr, 1},
    /* 047 */ {"SEEMMMI_HISTORICAL_DATA_CNF_PID", Prim_SeemMmiHistoricalDataCnf_Parser, 1},
    /* 048 */ {"SEEM_INSTRUCTION_END_REQ_PID", nullptr, 1},
    /* 049 */ {"SEEM_INSTRUCTION_END_CNF_PID", nullptr, 1},
    {"", nullptr, 0},
};
