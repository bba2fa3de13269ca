// Physical-layer state and decoders shared between interface files (and with the DSP log decoders).
#pragma once

#include <cstdint>

#include "parse_msg.h"

// Eb/N0 estimate in dB from a signal-quality estimate: 10 * log10(32768 / sqe) with the quotient in
// float, kept as a 32-bit float.
// A zero or negative sqe gives an infinity or not-a-number.
float l1_link_quality(int16_t sqe);

// Prints the sqe line: with a positive sqe also the stored link-quality value less 3 dB.
void l1_print_sqe_line(Rec& r, int16_t sqe);

// Reported-power decoder, shared by the physical-layer task and the test-port interface.
void Prim_L1iL1t_ReportedPowerInd_Parser(Rec& r);

// Data-link link-control word and payload decoders: one layout each for both directions.
void Prim_DlL1_LcwTxReq_Parser(Rec& r);
void Prim_DlL1_PayloadTxReq_Parser(Rec& r);
// Prints the fields of the 26-byte data-link payload that starts at payload.
void dl_print_payload(Rec& r, const uint8_t* payload);
