// TRC_TPI_INTER (61): TRC -> test-port primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "trc_shared.h"

static void Prim_TrcTpi_RxMsg_Parser(Rec& r) {
    // Hands the record to the same shared receive-message printer that the SCI-to-TRC receive
    // parser uses.
    trc_print_rx_msg(r);
}

const PARSER_PRIM_T Prim_TrcTpi_Parsers[] = {
    /* 000 */ {"TRCTPI_RX_MSG_PID", Prim_TrcTpi_RxMsg_Parser, 1},
    {"", nullptr, 0},
};
