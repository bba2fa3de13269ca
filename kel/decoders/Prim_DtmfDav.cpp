// DTMF_DAV_INTER (99): DTMF -> data-over-voice primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DtmfDav_Parsers[] = {
    /* 000 */ {"DTMFDAV_RX_TONE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
