// Which interfaces' decoders hand values to the report hooks, found by running the decoders: the
// source of the list of interfaces the report decodes (see hook_list.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "parse_interfaces.h"

namespace kel_report {

// The kinds of value a decoder hands to the hooks, one bit each.
enum HookKind : uint8_t {
    HOOK_BATTERY = 1,
    HOOK_BATTERY_IDENTITY = 2,
    HOOK_POWER = 4,
    HOOK_LINK_QUALITY = 8,
    HOOK_SYSTEM_TIME = 16,
};

// Per interface id, the kinds of value its records handed on.
using HookKinds = std::array<uint8_t, INTERFACE_COUNT>;

// Decodes a record of every primitive of the catalogue with each of the bodies, every interface and
// primitive turned on, and notes for each interface the kinds of value handed to the hooks while
// its records were decoded.
HookKinds hook_kinds(const std::vector<std::vector<uint8_t>>& bodies);

// The bodies the list is made with, so that a decoder branching on a field's value meets the values
// it looks for: 64 bytes of each byte value; 64 bytes of a 16-bit word below 256 over and over, in
// either byte order (opcodes and types of two bytes); 600 bytes (longer than any decoder reads) of
// a few values that set and clear flags, lengths and presence bits.
std::vector<std::vector<uint8_t>> probe_bodies();

}  // namespace kel_report
