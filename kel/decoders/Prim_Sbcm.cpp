// WORLD_SBCM_INTER (57): battery-charger -> any task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_Sbcm_Parsers[] = {
    /* 000 */ {"SBCM_CHARGING_IND_ID", nullptr, 1},
    /* 001 */ {"OBS:SBCM_L1_TRANSMIT_START_IND_ID", nullptr, 1},
    /* 002 */ {"OBS:SBCM_L1_TRANSMIT_STOP_IND_ID", nullptr, 1},
    /* 003 */ {"SBCM_BATT_IND_ID", nullptr, 1},
    /* 004 */ {"SBCM_ALKALINE_TRANSITION", nullptr, 1},
    /* 005 */ {"SBCM_ATOD_RESUME_IND_ID", nullptr, 1},
    /* 006 */ {"SBCM_TRC_DETECT_IND_ID", nullptr, 1},
    /* 007 */ {"SBCM_MMITRC_BATPARM_FACTORS_IND_ID", nullptr, 1},
    /* 008 */ {"TPISBCM_CHG_TEST_MODE_IND_ID", nullptr, 1},
    /* 009 */ {"TPI_SBCM_BATTERY_RESULT_IND_ID", nullptr, 1},
    /* 010 */ {"TPI_SBCM_1WIRE_REQ_ID", nullptr, 1},
    /* 011 */ {"TPI_SBCM_1WIRE_RES_ID", nullptr, 1},
    /* 012 */ {"SBCM_LOG_SERIALNO_PRIM_ID", nullptr, 1},
    /* 013 */ {"SBCM_STARTDATA1_PRIM_ID", nullptr, 1},
    /* 014 */ {"SBCM_STARTDATA2_PRIM_ID", nullptr, 1},
    /* 015 */ {"SBCM_STARTDATA3_PRIM_ID", nullptr, 1},
    /* 016 */ {"SBCM_STARTDATA4_PRIM_ID", nullptr, 1},
    /* 017 */ {"SBCM_UPDATE_PRIM_ID", nullptr, 1},
    /* 018 */ {"SBCM_NEWACR_PRIM_ID", nullptr, 1},
    {"", nullptr, 0},
};
