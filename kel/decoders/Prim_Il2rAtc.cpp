// IL2R_ATC_INTER (79): IL2R -> AT-command primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* Irlp_oper_mod[] = {"UTIL_IRLP_UNACKNOWLEDGE_MODE", "UTIL_IRLP_ACKNOWLEDGE_MODE"};
static constexpr const char* Dcmp_pt[] = {"UTIL_DCMP_V42BIS", "UTIL_DCMP_INV_PT"};
static constexpr const char* Dcmp_p0[] = {"UTIL_DCMP_NEITHER_DIR", "UTIL_DCMP_TRANSMIT_DIR", "UTIL_DCMP_RECEIVE_DIR",
                                          "UTIL_DCMP_BOTH_DIR", "UTIL_DCMP_INV_DIR"};
static constexpr const char* Neg_pn[] = {"UTIL_NEG_DONT_DISCONNECT", "UTIL_NEG_DISCONNECT", "UTIL_NEG_INV_PN"};

void Prim_Il2rAtc_IrlpParamInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "n0 (IRLP version Number) = %d\n", body_u8(prim, state, 0));
    Kel_printf(state, out, "kiwf_ztu (Max number of outstanding I frames (Rx)) = %d\n", body_u8(prim, state, 1));
    Kel_printf(state, out, "kztu_iwf (Max number of outstanding I frames (Tx)) = %d\n", body_u8(prim, state, 2));
    Kel_printf(state, out, "t1 (Supervise the ack of transmitted U frames) = %d\n", body_u8(prim, state, 3));
    Kel_printf(state, out, "t1p (Supervise the ack of transmitted I frames) = %d\n", body_u8(prim, state, 4));
    Kel_printf(state, out, "n2 (Max number of re-transmission attempts) = %d\n", body_u8(prim, state, 5));
    Kel_printf(state, out, "t2 (Replay delay timer) = %d\n", body_u8(prim, state, 6));
    Kel_printf(state, out, "riwf_ztu (Supervisory frame rate (RX)) = %d\n", body_u8(prim, state, 7));
    Kel_printf(state, out, "rztu_iwf (Supervisory frame rate (TX)) = %d\n", body_u8(prim, state, 8));
    Kel_printf(state, out, "t4 (Re-sequencing timer) = %d\n", body_u8(prim, state, 9));
    const unsigned mode = body_u8(prim, state, 10);
    Kel_printf(state, out, "oper_mod = %s (%d)\n", name_of(Irlp_oper_mod, mode), mode);
}

void Prim_Il2rAtc_DcmpParamInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned pt = body_u8(prim, state, 0);
    const unsigned p0 = body_u8(prim, state, 1);
    const unsigned pn = body_u8(prim, state, 5);
    Kel_printf(state, out, "pt (Type of Data Compression) = %s (%d)\n", name_of(Dcmp_pt, pt), pt);
    Kel_printf(state, out, "p0 (Data compression request) = %s (%d)\n", name_of(Dcmp_p0, p0), p0);
    Kel_printf(state, out, "p1 (Number of code words) = %d\n", body_le16(prim, state, 2));
    Kel_printf(state, out, "p2 (Maximum string size) = %d\n", body_u8(prim, state, 4));
    Kel_printf(state, out, "pn (Whether or not continue to operate) = %s (%d)\n", name_of(Neg_pn, pn), pn);
}

PARSER_PRIM_T Prim_Il2rAtc_Parsers[] = {
    /* 000 */ {"IL2RATC_IRLP_PARAM_IND_PID", Prim_Il2rAtc_IrlpParamInd_Parser, 1},
    /* 001 */ {"IL2RATC_DCMP_PARAM_IND_PID", Prim_Il2rAtc_DcmpParamInd_Parser, 1},
    /* 002 */ {"IL2RATC_CLIENT_REG_CNF_PID", nullptr, 1},
    /* 003 */ {"IL2RATC_CLIENT_REG_REJ_PID", nullptr, 1},
    {"", nullptr, 0},
};
