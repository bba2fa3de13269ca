// (MMI)CC_ATC_INTER (82): call-control -> AT-command primitives.
#include "cc_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the result byte at offset 0 of a confirmation: 0 names success and 1 names failure.
static constexpr const char* result_names[] = {"UTIL_DFAX_SUCCESS", "UTIL_DFAX_FAILED"};
// Indexed by the cause-class byte; both the confirmation parser and the release parser look it up.
static constexpr const char* class_names[] = {"UTIL_LOCAL_CLASS", "UTIL_MM_CLASS",   "UTIL_NET_CLASS",
                                              "UTIL_ANT_CLASS",   "UTIL_IL2R_CLASS", "UTIL_DAV_CLASS"};

// Used by the service and connect confirmations.
static void Prim_CcAtc_ServiceCnf_Parser(Rec& r) {
    // Layout of a service or connect confirmation: result at 0, cause class at 1, cause value at 2
    // (printed raw below), byte 3 skipped, then call type at 4 through parity at 9, one byte each.
    const unsigned result = r.u8(0), cause_class = r.u8(1);
    const unsigned call_type = r.u8(4), user_rate = r.u8(5);
    const unsigned modem_type = r.u8(6), stop_bit = r.u8(7);
    const unsigned data_bit = r.u8(8), parity = r.u8(9);
    r.print("result = %s (0x%02X)\n", name_of(result_names, result), result);
    r.print("cause_class = %s (0x%02X)\n", name_of(class_names, cause_class), cause_class);
    r.print("cause_value = 0x%02X\n", static_cast<unsigned>(r.u8(2)));
    // call_type_names and the other name tables used below come from the included headers.
    r.print("call_type = %s (0x%02X)\n", name_of(call_type_names, call_type), call_type);
    // Here the rate is numbered from 1: 1 is the table's first name, 0 names nothing.
    const char* rate = user_rate >= 1 && user_rate <= 7 ? user_rate_names[user_rate - 1] : "UNKNOWN";
    // For example, a user rate of 3 prints user_rate_names[2], while 0 or 8 prints UNKNOWN next to
    // the raw value.
    r.print("user_rate = %s (0x%02X)\n", rate, user_rate);
    r.print("modem_type = %s (0x%02X)\n", name_of(modem_type_names, modem_type), modem_type);
    r.print("stop_bit = %s (0x%02X)\n", name_of(stop_bit_names, stop_bit), stop_bit);
    r.print("data_bit = %s (0x%02X)\n", name_of(data_bit_names, data_bit), data_bit);
    r.print("parity = %s (0x%02X)\n", name_of(parity_names, parity), parity);
}

// A release indication carries only the cause: class at offset 0 and value at 1, one byte earlier
// than in a confirmation.
static void Prim_CcAtc_ReleaseInd_Parser(Rec& r) {
    const unsigned cause_class = r.u8(0);
    r.print("cause_class = %s (0x%02X)\n", name_of(class_names, cause_class), cause_class);
    r.print("cause_value = 0x%02X\n", static_cast<unsigned>(r.u8(1)));
}

// Position in the table is the primitive id, and the empty row with 0 ends the table; the service
// and connect confirmations share one parser because their bodies have one layout, and nullptr
// rows print only the name.
const PARSER_PRIM_T Prim_CcAtc_Parsers[] = {
    /* 000 */ {"CCATC_SERVICE_CNF_PID(MMICC_ATC_SERVICE_CNF)", Prim_CcAtc_ServiceCnf_Parser, 1},
    /* 001 */ {"CCATC_ALERT_IND_PID(MMICC_ATC_ALERT_IND)", nullptr, 1},
    /* 002 */ {"CCATC_RELEASE_IND_PID(MMICC_ATC_RELEASE_IND)", Prim_CcAtc_ReleaseInd_Parser, 1},
    /* 003 */ {"CCATC_CONNECT_CNF_PID(MMICC_ATC_CONNECT_CNF)", Prim_CcAtc_ServiceCnf_Parser, 1},
    /* 004 */ {"CCATC_CALL_ANSWERED_IND_PID(MMICC_ATC_CALL_ANSWERED_IND)", nullptr, 1},
    /* 005 */ {"CCATC_CONNECT_IND_PID(MMICC_ATC_CONNECT_IND)", nullptr, 1},
    /* 006 */ {"CCATC_CLIP_IND_PID(MMICC_ATC_CLIP_IND)", nullptr, 1},
    /* 007 */ {"CCATC_CALL_WAITING_IND_PID(MMICC_ATC_CALL_WAITING_IND)", nullptr, 1},
    {"", nullptr, 0},
};
