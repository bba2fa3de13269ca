// DAV_DTMF_INTER (101): data-over-voice -> DTMF primitives.
#include "dtmf_shared.h"
#include "hsc_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// The mode byte indexes this table: 0 is sequence end and 1 is sequence begin.
static constexpr const char* dav_sequence_names[] = {"DAV_SEQUENCE_END", "DAV_SEQUENCE_BEGIN"};

// Event at offset 0 and tone at 1; bytes 2 and 3 are skipped and a little-endian 32-bit time stamp
// follows at 4.
static void Prim_DavDtmf_TxToneInd_Parser(Rec& r) {
    const unsigned event = r.u8(0);
    const unsigned tone = r.u8(1);
    r.print("event_type = %s (0x%02X)\n", name_of(key_event_names, event), event);
    r.print("tone = %s (0x%02X)\n", name_of(dtmf_tone_names, tone), tone);
    r.print("time_stamp = 0x%08X\n", r.le32(4));
}

static void Prim_DavDtmf_SequenceInd_Parser(Rec& r) {
    const unsigned mode = r.u8(0);
    r.print("mode = %s (0x%02X)\n", name_of(dav_sequence_names, mode), mode);
}

// Row position is the primitive id; both primitives have a body parser.
const PARSER_PRIM_T Prim_DavDtmf_Parsers[] = {
    /* 000 */ {"DAVDTMF_TX_TONE_IND_PID", Prim_DavDtmf_TxToneInd_Parser, 1},
    /* 001 */ {"DAVDTMF_SEQUENCE_IND_PID", Prim_DavDtmf_SequenceInd_Parser, 1},
    {"", nullptr, 0},
};
