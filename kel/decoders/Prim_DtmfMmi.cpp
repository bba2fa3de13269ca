// DTMF_MMI_INTER (53): DTMF -> user-interface call-control primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_DtmfMmi_RxToneInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned event = body_u8(prim, state, 0);
    if (event == 0) {
        Kel_printf(state, out, "event_type = 0x%02X (HSCK_KEY_RELEASE)\n", event);
    } else if (event == 1) {
        Kel_printf(state, out, "event_type = 0x%02X (HSCK_KEY_PRESS)\n", event);
    } else {
        Kel_printf(state, out, "event_type = 0x%02X (UNKNOWN_EVENT_TYPE)\n", event);
    }
    Kel_printf(state, out, "tone = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 1)));
    Kel_printf(state, out, "previous_duration = 0x%04X\n", static_cast<unsigned>(body_u8(prim, state, 2)));
}

PARSER_PRIM_T Prim_DtmfMmi_Parsers[] = {
    /* 000 */ {"DTMFMMI_RX_TONE_IND_PID", Prim_DtmfMmi_RxToneInd_Parser, 1},
    {"", nullptr, 0},
};
