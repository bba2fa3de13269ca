// DTMF_DLOG_INTER (109): DTMF -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// The decoder's tone buffer: 65 entries of tone, a spare byte, num_rx and total_rx.
static constexpr size_t TONE_BUFFER_OFFSET = 38;
static constexpr size_t TONE_BUFFER_ENTRIES = 65;
static constexpr size_t TONE_ENTRY_SIZE = 6;

static void Prim_DtmfDlog_DecoderInfoInd_Parser(const uint8_t* prim, char* out, ParseInfo* state) {
    const unsigned result = body_u8(prim, state, 0);
    switch (result) {
        case 0:
            Kel_printf(state, out, "result = DTMF_VALID_FRAME\n");
            break;
        case 1:
            Kel_printf(state, out, "result = DTMF_INVALID_FRAME\n");
            break;
        case 2:
            Kel_printf(state, out, "result = DTMF_VALID_BUT_IGNORE\n");
            break;
        default:
            Kel_printf(state, out, "result = 0x%02X (UNKNOWN_RESULT)\n", result);
            break;
    }
    Kel_printf(state, out, "last_system_time = %d\n", static_cast<int>(body_le32(prim, state, 4)));
    prim_print_lewords_hex(prim, out, state, msg_advance(state, body_of(prim), 8), "last_valid_frame[] = %s\n", 13);
    Kel_printf(state, out, "tone_buffer.head = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 34)));
    Kel_printf(state, out, "tone_buffer.tail = 0x%02X\n", static_cast<unsigned>(body_u8(prim, state, 35)));
    Kel_printf(state, out, "tone_buffer.count = 0x%02X\n", static_cast<unsigned>(body_le16(prim, state, 36)));
    Kel_printf(state, out, "tone_buffer.buffer[]: \n");
    for (size_t i = 0; i < TONE_BUFFER_ENTRIES; ++i) {
        const size_t entry = TONE_BUFFER_OFFSET + i * TONE_ENTRY_SIZE;
        Kel_printf(state, out, "\ttone = 0x%02X\tnum_rx = %3d\ttotal_rx = %3d\n",
                   static_cast<unsigned>(body_u8(prim, state, entry)), static_cast<int>(body_le16(prim, state, entry + 2)),
                   static_cast<int>(body_le16(prim, state, entry + 4)));
    }
}

PARSER_PRIM_T Prim_DtmfDlog_Parsers[] = {
    /* 000 */ {"DTMFDLOG_DECODER_INFO_IND_PID", Prim_DtmfDlog_DecoderInfoInd_Parser, 1},
    /* 001 */ {"DTMFDLOG_ENCODER_INFO_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
