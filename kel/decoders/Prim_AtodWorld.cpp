// ATOD_WORLD_INTER (18): ATOD -> any task primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* Hearing_aid_states[] = {"CKM_HEARING_AID_REMOVED", "CKM_LOCAL_HEARING_AID_DETECTED",
                                                     "CKM_DSC_HEARING_AID_DETECTED"};

// Byte 0 indexes Hearing_aid_states: 0 is CKM_HEARING_AID_REMOVED, 1 the local detection and 2 the
// DSC detection. The byte's hex value follows the name.
static void Prim_AtodWorld_HearingAidDetect_Parser(Rec& r) {
    const unsigned hearing_aid = r.u8(0);
    r.print("Hearing Aid State = %s (0x%02X)\n", name_of(Hearing_aid_states, hearing_aid), hearing_aid);
}

const PARSER_PRIM_T Prim_AtodWorld_Parsers[] = {
    /* 000 */ {"ATODWORLD_HEARING_AID_DETECT_PID", Prim_AtodWorld_HearingAidDetect_Parser, 1},
    {"", nullptr, 0},
};
