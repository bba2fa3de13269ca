// AUD_TPI_INTER (41): audio -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_AudTpi_Parsers[] = {
    /* 000 */ {"AUDTPI_CHG_STATUS_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
