// IP_AUD_INTER (77): interface-processor -> audio primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by byte 0 of the routing request: 0 is MUTE, 1 is ANALOGUE and 2 is DIGITAL.
static constexpr const char* audio_routes[] = {"MUTE", "ANALOGUE", "DIGITAL"};

static void IpAud_ToneReq_Parsers(Rec& r) {
    const unsigned tone = r.u8(0);
    const unsigned request = r.u8(1);
    // Any nonzero tone byte is reported as the docking tone and only 0 as low battery; the hex is
    // kept, so 3 prints as docking (0x03).
    if (tone) {
        r.print("tone_type = IP_AUD_DOCKING_TONE (0x%02X) \n", tone);
    } else {
        r.print("tone_type = IP_AUD_LOW_BATTERY_TONE (0x%02X)\n", tone);
    }
    // Likewise, any nonzero request byte means start and only 0 means stop.
    if (request) {
        r.print("request = IP_AUD_TONE_START (0x%02X)\n", request);
    } else {
        r.print("request = IP_AUD_TONE_STOP (0x%02X)\n", request);
    }
}

static void IpAud_RoutingReq_Parser(Rec& r) {
    const unsigned route = r.u8(0);
    // This decoder prints the hex before the name, the reverse of the other decoders.
    r.print("route = 0x%02x (%s)\n", route, name_of(audio_routes, route));
}

const PARSER_PRIM_T Prim_IpAud_Parsers[] = {
    /* 000 */ {"IPAUD_TONE_REQ_PID", IpAud_ToneReq_Parsers, 1},
    /* 001 */ {"IPAUD_ROUTING_REQ_PID", IpAud_RoutingReq_Parser, 1},
    {"", nullptr, 0},
};
