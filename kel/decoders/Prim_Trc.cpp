// TRC_INTER (60): SCI -> TRC primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "trc_shared.h"

static void Prim_Trc_WriteCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    if (body_le32(prim, state, 0) == 1) {
        Kel_printf(state, out, "result = true\n");
    } else {
        Kel_printf(state, out, "result = false\n");
    }
}

static void Prim_Trc_RxMsg_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    trc_print_rx_msg(prim, out, state);
}

PARSER_PRIM_T Prim_Trc_Parsers[] = {
    /* 000 */ {"TRC_WRITE_CNF_PID", Prim_Trc_WriteCnf_Parser, 1},
    /* 001 */ {"TRC_RX_MSG_PID", Prim_Trc_RxMsg_Parser, 1},
    {"", nullptr, 0},
};
