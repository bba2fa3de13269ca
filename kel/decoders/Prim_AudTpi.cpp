// AUD_TPI_INTER (41): audio -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* call_status_request_names[] = {"AUDTPI_USER_ALERTING_ON", "AUDTPI_USER_ALERTING_OFF",
                                                            "AUDTPI_VOICE_PATH_ENABLED",
                                                            "AUDTPI_VOICE_PATH_DISABLED"};

static void Prim_AudTpi_ChgStatusReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned request = body_u8(prim, state, 0);
    Kel_printf(state, out, "call_status_request = %s (0x%02X)\n", name_of(call_status_request_names, request),
               request);
}

PARSER_PRIM_T Prim_AudTpi_Parsers[] = {
    /* 000 */ {"AUDTPI_CHG_STATUS_REQ_PID", Prim_AudTpi_ChgStatusReq_Parser, 1},
    {"", nullptr, 0},
};
