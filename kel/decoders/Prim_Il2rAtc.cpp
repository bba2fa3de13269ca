// IL2R_ATC_INTER (79): IL2R -> AT-command primitives.
#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by byte 10 of the IRLP parameter indication: 0 is unacknowledged mode and 1 is
// acknowledged mode.
static constexpr const char* Irlp_oper_mod[] = {"UTIL_IRLP_UNACKNOWLEDGE_MODE", "UTIL_IRLP_ACKNOWLEDGE_MODE"};
// Indexed by the pt byte at offset 0 of the compression parameters, so only 0 is a real
// compression type.
static constexpr const char* Dcmp_pt[] = {"UTIL_DCMP_V42BIS", "UTIL_DCMP_INV_PT"};
// Indexed by the p0 byte at offset 1, giving the direction of compression from neither (0) to both
// (3).
static constexpr const char* Dcmp_p0[] = {"UTIL_DCMP_NEITHER_DIR", "UTIL_DCMP_TRANSMIT_DIR", "UTIL_DCMP_RECEIVE_DIR",
                                          "UTIL_DCMP_BOTH_DIR", "UTIL_DCMP_INV_DIR"};
// Indexed by the pn byte at offset 5 of the compression parameters.
static constexpr const char* Neg_pn[] = {"UTIL_NEG_DONT_DISCONNECT", "UTIL_NEG_DISCONNECT", "UTIL_NEG_INV_PN"};

// Eleven consecutive single bytes at offsets 0 through 10 are each printed in decimal; only the
// last one, the operating mode, is also given a name.
void Prim_Il2rAtc_IrlpParamInd_Parser(Rec& r) {
    r.print("n0 (IRLP version Number) = %d\n", r.u8(0));
    r.print("kiwf_ztu (Max number of outstanding I frames (Rx)) = %d\n", r.u8(1));
    r.print("kztu_iwf (Max number of outstanding I frames (Tx)) = %d\n", r.u8(2));
    r.print("t1 (Supervise the ack of transmitted U frames) = %d\n", r.u8(3));
    r.print("t1p (Supervise the ack of transmitted I frames) = %d\n", r.u8(4));
    r.print("n2 (Max number of re-transmission attempts) = %d\n", r.u8(5));
    r.print("t2 (Replay delay timer) = %d\n", r.u8(6));
    r.print("riwf_ztu (Supervisory frame rate (RX)) = %d\n", r.u8(7));
    r.print("rztu_iwf (Supervisory frame rate (TX)) = %d\n", r.u8(8));
    r.print("t4 (Re-sequencing timer) = %d\n", r.u8(9));
    const unsigned mode = r.u8(10);
    r.print("oper_mod = %s (%d)\n", name_of(Irlp_oper_mod, mode), mode);
}

void Prim_Il2rAtc_DcmpParamInd_Parser(Rec& r) {
    // pt, p0 and pn are read first for naming. The layout is pt at 0, p0 at 1, p1 at 2-3, p2 at 4
    // and pn at 5, and the printing follows that order.
    const unsigned pt = r.u8(0);
    const unsigned p0 = r.u8(1);
    const unsigned pn = r.u8(5);
    r.print("pt (Type of Data Compression) = %s (%d)\n", name_of(Dcmp_pt, pt), pt);
    r.print("p0 (Data compression request) = %s (%d)\n", name_of(Dcmp_p0, p0), p0);
    // p1 is the only two-byte field, so it takes offsets 2 and 3 and pushes p2 to offset 4 and pn
    // to offset 5.
    r.print("p1 (Number of code words) = %d\n", r.le16(2));
    r.print("p2 (Maximum string size) = %d\n", r.u8(4));
    r.print("pn (Whether or not continue to operate) = %s (%d)\n", name_of(Neg_pn, pn), pn);
}

// Only ids 0 and 1 decode a body; the client registration replies are named only.
const PARSER_PRIM_T Prim_Il2rAtc_Parsers[] = {
    /* 000 */ {"IL2RATC_IRLP_PARAM_IND_PID", Prim_Il2rAtc_IrlpParamInd_Parser, 1},
    /* 001 */ {"IL2RATC_DCMP_PARAM_IND_PID", Prim_Il2rAtc_DcmpParamInd_Parser, 1},
    /* 002 */ {"IL2RATC_CLIENT_REG_CNF_PID", nullptr, 1},
    /* 003 */ {"IL2RATC_CLIENT_REG_REJ_PID", nullptr, 1},
    {"", nullptr, 0},
};
