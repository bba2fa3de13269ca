// HPI_TPI_INTER (22): HPI -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_HpiTpi_VocMsg_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned length = body_le16(prim, state, 0);
    Kel_printf(state, out, "length = %d (0x%04X)\n", static_cast<int>(length), length);
    Kel_printf(state, out, "opcode = 0x%02X\n", static_cast<unsigned>(body_le16(prim, state, 2)));
    // The length counts the opcode word; a length of 0 leaves an empty dump behind the label.
    prim_print_dsp_msg(prim, out, state, msg_advance(state, body_of(prim), 4), "message data = %s\n",
                       static_cast<int>(length) - 1);
}

PARSER_PRIM_T Prim_HpiTpi_Parsers[] = {
    /* 000 */ {"HPI_MDMMSG_PID", nullptr, 1},
    /* 001 */ {"HPI_VOCMSG_PID", Prim_HpiTpi_VocMsg_Parser, 1},
    {"", nullptr, 0},
};
