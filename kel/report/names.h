// Names of interfaces and primitives from kel's catalogue, for the report's tables.
#pragma once

#include <cstdint>
#include <string>

namespace kel_report {

std::string interface_name(uint8_t interface_id);
std::string prim_name(uint8_t interface_id, uint8_t prim_id);
// Whether the catalogue has a row for the interface, and a name for the primitive on it.
bool known_interface(uint8_t interface_id);
bool known_prim(uint8_t interface_id, uint8_t prim_id);

}  // namespace kel_report
