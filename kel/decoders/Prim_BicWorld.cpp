// BIC_WORLD_INTER (141): bus-interface-controller -> any task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_BicWorld_Parsers[] = {
    /* 000 */ {"BIC_INIT_INTELLIGENT_REQ_ID", nullptr, 1},
    /* 001 */ {"BIC_ASSIGN_FLEET_ADDR_CNF_ID", nullptr, 1},
    /* 002 */ {"BIC_ASSIGN_TIMESLOT_CNF_ID", nullptr, 1},
    /* 003 */ {"BIC_GET_ATTACHED_DEVICES_CNF_ID", nullptr, 1},
    /* 004 */ {"BIC_DUMB_DATA_CNF_ID", nullptr, 1},
    /* 005 */ {"BIC_DUMB_DATA_IND_ID", nullptr, 1},
    /* 006 */ {"BIC_DUMB_ASSIGN_CNF_ID", nullptr, 1},
    /* 007 */ {"BIC_DUMB_REL_IND_ID", nullptr, 1},
    /* 008 */ {"BIC_GET_AUDIO_TYPE_CNF_ID", nullptr, 1},
    /* 009 */ {"BIC_RELEASE_TIMESLOT_REQ_ID", nullptr, 1},
    /* 010 */ {"Empty_id_0a", nullptr, 1},
    /* 011 */ {"Empty_id_0b", nullptr, 1},
    /* 012 */ {"Empty_id_0c", nullptr, 1},
    /* 013 */ {"Empty_id_0d", nullptr, 1},
    /* 014 */ {"Empty_id_0e", nullptr, 1},
    /* 015 */ {"Empty_id_0f", nullptr, 1},
    /* 016 */ {"BIC_RX_INTERRUPT_DUMP_TRUCK", nullptr, 1},
    /* 017 */ {"BIC_TX_INTERRUPT_DUMP_TRUCK", nullptr, 1},
    /* 018 */ {"BIC_BROADCAST_CNF_ID", nullptr, 1},
    /* 019 */ {"BIC_EXT_POWER_TOGGLE_IND_ID", nullptr, 1},
    /* 020 */ {"BIC_BAD_DSC_PRIM_IND_ID", nullptr, 1},
    /* 021 */ {"BIC_SEEMLESS_POWER_CHANGE_IND_ID", nullptr, 1},
    /* 022 */ {"BIC_DSC_STATUS_CHANGE_IND_ID", nullptr, 1},
    {"", nullptr, 0},
};
