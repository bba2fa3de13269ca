// TRCIF_TRCIF_INTER (74): TRCIF primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

// Byte 0 of the wakeup indication: 0 is off and 1 is on.
static constexpr const char* wakeup_type_names[] = {"TRCIF_WAKEUP_OFF", "TRCIF_WAKEUP_ON"};

static void Prim_TrcifTrcif_WakeupIndParser(Rec& r) {
    const unsigned type = r.u8(0);
    // Prints the name and the raw hex together; a byte of 1 gives TRCIF_WAKEUP_ON (0x01).
    r.print("wakeup_type = %s (0x%02x)\n", name_of(wakeup_type_names, type), type);
}

// Only row 4, the wakeup indication, decodes fields. Row 5 keeps its TPI-prefixed name inside this
// TRCIF table.
const PARSER_PRIM_T Prim_TrcifTrcif_Parsers[] = {
    /* 000 */ {"TRCIFTRCIF_TX_DATA_COMP_PID", nullptr, 1},
    /* 001 */ {"TRCIFTRCIF_TIMER_START_REQ_PID", nullptr, 1},
    /* 002 */ {"TRCIFTRCIF_TIMER_STOP_REQ_PID", nullptr, 1},
    /* 003 */ {"TRCIFTRCIF_ATR_IND_PID", nullptr, 1},
    /* 004 */ {"TRCIFTRCIF_WAKEUP_IND_PID", Prim_TrcifTrcif_WakeupIndParser, 1},
    /* 005 */ {"TPITRCIF_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    {"", nullptr, 0},
};
