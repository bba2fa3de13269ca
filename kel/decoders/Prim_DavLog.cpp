// DAV_DLOG_INTER (102): data-over-voice -> diagnostic-log primitives.
#include "dav_names.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

// Index 3 names MC_CLOSE_ACK, which the enum below does not list, so that command matches neither
// branch in the parser and its first byte prints as a plain parameter.
static constexpr const char* Mc_commands[] = {"MC_OPEN",      "MC_OPEN_ACK",   "MC_CLOSE",
                                              "MC_CLOSE_ACK", "MC_STATUS_DAT", "MC_STATUS_RC"};
// Enum values equal the positions of the names in Mc_commands.
enum McCommand : unsigned { MC_OPEN = 0, MC_OPEN_ACK = 1, MC_CLOSE = 2, MC_STATUS_DAT = 4, MC_STATUS_RC = 5 };
// Indexed by the first parameter of an open, open-ack or status-DAT command; 0 is "None".
static constexpr const char* DAT[] = {"None", "DAT1",         "DAT2",         "DAT3",         "DAT4",     "DAT5",
                                      "DAT6", "unused_DAT_7", "unused_DAT_8", "unused_DAT_9", "DAT_RS232"};
static constexpr const char* dav_state_names[] = {"DAV_MCE_STATE_IDLE", "DAV_MCE_STATE_VOICE", "DAV_MCE_STATE_SNDG_OPEN",
                                                  "DAV_MCE_STATE_DAV", "DAV_MCE_STATE_SNDG_CLOSE"};

// One decoder for both directions of the MC message.
static void Prim_DavLog_McMsg_Parser(Rec& r) {
    // Layout: command at offset 0, parameter count at 1, parameters from offset 2 on.
    const unsigned command = r.u8(0);
    unsigned count = r.u8(1);
    size_t next = 2;
    r.print("mc_command = %s (0x%02x)\n", name_of(Mc_commands, command), command);
    // With a count of zero only the command line is printed.
    if (count == 0) return;
    const unsigned first = r.u8(2);
    // Worked example: MC_OPEN with count 3 and bytes 02 07 09 prints DAT2, lowers the count to 2,
    // and the loop then prints 0x07 and 0x09 from offset 3.
    if (command == MC_OPEN || command == MC_OPEN_ACK || command == MC_STATUS_DAT) {
        r.print("Data Association Type = %s (0x%02X)\n", name_of(DAT, first), first);
        --count;
        next = 3;
    } else if (command == MC_CLOSE || command == MC_STATUS_RC) {
        r.print("Reason Code = %s (0x%02X)\n", name_of(RC, first), first);
        --count;
        next = 3;
    }
    // The count comes from the log: parameters stop at the end of the record.
    for (const uint8_t* p = r.at(next); count > 0 && r.inside(p);
         --count, p = r.advance(p, 1)) {
        // Any parameter the branches above did not name, including the first one of MC_CLOSE_ACK,
        // prints as a raw byte.
        r.print("parameter = 0x%02X\n", static_cast<unsigned>(r.u8_at(p)));
    }
}

// The one byte at offset 0 indexes dav_state_names.
static void Prim_DavLog_StateChgInd_Parser(Rec& r) {
    const unsigned dav_state = r.u8(0);
    r.print("state = %s (0x%02x)\n", name_of(dav_state_names, dav_state), dav_state);
}

// The received and sent MC messages share one parser because the layout is the same in both
// directions.
const PARSER_PRIM_T Prim_DavLog_Parsers[] = {
    /* 000 */ {"DAVLOG_MC_MSG_RX_IND_PID", Prim_DavLog_McMsg_Parser, 1},
    /* 001 */ {"DAVLOG_MC_MSG_TX_IND_PID", Prim_DavLog_McMsg_Parser, 1},
    /* 002 */ {"DAVLOG_STATE_CHG_IND_PID", Prim_DavLog_StateChgInd_Parser, 1},
    {"", nullptr, 0},
};
