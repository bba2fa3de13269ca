// ATC_(MMI)CC_INTER (81): AT-command -> call-control primitives.
#include "cc_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Type-of-number names, indexed by the byte at offset 1 of a service request.
static constexpr const char* ton_names[] = {"BCD_TYPE_UNKNOWN", "BCD_TYPE_INTERNATIONAL_NUM", "BCD_TYPE_NATIONAL_NUM",
                                            "BCD_TYPE_NETWORK_SPECIFIC_NUM", "BCD_TYPE_DEDICATED_PAD"};
// Numbering-plan names, indexed by the byte at offset 2 of a service request.
static constexpr const char* npi_names[] = {"BCD_PLAN_UNKNOWN", "BCD_PLAN_ISDN (TELEPHONY)", "BCD_PLAN_DATA",
                                            "BCD_PLAN_TELEX",   "BCD_PLAN_NATIONAL",         "BCD_PLAN_PRIVATE"};
// Client-type names, indexed by the first byte of a data-path registration indication.
static constexpr const char* atc_dp_client_type[] = {"ATC_CLIENT_TYPE_NO_DP", "ATC_CLIENT_TYPE_P_TO_P_DATA",
                                                     "ATC_CLIENT_TYPE_WAP"};

// Reads eight one-byte settings at offsets 0 through 7 and prints each as a name followed by its
// hex value, then prints the dialled number from offset 8 on.
static void Prim_AtcCc_ServiceReq_Parser(Rec& r) {
    const unsigned call_type = r.u8(0), ton = r.u8(1), npi = r.u8(2);
    const unsigned stop_bit = r.u8(3), data_bit = r.u8(4);
    const unsigned parity = r.u8(5), user_rate = r.u8(6);
    const unsigned modem_type = r.u8(7);
    r.print("call_type = %s (0x%02X)\n", name_of(call_type_names, call_type), call_type);
    r.print("ton_info = %s (0x%02X)\n", name_of(ton_names, ton), ton);
    r.print("npi_info = %s (0x%02X)\n", name_of(npi_names, npi), npi);
    r.print("stop_bit = %s (0x%02X)\n", name_of(stop_bit_names, stop_bit), stop_bit);
    r.print("data_bit = %s (0x%02X)\n", name_of(data_bit_names, data_bit), data_bit);
    r.print("parity = %s (0x%02X)\n", name_of(parity_names, parity), parity);
    r.print("user_rate = %s (0x%02X)\n", name_of(user_rate_names, user_rate), user_rate);
    r.print("modem_type = %s (0x%02X)\n", name_of(modem_type_names, modem_type), modem_type);
    // The dialled number runs to its zero byte or to the end of the record.
    char number[MAX_BODY_SIZE + 1];
    // sizeof number limits the copy to the local buffer, which is one byte longer than
    // MAX_BODY_SIZE.
    r.cstr(r.at(8), number, sizeof number);
    r.print("number[] = %s\n", number);
}

// Byte 0 is the client type, named from atc_dp_client_type. Byte 1, the encryption type, has no
// name table and prints as hex only.
static void Prim_AtcCc_DpRegInd_Parser(Rec& r) {
    const unsigned client = r.u8(0);
    r.print("client_type = %s (0x%02X)\n", name_of(atc_dp_client_type, client), client);
    r.print("encryption_type = 0x%02X\n", static_cast<unsigned>(r.u8(1)));
}

// Only the service request and the data-path registration decode their bodies. The connect request
// and the disconnect indication print their names alone.
const PARSER_PRIM_T Prim_AtcCc_Parsers[] = {
    /* 000 */ {"ATCCC_SERVICE_REQ_PID(ATC_MMICC_SERVICE_REQ)", Prim_AtcCc_ServiceReq_Parser, 1},
    /* 001 */ {"ATCCC_CONNECT_REQ_PID(ATC_MMICC_CONNECT_REQ)", nullptr, 1},
    /* 002 */ {"ATCCC_DISC_IND_PID(ATC_MMICC_DISC_IND)", nullptr, 1},
    /* 003 */ {"ATCCC_DP_REG_IND_PID(ATC_MMICC_DP_REG_IND)", Prim_AtcCc_DpRegInd_Parser, 1},
    {"", nullptr, 0},
};
