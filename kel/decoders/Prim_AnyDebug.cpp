// DEBUG_INTER (169): any task -> debug primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_AnyDebug_Parsers[] = {
    /* 000 */ {"HPIDEBUG_DSP_MSG_PID", nullptr, 1},
    /* 001 */ {"DEBUG_L1_DOWLINK_END_PID", nullptr, 1},
    /* 002 */ {"DEBUG_L1_FRAME_TICK_PID", nullptr, 1},
    /* 003 */ {"DEBUG_L1_STATE_CHANGE_PID", nullptr, 1},
    /* 004 */ {"L1_DEBUG_HANDOFF_INFO_PID", nullptr, 1},
    /* 005 */ {"DEBUG_L1_POWER_CONTROL_PID", nullptr, 1},
    {"", nullptr, 0},
};
