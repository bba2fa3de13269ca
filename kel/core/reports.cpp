// kel's own side outputs: battery CSV rows, power-measurement plot rows and the capture file.
#include "reports.h"

#include <cstring>

#include "battery_units.h"
#include "options.h"

const char* const BATTERY_CSV_HEADER =
    "Time,SBCMState,Voltage,MaxVoltage,Current,Charge,SbyEmpty,ActEmpty,Empty,ACR,Full,EEPROM writes,"
    "LifeChrgMins,Temp,MinTemp,MaxTemp,Flags,OldAcr,\n";

namespace {

// A failed write on the battery log does not stop the run.
void write_battery_row(void* user, const BatterySample& b) {
    FILE* log = static_cast<KelReports*>(user)->battery_log;
    if (!log) return;
    if (b.kind == BatterySample::Kind::NewAcr) {
        // Only Time, Voltage, MaxVoltage, ACR and OldAcr are known here.
        std::fprintf(log, "%s,,%f,%f,,,,,,%d,,,,,,,,%d,\n", b.time_string, gauge_volts(b.voltage),
                     gauge_volts(b.max_voltage), b.acr, b.old_acr);
        return;
    }
    // State and charge are shown unsigned after widening with their sign.
    std::fprintf(log, "%s,%u,%f,%f,%f,%u,%d,%d,%d,%d,%d,%u,%u,%f,%f,%f,%02x,,\n", b.time_string,
                 static_cast<unsigned>(static_cast<int>(b.state)), gauge_volts(b.voltage), gauge_volts(b.max_voltage),
                 gauge_amperes(b.current), static_cast<unsigned>(static_cast<int>(b.charge)), b.standby_empty,
                 b.active_empty, b.empty, b.acr, b.full, static_cast<unsigned>(b.eeprom_writes),
                 b.lifetime_charge * 2u, gauge_celsius(b.temperature), gauge_celsius(b.min_temperature),
                 gauge_celsius(b.max_temperature), static_cast<unsigned>(b.flags));
}

void keep_identity(void* user, const char* line) {
    auto* reports = static_cast<KelReports*>(user);
    std::snprintf(reports->identity, sizeof reports->identity, "%s", line);
}

// One tab-separated row: system time, predicted propagation delay, then every cell, candidate by
// candidate. It goes out before the record's own text.
void write_plot_row(void* user, const PowerMatrix& m) {
    const auto* reports = static_cast<const KelReports*>(user);
    const bool wanted = ((reports->output_select & OUTPUT_PMP_ONLY) && m.type == 1) ||
                        ((reports->output_select & OUTPUT_PM1_ONLY) && m.type == 0);
    if (!wanted || !reports->plot_out) return;
    FILE* out = reports->plot_out;
    std::fprintf(out, "%u", m.system_time);
    std::fprintf(out, "\t%u", m.pred_prop);
    for (const auto& candidate : m.cell) {
        for (int16_t power : candidate) std::fprintf(out, "\t%d", power);
    }
    std::fputs("\n", out);
}

PcapWriter& pcap_of(void* user) { return *static_cast<KelReports*>(user)->pcap; }

}  // namespace

ReportHooks kel_report_hooks(KelReports& reports) {
    ReportHooks hooks;
    hooks.user = &reports;
    hooks.battery = write_battery_row;
    hooks.battery_identity = keep_identity;
    hooks.power = write_plot_row;
    if (reports.pcap) {
        hooks.record_decoded = [](void* user, const RecordDecoded& rec) { pcap_record(pcap_of(user), rec); };
        hooks.carried_message = [](void* user, const CarriedMessage& msg) { pcap_carried_message(pcap_of(user), msg); };
        hooks.system_time = [](void* user, uint32_t t, const char*) { pcap_system_time(pcap_of(user), t); };
    }
    return hooks;
}

void close_battery_log(KelReports& reports) {
    if (!reports.battery_log) return;
    std::fprintf(reports.battery_log, "%s", reports.identity);
    std::fclose(reports.battery_log);
    reports.battery_log = nullptr;
}
