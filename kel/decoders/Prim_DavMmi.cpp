// DAV_MMI_INTER (98): data-over-voice -> user-interface primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_DavMmi_Parsers[] = {
    /* 000 */ {"DAVMMI_DATA_REQ_PID", nullptr, 1},
    /* 001 */ {"DAVMMI_UNUSED_1_PID", nullptr, 1},
    /* 002 */ {"DAVMMI_SUPPLEMENTARY_SERVICE_CHG_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
