// TRC_INTER (60): SCI -> TRC primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "trc_shared.h"

static void Prim_Trc_WriteCnf_Parser(Rec& r) {
    // Only a 32-bit value of exactly 1 at offset 0 prints true. A value of 0, 2 or any other
    // number prints false.
    if (r.le32(0) == 1) {
        r.print("result = true\n");
    } else {
        r.print("result = false\n");
    }
}

static void Prim_Trc_RxMsg_Parser(Rec& r) {
    // Uses the same shared printer as the TRC-to-test-port receive primitive, so both show
    // received messages the same way.
    trc_print_rx_msg(r);
}

const PARSER_PRIM_T Prim_Trc_Parsers[] = {
    /* 000 */ {"TRC_WRITE_CNF_PID", Prim_Trc_WriteCnf_Parser, 1},
    /* 001 */ {"TRC_RX_MSG_PID", Prim_Trc_RxMsg_Parser, 1},
    {"", nullptr, 0},
};
