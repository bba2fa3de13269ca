// Radio-link-protocol frame printer and the IL2R/DCMP decoders that serve more than one interface.
#pragma once

#include <cstdint>

#include "parse_msg.h"

// Prints an IRLP frame that starts at frame. Transmit frames (towards the network) hold their bytes bit-reversed
// and are read through the reversal; received frames are read as stored.
void irlp_print_frame(Rec& r, const uint8_t* frame, bool received);

// One layout for both directions.
void Prim_IrlpIl2r_XidCnf_Parser(Rec& r);
void Prim_IrlpIl2r_DataInd_Parser(Rec& r);
void Prim_Il2rAny_DataInd_Parser(Rec& r);
void Prim_Il2rAny_BreakInd_Parser(Rec& r);
void Prim_Il2rDcmp_DataInd_Parser(Rec& r);
void Prim_Il2rAtc_IrlpParamInd_Parser(Rec& r);
void Prim_Il2rAtc_DcmpParamInd_Parser(Rec& r);
