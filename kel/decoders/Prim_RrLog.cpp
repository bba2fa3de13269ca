// RR_DLOG_INTER (30): radio-resource -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_RrLog_ParseError_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "in RrLog_ParseError, size of data = %d\n", static_cast<int>(prim_size(prim)));
}

PARSER_PRIM_T Prim_RrLog_Parsers[] = {
    /* 000 */ {"RRLOG_MSG_NOT_COMPATIBLE_WITH_STATE_PID", nullptr, 1},
    /* 001 */ {"RRLOG_PARSE_ERROR_PID", Prim_RrLog_ParseError_Parser, 1},
    {"", nullptr, 0},
};
