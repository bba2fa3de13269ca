// Carried values of a run and their hand-over to the report hooks.
#include "run_state.h"

#include <cstdio>
#include <cstring>

// Every carried value goes back to its start, but the hooks stay, so one RunState can serve
// another run. time_string becomes a fixed start text, which records before the first time update
// carry.
void RunState::reset() {
    system_time = 0;
    std::snprintf(time_string, sizeof time_string, "%s", "01Jan1996 00:00:00");
    link_quality = 0.0f;
    pred_prop = 0;
    battery_identity[0] = '\0';
}

void RunState::set_system_time(uint32_t t, const char* text) {
    system_time = t;
    // The text is cut to 31 characters plus the zero. The hook gets the kept copy, not the
    // caller's text.
    std::snprintf(time_string, sizeof time_string, "%s", text);
    if (hooks.system_time) hooks.system_time(hooks.user, system_time, time_string);
}

void RunState::set_link_quality(float eb_n0, uint8_t interface_id, uint8_t prim_id) {
    link_quality = eb_n0;
    // The sample is stamped with the carried system_time, so it has the time of the last
    // set_system_time call.
    if (hooks.link_quality) hooks.link_quality(hooks.user, LinkQualitySample{system_time, eb_n0, interface_id, prim_id});
}

// Without a hook this returns before any copy is made. Decoders need not fill the time fields: the
// copy overwrites them with the carried values.
void RunState::battery(const BatterySample& sample) const {
    if (!hooks.battery) return;
    BatterySample stamped = sample;
    stamped.system_time = system_time;
    std::snprintf(stamped.time_string, sizeof stamped.time_string, "%s", time_string);
    hooks.battery(hooks.user, stamped);
}

void RunState::set_battery_identity(const char* line) {
    // The line is cut to 79 characters, and the hook gets the kept copy.
    std::snprintf(battery_identity, sizeof battery_identity, "%s", line);
    if (hooks.battery_identity) hooks.battery_identity(hooks.user, battery_identity);
}

void RunState::power(const PowerMatrix& matrix) const {
    if (hooks.power) hooks.power(hooks.user, matrix);
}
