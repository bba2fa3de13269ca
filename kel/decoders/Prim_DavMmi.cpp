// DAV_MMI_INTER (98): data-over-voice -> user-interface primitives.
#include "dav_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Data association types as the DAV request names them ("NONE" at 0).
static constexpr const char* dat_name[] = {"NONE", "DAT1",         "DAT2",         "DAT3",         "DAT4",     "DAT5",
                                           "DAT6", "unused_DAT_7", "unused_DAT_8", "unused_DAT_9", "DAT_RS232"};
// Indexed by the request byte: 0 disabled, 1 enabled.
static constexpr const char* ss_change_names[] = {"DAV_SS_DISABLED", "DAV_SS_ENABLED"};

// The primitive id at offset 0 picks the label, and the byte at 1 is its argument; it is read for
// every id but printed only where a case calls a helper.
static void Prim_DavMmi_DataReq_Parser(Rec& r) {
    const unsigned prim_id = r.u8(0);
    const unsigned arg = r.u8(1);
    // Both helpers capture arg, so each prints the same byte at offset 1, looked up in a different
    // table.
    auto dat_line = [&] { r.print("Data Association Type = %s (0x%02X)\n", name_of(dat_name, arg), arg); };
    auto rc_line = [&] { r.print("Reason Code = %s (0x%02X)\n", name_of(RC, arg), arg); };
    // Worked example: id 0x26 with argument 3 prints DA_OPEN_DNY, then the reason code RC[3]; ids
    // with no case, such as 0x24 or 0x28, print as unknown with their hex value.
    switch (prim_id) {
        // Register confirm and deny, like close confirm, take no argument line.
        case 0x22:
            r.print("prim_id = DA_REGISTER_CNF\n");
            break;
        case 0x23:
            r.print("prim_id = DA_REGISTER_DNY\n");
            break;
        case 0x25:
            r.print("prim_id = DA_OPEN_CNF\n");
            dat_line();
            break;
        case 0x26:
            r.print("prim_id = DA_OPEN_DNY\n");
            rc_line();
            break;
        case 0x27:
            r.print("prim_id = DA_OPEN_IND\n");
            dat_line();
            break;
        case 0x29:
            r.print("prim_id = DA_CLOSE_IND\n");
            rc_line();
            break;
        case 0x2A:
            r.print("prim_id = DA_CLOSE_CNF\n");
            break;
        case 0x2B:
            r.print("prim_id = DA_STATUS_RC\n");
            rc_line();
            break;
        case 0x2C:
            r.print("prim_id = DA_STATUS_DAT\n");
            dat_line();
            break;
        default:
            r.print("prim_id = unknown (0x%02X)\n", prim_id);
            break;
    }
}

// The request byte at offset 0 indexes ss_change_names.
static void Prim_DavMmi_SupplementaryServiceChgInd_Parser(Rec& r) {
    const unsigned request = r.u8(0);
    r.print("request = %s (0x%02X)\n", name_of(ss_change_names, request), request);
}

// Row 1 holds an unused name only so that row 2 keeps its id.
const PARSER_PRIM_T Prim_DavMmi_Parsers[] = {
    /* 000 */ {"DAVMMI_DATA_REQ_PID", Prim_DavMmi_DataReq_Parser, 1},
    /* 001 */ {"DAVMMI_UNUSED_1_PID", nullptr, 1},
    /* 002 */ {"DAVMMI_SUPPLEMENTARY_SERVICE_CHG_IND_PID", Prim_DavMmi_SupplementaryServiceChgInd_Parser, 1},
    {"", nullptr, 0},
};
