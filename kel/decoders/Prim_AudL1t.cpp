// AUD_L1T_INTER (70): audio -> physical-layer task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_AudL1t_Parsers[] = {
    /* 000 */ {"AUDPH_COMFORT_NOISE_IND_PID", nullptr, 1},
    /* 001 */ {"AUDPH_MODEM_CONFIG_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
