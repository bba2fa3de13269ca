// The air-interface ("peer-to-peer") message dispatcher that carrier primitives hand their message to.
#pragma once

#include <cstdint>

#include "parse_msg.h"

// A content decoder: (octet 2 of the message, output, r, the carrier's length value).
using PeerContentParser = void (*)(const uint8_t* content, Rec& r, uint16_t length);

// One row of a message-type table: the first row whose type equals octet 1 wins.
struct PeerMsgType {
    uint8_t msg_type;
    const char* name;
    PeerContentParser parser;  // nullptr: the message is only named
};

// Names the message at msg (octet 0) and, with -p and content_flag 1, decodes its content.
// direction: 0 sent by the handset, non-zero received from the network.
void Kel_Main_ParsePeerToPeerMsg(Rec& r, const uint8_t* msg, uint16_t direction,
                                 uint16_t content_flag, uint16_t length);
