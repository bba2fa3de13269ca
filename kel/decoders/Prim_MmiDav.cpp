// MMI_DAV_INTER (108): user-interface -> data-over-voice primitives.
#include <cstring>

#include "dav_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// The table has eleven entries, for association-type values 0 to 10, and is shared by the open
// request and by each entry of a register request.
static constexpr const char* dat_name[] = {"NONE", "DAT1",         "DAT2",         "DAT3",         "DAT4",     "DAT5",
                                           "DAT6", "unused_DAT_7", "unused_DAT_8", "unused_DAT_9", "DAT_RS232"};

static void print_in_mpty_call(Rec& r) {
    const uint32_t value = r.le32(0);
    if (value == 1) {
        r.print("in_mpty_call = TRUE (0x%08X)\n", value);
    } else if (value == 0) {
        r.print("in_mpty_call = FALSE (0x%08X)\n", value);
    } else {
        r.print("in_mpty_call = ??? (0x%08X)\n", value);
    }
}

// Offset 0 is decoded by the shared helper. The four-byte field at offset 4 is voice_call_active,
// decoded by the same 1 / 0 / other rule.
static void Prim_MmiDav_CallStateInd_Parser(Rec& r) {
    print_in_mpty_call(r);
    const uint32_t value = r.le32(4);
    if (value == 1) {
        r.print("voice_call_active = TRUE (0x%08X)\n", value);
    } else if (value == 0) {
        r.print("voice_call_active = FALSE (0x%08X)\n", value);
    } else {
        r.print("voice_call_active = ??? (0x%08X)\n", value);
    }
}

static void Prim_MmiDav_MptyCallChg_Parser(Rec& r) {
    print_in_mpty_call(r);
}

// The first body byte selects the layout. Bytes 1 and 2 are read for every case, but only the open
// and close requests print them, as a time limit in seconds and a looked-up name.
static void Prim_MmiDav_DataInd_Parser(Rec& r) {
    const unsigned prim_id = r.u8(0);
    const unsigned arg = r.u8(1);
    const unsigned arg2 = r.u8(2);
    switch (prim_id) {
        case 0x24:
            r.print("prim_id = DA_OPEN_REQ\n");
            r.print("Open DAV Time Limit = %d sec\n", static_cast<int>(arg));
            r.print("Data Association Type = %s (0x%02X)\n", name_of(dat_name, arg2), arg2);
            break;
        case 0x28:
            r.print("prim_id = DA_CLOSE_REQ\n");
            r.print("Close DAV Time Limit = %d sec\n", static_cast<int>(arg));
            r.print("Reason Code = %s (0x%02X)\n", name_of(RC, arg2), arg2);
            break;
        case 0x21: {
            r.print("prim_id = DA_REGISTER_REQ\n");
            r.print("    Data Association Type:\n");
            // Every further byte of the body names one association type. A long body would list more
            // than the primitive's text can hold (ending the run), so the list stops where the text is full.
            const size_t size = r.size() < MAX_BODY_SIZE ? r.size() : MAX_BODY_SIZE;
            // Starting at 1 skips the selector byte, so a 4-byte body lists three types, at
            // offsets 1 to 3.
            for (size_t i = 1; i < size; ++i) {
                const unsigned type = r.u8(i);
                const char* name = name_of(dat_name, type);
                // Four blanks, eight blanks, the name, " (0xNN)" and the line end.
                const size_t line = 4 + 8 + std::strlen(name) + 8;
                // For DAT1 the count is 4 + 8 + 4 + 8 = 24, so that entry is printed only while
                // room() reports at least 25.
                if (line + 1 > r.room()) break;
                r.print("        %s (0x%02X)\n", name, type);
            }
            break;
        }
        default:
            r.print("prim_id = unknown (0x%02X)\n", prim_id);
            break;
    }
}

const PARSER_PRIM_T Prim_MmiDav_Parsers[] = {
    /* 000 */ {"MMIDAV_DATA_IND_PID", Prim_MmiDav_DataInd_Parser, 1},
    /* 001 */ {"MMIDAV_CALL_STATE_IND_PID", Prim_MmiDav_CallStateInd_Parser, 1},
    /* 002 */ {"MMIDAV_UNREGISTER_IND_PID", nullptr, 1},
    /* 003 */ {"MMIDAV_MPTY_CALL_CHG_IND_PID", Prim_MmiDav_MptyCallChg_Parser, 1},
    {"", nullptr, 0},
};
