// AUDI_AUDT_INTER (43): AUDI -> AUDT primitives.
#include "aud_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* Audi_secure_states[] = {"SECURE_STATE", "LOCAL_ISM_PASS_THRU_ON", "SECURE_PASS_THRU_OFF",
                                                     "SECURE_IDLE", "DSC_PASS_THRU_ON"};

static void Prim_AudiAudt_ToneGenCompleteInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "tone_type = 0x%04X\n", static_cast<unsigned>(body_le16(prim, state, 0)));
}

static void Prim_AudiAudt_VocSwitchModeCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned mode = body_u8(prim, state, 0);
    if (mode == 1) {
        Kel_printf(state, out, "mode_type = AUD_ZENTHAR_MODE (0x%04X)\n", mode);
    } else if (mode == 2) {
        Kel_printf(state, out, "mode_type = AUD_TRC_MODE (0x%04X)\n", mode);
    } else {
        Kel_printf(state, out, "mode_type = ??? (0x%04X)\n", mode);
    }
}

static void Prim_AudiAudt_SetMviConfig_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned config = body_le16(prim, state, 0);
    Kel_printf(state, out, "mvi_config = %s (0x%04X)\n", name_of(mvi_config_names, config), config);
}

static void Prim_AudiAudt_VocSecureStateChgCnf_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned secure_state = body_le16(prim, state, 0);
    Kel_printf(state, out, "state = %s (0x%04X)\n", name_of(Audi_secure_states, secure_state), secure_state);
}

static void Prim_AudiAudt_DownlinkComfortNoiseInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned flag = body_le16(prim, state, 0);
    Kel_printf(state, out, "cni_state_flag = %s (0x%04X)\n", name_of(comfort_noise_names, flag), flag);
}

PARSER_PRIM_T Prim_AudiAudt_Parsers[] = {
    /* 000 */ {"AUDIAUDT_TONE_GEN_COMPLETE_IND_PID", Prim_AudiAudt_ToneGenCompleteInd_Parser, 1},
    /* 001 */ {"AUDIAUDT_VOC_SWITCH_MODE_CNF_PID", Prim_AudiAudt_VocSwitchModeCnf_Parser, 1},
    /* 002 */ {"AUDIAUDT_SWITCH_MODE_FAIL_IND_PID", nullptr, 1},
    /* 003 */ {"AUDIAUDT_RESET_AUDIO_IND_PID", nullptr, 1},
    /* 004 */ {"AUDIAUDT_SET_MVI_CONFIG_PID", Prim_AudiAudt_SetMviConfig_Parser, 1},
    /* 005 */ {"AUDIAUDT_MVI_CONNECT_FAIL_PID", nullptr, 1},
    /* 006 */ {"AUDIAUDT_VOC_SECURE_STATE_CHG_CNF_PID", Prim_AudiAudt_VocSecureStateChgCnf_Parser, 1},
    /* 007 */ {"AUDAUDT_DOWNLINK_COMFORT_NOISE_IND_PID", Prim_AudiAudt_DownlinkComfortNoiseInd_Parser, 1},
    {"", nullptr, 0},
};
