// Values carried from one record to the next (log time, link quality, propagation delay, the battery
// identity) and the hand-over of side-output values to whoever collects them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "report_hooks.h"

struct RunState {
    uint32_t system_time;
    char time_string[32];
    float link_quality;  // last Eb/N0 estimate in dB
    uint32_t pred_prop;  // last predicted propagation delay, the unsigned 16-bit field
    char battery_identity[80];  // the last complete battery identity line, "" before one is seen
    ReportHooks hooks;

    RunState() { reset(); }
    // Every carried value to its start; the hooks stay.
    void reset();

    // Hand-overs from decoders: each keeps the value and calls its hook.
    void set_system_time(uint32_t t, const char* text);
    void set_link_quality(float eb_n0, uint8_t interface_id, uint8_t prim_id);
    void set_pred_prop(uint32_t value) { pred_prop = value; }
    void battery(const BatterySample& sample) const;
    void set_battery_identity(const char* line);
    void power(const PowerMatrix& matrix) const;
    void carried_message(const CarriedMessage& msg) const {
        if (hooks.carried_message) hooks.carried_message(hooks.user, msg);
    }
};
