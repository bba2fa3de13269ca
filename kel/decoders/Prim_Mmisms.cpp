// MMI_0705_INTER (145): user-interface primitives.
#include "body_tail.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// One byte per label from body offset 0 on, each as "label = (0xNN)".
template <size_t N>
static void print_byte_fields(Rec& r, const char* const (&labels)[N]) {
    // Label i is paired with body byte i, so the label count fixes how many leading bytes are
    // printed; three labels print offsets 0, 1 and 2.
    for (size_t i = 0; i < N; ++i) {
        r.print("%s = (0x%02X)\n", labels[i], static_cast<unsigned>(r.u8(i)));
    }
}

// Prints byte 0 as msg_type and byte 1 as msg_reference. The table reuses it for the get-message
// request, the delete request and the delete-complete confirm, which share this two-byte layout.
static void Prim_Mmi0705_Get_MessageReq_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "msg_reference"};
    print_byte_fields(r, fields);
}

// Two one-byte fields: the message type at offset 0 and the transfer type at offset 1.
static void Prim_Mmi0705_Transfer_IncSmsReq_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "sms_transfer_type"};
    print_byte_fields(r, fields);
}

// Same two-byte layout as the transfer request, with the second byte read as the indicate type.
static void Prim_Mmi0705_Indicate_IncSmsReq_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "sms_indicate_type"};
    print_byte_fields(r, fields);
}

// Three one-byte fields at offsets 0 to 2 come before the variable part.
static void Prim_Mmi0705_Insert_SmsReq_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "insert_type", "msg_status"};
    print_byte_fields(r, fields);
    // The tail offset 3 equals the number of labels above, so the dump begins just past the last
    // labelled byte; adding a label means raising this offset too.
    print_body_tail_hex(r, 3, "rp_destination_address_and_sms_tpdu[] = 0x%s\n");
}

// Message type, then cause. The table also uses this decoder for the message-service selection
// failure confirm.
static void Prim_Mmi0705_Unable_ProcessInd__Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "cause"};
    print_byte_fields(r, fields);
}

// Six one-byte header fields sit at offsets 0 to 5, with the service-centre address length at
// offset 5. That length is only printed; it does not split the tail.
static void Prim_Mmi0705_MessageCnf_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type",   "iei",        "length",
                                             "msg_reference", "msg_status", "sc_addr_len"};
    print_byte_fields(r, fields);
    // Everything from offset 6 is shown as one hex run holding both address and TPDU. This decoder
    // also serves the message-arrived indication.
    print_body_tail_hex(r, 6, "sc_addr_and_sms_tpdu[] = 0x%s\n");
}

// Three one-byte fields at offsets 0 to 2: type, last reference and cause.
static void Prim_Mmi0705_GetMessage_FailureCnf_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "last_msg_reference", "cause"};
    print_byte_fields(r, fields);
}

// Same six-byte header and tail split as the message confirm, under longer field names.
static void Prim_Mmi0705_Inc_MessageInd_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type",           "info_element_id",  "length",
                                             "short_msg_reference", "short_msg_status", "service_center_address_length"};
    print_byte_fields(r, fields);
    print_body_tail_hex(r, 6, "service_center_address_and_sms_tpdu[] = 0x%s\n");
}

static void Prim_Mmi0705_Insert_CompleteCnf_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "short_msg_reference"};
    print_byte_fields(r, fields);
    // The tail starts at offset 2, right after the two labelled bytes, and whatever remains is
    // shown as the TP message reference.
    print_body_tail_hex(r, 2, "tp_msg_reference[] = 0x%s\n");
}

static void Prim_Mmi0705_Insert_FailureCnf_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type"};
    print_byte_fields(r, fields);
    // Only the type byte is labelled, so the cause is taken as everything from offset 1 on,
    // however many bytes that is.
    print_body_tail_hex(r, 1, "cause[] = 0x%s\n");
}

