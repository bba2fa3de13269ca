// The report decodes only the interfaces whose decoders feed its hooks: every primitive of the
// catalogue, decoded with bodies of several byte patterns, hands values on only from those.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive.h"
#include "logbuild.h"
#include "options.h"
#include "parse_interfaces.h"
#include "run_reader.h"

using namespace kel_report;

namespace {

struct HookLog {
    unsigned current_interface = 0, current_prim = 0;  // of the record being decoded
    std::array<unsigned, 4> from_listed{};  // battery, power, link quality, system time
    std::vector<std::string> from_others;   // "kind interface/primitive"

    void value(int kind, const char* name) {
        if (feeds_hooks(current_interface))
            ++from_listed[static_cast<size_t>(kind)];
        else
            from_others.push_back(std::string(name) + " " + std::to_string(current_interface) + "/" +
                                  std::to_string(current_prim));
    }
};

ReportHooks logging_hooks(HookLog& log) {
    ReportHooks h;
    h.user = &log;
    h.record = [](void* u, const RecordSeen& r) {
        static_cast<HookLog*>(u)->current_interface = r.interface_id;
        static_cast<HookLog*>(u)->current_prim = r.prim_id;
    };
    h.battery = [](void* u, const BatterySample&) { static_cast<HookLog*>(u)->value(0, "battery"); };
    h.battery_identity = [](void* u, const char*) { static_cast<HookLog*>(u)->value(0, "battery identity"); };
    h.power = [](void* u, const PowerMatrix&) { static_cast<HookLog*>(u)->value(1, "power"); };
    h.link_quality = [](void* u, const LinkQualitySample&) { static_cast<HookLog*>(u)->value(2, "link quality"); };
    h.system_time = [](void* u, uint32_t, const char*) { static_cast<HookLog*>(u)->value(3, "system time"); };
    return h;
}

TEST(Drive, OnlyTheListedInterfacesFeedTheHooks) {
    Filter everything;
    for (unsigned i = 0; i < static_cast<unsigned>(INTERFACE_COUNT); ++i) {
        everything.set_interface(i, true);
        for (unsigned p = 0; p < static_cast<unsigned>(MAX_PRIMS); ++p) everything.set_prim(i, p, true);
    }
    HookLog log;
    const ReportHooks hooks = logging_hooks(log);
    for (uint8_t pattern : {0x00, 0x01, 0x40, 0x7f, 0xff}) {
        std::vector<uint8_t> bytes;
        uint16_t seq = 0;
        for (int i = 0; i < INTERFACE_END_ROW; ++i)
            for (int p = 0; p < prim_count(i); ++p) {
                auto rec = make_record(seq++, static_cast<uint8_t>(i), static_cast<uint8_t>(p),
                                       std::vector<uint8_t>(600, pattern));
                bytes.insert(bytes.end(), rec.begin(), rec.end());
            }
        kel_run_bytes(Options{}, hooks, bytes.data(), bytes.size(), nullptr, &everything);
    }
    EXPECT_TRUE(log.from_others.empty()) << log.from_others.size() << " values, the first: " << log.from_others[0];
    // The listed interfaces are found in the catalogue and do hand on every kind of value.
    for (unsigned n : log.from_listed) EXPECT_GT(n, 0u);
}

}  // namespace
