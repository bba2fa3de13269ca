// MMI_DTMF_INTER (52): user-interface call-control -> DTMF primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Byte 0 is the key event: 0 is release, 1 is press, and any other value is shown as unknown. Byte
// 1 is the tone, printed raw.
static void Prim_MmiDtmf_TxToneInd_Parser(Rec& r) {
    const unsigned event = r.u8(0);
    if (event == 0) {
        r.print("event_type = 0x%02X (HSCK_KEY_RELEASE)\n", event);
    } else if (event == 1) {
        r.print("event_type = 0x%02X  (HSCK_KEY_PRESS)\n", event);
    } else {
        r.print("event_type = 0x%02X (UNKNOWN_EVENT_TYPE)\n", event);
    }
    r.print("tone = 0x%02X\n", static_cast<unsigned>(r.u8(1)));
    // The time stamp is logged as its one byte.
    r.print("time_stamp = 0x%08X\n", static_cast<unsigned>(r.u8(2)));
}

// Only the transmit-tone row decodes its body. The three call-state rows carry a null decoder, and
// the empty-name row ends the table.
const PARSER_PRIM_T Prim_MmiDtmf_Parsers[] = {
    /* 000 */ {"MMIDTMF_TX_TONE_IND_PID", Prim_MmiDtmf_TxToneInd_Parser, 1},
    /* 001 */ {"MMIDTMF_CALL_IDLE_IND_PID", nullptr, 1},
    /* 002 */ {"MMIDTMF_CALL_ACTIVE_IND_PID", nullptr, 1},
    /* 003 */ {"MMIDTMF_CALL_SWITCH_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
