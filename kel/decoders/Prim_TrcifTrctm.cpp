// TRCIF_TRCTM_INTER (72): TRCIF -> TRCTM primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "trc_shared.h"

// ---- RSLIP data packets: security-module (ISM) primitives ----------------------------------------
// A packet is the ISM primitive identifier (byte 0), a length (byte 1) and the primitive's fields
// from byte 2. Fields are read through the record's bounds, so a short packet reads zeros.

static constexpr const char* keytone_state_names[] = {"NO_TONES", "SINGLE_TONE", "DTMF_TONE"};
// Here 0 means MUTED, the reverse of the mute-change table on the next line.
static constexpr const char* ism_activate_req_mute_state_names[] = {"MUTED", "UNMUTED"};
// Here 0 means UNMUTED, so the same byte value reads in opposite ways in the activate request and
// the mute change indication.
static constexpr const char* ism_mute_chg_ind_mute_state_names[] = {"UNMUTED", "MUTED"};
// The first_ISM_detect byte of the activate request: 0 is FALSE and 1 is TRUE.
static constexpr const char* first_ism_detect_names[] = {"FALSE", "TRUE"};
// The picture_ID byte at packet offset 2 of a display request, with names for values 0 to 5.
static constexpr const char* picture_id_names[] = {"NULL",      "CHECKMARK_LARGE", "EXCLAMATION",
                                                   "HAND",      "HOURGLASS",       "CHECKMARK_SMALL"};
// The prompt_ID byte at packet offset 3 of a display request, with names for values 0 to 4.
static constexpr const char* prompt_id_names[] = {"NULL", "OK?", "SELECT?", "CONTINUE?", "VIEW OPTIONS?"};
static constexpr const char* key_state_names[] = {"RELEASED", "DEPRESSED"};
// Shared by the secure MMI request and the secure MMI confirm, both of which read the mode from
// packet byte 2.
static constexpr const char* mode_names[] = {"IDLE", "CLEAR", "SECURE"};
// Request type of a tone indication: 0 stops the tone and 1 starts it.
static constexpr const char* tone_request_type_names[] = {"TONE_STOP", "TONE_START"};
static constexpr const char* step_direction_names[] = {"UP", "DOWN"};

// Every packet byte is read through the record's u8_at, so the offsets count from packet rather
// than from the start of the record body.
static unsigned packet_u8(const Rec& r, const uint8_t* packet, size_t off) {
    return r.u8_at(packet, off);
}

// N is deduced from the table array, so one helper serves name tables of any length.
template <size_t N>
static void print_packet_name(Rec& r, const uint8_t* packet, size_t off, const char* label,
                              const char* const (&names)[N]) {
    const unsigned value = packet_u8(r, packet, off);
    // Prints the label, the name and the raw value; a key_state of 1 gives "key_state = DEPRESSED
    // (0x01)".
    r.print("%s = %s (0x%02X)\n", label, name_of(names, value), value);
}

static void Prim_ParserUtils_ActivateReqParser(const uint8_t* packet, Rec& r) {
    // Fields start at packet byte 2, after the id and length bytes. The language is printed raw at
    // byte 2, followed by three named bytes at offsets 3 to 5.
    r.print("language = %02X\n", packet_u8(r, packet, 2));
    print_packet_name(r, packet, 3, "keytone_state", keytone_state_names);
    print_packet_name(r, packet, 4, "mute_state", ism_activate_req_mute_state_names);
    print_packet_name(r, packet, 5, "first_ISM_detect", first_ism_detect_names);
}

static void Prim_ParserUtils_KeypressIndParser(const uint8_t* packet, Rec& r) {
    // The key value is printed raw. The key state at byte 3 decides between the names RELEASED and
    // DEPRESSED.
    r.print("key_value = 0x%02X\n", packet_u8(r, packet, 2));
    print_packet_name(r, packet, 3, "key_state", key_state_names);
}

static void Prim_ParserUtils_SecureMmiReqParser(const uint8_t* packet, Rec& r) {
    const unsigned mode = packet_u8(r, packet, 2);
    // Reads the same mode byte as the confirm, but prints the raw value without the 0x prefix.
    r.print("mode = %s (%02X)\n", name_of(mode_names, mode), mode);
}

static void Prim_ParserUtils_SecureMmiCnfParser(const uint8_t* packet, Rec& r) {
    print_packet_name(r, packet, 2, "mode", mode_names);
}

