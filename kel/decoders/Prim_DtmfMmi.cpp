// DTMF_MMI_INTER (53): DTMF -> user-interface call-control primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// The event names are written inline here (0 release, 1 press), and the tone prints as a raw byte
// without a name lookup.
static void Prim_DtmfMmi_RxToneInd_Parser(Rec& r) {
    const unsigned event = r.u8(0);
    if (event == 0) {
        r.print("event_type = 0x%02X (HSCK_KEY_RELEASE)\n", event);
    } else if (event == 1) {
        r.print("event_type = 0x%02X (HSCK_KEY_PRESS)\n", event);
    } else {
        r.print("event_type = 0x%02X (UNKNOWN_EVENT_TYPE)\n", event);
    }
    r.print("tone = 0x%02X\n", static_cast<unsigned>(r.u8(1)));
    r.print("previous_duration = 0x%04X\n", static_cast<unsigned>(r.u8(2)));
}

const PARSER_PRIM_T Prim_DtmfMmi_Parsers[] = {
    /* 000 */ {"DTMFMMI_RX_TONE_IND_PID", Prim_DtmfMmi_RxToneInd_Parser, 1},
    {"", nullptr, 0},
};
