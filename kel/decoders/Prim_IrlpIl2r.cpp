// IRLP_IL2R_INTER (89): radio-link-protocol -> IL2R primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

PARSER_PRIM_T Prim_IrlpIl2r_Parsers[] = {
    /* 000 */ {"IRLPIL2R_ATTACH_CNF_PID", nullptr, 1},
    /* 001 */ {"IRLPIL2R_CONNECT_IND_PID", nullptr, 1},
    /* 002 */ {"IRLPIL2R_CONNECT_CNF_PID", nullptr, 1},
    /* 003 */ {"IRLPIL2R_CONNECT_REJ_PID", nullptr, 1},
    /* 004 */ {"IRLPIL2R_RESET_CNF_PID", nullptr, 1},
    /* 005 */ {"IRLPIL2R_RESET_IND_PID", nullptr, 1},
    /* 006 */ {"IRLPIL2R_RESET_REJ_PID", nullptr, 1},
    /* 007 */ {"IRLPIL2R_RESET_REQ_PID", nullptr, 1},
    /* 008 */ {"IRLPIL2R_DISC_CNF_PID", nullptr, 1},
    /* 009 */ {"IRLPIL2R_DISC_IND_PID", nullptr, 1},
    /* 010 */ {"IRLPIL2R_DISC_REQ_PID", nullptr, 1},
    /* 011 */ {"IRLPIL2R_DETACH_CNF_PID", nullptr, 1},
    /* 012 */ {"IRLPIL2R_DETACH_IND_PID", nullptr, 1},
    /* 013 */ {"IRLPIL2R_DETACH_REQ_PID", nullptr, 1},
    /* 014 */ {"IRLPIL2R_XID_IND_PID", nullptr, 1},
    /* 015 */ {"IRLPIL2R_XID_CNF_PID", nullptr, 1},
    /* 016 */ {"IRLPIL2R_XID_REQ_PID", nullptr, 1},
    /* 017 */ {"IRLPIL2R_DATA_IND_PID", nullptr, 1},
    /* 018 */ {"IRLPIL2R_DATA_CNF_PID", nullptr, 1},
    /* 019 */ {"IRLPIL2R_PDU_CNF_PID", nullptr, 1},
    {"", nullptr, 0},
};
