// HSC_BASE_INTER (116), HSC_DOBJ_INTER (118), HSC_CNF_DOBJ_INTER (119): HSC base, display-object and display-object confirmation primitives.
#include "hsc_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by indicator id.
static constexpr const char* indicator_names[] = {
    "HSCK_INDR_ID_INUSE",
    "HSCK_INDR_ID_ROAM",
    "HSCK_INDR_ID_ZENTHAR",
    "HSCK_INDR_ID_NOSVC",
    "HSCK_INDR_ID_MSG",
    "HSCK_INDR_ID_MYSTERY",
    "HSCK_INDR_ID_POWER",
    "HSCK_INDR_ID_SIGNAL_TOWER",
    "HSCK_INDR_ID_BATTERY",
    "HSCK_INDR_ID_GRAPH_SEG_1",
    "HSCK_INDR_ID_GRAPH_SEG_2",
    "HSCK_INDR_ID_GRAPH_SEG_3",
    "HSCK_INDR_ID_GRAPH_SEG_4",
    "HSCK_INDR_ID_GRAPH_SEG_5",
    "HSCK_INDR_ID_HOME_ZONE",
    "HSCK_INDR_ID_OK",
    "HSCK_INDR_ID_CALL",
    "HSCK_INDR_ID_ENTER",
    "HSCK_INDR_ID_END",
    "HSCK_INDR_ID_DELETE",
    "HSCK_INDR_ID_BLANK",
    "HSCK_INDR_ID_EMRG_SVC",
    "HSCK_INDR_ID_PIN_REQ",
    "HSCK_INDR_ID_CALL_ALERT",
    "HSCK_INDR_ID_VOICE_MSG",
    "HSCK_INDR_ID_UNUSED_1",
    "HSCK_INDR_ID_UNUSED_2",
    "HSCK_INDR_ID_BATTERY_OUTLINE",
    "HSCK_INDR_ID_BATTERY_1",
    "HSCK_INDR_ID_BATTERY_2",
    "HSCK_INDR_ID_BATTERY_3",
    "HSCK_INDR_ID_7SEG_RIGHT_TL",
    "HSCK_INDR_ID_7SEG_RIGHT_BL",
    "HSCK_INDR_ID_7SEG_RIGHT_B",
    "HSCK_INDR_ID_7SEG_RIGHT_BR",
    "HSCK_INDR_ID_7SEG_RIGHT_C",
    "HSCK_INDR_ID_7SEG_RIGHT_TR",
    "HSCK_INDR_ID_7SEG_RIGHT_T",
    "HSCK_INDR_ID_7SEG_RIGHT_MID_TL",
    "HSCK_INDR_ID_7SEG_RIGHT_MID_BL",
    "HSCK_INDR_ID_7SEG_RIGHT_MID_B",
    "HSCK_INDR_ID_7SEG_RIGHT_MID_BR",
    "HSCK_INDR_ID_7SEG_RIGHT_MID_C",
    "HSCK_INDR_ID_7SEG_RIGHT_MID_TR",
    "HSCK_INDR_ID_7SEG_RIGHT_MID_T",
    "HSCK_INDR_ID_7SEG_LEFT_MID_TL",
    "HSCK_INDR_ID_7SEG_LEFT_MID_BL",
    "HSCK_INDR_ID_7SEG_LEFT_MID_B",
    "HSCK_INDR_ID_7SEG_LEFT_MID_BR",
    "HSCK_INDR_ID_7SEG_LEFT_MID_C",
    "HSCK_INDR_ID_7SEG_LEFT_MID_TR",
    "HSCK_INDR_ID_7SEG_LEFT_MID_T",
    "HSCK_INDR_ID_7SEG_LEFT_TL",
    "HSCK_INDR_ID_7SEG_LEFT_BL",
    "HSCK_INDR_ID_7SEG_LEFT_B",
    "HSCK_INDR_ID_7SEG_LEFT_BR",
    "HSCK_INDR_ID_7SEG_LEFT_C",
    "HSCK_INDR_ID_7SEG_LEFT_TR",
    "HSCK_INDR_ID_7SEG_LEFT_T",
    "HSCK_INDR_ID_COLON",
    "HSCK_INDR_ID_RINGER",
    "HSCK_INDR_ID_BATT_LEVEL",
    "HSCK_INDR_ID_SIG_STRENGTH",
    "HSCK_INDR_ID_7SEG_RIGHT_DIGIT",
    "HSCK_INDR_ID_7SEG_RIGHT_MID_DIGIT",
    "HSCK_INDR_ID_7SEG_LEFT_MID_DIGIT",
    "HSCK_INDR_ID_7SEG_LEFT_DIGIT",
};
// Fixes the count at 67, so indicator ids 0 through 66 have names and adding or removing a name
// stops the build until this number changes too.
static_assert(sizeof indicator_names / sizeof indicator_names[0] == 67);