// The display text runs to its zero byte, or to the end of the record when none comes first.
static void Prim_ParserUtils_DisplayReqParser(const uint8_t* packet, Rec& r) {
    // Picture and prompt take bytes 2 and 3, so the text begins at byte 4.
    print_packet_name(r, packet, 2, "picture_ID", picture_id_names);
    print_packet_name(r, packet, 3, "prompt_ID", prompt_id_names);
    // The buffer holds MAX_BODY_SIZE characters plus one more for a terminator, and cstr is given
    // its full size.
    char text[MAX_BODY_SIZE + 1];
    r.print("ASCII_chars = %s \n", r.cstr(r.advance(packet, 4), text, sizeof text));
}

static void Prim_ParserUtils_ToneIndParser(const uint8_t* packet, Rec& r) {
    print_packet_name(r, packet, 2, "request_type", tone_request_type_names);
    // The tone type has no name table, so it prints as a plain decimal number.
    r.print("tone_type = %d\n", static_cast<int>(packet_u8(r, packet, 3)));
}

static void Prim_ParserUtils_MuteChgIndParser(const uint8_t* packet, Rec& r) {
    // Uses the mute-change table, in which 0 names UNMUTED.
    print_packet_name(r, packet, 2, "mute_state", ism_mute_chg_ind_mute_state_names);
}

static void Prim_ParserUtils_VolChgIndParser(const uint8_t* packet, Rec& r) {
    // Byte 2 is the step direction: 0 is UP and 1 is DOWN.
    print_packet_name(r, packet, 2, "step_direction", step_direction_names);
}

static void Prim_ParserUtils_StatusIndParser(const uint8_t* packet, Rec& r) {
    // Two flags share one byte: bit 0 is the call state and bit 1 is first detection. For example,
    // 0x03 prints active and TRUE, and 0x02 prints idle and TRUE.
    const unsigned status = packet_u8(r, packet, 2);
    if (status & 0x01) {
        r.print("call_state = active\n");
    } else {
        r.print("call_state = idle\n");
    }
    if (status & 0x02) {
        r.print("first_ISM_detect = TRUE\n");
    } else {
        r.print("first_ISM_detect = FALSE\n");
    }
}

// One row for each ISM primitive id. The row joins the id to its printed name and to the decoder
// for packet bytes 2 onward.
struct IsmPrimRow {
    uint8_t id;
    const char* name;
    void (*fields)(const uint8_t* packet, Rec& r);  // nullptr: the primitive has no fields
};

// Ids run from 0x00 to 0x0D and then from 0x21 to 0x2C. The search is linear and the first row
// with a matching id wins, so row order only matters if an id is repeated.
static constexpr IsmPrimRow ism_prim_id_name[] = {
    {0x00, "ISM_DEACTIVATE_REQ", nullptr},
    {0x01, "ISM_DEACTIVATE_CNF", nullptr},
    {0x02, "ISM_DEACTIVATE_IND", nullptr},
    {0x03, "ISM_ACTIVATE_REQ", Prim_ParserUtils_ActivateReqParser},
    {0x04, "ISM_ACTIVATE_CNF", nullptr},
    {0x05, "ISM_KEYPRESS_IND", Prim_ParserUtils_KeypressIndParser},
    {0x06, "ISM_SECURE_MMI_REQ", Prim_ParserUtils_SecureMmiReqParser},
    {0x07, "ISM_SECURE_MMI_CNF", Prim_ParserUtils_SecureMmiCnfParser},
    {0x08, "ISM_DISPLAY_REQ", Prim_ParserUtils_DisplayReqParser},
    {0x09, "ISM_TONE_IND", Prim_ParserUtils_ToneIndParser},
    {0x0A, "ISM_MUTE_CHG_IND", Prim_ParserUtils_MuteChgIndParser},
    {0x0B, "ISM_VOLUME_CHG_IND", Prim_ParserUtils_VolChgIndParser},
    {0x0C, "ISM_CALL_RELEASE_REQ", nullptr},
    {0x0D, "ISM_STATUS_IND", Prim_ParserUtils_StatusIndParser},
    {0x21, "DA_REGISTER_REQ", nullptr},
    {0x22, "DA_REGISTER_CNF", nullptr},
    {0x23, "DA_REGISTER_DNY", nullptr},
    {0x24, "DA_OPEN_REQ", nullptr},
    {0x25, "DA_OPEN_CNF", nullptr},
    {0x26, "DA_OPEN_DNY", nullptr},
    {0x27, "DA_OPEN_IND", nullptr},
    {0x28, "DA_CLOSE_REQ", nullptr},
    {0x29, "DA_CLOSE_IND", nullptr},
    {0x2A, "DA_CLOSE_CNF", nullptr},
    {0x2B, "DA_STATUS_RC_IND", nullptr},
    {0x2C, "DA_STATUS_DAT_IND", nullptr},
};

