// IRLP_L1_INTER (93): radio-link-protocol -> physical-layer primitives.
// Also holds the IRLP frame printer, which the received-payload decoder shares.
#include <algorithm>
#include <cstdio>

#include "irlp_shared.h"
#include "parse_interfaces.h"
#include "prim_tables.h"

namespace {

// Frame types, bits 0-1 of the first frame byte.
constexpr unsigned I_FRAME = 0, S_FRAME = 1, N_FRAME = 2, U_FRAME = 3;
// Data part of an N frame; every other frame has 32 data bytes.
constexpr size_t N_FRAME_DATA = 35, FRAME_DATA = 32;
// IL2R data lengths that stand for breaks.
constexpr unsigned BREAK_ACK = 62, DESTRUCTIVE_BREAK = 63;
// U-frame modifier of the XID frame and XID identifier of the V.42bis parameters.
constexpr unsigned XID_MODIFIER = 23, XID_V42BIS = 116;

// One frame as the decoder sees it: where it starts, and whether its fields are read bit-reversed.
struct Frame {
    const uint8_t* start;
    bool reversed;  // transmit frames are stored with the bits of every byte reversed
    bool received;
};

bool frame_has(const Rec& r, const Frame& f, size_t k) {
    return r.advance(f.start, k) != r.end();
}
uint8_t stored_byte(const Rec& r, const Frame& f, size_t k) { return r.u8_at(f.start, k); }
uint8_t reversed_byte(const Rec& r, const Frame& f, size_t k) {
    const uint8_t b = stored_byte(r, f, k);
    return parser_swap_byte(b);
}
// A frame field byte: bytes at or past the end of the record read as 0.
uint8_t field(const Rec& r, const Frame& f, size_t k) {
    return f.reversed ? reversed_byte(r, f, k) : stored_byte(r, f, k);
}
// Number of frame bytes from k on that lie inside the record, at most n.
size_t bytes_inside(const Rec& r, const Frame& f, size_t k, size_t n) {
    size_t have = 0;
    while (have < n && frame_has(r, f, k + have)) ++have;
    return have;
}

// The bit-reversed bytes k..k+n-1 as one run of hex digits; cut at the end of the record like a byte dump.
void print_reversed_run(Rec& r, const Frame& f, size_t k, size_t n) {
    char text[2 * (N_FRAME_DATA + 1) + 1] = "";
    n = bytes_inside(r, f, k, n);
    for (size_t i = 0; i < n; ++i) std::snprintf(text + 2 * i, 3, "%02X", reversed_byte(r, f, k + i));
    r.print("%s\n", text);
}

// The three groups of the frame (header, data, FCS), as stored or bit-reversed.
void print_groups(Rec& r, const Frame& f, size_t data_len, bool reversed) {
    const size_t offsets[3] = {0, 4, 4 + data_len};
    const size_t sizes[3] = {4, data_len, 3};
    for (int g = 0; g < 3; ++g) {
        if (reversed) {
            print_reversed_run(r, f, offsets[g], sizes[g]);
        } else {
            r.dump_hex(r.advance(f.start, offsets[g]), "%s\n",
                       static_cast<int>(sizes[g]));
        }
    }
}

// Every data byte is a piece of its own; a line end follows every tenth and the last one.
void print_data_hex(Rec& r, const Frame& f, size_t data_len) {
    const size_t n = bytes_inside(r, f, 4, data_len);
    for (size_t i = 0; i < n; ++i) {
        r.print("%02X", field(r, f, 4 + i));
        if ((i + 1) % 10 == 0 || i + 1 == n) r.print("\n");
    }
}

// Heading of a frame: arrows and direction follow the frame's way.
const char* arrows(const Frame& f) { return f.received ? ">>>" : "<<<"; }
const char* way(const Frame& f) { return f.received ? "from" : "to"; }

// IL2R data carried in an I or N frame from byte 5: a break code or characters.
void print_il2r_data(Rec& r, const Frame& f, unsigned length) {
    if (length == BREAK_ACK) {
        r.print("Break Acknowledge = %d\n", length);
    } else if (length == DESTRUCTIVE_BREAK) {
        r.print("Destructive Break = %d\n", length);
    } else if (length != 0) {
        char text[DESTRUCTIVE_BREAK + 1];
        size_t t = 0;
        const size_t n = bytes_inside(r, f, 5, length);
        for (size_t i = 0; i < n; ++i) {
            const uint8_t c = field(r, f, 5 + i);
            if (c) text[t++] = static_cast<char>(c);  // a zero byte adds nothing, as in a character dump
        }
        text[t] = '\0';
        r.print("Data (ASCII) =\n");
        r.print("%s\n", text);
    }
}

void print_i_frame(Rec& r, const Frame& f) {
    const unsigned b0 = field(r, f, 0);
    r.print("%s-----I_FRAME----%s (%s the network)\n", arrows(f), arrows(f), way(f));
    r.print("C/R=%d, P/F=%d, BUSY=%d, N(S)=%d, N(R)=%d\n", (b0 >> 2) & 1, (b0 >> 3) & 1, (b0 >> 4) & 1,
            field(r, f, 1), field(r, f, 2));
    r.print("HCS  = %02X\n", field(r, f, 3));
    const unsigned pdu = field(r, f, 4);
    const unsigned x_bit = (pdu & 0x40) ? 1 : 0, length = pdu & 0x3F;
    if (f.received) {
        r.print("IL2R: \n     X-Bit = %d, PDU-data-length = %d\n", x_bit, length);
    } else {
        r.print("X-Bit = %d, PDU-data-length = %d\n", x_bit, length);
    }
    print_il2r_data(r, f, length);
    if (f.received) {
        r.dump_hex(r.advance(f.start, 36), "FCS = %s\n", 3);
    } else {
        char text[7] = "";
        const size_t n = bytes_inside(r, f, 36, 3);
        for (size_t i = 0; i < n; ++i) std::snprintf(text + 2 * i, 3, "%02X", field(r, f, 36 + i));
        r.print("FCS  = %s\n", text);
    }
}

void print_s_frame(Rec& r, const Frame& f) {
    const unsigned b0 = field(r, f, 0);
    // A received S frame keeps its P/F bit in bit 7.
    const unsigned pf = f.received ? (b0 >> 7) & 1 : (b0 >> 3) & 1;
    r.print("%s-----S_FRAME----%s (%s the network)\n", arrows(f), arrows(f), way(f));
    r.print("C/R=%d, P/F=%d, BUSY=%d, N(R)=%d\n", (b0 >> 2) & 1, pf, (b0 >> 4) & 1, field(r, f, 2));
    const unsigned abn = field(r, f, 4), abn_length = field(r, f, 5);
    if (f.received) {
        r.print("irlp_rx_abn = %d, irlp_rx_abn_length = %d\n", abn, abn_length);
    } else {
        r.print("ABN: %d     ABN-length: %d\n", abn, abn_length);
    }
    if (abn_length == 0) return;
    // One bit per frame from byte 6, least significant bit first; only bits inside the record are shown.
    const size_t bits = std::min<size_t>(abn_length, 8 * bytes_inside(r, f, 6, (abn_length + 7) / 8));
    auto bit = [&](size_t i) { return (field(r, f, 6 + i / 8) >> (i % 8)) & 1; };
    r.print("ABN field:\n");
    char line[9];
    for (size_t i = 0; i < bits; i += 8) {
        size_t n = 0;
        for (; n < 8 && i + n < bits; ++n) line[n] = bit(i + n) ? '1' : '0';
        line[n] = '\0';
        r.print("%s\n", line);
    }
    r.print("Received   :   Not Received\n");
    for (size_t i = 0; i < bits; ++i) {
        const unsigned number = (abn + i) & 0xFF;
        if (bit(i)) {
            r.print("%d\n", number);
        } else {
            r.print("               %d\n", number);
        }
    }
}

void print_n_frame(Rec& r, const Frame& f) {
    r.print("%s-----N_FRAME----%s (%s the network)\n", arrows(f), arrows(f), way(f));
    r.print("N(S)=%d\n", field(r, f, 1));
    const unsigned pdu = field(r, f, 4);
    const unsigned length = pdu & 0x3F;
    r.print("IL2R:\n     X-Bit = %d, PDU-data-length = %d\n", (pdu & 0x40) ? 1 : 0, length);
    print_il2r_data(r, f, length);
}

constexpr CodeName xid_labels[] = {
    {0, "Parameter delimiter = "},
    {17, "IRLP Version Number = "},
    {33, "IWF to ZTU window size (k) = "},
    {49, "ZTU to IWF window size (k) = "},
    {65, "Acknowledgement time (T1) = "},
    {81, "Re-transmission attempts (N2) = "},
    {97, "Reply delay (T2) = "},
    {193, "IWF to ZTU supervisory frame rate (r) = "},
    {209, "ZTU to IWF supervisory frame rate (r) = "},
    {225, "Re-sequencing time (T4) = "},
    {241, "Mode of operation = "},
};

const char* xid_label(unsigned id) { return code_name(xid_labels, id, "Invalid XID CMD = "); }

// (identifier, value) pairs from byte 4, up to a stored zero byte or the end of the record. A transmit frame
// holds at most seven V.42bis parameters.
void print_xid_parameters(Rec& r, const Frame& f) {
    size_t k = 4;
    unsigned v42bis_bytes = 0;
    while (frame_has(r, f, k) && stored_byte(r, f, k) != 0) {
        const unsigned id = field(r, f, k);
        if (id == XID_V42BIS) {
            if (!frame_has(r, f, k + 4)) return;
            const unsigned p0 = field(r, f, k + 1) & 3;
            const unsigned p1 = field(r, f, k + 2) | field(r, f, k + 3) << 8;
            const unsigned p2 = field(r, f, k + 4);
            if (f.received) {
                r.print("V.42bis Param: P0=%d ", p0);
            } else {
                r.print("V.42bis Param: P0=%d, ", p0);
            }
            r.print("P1=0x%04X, P2=%d \n", p1, p2);
            k += 5;
            if (!f.received) {
                v42bis_bytes += 5;
                if (v42bis_bytes > 31) return;
            }
        } else {
            if (!frame_has(r, f, k + 1)) return;
            char value[4];
            std::snprintf(value, sizeof value, "%u", static_cast<unsigned>(field(r, f, k + 1)));
            r.print("%s", xid_label(id));
            r.print("%s\n", value);
            k += 2;
        }
    }
}

void print_u_frame(Rec& r, const Frame& f) {
    const unsigned b0 = field(r, f, 0);
    const unsigned cr = (b0 >> 2) & 1;
    const char* a = arrows(f);
    switch (field(r, f, 1) & 0x1F) {
        case 3: r.print("%s----DM_FRAME----%s (%s the network)\n", a, a, way(f)); break;
        case 7: r.print("%s---SABM_FRAME---%s (%s the network)\n", a, a, way(f)); break;
        case 8: r.print("%s---DISC_FRAME---%s (%s the network)\n", a, a, way(f)); break;
        case 12: r.print("%s----UA_FRAME----%s (%s the network)\n", a, a, way(f)); break;
        case 15: r.print("%s---NULL_FRAME---%s (%s the network)\n", a, a, way(f)); break;
        case XID_MODIFIER:
            r.print("%s----XID_%s_FRAME---%s (%s the network)\n", a, cr ? "CMD" : "RESP", a, way(f));
            break;
        case 28: r.print("%s---TEST_FRAME---%s (%s the network)\n", a, a, way(f)); break;
        default: r.print("%s--UNKNOWN_FRAME-%s (%s the network)\n", a, a, way(f)); return;
    }
    r.print("C/R=%d, P/F=%d, R(S)=%d\n", cr, (b0 >> 3) & 1, field(r, f, 2));
    if ((field(r, f, 1) & 0x1F) == XID_MODIFIER) print_xid_parameters(r, f);
}

}  // namespace

