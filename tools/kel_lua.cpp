// Writes kel.lua, Wireshark's dissector for the packets of `kel -pcap`, with the interface and
// primitive names of kel's catalogue: kel_lua [FILE] (standard output without FILE).
#include <cstdio>
#include <string>

#include "parse_interfaces.h"
#include "version.h"

namespace {

// A Lua string literal of a catalogue name.
std::string quoted(const char* text) {
    std::string q = "\"";
    for (const char* p = text; *p; ++p) {
        if (*p == '"' || *p == '\\') q += '\\';
        q += *p;
    }
    return q + '"';
}

// The names, as Lua tables indexed by id: interfaces[id] and primitives[id][prim]. The end row has
// no name and stays out, so its id reads as unknown like the ids past the catalogue.
void write_catalogue(FILE* out) {
    std::fputs("local interfaces = {\n", out);
    for (int id = 0; id < INTERFACE_END_ROW; ++id)
        std::fprintf(out, "  [%d] = %s,\n", id, quoted(Interface_Parse_Array[id].name).c_str());
    std::fputs("}\n\nlocal primitives = {\n", out);
    for (int id = 0; id < INTERFACE_END_ROW; ++id) {
        const int count = prim_count(id);
        if (count == 0) continue;
        std::fprintf(out, "  [%d] = {", id);
        for (int p = 0; p < count; ++p)
            std::fprintf(out, "%s[%d] = %s,", p % 4 == 0 ? "\n    " : " ", p,
                         quoted(Interface_Parse_Array[id].prims[p].name).c_str());
        std::fputs("\n  },\n", out);
    }
    std::fputs("}\n", out);
}

constexpr const char* DISSECTORS = R"lua(
local function interface_name(id)
  return interfaces[id] or string.format("unknown (%d)", id)
end

local function primitive_name(interface_id, id)
  local names = primitives[interface_id]
  return names and names[id] or string.format("unknown (%d)", id)
end

-- The record: allocation sequence number, 12-byte primitive header and body, as in the log.
local kel = Proto("kel", "Zenthar handset log record")
local f = {
  seq = ProtoField.uint16("kel.seq", "Allocation sequence number", base.DEC),
  interface = ProtoField.string("kel.interface", "Interface"),
  interface_id = ProtoField.uint8("kel.interface_id", "Interface id", base.DEC_HEX),
  primitive = ProtoField.string("kel.primitive", "Primitive"),
  primitive_id = ProtoField.uint8("kel.primitive_id", "Primitive id", base.DEC),
  size = ProtoField.uint16("kel.size", "Body size", base.DEC),
  destsub = ProtoField.uint16("kel.destsub", "DestSub", base.HEX),
  qid = ProtoField.uint8("kel.qid", "Qid", base.HEX),
  fid = ProtoField.uint8("kel.fid", "Fid", base.HEX),
  ev = ProtoField.uint16("kel.ev", "Ev", base.HEX, nil, 0x000F),
  subaddr = ProtoField.uint16("kel.subaddr", "SubAddr", base.HEX, nil, 0xFFF0),
  spare = ProtoField.bytes("kel.spare", "Not interpreted"),
  body = ProtoField.bytes("kel.body", "Body"),
}
kel.fields = f
local short_record = ProtoExpert.new("kel.short", "Record shorter than its header or its size",
                                     expert.group.MALFORMED, expert.severity.ERROR)
kel.experts = { short_record }

local HEADER = 14  -- sequence number and primitive header

function kel.dissector(tvb, pinfo, tree)
  pinfo.cols.protocol = "kel"
  local length = tvb:len()
  local t = tree:add(kel, tvb(0, length))
  if length < HEADER then
    t:add_proto_expert_info(short_record)
    pinfo.cols.info = "record cut short"
    return length
  end
  local interface_id = tvb(2, 1):uint()
  local primitive_id = tvb(3, 1):uint()
  local size = tvb(4, 2):le_uint()
  local iname = interface_name(interface_id)
  local pname = primitive_name(interface_id, primitive_id)
  t:append_text(string.format(", %s %s", iname, pname))
  t:add_le(f.seq, tvb(0, 2))
  t:add(f.interface, tvb(2, 1), iname)
  t:add(f.interface_id, tvb(2, 1))
  t:add(f.primitive, tvb(3, 1), pname)
  t:add(f.primitive_id, tvb(3, 1))
  t:add_le(f.size, tvb(4, 2))
  t:add_le(f.destsub, tvb(6, 2))
  t:add(f.qid, tvb(8, 1))
  t:add(f.fid, tvb(9, 1))
  t:add_le(f.ev, tvb(10, 2))
  t:add_le(f.subaddr, tvb(10, 2))
  t:add(f.spare, tvb(12, 2))
  local held = length - HEADER
  if held > 0 then t:add(f.body, tvb(HEADER, math.min(size, held))) end
  if held < size then t:add_proto_expert_info(short_record) end
  pinfo.cols.info = string.format("%s %s size %d", iname, pname, size)
  return length
end

-- An air-interface message of the handset's own protocols (radio resource, short-burst
-- messaging) that a record carries: kel's name of it, then its octets.
local air = Proto("kel_air", "Zenthar handset air-interface message")
local a = {
  name = ProtoField.string("kel_air.name", "Message"),
  discriminator = ProtoField.uint8("kel_air.discriminator", "Protocol discriminator", base.DEC, nil, 0x0F),
  transaction = ProtoField.uint8("kel_air.transaction", "Transaction identifier or skip indicator", base.DEC, nil, 0xF0),
  message_type = ProtoField.uint8("kel_air.message_type", "Message type", base.HEX),
  content = ProtoField.bytes("kel_air.content", "Content"),
}
air.fields = a

function air.dissector(tvb, pinfo, tree)
  pinfo.cols.protocol = "kel"
  local length = tvb:len()
  local t = tree:add(air, tvb(0, length))
  if length < 1 then return length end
  local name_length = math.min(tvb(0, 1):uint(), length - 1)
  local name = name_length > 0 and tvb(1, name_length):string() or ""
  if name_length > 0 then t:add(a.name, tvb(1, name_length)) end
  t:append_text(", " .. name)
  local at = 1 + name_length
  if length > at then
    t:add(a.discriminator, tvb(at, 1))
    t:add(a.transaction, tvb(at, 1))
  end
  if length > at + 1 then t:add(a.message_type, tvb(at + 1, 1)) end
  if length > at + 2 then t:add(a.content, tvb(at + 2)) end
  pinfo.cols.info = name
  return length
end
)lua";

}  // namespace

int main(int argc, char** argv) {
    FILE* out = stdout;
    if (argc > 1) {
        out = std::fopen(argv[1], "w");
        if (!out) {
            std::fprintf(stderr, "kel_lua: cannot write %s\n", argv[1]);
            return 1;
        }
    }
    std::fprintf(out,
                 "-- kel.lua: Wireshark dissectors for the capture files of `kel -pcap` (Zenthar handset logs).\n"
                 "-- Made by kel_lua from kel's catalogue for CP version %s; do not edit.\n"
                 "-- Load it with `tshark -X lua_script:kel.lua` or put it into Wireshark's Lua plugin folder.\n\n",
                 sz_cp_code_version);
    write_catalogue(out);
    std::fputs(DISSECTORS, out);
    const bool written = std::ferror(out) == 0;
    if ((out != stdout && std::fclose(out) != 0) || !written) {
        std::fprintf(stderr, "kel_lua: writing failed\n");
        return 1;
    }
    return 0;
}
