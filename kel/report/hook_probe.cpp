// Running every decoder of the catalogue over chosen bodies and noting which hand values to the hooks.
#include "hook_probe.h"

#include <utility>

#include "logbuild.h"
#include "options.h"
#include "run_reader.h"

namespace kel_report {

namespace {

// The record hook stores the id of the record about to be decoded, and every value hook ORs its
// bit into that id's entry. A value is therefore credited to the last record seen.
struct Probe {
    unsigned interface_id = 0;  // of the record being decoded: with no sort buffer, the last one seen
    HookKinds kinds{};

    void handed(HookKind kind) {
        // Ids at or beyond INTERFACE_COUNT are ignored.
        if (interface_id < kinds.size()) kinds[interface_id] |= kind;
    }
};

ReportHooks probe_hooks(Probe& p) {
    ReportHooks h;
    h.user = &p;
    h.record = [](void* u, const RecordSeen& r) { static_cast<Probe*>(u)->interface_id = r.interface_id; };
    h.battery = [](void* u, const BatterySample&) { static_cast<Probe*>(u)->handed(HOOK_BATTERY); };
    h.battery_identity = [](void* u, const char*) { static_cast<Probe*>(u)->handed(HOOK_BATTERY_IDENTITY); };
    h.power = [](void* u, const PowerMatrix&) { static_cast<Probe*>(u)->handed(HOOK_POWER); };
    h.link_quality = [](void* u, const LinkQualitySample&) { static_cast<Probe*>(u)->handed(HOOK_LINK_QUALITY); };
    h.system_time = [](void* u, uint32_t, const char*) { static_cast<Probe*>(u)->handed(HOOK_SYSTEM_TIME); };
    return h;
}

}  // namespace

HookKinds hook_kinds(const std::vector<std::vector<uint8_t>>& bodies) {
    // Every interface and primitive is turned on, so no decoder is skipped by the filter.
    Filter everything;
    for (unsigned i = 0; i < static_cast<unsigned>(INTERFACE_COUNT); ++i) {
        everything.set_interface(i, true);
        for (unsigned p = 0; p < static_cast<unsigned>(MAX_PRIMS); ++p) everything.set_prim(i, p, true);
    }
    Probe probe;
    const ReportHooks hooks = probe_hooks(probe);
    // One run per body: a log of the whole catalogue at a time stays small.
    std::vector<uint8_t> log;
    for (const auto& body : bodies) {
        log.clear();
        // Numbers restart at 0 for each log and rise by one per record.
        uint16_t seq = 0;
        for (int i = 0; i < INTERFACE_END_ROW; ++i)
            for (int p = 0; p < prim_count(i); ++p) {
                const auto rec = make_record(seq++, static_cast<uint8_t>(i), static_cast<uint8_t>(p), body);
                log.insert(log.end(), rec.begin(), rec.end());
            }
        // No text stream is given, so only the hooks act. kinds accumulates over all runs, so an
        // interface is marked once any body made one of its decoders hand a value.
        kel_run_bytes(Options{}, hooks, log.data(), log.size(), nullptr, &everything);
    }
    return probe.kinds;
}

std::vector<std::vector<uint8_t>> probe_bodies() {
    std::vector<std::vector<uint8_t>> bodies;
    // Three bodies per byte value, plus five, makes 773 bodies.
    for (unsigned value = 0; value < 256; ++value) {
        const auto byte = static_cast<uint8_t>(value);
        bodies.emplace_back(64, byte);
        std::vector<uint8_t> big_endian(64, 0), little_endian(64, 0);
        // The byte fills the odd positions for big-endian (0x12 gives 00 12 00 12 ...) and the
        // even ones for little-endian (12 00 12 00 ...).
        for (size_t i = 0; i < 64; i += 2) {
            big_endian[i + 1] = byte;
            little_endian[i] = byte;
        }
        bodies.push_back(std::move(big_endian));
        bodies.push_back(std::move(little_endian));
    }
    for (uint8_t value : {0x00, 0x01, 0x40, 0x7f, 0xff}) bodies.emplace_back(600, value);
    return bodies;
}

}  // namespace kel_report
