// HPI_TPI_INTER (22): HPI -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_HpiTpi_VocMsg_Parser(Rec& r) {
    const unsigned length = r.le16(0);
    r.print("length = %d (0x%04X)\n", static_cast<int>(length), length);
    r.print("opcode = 0x%02X\n", static_cast<unsigned>(r.le16(2)));
    // The length counts the opcode word; a length of 0 leaves an empty dump behind the label.
    r.dump_be_words(r.at(4), "message data = %s\n",
                    static_cast<int>(length) - 1);
}

const PARSER_PRIM_T Prim_HpiTpi_Parsers[] = {
    /* 000 */ {"HPI_MDMMSG_PID", nullptr, 1},
    /* 001 */ {"HPI_VOCMSG_PID", Prim_HpiTpi_VocMsg_Parser, 1},
    {"", nullptr, 0},
};