// Type, reference and cause, one byte each at offsets 0 to 2.
static void Prim_Mmi0705_DelMessage_FailureCnf_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "msg_reference", "cause"};
    print_byte_fields(r, fields);
}

static void Prim_Mmi0705_RequestCnf_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "confirm_type"};
    print_byte_fields(r, fields);
}

// The first two body bytes form one 16-bit value printed as four hex digits; nothing past offset 1
// is shown.
static void Prim_Mmi0705_Request_FailedCnf_Parser(Rec& r) {
    r.print("reserved = (0x%04X)\n", static_cast<unsigned>(r.le16(0)));
}

// Nine bytes in three groups of type, used and total, one group per memory. Offsets 0 to 2 are
// read-and-delete, 3 to 5 are write-and-send, and 6 to 8 are receive.
static void Prim_Mmi0705_Get_StorageInfoCnf_Parser(Rec& r) {
    static constexpr const char* fields[] = {
        "read_and_delete_mem_type", "read_and_delete_mem_used", "read_and_delete_mem_total",
        "write_and_send_mem_type",  "write_and_send_mem_used",  "write_and_send_mem_total",
        "receive_mem_type",         "receive_mem_used",         "receive_mem_total"};
    print_byte_fields(r, fields);
}

// There are no fixed fields, so the whole body goes into one hex dump.
static void Prim_Mmi0705_Get_ScAddrCnf_Parser(Rec& r) {
    r.dump_body_hex("sc_addr[] = 0x%s\n");
}

// Type and address type at offsets 0 and 1; the address itself follows from offset 2.
static void Prim_Mmi0705_Set_ScAddrReq_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "sc_addr_type"};
    print_byte_fields(r, fields);
    print_body_tail_hex(r, 2, "sc_addr[] = 0x%s\n");
}

// Two one-byte fields: message type and the requested service.
static void Prim_Mmi0705_Select_MsgServiceReq_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "service"};
    print_byte_fields(r, fields);
}

// Five one-byte fields at offsets 0 to 4: type and service, then the mt, mo and bm values.
static void Prim_Mmi0705_Select_MsgServiceCnf_Parser(Rec& r) {
    static constexpr const char* fields[] = {"msg_type", "service", "mt", "mo", "bm"};
    print_byte_fields(r, fields);
}

// Rows whose bodies carry nothing worth decoding still name a decoder; it prints nothing.
static void MMIsms_Parser(Rec&) {}

