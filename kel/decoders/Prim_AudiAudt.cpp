// AUDI_AUDT_INTER (43): AUDI -> AUDT primitives.
#include "aud_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the little-endian state word of a secure-state change confirmation; 0 is SECURE_STATE
// and 4 is DSC_PASS_THRU_ON.
static constexpr const char* Audi_secure_states[] = {"SECURE_STATE", "LOCAL_ISM_PASS_THRU_ON", "SECURE_PASS_THRU_OFF",
                                                     "SECURE_IDLE", "DSC_PASS_THRU_ON"};

// Prints only the tone id's hex value, with no name lookup.
static void Prim_AudiAudt_ToneGenCompleteInd_Parser(Rec& r) {
    r.print("tone_type = 0x%04X\n", static_cast<unsigned>(r.le16(0)));
}

static void Prim_AudiAudt_VocSwitchModeCnf_Parser(Rec& r) {
    const unsigned mode = r.u8(0);
    if (mode == 1) {
        r.print("mode_type = AUD_ZENTHAR_MODE (0x%04X)\n", mode);
    } else if (mode == 2) {
        r.print("mode_type = AUD_TRC_MODE (0x%04X)\n", mode);
    } else {
        r.print("mode_type = ??? (0x%04X)\n", mode);
    }
}

// The diagnostic-log MVI parser reads the same little-endian word and uses the same table.
static void Prim_AudiAudt_SetMviConfig_Parser(Rec& r) {
    const unsigned config = r.le16(0);
    r.print("mvi_config = %s (0x%04X)\n", name_of(mvi_config_names, config), config);
}

static void Prim_AudiAudt_VocSecureStateChgCnf_Parser(Rec& r) {
    const unsigned secure_state = r.le16(0);
    r.print("state = %s (0x%04X)\n", name_of(Audi_secure_states, secure_state), secure_state);
}

static void Prim_AudiAudt_DownlinkComfortNoiseInd_Parser(Rec& r) {
    const unsigned flag = r.le16(0);
    r.print("cni_state_flag = %s (0x%04X)\n", name_of(comfort_noise_names, flag), flag);
}

// Rows 2, 3 and 5 print their names only.
const PARSER_PRIM_T Prim_AudiAudt_Parsers[] = {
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
