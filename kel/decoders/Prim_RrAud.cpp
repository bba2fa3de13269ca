// RR_AUD_INTER (32): radio-resource -> audio primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_RrAud_ChannelTypeChange_Parser(Rec& r) {
    // Only the first body byte is read, cast to unsigned to match %02X, so 0x0A prints as two hex
    // digits.
    r.print("lbp_channel_type = 0x%02X\n", static_cast<unsigned>(r.u8(0)));
}

const PARSER_PRIM_T Prim_RrAud_Parsers[] = {
    /* 000 */ {"RRAUD_CHANNEL_TYPE_CHANGE_IND_PID", Prim_RrAud_ChannelTypeChange_Parser, 1},
    {"", nullptr, 0},
};
