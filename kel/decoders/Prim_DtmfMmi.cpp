// DTMF_MMI_INTER (53): DTMF -> user-interface call-control primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DtmfMmi_Parsers[] = {
    /* 000 */ {"DTMFMMI_RX_TONE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
