// DAV_MMI_INTER (98): data-over-voice -> user-interface primitives.
#include "dav_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Data association types as the DAV request names them ("NONE" at 0).
static constexpr const char* dat_name[] = {"NONE", "DAT1",         "DAT2",         "DAT3",         "DAT4",     "DAT5",
                                           "DAT6", "unused_DAT_7", "unused_DAT_8", "unused_DAT_9", "DAT_RS232"};
static constexpr const char* ss_change_names[] = {"DAV_SS_DISABLED", "DAV_SS_ENABLED"};

static void Prim_DavMmi_DataReq_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned prim_id = body_u8(prim, state, 0);
    const unsigned arg = body_u8(prim, state, 1);
    auto dat_line = [&] { Kel_printf(state, out, "Data Association Type = %s (0x%02X)\n", name_of(dat_name, arg), arg); };
    auto rc_line = [&] { Kel_printf(state, out, "Reason Code = %s (0x%02X)\n", name_of(RC, arg), arg); };
    switch (prim_id) {
        case 0x22:
            Kel_printf(state, out, "prim_id = DA_REGISTER_CNF\n");
            break;
        case 0x23:
            Kel_printf(state, out, "prim_id = DA_REGISTER_DNY\n");
            break;
        case 0x25:
            Kel_printf(state, out, "prim_id = DA_OPEN_CNF\n");
            dat_line();
            break;
        case 0x26:
            Kel_printf(state, out, "prim_id = DA_OPEN_DNY\n");
            rc_line();
            break;
        case 0x27:
            Kel_printf(state, out, "prim_id = DA_OPEN_IND\n");
            dat_line();
            break;
        case 0x29:
            Kel_printf(state, out, "prim_id = DA_CLOSE_IND\n");
            rc_line();
            break;
        case 0x2A:
            Kel_printf(state, out, "prim_id = DA_CLOSE_CNF\n");
            break;
        case 0x2B:
            Kel_printf(state, out, "prim_id = DA_STATUS_RC\n");
            rc_line();
            break;
        case 0x2C:
            Kel_printf(state, out, "prim_id = DA_STATUS_DAT\n");
            dat_line();
            break;
        default:
            Kel_printf(state, out, "prim_id = unknown (0x%02X)\n", prim_id);
            break;
    }
}

static void Prim_DavMmi_SupplementaryServiceChgInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned request = body_u8(prim, state, 0);
    Kel_printf(state, out, "request = %s (0x%02X)\n", name_of(ss_change_names, request), request);
}

PARSER_PRIM_T Prim_DavMmi_Parsers[] = {
    /* 000 */ {"DAVMMI_DATA_REQ_PID", Prim_DavMmi_DataReq_Parser, 1},
    /* 001 */ {"DAVMMI_UNUSED_1_PID", nullptr, 1},
    /* 002 */ {"DAVMMI_SUPPLEMENTARY_SERVICE_CHG_IND_PID", Prim_DavMmi_SupplementaryServiceChgInd_Parser, 1},
    {"", nullptr, 0},
};
