// DAV_DTMF_INTER (101): data-over-voice -> DTMF primitives.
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
static constexpr const char* dav_sequence_names[] = {"DAV_SEQUENCE_END", "DAV_SEQUENCE_BEGIN"};

static void Prim_DavDtmf_TxToneInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned event = body_u8(prim, state, 0);
    const unsigned tone = body_u8(prim, state, 1);
    Kel_printf(state, out, "event_type = %s (0x%02X)\n", name_of(key_event_names, event), event);
    Kel_printf(state, out, "tone = %s (0x%02X)\n", name_of(dtmf_tone_names, tone), tone);
    Kel_printf(state, out, "time_stamp = 0x%08X\n", body_le32(prim, state, 4));
}

static void Prim_DavDtmf_SequenceInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned mode = body_u8(prim, state, 0);
    Kel_printf(state, out, "mode = %s (0x%02X)\n", name_of(dav_sequence_names, mode), mode);
}

PARSER_PRIM_T Prim_DavDtmf_Parsers[] = {
    /* 000 */ {"DAVDTMF_TX_TONE_IND_PID", Prim_DavDtmf_TxToneInd_Parser, 1},
    /* 001 */ {"DAVDTMF_SEQUENCE_IND_PID", Prim_DavDtmf_SequenceInd_Parser, 1},
    {"", nullptr, 0},
};
