// TM_CM_INTER (88): TM -> connection-management primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Positions are primitive numbers, so the Empty_id fillers keep entries 4, 5 and 8 at their
// numbers; none of these primitives has a body decoder.
const PARSER_PRIM_T Prim_TmCm_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"Empty_id_01", nullptr, 1},
    /* 002 */ {"Empty_id_02", nullptr, 1},
    /* 003 */ {"Empty_id_03", nullptr, 1},
    /* 004 */ {"MMSEEM_CM_ACTIVE_IND_PID", nullptr, 1},
    /* 005 */ {"MNTM_CM_STATE_CNF_PRIM_ID", nullptr, 1},
    /* 006 */ {"Empty_id_06", nullptr, 1},
    /* 007 */ {"Empty_id_07", nullptr, 1},
    /* 008 */ {"MMSEEM_CM_IDLE_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
