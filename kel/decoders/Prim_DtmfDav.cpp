// DTMF_DAV_INTER (99): DTMF -> data-over-voice primitives.
#include "dtmf_shared.h"
#include "hsc_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Event at 0 and tone at 1, named through the shared tables; the previous duration is the single
// byte at offset 2, padded to four hex digits when printed.
static void Prim_DtmfDav_RxToneInd_Parser(Rec& r) {
    const unsigned event = r.u8(0);
    const unsigned tone = r.u8(1);
    r.print("event_type = %s (0x%02X)\n", name_of(key_event_names, event), event);
    r.print("tone = %s (0x%02X)\n", name_of(dtmf_tone_names, tone), tone);
    r.print("previous_duration = 0x%04X\n", static_cast<unsigned>(r.u8(2)));
}

// One primitive with a body parser.
const PARSER_PRIM_T Prim_DtmfDav_Parsers[] = {
    /* 000 */ {"DTMFDAV_RX_TONE_IND_PID", Prim_DtmfDav_RxToneInd_Parser, 1},
    {"", nullptr, 0},
};
