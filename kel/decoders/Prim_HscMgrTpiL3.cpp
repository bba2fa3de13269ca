// HSC_TPIL3_INTER (16): HSC -> test-port primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

static void Prim_HscMgrTpiL3_Hsdi_Parser(Rec& r) {
    // Only byte 0 is read, and it is printed as two hex digits.
    r.print("key_number = 0x%02X\n", static_cast<unsigned>(r.u8(0)));
}

static void Prim_HscMgrTpiL3_HsConfigInd_Parser(Rec& r) {
    // Only the 16-bit field at offset 0 is read; %x prints it without zero padding, so 0x0012
    // shows as 0x12.
    r.print("hs_product_code = 0x%x\n", static_cast<unsigned>(r.le16(0)));
}

// Of the three ids, only 0 and 1 have decoders; the final row ends the table.
const PARSER_PRIM_T Prim_HscMgrTpiL3_Parsers[] = {
    /* 000 */ {"HSCMGRTPIL3_HSDI_PID", Prim_HscMgrTpiL3_Hsdi_Parser, 1},
    /* 001 */ {"HSCMGRTPIL3_HS_CONFIG_IND_PID", Prim_HscMgrTpiL3_HsConfigInd_Parser, 1},
    /* 002 */ {"HSCMGRTPIL3_RSHS_PID", nullptr, 1},
    {"", nullptr, 0},
};
