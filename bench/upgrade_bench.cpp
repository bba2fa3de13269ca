// Times a whole upgrade of the carried image against the simulated handset on a line paced at
// 115200 baud, and sets it against what the line itself needs: every byte that went either way
// (10 bit times each: start, 8 data, stop; the protocol never sends and receives at once) plus
// the waits the tool must make (DTR settling before the first PING, the info block erase, and any
// erase wait the log shows). What is left is the tool's own overhead; the target is under 2%.
//
//   upgrade_bench [RATE]     (default 115200; about four minutes at that rate)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include <unistd.h>

#include "Connection.h"
#include "FirmwareImage.h"
#include "SerialPort.h"
#include "Upgrade.h"
#include "handset_sim.h"

namespace {

constexpr int PORT = 1;
constexpr double TARGET_PERCENT = 2.0;
constexpr double DTR_WAIT_MS = 100;      // before the first PING
constexpr double INFO_ERASE_WAIT_MS = 1000;  // after the info block erase

std::string log_text;
void keep_log(std::string_view text) { log_text.append(text); }

}  // namespace

int main(int argc, char** argv) {
    const int rate = argc > 1 ? std::atoi(argv[1]) : 115200;
    if (!port_rate_supported(rate)) {
        std::fprintf(stderr, "upgrade_bench: %d is not a line rate\n", rate);
        return 2;
    }
    char dir[] = "/tmp/upgrade-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) return 2;
    SimConfig config;
    config.start_in_boot = true;
    config.erase_ms = 900;
    config.pace_baud = rate;
    config.link_path = std::string(dir) + "/phone";
    std::string error;
    auto sim = sim_start(config, error);
    if (!sim) {
        std::fprintf(stderr, "upgrade_bench: %s\n", error.c_str());
        return 2;
    }
    port_set_device(PORT, sim_device(*sim));
    set_log_sink(keep_log);

    std::printf("upgrade benchmark: carried image (%zu bytes), line paced at %d baud\n", carried_image()->size, rate);
    const auto t0 = std::chrono::steady_clock::now();
    const StartResult started = start_upgrade(PORT, rate, carried_image());
    bool ok = started == StartResult::UPGRADE_STARTED;
    while (ok && upgrade_active()) ok = upgrade_step();
    const auto t1 = std::chrono::steady_clock::now();
    const long to_phone = sim_bytes_received(*sim);
    const long from_phone = sim_bytes_sent(*sim);
    sim_stop(*sim);
    rmdir(dir);
    if (!ok) {
        std::fprintf(stderr, "upgrade_bench: the upgrade failed (start result %d)\n%s", static_cast<int>(started),
                     log_text.c_str());
        return 2;
    }

    double sleeps_ms = 0;
    static const std::regex sleep_piece(" - sleep\\(([0-9]+)\\)");
    for (auto it = std::sregex_iterator(log_text.begin(), log_text.end(), sleep_piece); it != std::sregex_iterator(); ++it)
        sleeps_ms += std::stod((*it)[1].str());

    const double total_s = std::chrono::duration<double>(t1 - t0).count();
    const double wire_s = static_cast<double>(to_phone + from_phone) * 10.0 / rate;
    const double waits_s = (DTR_WAIT_MS + INFO_ERASE_WAIT_MS + sleeps_ms) / 1000.0;
    const double overhead_s = total_s - wire_s - waits_s;
    const double percent = 100.0 * overhead_s / total_s;
    std::printf("  bytes to the phone      %10ld\n", to_phone);
    std::printf("  bytes from the phone    %10ld\n", from_phone);
    std::printf("  wire time               %10.2f s\n", wire_s);
    std::printf("  required waits          %10.2f s (DTR 0.10, info block erase 1.00, erase waits %.2f)\n", waits_s,
                sleeps_ms / 1000.0);
    std::printf("  whole upgrade           %10.2f s\n", total_s);
    std::printf("  tool overhead           %10.2f s = %.2f%% of the whole\n", overhead_s, percent);
    const bool pass = percent < TARGET_PERCENT;
    std::printf("%s  overhead under %.0f%%\n", pass ? "PASS" : "FAIL", TARGET_PERCENT);
    return pass ? 0 : 1;
}
