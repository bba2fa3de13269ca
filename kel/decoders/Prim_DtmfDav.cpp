// DTMF_DAV_INTER (99): DTMF -> data-over-voice primitives.
#include "dtmf_shared.h"
#include "hsc_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_DtmfDav_RxToneInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned event = body_u8(prim, state, 0);
    const unsigned tone = body_u8(prim, state, 1);
    Kel_printf(state, out, "event_type = %s (0x%02X)\n", name_of(key_event_names, event), event);
    Kel_printf(state, out, "tone = %s (0x%02X)\n", name_of(dtmf_tone_names, tone), tone);
    Kel_printf(state, out, "previous_duration = 0x%04X\n", static_cast<unsigned>(body_u8(prim, state, 2)));
}

PARSER_PRIM_T Prim_DtmfDav_Parsers[] = {
    /* 000 */ {"DTMFDAV_RX_TONE_IND_PID", Prim_DtmfDav_RxToneInd_Parser, 1},
    {"", nullptr, 0},
};
