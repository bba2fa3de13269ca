// TPIL3_RR_INTER (15): test-port -> radio-resource primitives.
#include <cstddef>
#include <cstdint>

#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_TpiRr_DataTx_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "timeout = 0x%08X\n", body_le32(prim, state, 0));
    Kel_printf(state, out, "del_cnf = 0x%08X\n", body_le32(prim, state, 4));
    Kel_printf(state, out, "sapi = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 8)));
    const unsigned sdu_size = body_le16(prim, state, 10);
    Kel_printf(state, out, "sdu_size = 0x%04X\n", sdu_size);
    prim_print_bytes_hex(prim, out, state, msg_advance(state, body_of(prim), 12), "inc_start = %s\n",
                         static_cast<int>(sdu_size));
}

static void Prim_TpiRr_SetTmsiExp_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "tmsi_exp= %d \n", static_cast<int32_t>(body_le32(prim, state, 0)));
}

static void Prim_TpiRr_TestSetup_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    auto byte = [&](size_t off) { return static_cast<unsigned>(body_u8(prim, state, off)); };
    auto word = [&](size_t off) { return static_cast<int>(body_le16(prim, state, off)); };
    auto dword = [&](size_t off) { return static_cast<int32_t>(body_le32(prim, state, off)); };
    Kel_printf(state, out, "param_timestamp = %d \n", dword(0));
    Kel_printf(state, out, "grid_code.x_coord = %d km.\n", word(4));
    Kel_printf(state, out, "grid_code.y_coord = %d km.\n", word(6));
    Kel_printf(state, out, "grid_code.z_coord = %d km.\n", word(8));
    Kel_printf(state, out, "acq_class = %d \n", word(10));
    Kel_printf(state, out, "lai.mcc = 0x%02X  lai.mcc = 0x%02X\n", byte(12), byte(13));
    Kel_printf(state, out, "lai.mnc = 0x%02X\n", byte(14));
    Kel_printf(state, out, "lai.lac = 0x%02X  lai.lac = 0x%02X\n", byte(15), byte(16));
    Kel_printf(state, out, "tmsi = 0x%02X  tmsi = 0x%02X\n", byte(17), byte(18));
    Kel_printf(state, out, "tmsi = 0x%02X  tmsi = 0x%02X\n", byte(19), byte(20));
    Kel_printf(state, out, "tmsi_timestamp = %d \n", dword(24));
    Kel_printf(state, out, "sys_refresh_timer = %d \n", dword(28));
    Kel_printf(state, out, "access_timer = %d \n", dword(32));
    Kel_printf(state, out, "param_download_timer = %d \n", dword(36));
    Kel_printf(state, out, "tmsi_random_wait_max = %d \n", dword(40));
}

PARSER_PRIM_T Prim_TpiRr_Parsers[] = {
    /* 000 */ {"TPIRR_CHG_TEST_MODE_REQ_PID", nullptr, 1},
    /* 001 */ {"TPIRR_CHG_IDLE_MODE_REQ_PID", nullptr, 1},
    /* 002 */ {"TPIRR_DATA_TX_REQ_PID", Prim_TpiRr_DataTx_Parser, 1},
    /* 003 */ {"TPIRR_TEST_SETUP_REQ_PID", Prim_TpiRr_TestSetup_Parser, 1},
    /* 004 */ {"TPIRR_SET_TMSI_EXP_REQ_PID", Prim_TpiRr_SetTmsiExp_Parser, 1},
    {"", nullptr, 0},
};
