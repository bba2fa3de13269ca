// pelorin-flash: upgrades a row of handsets at once from the console.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "FlashTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    FlashSettings settings;
    std::string error;
    if (!parse_flash_arguments(args, settings, error)) {
        std::fprintf(stderr, "pelorin-flash: %s\n", error.c_str());
        return FLASH_EXIT_USAGE;
    }
    if (settings.help) {
        std::fputs(flash_usage().c_str(), stdout);
        return 0;
    }
    // A log that cannot be written is found before any handset is touched.
    for (const FlashTarget& target : settings.targets) {
        const std::string path = settings.log_folder + "/" + target.log_name;
        std::FILE* log = std::fopen(path.c_str(), "ab");
        if (log == nullptr) {
            std::fprintf(stderr, "pelorin-flash: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
            return FLASH_EXIT_USAGE;
        }
        std::fclose(log);
    }
    const std::vector<FlashResult> results = flash_all(settings, stderr, isatty(STDERR_FILENO) == 1);
    std::fputs(flash_summary(settings.targets, results).c_str(), stdout);
    return flash_exit_code(results);
}
