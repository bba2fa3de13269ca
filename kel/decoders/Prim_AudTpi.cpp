// AUD_TPI_INTER (41): audio -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the first byte of a change-status request: 0 alerting on, 1 alerting off, 2 voice
// path enabled, 3 voice path disabled.
static constexpr const char* call_status_request_names[] = {"AUDTPI_USER_ALERTING_ON", "AUDTPI_USER_ALERTING_OFF",
                                                            "AUDTPI_VOICE_PATH_ENABLED",
                                                            "AUDTPI_VOICE_PATH_DISABLED"};

// Prints the byte's name followed by its hex value.
static void Prim_AudTpi_ChgStatusReq_Parser(Rec& r) {
    const unsigned request = r.u8(0);
    r.print("call_status_request = %s (0x%02X)\n", name_of(call_status_request_names, request),
            request);
}

const PARSER_PRIM_T Prim_AudTpi_Parsers[] = {
    /* 000 */ {"AUDTPI_CHG_STATUS_REQ_PID", Prim_AudTpi_ChgStatusReq_Parser, 1},
    {"", nullptr, 0},
};
