// L1T_AUD_INTER (46): physical-layer -> audio primitives.
#include "aud_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_L1Aud_TimingChangeInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "uplink time-slot change = %d (us)\n", static_cast<int16_t>(body_le16(prim, state, 0)));
    Kel_printf(state, out, "downlink time-slot change = %d (us)\n", static_cast<int16_t>(body_le16(prim, state, 2)));
    Kel_printf(state, out, "prop delay change = %d (us)\n", static_cast<int16_t>(body_le16(prim, state, 4)));
}

static void Prim_L1Aud_ModemConfigCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned config = body_u8(prim, state, 0);
    Kel_printf(state, out, "dav_data_modem_config = %s (0x%02X)\n", name_of(modem_config_names, config), config);
}

PARSER_PRIM_T Prim_L1Aud_Parsers[] = {
    /* 000 */ {"PHAUD_TIMING_CHANGE_IND_PID", Prim_L1Aud_TimingChangeInd_Parser, 1},
    /* 001 */ {"PHAUD_DUMP_AUDIO_INFO_PID", nullptr, 1},
    /* 002 */ {"PHAUD_MODEM_CONFIG_CNF_PID", Prim_L1Aud_ModemConfigCnf_Parser, 1},
    {"", nullptr, 0},
};
