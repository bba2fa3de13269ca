// HSC_AUD_INTER (148): HSC -> audio primitives.
#include "hsc_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the two-byte path field of the receive-audio request, so 0 names the earpiece and 1
// the speaker.
static constexpr const char* rx_audio_path_names[] = {"HSCAUD_RXPATH_EARPIECE", "HSCAUD_RXPATH_CP_SPEAKER"};
// Indexed by the two-byte event field of the hookswitch indication: 0 is on hook and 1 is off
// hook.
static constexpr const char* hookswitch_event_names[] = {"HSCAUD_HOOKSWITCH_ON_HOOK", "HSCAUD_HOOKSWITCH_OFF_HOOK"};

static void Prim_HscAud_RxAudioReq_Parser(Rec& r) {
    // The path is the 16-bit field at offset 0. It is printed both by name and as four hex digits,
    // so the raw number shows even when the table has no name for it.
    const unsigned path = r.le16(0);
    r.print("rx_audio_req_type = %s (0x%04X)\n", name_of(rx_audio_path_names, path), path);
}

// Shared by both key-feedback decoders: byte 0 is the key event and byte 1 the key, each named
// through a table from the included headers.
static void print_key_feedback(Rec& r) {
    const unsigned event = r.u8(0);
    const unsigned key = r.u8(1);
    r.print("event_type = %s (0x%02X)\n", name_of(key_event_names, event), event);
    r.print("key = %s (0x%02X)\n", name_of(key_name, key), key);
}

static void Prim_HscAud_IpKeyFeedbackInd_Parser(Rec& r) {
    print_key_feedback(r);
}

static void Prim_HscAud_KeyFeedbackInd_Parser(Rec& r) {
    print_key_feedback(r);
    // Only the plain key-feedback indication has this third byte, which is also a key code; the IP
    // variant stops after byte 1.
    const unsigned value = r.u8(2);
    r.print("key_value = %s (0x%02X)\n", name_of(key_name, value), value);
}

static void Prim_HscAud_HookswitchInd_Parser(Rec& r) {
    // The event and the address are both 16-bit fields, at offsets 0 and 2; only the event is
    // named.
    const unsigned event = r.le16(0);
    r.print("event = %s (0x%04X)\n", name_of(hookswitch_event_names, event), event);
    r.print("address = 0x%04X\n", static_cast<unsigned>(r.le16(2)));
}

// Each row's position is its primitive id, and the Empty_id rows hold unused ids so that later
// rows keep their numbers.
const PARSER_PRIM_T Prim_HscAud_Parsers[] = {
    /* 000 */ {"Empty_id_00", nullptr, 1},
    /* 001 */ {"HSCAUD_RX_AUDIO_REQ_ID", Prim_HscAud_RxAudioReq_Parser, 1},
    /* 002 */ {"HSCAUD_TX_AUDIO_REQ_ID", nullptr, 1},
    /* 003 */ {"HSCAUD_VOLUME_REQ_ID", nullptr, 1},
    /* 004 */ {"Empty_id_04", nullptr, 1},
    /* 005 */ {"Empty_id_05", nullptr, 1},
    /* 006 */ {"Empty_id_06", nullptr, 1},
    /* 007 */ {"Empty_id_07", nullptr, 1},
    /* 008 */ {"Empty_id_08", nullptr, 1},
    /* 009 */ {"Empty_id_09", nullptr, 1},
    /* 010 */ {"Empty_id_0a", nullptr, 1},
    /* 011 */ {"HSCAUD_KEY_FEEDBACK_IND_ID", Prim_HscAud_KeyFeedbackInd_Parser, 1},
    /* 012 */ {"HSCAUD_HOOKSWITCH_IND_ID", Prim_HscAud_HookswitchInd_Parser, 1},
    /* 013 */ {"HSCAUD_DTMF_FBK_MUTE_IND_ID", nullptr, 1},
    /* 014 */ {"HSCAUD_IP_KEY_FEEDBACK_IND_ID", Prim_HscAud_IpKeyFeedbackInd_Parser, 1},
    {"", nullptr, 0},
};
