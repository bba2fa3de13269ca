// Catalogue look-ups for the report; an id without a row reads as "unknown".
#include "names.h"

#include "parse_interfaces.h"

namespace kel_report {

bool known_interface(uint8_t interface_id) { return interface_id < INTERFACE_END_ROW; }

bool known_prim(uint8_t interface_id, uint8_t prim_id) {
    return known_interface(interface_id) && prim_id < prim_count(interface_id);
}

std::string interface_name(uint8_t interface_id) {
    if (!known_interface(interface_id)) return "unknown";
    return Interface_Parse_Array[interface_id].name;
}

std::string prim_name(uint8_t interface_id, uint8_t prim_id) {
    if (!known_prim(interface_id, prim_id)) return "unknown";
    return Interface_Parse_Array[interface_id].prims[prim_id].name;
}

}  // namespace kel_report
