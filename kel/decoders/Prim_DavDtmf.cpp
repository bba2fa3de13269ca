// DAV_DTMF_INTER (101): data-over-voice -> DTMF primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DavDtmf_Parsers[] = {
    /* 000 */ {"DAVDTMF_TX_TONE_IND_PID", nullptr, 1},
    /* 001 */ {"DAVDTMF_SEQUENCE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