const PARSER_PRIM_T Prim_Mmisms_Parsers[] = {
    /* 000 */ {"MMISMS_LIST_REQ_ID", MMIsms_Parser, 1},
    /* 001 */ {"MMISMS_GET_MESSAGE_REQ_ID", Prim_Mmi0705_Get_MessageReq_Parser, 1},
    /* 002 */ {"MMISMS_GET_FIRST_MESSAGE_REQ_ID", MMIsms_Parser, 1},
    /* 003 */ {"MMISMS_GET_NEXT_MESSAGE_REQ_ID", MMIsms_Parser, 1},
    /* 004 */ {"MMISMS_TRANSFER_INC_SMS_REQ_ID", Prim_Mmi0705_Transfer_IncSmsReq_Parser, 1},
    /* 005 */ {"MMISMS_INDICATE_INC_SMS_REQ_ID", Prim_Mmi0705_Indicate_IncSmsReq_Parser, 1},
    /* 006 */ {"MMISMS_TRANSFER_INC_CBS_REQ_ID", MMIsms_Parser, 1},
    /* 007 */ {"MMISMS_INSERT_SMS_REQ_ID", Prim_Mmi0705_Insert_SmsReq_Parser, 1},
    /* 008 */ {"MMISMS_DELETE_MESSAGE_REQ_ID", Prim_Mmi0705_Get_MessageReq_Parser, 1},
    /* 009 */ {"MMISMS_TE_UNABLE_TO_PROCESS_IND_ID", Prim_Mmi0705_Unable_ProcessInd__Parser, 1},
    /* 010 */ {"EMPTY_PRIMITIVE_ID_a", nullptr, 1},
    /* 011 */ {"EMPTY_PRIMITIVE_ID_b", nullptr, 1},
    /* 012 */ {"EMPTY_PRIMITIVE_ID_c", nullptr, 1},
    /* 013 */ {"EMPTY_PRIMITIVE_ID_d", nullptr, 1},
    /* 014 */ {"EMPTY_PRIMITIVE_ID_e", nullptr, 1},
    /* 015 */ {"EMPTY_PRIMITIVE_ID_f", nullptr, 1},
    /* 016 */ {"EMPTY_PRIMITIVE_ID_10", nullptr, 1},
    /* 017 */ {"EMPTY_PRIMITIVE_ID_11", nullptr, 1},
    /* 018 */ {"EMPTY_PRIMITIVE_ID_12", nullptr, 1},
    /* 019 */ {"EMPTY_PRIMITIVE_ID_13", nullptr, 1},
    /* 020 */ {"EMPTY_PRIMITIVE_ID_14", nullptr, 1},
    /* 021 */ {"EMPTY_PRIMITIVE_ID_15", nullptr, 1},
    /* 022 */ {"EMPTY_PRIMITIVE_ID_16", nullptr, 1},
    /* 023 */ {"EMPTY_PRIMITIVE_ID_17", nullptr, 1},
    /* 024 */ {"EMPTY_PRIMITIVE_ID_18", nullptr, 1},
    /* 025 */ {"EMPTY_PRIMITIVE_ID_19", nullptr, 1},
    /* 026 */ {"EMPTY_PRIMITIVE_ID_1a", nullptr, 1},
    /* 027 */ {"EMPTY_PRIMITIVE_ID_1b", nullptr, 1},
    /* 028 */ {"EMPTY_PRIMITIVE_ID_1c", nullptr, 1},
    /* 029 */ {"MMISMS_BEGIN_SMS_MODE_REQ_ID", MMIsms_Parser, 1},
    /* 030 */ {"MMISMS_END_SMS_MODE_REQ_ID", MMIsms_Parser, 1},
    /* 031 */ {"MMISMS_ACKNOWLEDGE_MSG_RSP_ID", MMIsms_Parser, 1},
    /* 032 */ {"MMISMS_MESSAGE_LIST_CNF_ID", nullptr, 1},
    /* 033 */ {"MMISMS_MESSAGE_CNF_ID", Prim_Mmi0705_MessageCnf_Parser, 1},
    /* 034 */ {"MMISMS_GET_MESSAGE_FAILURE_CNF_ID", Prim_Mmi0705_GetMessage_FailureCnf_Parser, 1},
    /* 035 */ {"MMISMS_INC_MESSAGE_IND_ID", Prim_Mmi0705_Inc_MessageInd_Parser, 1},
    /* 036 */ {"MMISMS_MESSAGE_ARRIVED_IND_ID", Prim_Mmi0705_MessageCnf_Parser, 1},
    /* 037 */ {"MMISMS_INSERT_SMS_COMPLETE_CNF_ID", Prim_Mmi0705_Insert_CompleteCnf_Parser, 1},
    /* 038 */ {"MMISMS_INSERT_SMS_FAILURE_CNF_ID", Prim_Mmi0705_Insert_FailureCnf_Parser, 1},
    /* 039 */ {"MMISMS_DELETE_SMS_COMPLETE_CNF_ID", Prim_Mmi0705_Get_MessageReq_Parser, 1},
    /* 040 */ {"MMISMS_DELETE_SMS_FAILURE_CNF_ID", Prim_Mmi0705_DelMessage_FailureCnf_Parser, 1},
    /* 041 */ {"MMISMS_MT_UNABLE_TO_PROCESS_IND_ID", nullptr, 1},
    /* 042 */ {"MMISMS_REQUEST_CNF_ID", Prim_Mmi0705_RequestCnf_Parser, 1},
    /* 043 */ {"Empty_primitive_id_2b", nullptr, 1},
    /* 044 */ {"Empty_primitive_id_2c", nullptr, 1},
    /* 045 */ {"Empty_primitive_id_2d", nullptr, 1},
    /* 046 */ {"Empty_primitive_id_2e", nullptr, 1},
    /* 047 */ {"Empty_primitive_id_2f", nullptr, 1},
    /* 048 */ {"Empty_primitive_id_30", nullptr, 1},
    /* 049 */ {"Empty_primitive_id_31", nullptr, 1},
    /* 050 */ {"Empty_primitive_id_32", nullptr, 1},
    /* 051 */ {"Empty_primitive_id_33", nullptr, 1},
    /* 052 */ {"Empty_primitive_id_34", nullptr, 1},
    /* 053 */ {"Empty_primitive_id_35", nullptr, 1},
    /* 054 */ {"Empty_primitive_id_36", nullptr, 1},
    /* 055 */ {"Empty_primitive_id_37", nullptr, 1},
    /* 056 */ {"Empty_primitive_id_38", nullptr, 1},
    /* 057 */ {"Empty_primitive_id_39", nullptr, 1},
    /* 058 */ {"Empty_primitive_id_3a", nullptr, 1},
    /* 059 */ {"Empty_primitive_id_3b", nullptr, 1},
    /* 060 */ {"Empty_primitive_id_3c", nullptr, 1},
    /* 061 */ {"Empty_primitive_id_3d", nullptr, 1},
    /* 062 */ {"Empty_primitive_id_3e", nullptr, 1},
    /* 063 */ {"MMISMS_END_SMS_MODE_IND_ID", nullptr, 1},
    /* 064 */ {"MMISMS_REQUEST_FAILED_CNF_ID", Prim_Mmi0705_Request_FailedCnf_Parser, 1},
    /* 065 */ {"MMISMS_GET_STORAGE_INFO_REQ_ID", nullptr, 1},
    /* 066 */ {"MMISMS_GET_STORAGE_INFO_CNF_ID", Prim_Mmi0705_Get_StorageInfoCnf_Parser, 1},
    /* 067 */ {"MMISMS_SET_STORAGE_INFO_REQ_ID", nullptr, 1},
    /* 068 */ {"MMISMS_SET_STORAGE_INFO_CNF_ID", nullptr, 1},
    /* 069 */ {"MMISMS_SUPPORTED_STORAGE_INFO_REQ_ID", nullptr, 1},
    /* 070 */ {"MMISMS_SUPPORTED_STORAGE_INFO_CNF_ID", nullptr, 1},
    /* 071 */ {"MMISMS_GET_SC_ADDR_REQ_ID", nullptr, 1},
    /* 072 */ {"MMISMS_GET_SC_ADDR_CNF_ID", Prim_Mmi0705_Get_ScAddrCnf_Parser, 1},
    /* 073 */ {"MMISMS_SET_SC_ADDR_REQ_ID", Prim_Mmi0705_Set_ScAddrReq_Parser, 1},
    /* 074 */ {"MMISMS_SET_SC_ADDR_CNF_ID", nullptr, 1},
    /* 075 */ {"MMISMS_SELECT_MSG_SERVICE_REQ_ID", Prim_Mmi0705_Select_MsgServiceReq_Parser, 1},
    /* 076 */ {"MMISMS_SELECT_MSG_SERVICE_REQ_CNF_ID", Prim_Mmi0705_Select_MsgServiceCnf_Parser, 1},
    /* 077 */ {"MMISMS_SELECT_MSG_SERVICE_FAILURE_CNF_ID", Prim_Mmi0705_Unable_ProcessInd__Parser, 1},
    /* 078 */ {"MMISMS_SELECT_CELL_BROADCAST_REQ_ID", nullptr, 1},
    {"", nullptr, 0},
};
