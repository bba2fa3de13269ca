// IP_AUD_INTER (77): interface-processor -> audio primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* audio_routes[] = {"MUTE", "ANALOGUE", "DIGITAL"};

static void IpAud_ToneReq_Parsers(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned tone = body_u8(prim, state, 0);
    const unsigned request = body_u8(prim, state, 1);
    if (tone) {
        Kel_printf(state, out, "tone_type = IP_AUD_DOCKING_TONE (0x%02X) \n", tone);
    } else {
        Kel_printf(state, out, "tone_type = IP_AUD_LOW_BATTERY_TONE (0x%02X)\n", tone);
    }
    if (request) {
        Kel_printf(state, out, "request = IP_AUD_TONE_START (0x%02X)\n", request);
    } else {
        Kel_printf(state, out, "request = IP_AUD_TONE_STOP (0x%02X)\n", request);
    }
}

static void IpAud_RoutingReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned route = body_u8(prim, state, 0);
    Kel_printf(state, out, "route = 0x%02x (%s)\n", route, name_of(audio_routes, route));
}

PARSER_PRIM_T Prim_IpAud_Parsers[] = {
    /* 000 */ {"IPAUD_TONE_REQ_PID", IpAud_ToneReq_Parsers, 1},
    /* 001 */ {"IPAUD_ROUTING_REQ_PID", IpAud_RoutingReq_Parser, 1},
    {"", nullptr, 0},
};
