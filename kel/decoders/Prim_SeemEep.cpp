// SEEM_EEP_INTER (56): security-element -> EEP primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_SeemEep_Parsers[] = {
    /* 000 */ {"SEEMEEP_WRITE_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