// The mode byte indexes this table, so 0 is on and 1 is off.
static constexpr const char* intercept_mode_names[] = {"INTERCEPT_MODE_ON", "INTERCEPT_MODE_OFF"};

// The indicator id is the little-endian word at offset 0; only ids below 67 index a name.
static void Prim_Hsc_IndrCtrlStateSetReq_Parser(Rec& r) {
    const unsigned indicator = r.le16(0);
    r.print("indicator id = %s (0x%04X)\n", name_of(indicator_names, indicator), indicator);
    // Any state other than off and on is shown as flashing, always with the flashing code.
    switch (r.le16(2)) {
        // The state is the little-endian word at offset 2.
        case 1:
            r.print("indicator state = ON (0x0001)\n");
            break;
        case 0:
            r.print("indicator state = OFF (0x0000)\n");
            break;
        // For example, state 5 prints FLASHING with 0x0002, and the 5 itself is not shown.
        default:
            r.print("indicator state = FLASHING  (0x0002)\n");
            break;
    }
    // The value prints in hex only, with no name lookup.
    r.print("indicator value = (0x%02X)\n", static_cast<unsigned>(r.u8(3)));
}

// The key state at offset 0 and the key type at 1 are named through tables from hsc_names.h, the
// same key_event_names the DTMF tone parsers use.
static void Prim_Hsc_KeypressInd_Parser(Rec& r) {
    const unsigned key_state = r.u8(0);
    const unsigned key_type = r.u8(1);
    r.print("key_state = %s (0x%02X)\n", name_of(key_event_names, key_state), key_state);
    r.print("key_type = %s (0x%02X)\n", name_of(key_name, key_type), key_type);
}

// The single byte at offset 0 indexes intercept_mode_names.
static void Prim_Hsc_InterceptModeInd_Parser(Rec& r) {
    const unsigned mode = r.u8(0);
    r.print("intercept_mode = %s (0x%02X)\n", name_of(intercept_mode_names, mode), mode);
}

// Position is the primitive id within the base interface; only ids 0, 14 and 15 have body parsers.
const PARSER_PRIM_T Prim_Hsc_Base_Parsers[] = {
    /* 000 */ {"HSC_INDR_CTRL_STATE_SET_REQ_ID", Prim_Hsc_IndrCtrlStateSetReq_Parser, 1},
    /* 001 */ {"HSC_BLIGHT_INTENSITY_LEV_REQ_ID", nullptr, 1},
    /* 002 */ {"HSC_BLIGHT_INTENSITY_LEV_CNF_ID", nullptr, 1},
    /* 003 */ {"HSC_BLIGHT_INTENSITY_SET_REQ_ID", nullptr, 1},
    /* 004 */ {"HSC_BACKLIGHT_STATE_SET_REQ_ID", nullptr, 1},
    /* 005 */ {"HSC_INDR_CTRL_STATES_REQ_ID", nullptr, 1},
    /* 006 */ {"HSC_INDR_CTRL_STATES_CNF_ID", nullptr, 1},
    /* 007 */ {"HSC_KEYPAD_STATE_IND_ID", nullptr, 1},
    /* 008 */ {"HSC_MANUAL_TEST_REQ_ID", nullptr, 1},
    /* 009 */ {"HSC_REFRESH_DISPLAY_REQ_ID", nullptr, 1},
    /* 010 */ {"HSCG_DISABLE_KEYPAD_REQ_ID", nullptr, 1},
    /* 011 */ {"HSCG_DISABLE_BACKLIGHT_REQ_ID", nullptr, 1},
    /* 012 */ {"HSC_7SEG_MGR_REQ_ID", nullptr, 1},
    /* 013 */ {"HSC_LED_INDR_CTRL_STATE_SET_REQ_ID", nullptr, 1},
    /* 014 */ {"HSC_KEYPRESS_IND_ID", Prim_Hsc_KeypressInd_Parser, 1},
    /* 015 */ {"HSC_INTERCEPT_MODE_IND_ID", Prim_Hsc_InterceptModeInd_Parser, 1},
    /* 016 */ {"HSC_TPI_ANIMATION_RELEASE_ID", nullptr, 1},
    {"", nullptr, 0},
};

