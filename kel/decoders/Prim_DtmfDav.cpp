// DTMF_DAV_INTER (99): DTMF -> data-over-voice primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// DTMF tone codes 0-31; the unused codes are invalid tones.
static constexpr const char* dtmf_tone_names[] = {
    "DTMF_TONE_0",       "DTMF_TONE_1",       "DTMF_TONE_2",       "DTMF_TONE_3",       "DTMF_TONE_4",
    "DTMF_TONE_5",       "DTMF_TONE_6",       "DTMF_TONE_7",       "DTMF_TONE_8",       "DTMF_TONE_9",
    "DTMF_TONE_A",       "DTMF_TONE_B",       "DTMF_TONE_C",       "DTMF_TONE_D",       "DTMF_TONE_STAR",
    "DTMF_TONE_POUND",   "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID",
    "DTMF_TONE_INVALID", "DTMF_TONE_NODATA",  "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID",
    "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID", "DTMF_TONE_INVALID",
    "DTMF_TONE_INVALID", "DTMF_TONE_PAUSE",
};
static_assert(sizeof dtmf_tone_names / sizeof dtmf_tone_names[0] == 32);

static constexpr const char* key_event_names[] = {"HSCK_KEY_RELEASE", "HSCK_KEY_PRESS"};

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
