// TPI_MM_INTER (23): test-port -> mobility-management primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

// Indexed by the update_status byte: 0 names MM_UPDATE_STATUS_UPDATED and 3 names the
// location-area case.
static constexpr const char* Mm_Seem_names[] = {"MM_UPDATE_STATUS_UPDATED", "MM_UPDATE_STATUS_NOT_UPDATED",
                                                "MM_UPDATE_STATUS_PLMN_NOT_ALLOWED",
                                                "MM_UPDATE_STATUS_LOCATION_AREA_NOT_ALLOWED"};

// Body layout: a 32-bit little-endian word at 0, the status byte at 4, a 32-bit word at 8 and two
// lac bytes at 12. Bytes 5 to 7 are never read.
static void Prim_TpiMm_TestSetupReq_Parser(Rec& r) {
    r.print("ztu_is_detached = 0x%08X\n", r.le32(0));
    const unsigned update_status = r.u8(4);
    r.print("update_status = 0x%02X\n", update_status);
    // The same byte is printed a second time through the name table, so the raw value and its name
    // both appear.
    r.print("update_status = %s\n", name_of(Mm_Seem_names, update_status));
    r.print("manual_reg_enabled = 0x%08X\n", r.le32(8));
    r.dump_hex(r.at(12), "lac = 0x%s\n", 2);
}

// Only the test setup request, row 2, has a field parser.
const PARSER_PRIM_T Prim_TpiMm_Parsers[] = {
    /* 000 */ {"TPIMM_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"TPIMM_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    /* 002 */ {"TPIMM_TEST_SETUP_REQ_PID", Prim_TpiMm_TestSetupReq_Parser, 1},
    {"", nullptr, 0},
};
