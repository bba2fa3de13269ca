// DTMF_DLOG_INTER (109): DTMF -> diagnostic-log primitives.
#include "parse_interfaces.h"
#include "prim_tables.h"

// The decoder's tone buffer: 65 entries of tone, a spare byte, num_rx and total_rx.
static constexpr size_t TONE_BUFFER_OFFSET = 38;
// Each entry is 6 bytes: tone at byte 0, num_rx as a little-endian word at 2 and total_rx at 4.
static constexpr size_t TONE_BUFFER_ENTRIES = 65;
static constexpr size_t TONE_ENTRY_SIZE = 6;

// Layout: result at 0, time at 4, last valid frame from 8, head at 34, tail at 35, count at 36 and
// the buffer from 38.
static void Prim_DtmfDlog_DecoderInfoInd_Parser(Rec& r) {
    const unsigned result = r.u8(0);
    switch (result) {
        case 0:
            r.print("result = DTMF_VALID_FRAME\n");
            break;
        case 1:
            r.print("result = DTMF_INVALID_FRAME\n");
            break;
        case 2:
            r.print("result = DTMF_VALID_BUT_IGNORE\n");
            break;
        default:
            r.print("result = 0x%02X (UNKNOWN_RESULT)\n", result);
            break;
    }
    r.print("last_system_time = %d\n", static_cast<int>(r.le32(4)));
    // 13 little-endian words from offset 8 fill bytes 8 to 33, which ends just before head at 34.
    r.dump_le_words(r.at(8), "last_valid_frame[] = %s\n", 13);
    r.print("tone_buffer.head = 0x%02X\n", static_cast<unsigned>(r.u8(34)));
    r.print("tone_buffer.tail = 0x%02X\n", static_cast<unsigned>(r.u8(35)));
    r.print("tone_buffer.count = 0x%02X\n", static_cast<unsigned>(r.le16(36)));
    r.print("tone_buffer.buffer[]: \n");
    for (size_t i = 0; i < TONE_BUFFER_ENTRIES; ++i) {
        // Worked example: entry 2 starts at 38 + 2 * 6 = 50, with tone at 50, num_rx at 52 and
        // total_rx at 54. The last entry, 64, starts at 422 and reaches byte 427.
        const size_t entry = TONE_BUFFER_OFFSET + i * TONE_ENTRY_SIZE;
        r.print("\ttone = 0x%02X\tnum_rx = %3d\ttotal_rx = %3d\n",
                static_cast<unsigned>(r.u8(entry)), static_cast<int>(r.le16(entry + 2)),
                static_cast<int>(r.le16(entry + 4)));
    }
}

// Only the decoder information has a body parser.
const PARSER_PRIM_T Prim_DtmfDlog_Parsers[] = {
    /* 000 */ {"DTMFDLOG_DECODER_INFO_IND_PID", Prim_DtmfDlog_DecoderInfoInd_Parser, 1},
    /* 001 */ {"DTMFDLOG_ENCODER_INFO_IND_PID", nullptr, 1},
    {"", nullptr, 0},
};
