// RR_TPI_INTER (40): radio-resource -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the request byte, so 0 names the abnormal-termination set request and 4 the
// call-release set request.
static constexpr const char* Tpi_chg_status_names[] = {
    "RRTPI_ABNORMAL_TERM_SET_REQ_PID", "RRTPI_ABNORMAL_TERM_CLEAR_REQ_PID", "RRTPI_SERVICE_IND_SET_REQ_PID",
    "RRTPI_SERVICE_IND_CLEAR_REQ_PID", "RRTPI_CALL_RELEASE_SET_REQ_PID"};

static void Prim_RrTpi_ChgStatusReq_Parser(Rec& r) {
    const unsigned request = r.u8(0);
    r.print("status request = %s (0x%02X)\n", name_of(Tpi_chg_status_names, request), request);
}

// A single primitive whose body is that one request byte.
const PARSER_PRIM_T Prim_RrTpi_Parsers[] = {
    /* 000 */ {"RRTPI_CHG_STATUS_REQ_PID", Prim_RrTpi_ChgStatusReq_Parser, 1},
    {"", nullptr, 0},
};
