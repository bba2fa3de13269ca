// TPIL3_RR_INTER (15): test-port -> radio-resource primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

// Layout: timeout at 0, del_cnf at 4, the sapi byte at 8, byte 9 unread, sdu_size at 10 and the
// payload from 12.
static void Prim_TpiRr_DataTx_Parser(Rec& r) {
    r.print("timeout = 0x%08X\n", r.le32(0));
    r.print("del_cnf = 0x%08X\n", r.le32(4));
    r.print("sapi = 0x%02X\n", static_cast<unsigned>(r.u8(8)));
    // sdu_size is kept because it is passed to dump_hex as the length of the payload printed from
    // offset 12, so the dump grows with it.
    const unsigned sdu_size = r.le16(10);
    r.print("sdu_size = 0x%04X\n", sdu_size);
    r.dump_hex(r.at(12), "inc_start = %s\n",
               static_cast<int>(sdu_size));
}

static void Prim_TpiRr_SetTmsiExp_Parser(Rec& r) {
    // The value is read as signed, so an expiry word of 0xFFFFFFFF prints as -1.
    r.print("tmsi_exp= %d \n", static_cast<int32_t>(r.le32(0)));
}

static void Prim_TpiRr_TestSetup_Parser(Rec& r) {
    // The helpers only choose width and cast: bytes become unsigned, 16-bit words become int and
    // 32-bit words become int32_t.
    auto byte = [&](size_t off) { return static_cast<unsigned>(r.u8(off)); };
    auto word = [&](size_t off) { return static_cast<int>(r.le16(off)); };
    auto dword = [&](size_t off) { return static_cast<int32_t>(r.le32(off)); };
    r.print("param_timestamp = %d \n", dword(0));
    r.print("grid_code.x_coord = %d km.\n", word(4));
    r.print("grid_code.y_coord = %d km.\n", word(6));
    r.print("grid_code.z_coord = %d km.\n", word(8));
    r.print("acq_class = %d \n", word(10));
    // Bytes 12 to 20 are printed in pairs under repeated labels: two mcc bytes, one mnc byte, two
    // lac bytes and four tmsi bytes.
    r.print("lai.mcc = 0x%02X  lai.mcc = 0x%02X\n", byte(12), byte(13));
    r.print("lai.mnc = 0x%02X\n", byte(14));
    r.print("lai.lac = 0x%02X  lai.lac = 0x%02X\n", byte(15), byte(16));
    r.print("tmsi = 0x%02X  tmsi = 0x%02X\n", byte(17), byte(18));
    r.print("tmsi = 0x%02X  tmsi = 0x%02X\n", byte(19), byte(20));
    // Bytes 21 to 23 are skipped. The five 32-bit fields then follow at 4-byte steps, from offset
    // 24 to offset 40.
    r.print("tmsi_timestamp = %d \n", dword(24));
    r.print("sys_refresh_timer = %d \n", dword(28));
    r.print("access_timer = %d \n", dword(32));
    r.print("param_download_timer = %d \n", dword(36));
    r.print("tmsi_random_wait_max = %d \n", dword(40));
}

// Rows 0 and 1 are the mode changes with no parser. Rows 2 to 4 decode a data transmission, the
// test setup and the TMSI expiry.
const PARSER_PRIM_T Prim_TpiRr_Parsers[] = {
    /* 000 */ {"TPIRR_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"TPIRR_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    /* 002 */ {"TPIRR_DATA_TX_REQ_PID", Prim_TpiRr_DataTx_Parser, 1},
    /* 003 */ {"TPIRR_TEST_SETUP_REQ_PID", Prim_TpiRr_TestSetup_Parser, 1},
    /* 004 */ {"TPIRR_SET_TMSI_EXP_REQ_PID", Prim_TpiRr_SetTmsiExp_Parser, 1},
    {"", nullptr, 0},
};
