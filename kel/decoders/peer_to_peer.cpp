// Placeholder until the message-type tables land.
#include "peer_to_peer.h"

void Kel_Main_ParsePeerToPeerMsg(char*, ParseInfo*, const uint8_t*, uint16_t, uint16_t, uint16_t) {}
