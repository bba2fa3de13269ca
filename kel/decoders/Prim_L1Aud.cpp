// L1T_AUD_INTER (46): physical-layer -> audio primitives.
#include "aud_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Three signed 16-bit little-endian changes at offsets 0, 2 and 4; the cast keeps negative
// changes, e.g. stored 0xFFF6 prints -10 us.
static void Prim_L1Aud_TimingChangeInd_Parser(Rec& r) {
    r.print("uplink time-slot change = %d (us)\n", static_cast<int16_t>(r.le16(0)));
    r.print("downlink time-slot change = %d (us)\n", static_cast<int16_t>(r.le16(2)));
    r.print("prop delay change = %d (us)\n", static_cast<int16_t>(r.le16(4)));
}

static void Prim_L1Aud_ModemConfigCnf_Parser(Rec& r) {
    const unsigned config = r.u8(0);
    // The byte is printed both by name and in hex, so a value without a name in modem_config_names
    // can still be read.
    r.print("dav_data_modem_config = %s (0x%02X)\n", name_of(modem_config_names, config), config);
}

const PARSER_PRIM_T Prim_L1Aud_Parsers[] = {
    /* 000 */ {"PHAUD_TIMING_CHANGE_IND_PID", Prim_L1Aud_TimingChangeInd_Parser, 1},
    /* 001 */ {"PHAUD_DUMP_AUDIO_INFO_PID", nullptr, 1},
    /* 002 */ {"PHAUD_MODEM_CONFIG_CNF_PID", Prim_L1Aud_ModemConfigCnf_Parser, 1},
    {"", nullptr, 0},
};
