// TPI_DTMF_INTER (54): test-port -> DTMF primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Only the two mode-change requests are listed, and neither has a body decoder.
const PARSER_PRIM_T Prim_TpiDtmf_Parsers[] = {
    /* 000 */ {"TPIDTMF_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"TPIDTMF_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
