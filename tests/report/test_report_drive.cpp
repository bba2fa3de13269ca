// The report decodes only the interfaces whose decoders feed its hooks. The list is made at build
// time by decoding every primitive of the catalogue over a few bodies; these tests check it against
// other bodies, against the charts' sources worked out from the decoders, and in the INI filter.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive.h"
#include "hook_interfaces.h"
#include "hook_probe.h"
#include "kel_run.h"
#include "parse_interfaces.h"

using namespace kel_report;

namespace {

std::string kinds_text(uint8_t kinds) {
    static constexpr struct {
        HookKind kind;
        const char* name;
    } names[] = {{HOOK_BATTERY, "battery"},
                 {HOOK_BATTERY_IDENTITY, "battery identity"},
                 {HOOK_POWER, "power"},
                 {HOOK_LINK_QUALITY, "link quality"},
                 {HOOK_SYSTEM_TIME, "system time"}};
    std::string text;
    for (const auto& n : names)
        if (kinds & n.kind) text += std::string(text.empty() ? "" : ", ") + n.name;
    return text;
}

// Bodies of random bytes and lengths (0 to 700), a new one for each pass over the catalogue.
std::vector<std::vector<uint8_t>> random_bodies(int count) {
    std::mt19937 rng(20260513);
    std::vector<std::vector<uint8_t>> bodies;
    for (int b = 0; b < count; ++b) {
        std::vector<uint8_t> body(rng() % 701);
        for (auto& byte : body) byte = static_cast<uint8_t>(rng());
        bodies.push_back(std::move(body));
    }
    return bodies;
}

TEST(Drive, NoInterfaceOffTheListFeedsAHookWithOtherBodies) {
    const HookKinds kinds = hook_kinds(random_bodies(8));
    for (int i = 0; i < INTERFACE_COUNT; ++i) {
        if (feeds_hooks(static_cast<unsigned>(i))) continue;
        EXPECT_EQ(kinds[static_cast<size_t>(i)], 0)
            << Interface_Parse_Array[i].name << " handed on " << kinds_text(kinds[static_cast<size_t>(i)]);
    }
}

// Where each chart's values come from, read from the decoders: the interfaces that hand them on
// and nothing else.
TEST(Drive, TheListHoldsTheSourcesOfTheCharts) {
    const struct {
        const char* interface;
        uint8_t kinds;
    } sources[] = {
        {"L1I_L1T_INTER", HOOK_LINK_QUALITY | HOOK_POWER},       // link information, reported power
        {"L1I_DLOG_INTER", HOOK_SYSTEM_TIME | HOOK_LINK_QUALITY},  // the DSP log's time and link errors
        {"L1T_TPI_INTER", HOOK_POWER},                            // the test port's reported power
        {"WORLD_SBCM_INTER", HOOK_BATTERY | HOOK_BATTERY_IDENTITY},
    };
    const HookKinds kinds = hook_kinds(probe_bodies());
    ASSERT_EQ(HOOK_INTERFACES.size(), std::size(sources));
    for (const auto& s : sources) {
        const int id = interface_id_of(s.interface);
        ASSERT_GE(id, 0) << s.interface;
        EXPECT_TRUE(feeds_hooks(static_cast<unsigned>(id))) << s.interface;
        EXPECT_EQ(kinds_text(kinds[static_cast<size_t>(id)]), kinds_text(s.kinds)) << s.interface;
    }
}

// The INI file decides as in kel, and every interface off the list is turned off on top of it.
TEST(Drive, TheFilterDecodesOnlyListedInterfacesTheIniLeavesOn) {
    kel_test::ScratchDir dir;
    const std::string ini = (dir / "kel.ini").string();
    {
        FILE* f = std::fopen(ini.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("L1I_DLOG_INTER OFF\nRR_MM_INTER ON\n", f);
        std::fclose(f);
    }
    Filter filter;
    read_filter(ini.c_str(), filter);
    for (int i = 0; i < INTERFACE_COUNT; ++i) {
        const std::string name = Interface_Parse_Array[i].name;
        const bool expected = name == "L1I_L1T_INTER" || name == "L1T_TPI_INTER" || name == "WORLD_SBCM_INTER";
        EXPECT_EQ(filter.interface_on(static_cast<unsigned>(i)), expected) << name;
    }
}

}  // namespace
