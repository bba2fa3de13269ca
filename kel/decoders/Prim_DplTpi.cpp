// DPL_TPI_INTER (171): DPL -> test-port primitives.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "parse_interfaces.h"
#include "prim_tables.h"
#include "tpi_opcodes.h"

constexpr unsigned TPI_OPCODE_KEYS = 154;

// Text of one byte of a KEYS message; nullptr for bytes that add nothing.
static const char* key_text(uint8_t key) {
    switch (key) {
        case 0: return "Release: ";
        case 1: return "Press: ";
        case 8: return "[CLR]";
        case 18: return "[END]";
        case 20: return "[SEND]";
        case 35: return "#";
        case 42: return "*";
        case 43: return "+";
        case 48: return "0";
        case 49: return "1";
        case 50: return "2";
        case 51: return "3";
        case 52: return "4";
        case 53: return "5";
        case 54: return "6";
        case 55: return "7";
        case 56: return "8";
        case 57: return "9";
        case 60: return "[VOLUP]";
        case 61: return "[VOLDN]";
        case 62: return "[RCL]";
        case 63: return "[STO]";
        case 64: return "[FCN]";
        case 65: return "[MENU]";
        case 66: return "[ALPHA]";
        case 67: return "[HOOKOFF]";
        case 68: return "[HOOKON]";
        case 70: return "[SMS]";
        case 71: return "[OPTION]";
        case 72: return "[A_Z]";
        case 73: return "[SOFT]";
        case 74: return "[PHONEBK]";
        case 75: return "[INFO]";
        case 76: return "[QUICKACCESS]";
        case 77: return "[LEFTARROW]";
        case 78: return "[RIGHTARROW]";
        case 79: return "[KEYPADLOCK]";
        default: return nullptr;
    }
}

// The key text of a KEYS message: every body byte in turn (the opcode itself adds nothing). The
// text ends with the last key that fits whole into one printed piece ("Keys = " and the line end
// included), so a long record cannot overflow the formatting buffer.
static void print_keys(Rec& r) {
    constexpr size_t KEY_TEXT_MAX = TMP_STR_SIZE - 1 - (sizeof "Keys = \n" - 1);
    char keys[TMP_STR_SIZE];
    size_t len = 0;
    const unsigned size = r.size();
    for (unsigned i = 0; i < size; ++i) {
        const char* text = key_text(r.u8(i));
        if (!text) continue;
        const size_t n = std::strlen(text);
        if (len + n > KEY_TEXT_MAX) break;
        std::memcpy(keys + len, text, n);
        len += n;
    }
    keys[len] = '\0';
    r.print("Keys = %s\n", keys);
}

static void Prim_DplTpi_RxMsg_Parser(Rec& r) {
    const unsigned opcode = r.u8(0);
    r.print("Opcode = %s (0x%02X)\n", tpi_rx_opcodes[opcode], opcode);
    if (opcode == TPI_OPCODE_KEYS) print_keys(r);
}

const PARSER_PRIM_T Prim_DplTpi_Parsers[] = {
    /* 000 */ {"DPL_TPI_RX_MSG_PID", Prim_DplTpi_RxMsg_Parser, 1},
    /* 001 */ {"DPL_TPI_CONNECTED_PID", nullptr, 1},
    {"", nullptr, 0},
};