// Names the ISM primitive of an RSLIP packet and prints its fields.
void Prim_ParserUtils_ParseRslipDataPacket(const uint8_t* packet, Rec& r) {
    // Byte 0 selects the row. Byte 1 is printed as the length, but nothing uses it to limit how
    // far the field decoders read.
    const unsigned id = packet_u8(r, packet, 0);
    for (const auto& row : ism_prim_id_name) {
        if (row.id != id) continue;
        // The name and length print only for a known id. An id such as 0x10 falls through to the
        // UNKNOWN line, with no length or fields.
        r.print("ism_prim_id = %s  (0x%02X)\n", row.name, id);
        r.print("length = %d\n", static_cast<int>(packet_u8(r, packet, 1)));
        // Rows with a null decoder stop after the length line.
        if (row.fields) row.fields(packet, r);
        return;
    }
    r.print("ism_prim_id = UNKNOWN!! (0x%02X)\n", id);
}

// ---- Link primitives ------------------------------------------------------------------------

static void Prim_TrcifTrctm_ParserSigDefCnf(Rec& r) {
    // msg_length here is the record size, not a field from the body.
    r.print("msg_length = %d \n", static_cast<int>(r.size()));
    r.print("Signal Number = %d \n", static_cast<int>(r.le16(0)));
    // The status is read unaligned at offset 2, straight after the 16-bit signal number.
    r.print("Status = %d \n", static_cast<int32_t>(r.le32(2)));
}

static void Prim_TrcifTrctm_ParserActCnf(Rec& r) {
    r.print("msg_length = %d \n", static_cast<int>(r.size()));
    r.print("Status = %d \n", static_cast<int32_t>(r.le32(0)));
    // Bytes 4 to 8 are not shown; the type byte is taken from offset 9.
    r.print("Trc_Type in ATR = %d \n", static_cast<int>(r.u8(9)));
}

static void Prim_TrcifTrctm_ParserGenFunc(Rec& r) {
    // Shared by the deactivate, open and close confirmations and by the link-fail indication. Each
    // of their bodies starts with one signed 32-bit status.
    r.print("Status/Reason = %d \n", static_cast<int32_t>(r.le32(0)));
}

// With -ism the body is an RSLIP packet, decoded field by field; otherwise it is dumped.
static void Prim_TrcifTrctm_ParserDataInd(Rec& r) {
    if (r.opt().ism_mode) {
        // r.body() is passed as the packet start, so packet offsets equal body offsets.
        Prim_ParserUtils_ParseRslipDataPacket(r.body(), r);
    } else {
        r.dump_body_hex("Incoming_Data_From_Trc = %s\n");
    }
}

// Rows 2, 3, 4 and 6 share the general status parser. Row 5 switches on the ISM option, and rows 7
// and 8 decode nothing.
const PARSER_PRIM_T Prim_TrcifTrctm_Parsers[] = {
    /* 000 */ {"TRCIFTRCTM_SIG_DEF_CNF_PID", Prim_TrcifTrctm_ParserSigDefCnf, 1},
    /* 001 */ {"TRCIFTRCTM_ACTIVATE_CNF_PID (TRCIF_ACTIVATE_CNF_ID)", Prim_TrcifTrctm_ParserActCnf, 1},
    /* 002 */ {"TRCIFTRCTM_DEACTIVATE_CNF_PID (TRCIF_DEACTIVATE_CNF_ID)", Prim_TrcifTrctm_ParserGenFunc, 1},
    /* 003 */ {"TRCIFTRCTM_OPEN_CNF_PID (TRCIF_OPEN_CNF_ID)", Prim_TrcifTrctm_ParserGenFunc, 1},
    /* 004 */ {"TRCIFTRCTM_CLOSE_CNF_PID (TRCIF_CLOSE_CNF_ID)", Prim_TrcifTrctm_ParserGenFunc, 1},
    /* 005 */ {"TRCIFTRCTM_DATA_IND_PID (TRCIF_DATA_IND_ID)", Prim_TrcifTrctm_ParserDataInd, 1},
    /* 006 */ {"TRCIFTRCTM_LINK_FAIL_IND_PID (TRCIF_LINK_FAIL_ID)", Prim_TrcifTrctm_ParserGenFunc, 1},
    /* 007 */ {"TRCIFTRCTM_HP_READY_OFF_IND_PID", nullptr, 1},
    /* 008 */ {"TRCIFTRCTM_HP_POWER_DOWN_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