// Rows 0 and 16 each list several names because those create-confirm and delete-request
// identifiers share one id across the display-object kinds; every row is named only.
const PARSER_PRIM_T Prim_Hsc_dobj_Parsers[] = {
    /* 000 */ {"HSCG_DOBJ_CREATE_CNF_ID, HSCC_CI_CREATE_CNF_ID, HSCD_MW_CREATE_CNF_ID, HSCD_EDIT_CREATE_CNF_ID, HSCD_MENU_CREATE_CNF_ID", nullptr, 1},
    /* 001 */ {"HSCD_EDIT_FIELD_SPT_CNF_ID", nullptr, 1},
    /* 002 */ {"HSCD_EDIT_READ_TEXT_CNF_ID", nullptr, 1},
    /* 003 */ {"HSCD_MW_FIELD_SPT_CNF_ID", nullptr, 1},
    /* 004 */ {"HSCD_MENU_FIELD_SPT_CNF_ID", nullptr, 1},
    /* 005 */ {"HSCD_MENU_CURRENT_ITEM_CNF_ID", nullptr, 1},
    /* 006 */ {"HSCG_DOBJ_SEIZE_CNF_ID", nullptr, 1},
    /* 007 */ {"HSCC_CI_COMMAND_EVENT_IND_ID", nullptr, 1},
    /* 008 */ {"HSCD_MW_COMP_EVENT_IND_ID", nullptr, 1},
    /* 009 */ {"HSCD_EDIT_COMP_EVENT_IND_ID", nullptr, 1},
    /* 010 */ {"HSCD_MENU_COMP_EVENT_IND_ID", nullptr, 1},
    /* 011 */ {"HSCD_MENU_ITEM_IND_ID", nullptr, 1},
    /* 012 */ {"HSCG_DTMF_DATA_IND_ID", nullptr, 1},
    /* 013 */ {"HSCD_MENU_ITEM_RESP_ID", nullptr, 1},
    /* 014 */ {"HSCD_MENU_NUM_COMP_EVENT_REJECT_RESP_ID", nullptr, 1},
    /* 015 */ {"HSCD_DOBJ_COVERED_IND_ID", nullptr, 1},
    /* 016 */ {"HSCG_DOBJ_DELETE_REQ_ID, HSCC_CI_DELETE_REQ_ID, HSCD_MW_DELETE_REQ_ID, HSCD_EDIT_DELETE_REQ_ID, HSCD_MENU_DELETE_REQ_ID", nullptr, 1},
    /* 017 */ {"HSCD_EDIT_SET_PROMPT_REQ_ID", nullptr, 1},
    /* 018 */ {"HSCD_EDIT_SET_TEXT_REQ_ID", nullptr, 1},
    /* 019 */ {"HSCD_MENU_DATA_SYNC_REQ_ID", nullptr, 1},
    /* 020 */ {"HSCD_MENU_ITEM_MODIFY_REQ_ID", nullptr, 1},
    /* 021 */ {"HSCD_MW_AUTO_CREATE_REQ_ID", nullptr, 1},
    /* 022 */ {"HSCD_MW_SET_TEXT_REQ_ID", nullptr, 1},
    /* 023 */ {"HSCG_DTMF_SPT_REQ_ID", nullptr, 1},
    /* 024 */ {"HSCG_DOBJ_RELEASE_REQ_ID", nullptr, 1},
    /* 025 */ {"HSCG_DOBJ_PRIORITY_SET_REQ_ID", nullptr, 1},
    /* 026 */ {"HSCG_DOBJ_SET_OWNR_REQ_ID", nullptr, 1},
    {"", nullptr, 0},
};

// All ten primitives are named only; the empty row with 0 ends the table.
const PARSER_PRIM_T Prim_Hsc_cnf_Parsers[] = {
    /* 000 */ {"HSCC_CI_CREATE_REQ_ID", nullptr, 1},
    /* 001 */ {"HSCD_MW_CREATE_REQ_ID", nullptr, 1},
    /* 002 */ {"HSCD_MENU_CREATE_REQ_ID", nullptr, 1},
    /* 003 */ {"HSCD_EDIT_CREATE_REQ_ID", nullptr, 1},
    /* 004 */ {"HSCD_EDIT_FIELD_SPT_REQ_ID", nullptr, 1},
    /* 005 */ {"HSCD_EDIT_READ_TEXT_REQ_ID", nullptr, 1},
    /* 006 */ {"HSCD_MW_FIELD_SPT_REQ_ID", nullptr, 1},
    /* 007 */ {"HSCD_MENU_FIELD_SPT_REQ_ID", nullptr, 1},
    /* 008 */ {"HSCD_MENU_CURRENT_ITEM_REQ_ID", nullptr, 1},
    /* 009 */ {"HSCG_DOBJ_SEIZE_REQ_ID", nullptr, 1},
    {"", nullptr, 0},
};