void irlp_print_frame(Rec& r, const uint8_t* frame, bool received) {
    const Frame f{frame, !received, received};
    const unsigned type = field(r, f, 0) & 3;
    const size_t data_len = type == N_FRAME ? N_FRAME_DATA : FRAME_DATA;
    // The "unswapped" view is the other one than the fields are read from, the "swapped" view the fields' own.
    r.print("Unswapped payload =\n");
    print_groups(r, f, data_len, received);
    r.print("Swapped payload =\n");
    print_groups(r, f, data_len, !received);
    r.print("Data (HEX) =\n");
    print_data_hex(r, f, data_len);
    switch (type) {
        case I_FRAME: print_i_frame(r, f); break;
        case S_FRAME: print_s_frame(r, f); break;
        case N_FRAME: print_n_frame(r, f); break;
        case U_FRAME: print_u_frame(r, f); break;
    }
}

static void Prim_IrlpL1_PayloadTxReq_Parser(Rec& r) {
    irlp_print_frame(r, r.body(), false);
}

const PARSER_PRIM_T Prim_IrlpL1_Parsers[] = {
    /* 000 */ {"IRLPPH_IDT_START_REQ_PID", nullptr, 1},
    /* 001 */ {"IRLPPH_IDT_STOP_REQ_PID", nullptr, 1},
    /* 002 */ {"IRLPPH_PAYLOAD_TX_REQ_PID", Prim_IrlpL1_PayloadTxReq_Parser, 1},
    {"", nullptr, 0},
};
