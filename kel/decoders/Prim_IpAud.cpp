// IP_AUD_INTER (77): interface-processor -> audio primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_IpAud_Parsers[] = {
    /* 000 */ {"IPAUD_TONE_REQ_PID", nullptr, 1},
    /* 001 */ {"IPAUD_ROUTING_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
