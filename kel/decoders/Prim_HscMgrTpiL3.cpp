// HSC_TPIL3_INTER (16): HSC -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_HscMgrTpiL3_Hsdi_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "key_number = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 0)));
}

static void Prim_HscMgrTpiL3_HsConfigInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    Kel_printf(state, out, "hs_product_code = 0x%x\n", static_cast<unsigned>(body_le16(prim, state, 0)));
}

PARSER_PRIM_T Prim_HscMgrTpiL3_Parsers[] = {
    /* 000 */ {"HSCMGRTPIL3_HSDI_PID", Prim_HscMgrTpiL3_Hsdi_Parser, 1},
    /* 001 */ {"HSCMGRTPIL3_HS_CONFIG_IND_PID", Prim_HscMgrTpiL3_HsConfigInd_Parser, 1},
    /* 002 */ {"HSCMGRTPIL3_RSHS_PID", nullptr, 1},
    {"", nullptr, 0},
};
