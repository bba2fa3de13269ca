// DTMF_DLOG_INTER (109): DTMF -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DtmfDlog_Parsers[] = {
    /* 000 */ {"DTMFDLOG_DECODER_INFO_IND_PID", nullptr, 1},
    /* 001 */ {"DTMFDLOG_ENCODER_INFO_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
