// Times whole upgrades of the carried image against simulated handsets on lines paced at 115200
// baud, and sets each against what its line itself needs: every byte that went either way (10
// bit times each: start, 8 data, stop; the protocol never sends and receives at once) plus the
// waits the tool must make (DTR settling before the first PING, the info block erase, and any
// erase wait the log shows). What is left is the tool's own overhead; the target is at most 1 %,
// for one handset alone and for three upgraded at once by three jobs in one process.
//
//   upgrade_bench [RATE [HANDSETS...]]   (default 115200, runs of 1 and 3 handsets; about four
//                                         minutes a run at 115200)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "FirmwareImage.h"
#include "SerialPort.h"
#include "Upgrade.h"
#include "handset_sim.h"

namespace {

constexpr double TARGET_PERCENT = 1.0;
constexpr double DTR_WAIT_MS = 100;          // before the first PING
constexpr double INFO_ERASE_WAIT_MS = 1000;  // after the info block erase

struct Handset {
    std::unique_ptr<HandsetSim> sim;
    std::unique_ptr<UpgradeJob> job;
    std::string log;
    JobOutcome outcome;
    double seconds = 0;
};

// The check, the start and every step, as the window does them, timed.
void upgrade(Handset& h, int rate) {
    const auto t0 = std::chrono::steady_clock::now();
    h.outcome = h.job->start(rate, carried_image());
    while (h.outcome.ok() && h.outcome.running) h.outcome = h.job->step();
    h.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Upgrades count handsets at once; prints the figures of each and returns the largest overhead
// in percent (a negative value when an upgrade failed).
double run(int rate, int count, const std::string& dir) {
    std::vector<Handset> handsets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Handset& h = handsets[static_cast<size_t>(i)];
        SimConfig config;
        config.start_in_boot = true;
        config.erase_ms = 900;
        config.pace_baud = rate;
        config.link_path = dir + "/phone" + std::to_string(i);
        std::string error;
        h.sim = sim_start(config, error);
        if (!h.sim) {
            std::fprintf(stderr, "upgrade_bench: %s\n", error.c_str());
            return -1;
        }
        h.job = std::make_unique<UpgradeJob>(sim_device(*h.sim), JobHooks{[&h](std::string_view t) { h.log.append(t); }, {}});
    }
    std::vector<std::thread> threads;
    for (Handset& h : handsets) threads.emplace_back([&h, rate] { upgrade(h, rate); });
    for (std::thread& t : threads) t.join();

    std::printf("%d handset%s at once:\n", count, count == 1 ? "" : "s");
    double worst = 0;
    for (size_t i = 0; i < handsets.size(); ++i) {
        Handset& h = handsets[i];
        const long to_phone = sim_bytes_received(*h.sim);
        const long from_phone = sim_bytes_sent(*h.sim);
        sim_stop(*h.sim);
        unlink((dir + "/phone" + std::to_string(i)).c_str());
        if (!h.outcome.ok()) {
            std::fprintf(stderr, "upgrade_bench: upgrade %zu failed (outcome %d, %s)\n%s", i,
                         static_cast<int>(h.outcome.code), link_status_text(h.outcome.link).c_str(), h.log.c_str());
            return -1;
        }
        double sleeps_ms = 0;
        static const std::regex sleep_piece(" - sleep\\(([0-9]+)\\)");
        for (auto it = std::sregex_iterator(h.log.begin(), h.log.end(), sleep_piece); it != std::sregex_iterator(); ++it)
            sleeps_ms += std::stod((*it)[1].str());
        const double wire_s = static_cast<double>(to_phone + from_phone) * 10.0 / rate;
        const double waits_s = (DTR_WAIT_MS + INFO_ERASE_WAIT_MS + sleeps_ms) / 1000.0;
        const double overhead_s = h.seconds - wire_s - waits_s;
        const double percent = 100.0 * overhead_s / h.seconds;
        std::printf("  handset %zu: %ld bytes to the phone, %ld from it; wire %.2f s, waits %.2f s, whole %.2f s, "
                    "overhead %.2f s = %.2f%%\n",
                    i + 1, to_phone, from_phone, wire_s, waits_s, h.seconds, overhead_s, percent);
        worst = std::max(worst, percent);
    }
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    const int rate = argc > 1 ? std::atoi(argv[1]) : 115200;
    if (!port_rate_supported(rate)) {
        std::fprintf(stderr, "upgrade_bench: %d is not a line rate\n", rate);
        return 2;
    }
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {1, 3};
    char dir[] = "/tmp/upgrade-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) return 2;

    std::printf("upgrade benchmark: carried image (%zu bytes), lines paced at %d baud\n", carried_image()->size, rate);
    bool pass = true;
    for (const int count : counts) {
        if (count < 1) continue;
        const double worst = run(rate, count, dir);
        if (worst < 0) {
            rmdir(dir);
            return 2;
        }
        const bool ok = worst <= TARGET_PERCENT;
        std::printf("%s  %d at once: largest overhead %.2f%%, at most %.0f%% allowed\n", ok ? "PASS" : "FAIL", count,
                    worst, TARGET_PERCENT);
        pass = pass && ok;
    }
    rmdir(dir);
    return pass ? 0 : 1;
}
