// IP_ZNTH_INTER (167): interface-processor primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_IpZnth_Parsers[] = {
    /* 000 */ {"IP_ZENTHAR_DTMF_RECEIVE_IND_ID", nullptr, 1},
    /* 001 */ {"IP_MUTE_DTMF_FBK_REQ_ID", nullptr, 1},
    /* 002 */ {"IP_CHANGE_PIN_REQ_ID", nullptr, 1},
    /* 003 */ {"IP_CHANGE_PIN_CNF_ID", nullptr, 1},
    /* 004 */ {"IP_CHANGE_PIN_STATE_REQ_ID", nullptr, 1},
    /* 005 */ {"IP_CHANGE_PIN_STATE_CNF", nullptr, 1},
    /* 006 */ {"IP_MAN_REG_REQ_ID", nullptr, 1},
    /* 007 */ {"IP_MAN_REG_CNF_ID", nullptr, 1},
    /* 008 */ {"IP_VOC_DATA_FROM_IP_IND", nullptr, 1},
    /* 009 */ {"IP_VOC_DATA_TO_IP_IND", nullptr, 1},
    /* 010 */ {"IP_DAV_DATA_FROM_IP_MSG", nullptr, 1},
    /* 011 */ {"IP_DAV_DATA_TO_IP_MSG", nullptr, 1},
    /* 012 */ {"IP_SS_STATUS_IND_ID", nullptr, 1},
    /* 013 */ {"IP_DSC_PASSTHROUGH_MODE_REQ", nullptr, 1},
    /* 014 */ {"IP_AUD_TONE_IND", nullptr, 1},
    /* 015 */ {"IP_DSC_PASSTHROUGH_MODE_CNF", nullptr, 1},
    /* 016 */ {"IP_RELAY_SECURE_STATUS_TO_LBT_IND", nullptr, 1},
    /* 017 */ {"IP_RELAY_SECURE_STATUS_FROM_LBT_IND", nullptr, 1},
    {"", nullptr, 0},
};
