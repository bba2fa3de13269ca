// AUD_L1T_INTER (70): audio -> layer-1 primitives.
#include "aud_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Reads one byte and names it from comfort_noise_names. The MMI and AUDT comfort-noise parsers use
// the same table but read a 16-bit flag.
static void Prim_AudL1t_ComfortNoiseInd_Parser(Rec& r) {
    const unsigned flag = r.u8(0);
    r.print("cni_state_flag = %s (0x%04X)\n", name_of(comfort_noise_names, flag), flag);
}

// One byte selects the data-modem configuration name.
static void Prim_AudL1t_ModemConfigReq_Parser(Rec& r) {
    const unsigned config = r.u8(0);
    r.print("dav_data_modem_config = %s (0x%02X)\n", name_of(modem_config_names, config), config);
}

const PARSER_PRIM_T Prim_AudL1t_Parsers[] = {
    /* 000 */ {"AUDPH_COMFORT_NOISE_IND_PID", Prim_AudL1t_ComfortNoiseInd_Parser, 1},
    /* 001 */ {"AUDPH_MODEM_CONFIG_REQ_PID", Prim_AudL1t_ModemConfigReq_Parser, 1},
    {"", nullptr, 0},
};
