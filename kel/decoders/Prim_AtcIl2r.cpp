// ATC_IL2R_INTER (95): AT-command -> IL2R primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// The parameter records the AT-command task hands to IL2R have the layout IL2R reports back to it.
const PARSER_PRIM_T Prim_AtcIl2r_Parsers[] = {
    /* 000 */ {"ATCIL2R_IRLP_PARAM_IND_PID", Prim_Il2rAtc_IrlpParamInd_Parser, 1},
    /* 001 */ {"ATCIL2R_DCMP_PARAM_IND_PID", Prim_Il2rAtc_DcmpParamInd_Parser, 1},
    /* 002 */ {"ATCIL2R_CLIENT_REG_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
