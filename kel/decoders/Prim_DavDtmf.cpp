// DAV_DTMF_INTER (101): data-over-voice -> DTMF primitives.
#include "dtmf_shared.h"
#include "hsc_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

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
