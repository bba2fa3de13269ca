// MMI_DLOG_INTER (103): user-interface -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static constexpr const char* mmiism_state_names[] = {
    "MMIISM_SM_STATE_ISM_NOT_PRESENT", "MMIISM_SM_STATE_ISM_PRESENT",     "MMIISM_SM_STATE_ISM_ENABLED",
    "MMIISM_SM_STATE_TRCIF_ACTIVATED", "MMIISM_SM_STATE_RSLIP_OPENED",    "MMIISM_SM_STATE_DISABLING_CLEAR",
    "MMIISM_SM_STATE_IDLE_ENABLED",    "MMIISM_SM_STATE_ENABLING_CLEAR",  "MMIISM_SM_STATE_ENABLING_SECURE",
    "MMIISM_SM_STATE_SECURE_ENABLED",  "MMIISM_SM_STATE_DISABLING_SECURE"};

// Byte 0 indexes mmiism_state_names, whose eleven entries cover values 0 to 10. The raw byte
// follows the name in lowercase hex.
static void Prim_MmiLog_StateChgInd_Parser(Rec& r) {
    const unsigned ism_state = r.u8(0);
    r.print("state = %s (0x%02x)\n", name_of(mmiism_state_names, ism_state), ism_state);
}

// One decoded primitive comes first, then the empty-name row that ends the table.
const PARSER_PRIM_T Prim_MmiLog_Parsers[] = {
    /* 000 */ {"MMILOG_MMIISM_STATE_CHG_IND_PID", Prim_MmiLog_StateChgInd_Parser, 1},
    {"", nullptr, 0},
};
