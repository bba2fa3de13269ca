// kel-report-hook-list: writes the header of the interfaces the report decodes, those whose decoders
// handed a value to a hook when every primitive of the catalogue was decoded (hook_probe.h). Run at
// build time, so the list follows the decoders.
//
//   kel-report-hook-list OUTPUT.h
#include <cstdio>
#include <string>

#include "hook_probe.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kel-report-hook-list OUTPUT.h\n");
        return 2;
    }
    const kel_report::HookKinds kinds = kel_report::hook_kinds(kel_report::probe_bodies());
    std::string ids, names;
    int count = 0;
    for (int i = 0; i < INTERFACE_END_ROW; ++i) {
        if (!kinds[static_cast<size_t>(i)]) continue;
        ids += (count ? ", " : "") + std::to_string(i);
        names += std::string("//   ") + std::to_string(i) + " " + Interface_Parse_Array[i].name + "\n";
        ++count;
    }
    if (count == 0) {
        std::fprintf(stderr, "kel-report-hook-list: no decoder handed a value to a hook\n");
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "kel-report-hook-list: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// The interfaces whose decoders hand values to the report hooks, by id; written at build time\n"
                 "// by kel-report-hook-list from a run of every decoder of the catalogue:\n"
                 "%s"
                 "#pragma once\n\n"
                 "#include <array>\n\n"
                 "namespace kel_report {\n\n"
                 "inline constexpr std::array<unsigned, %d> HOOK_INTERFACES = {%s};\n\n"
                 "}  // namespace kel_report\n",
                 names.c_str(), count, ids.c_str());
    const bool written = std::fclose(out) == 0;
    return written ? 0 : 1;
}
