// L1T_AUD_INTER (46): physical-layer -> audio primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_L1Aud_Parsers[] = {
    /* 000 */ {"PHAUD_TIMING_CHANGE_IND_PID", nullptr, 1},
    /* 001 */ {"PHAUD_DUMP_AUDIO_INFO_PID", nullptr, 1},
    /* 002 */ {"PHAUD_MODEM_CONFIG_CNF_PID", nullptr, 1},
    {"", nullptr, 0},
};
