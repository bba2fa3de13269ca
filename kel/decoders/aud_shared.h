// Names shared between the audio-log decoders and the interface-processor decoders.
#pragma once

#include <cstdint>

// Name of a control-processor -> vocoder opcode; "UNKNOWN" outside 0x40-0x70.
const char* Prim_AudLog_GetCpToVocString(uint8_t opcode);
