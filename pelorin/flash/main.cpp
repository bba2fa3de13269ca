// pelorin-flash: upgrades a row of handsets at once from the console.
#include <cstdio>
#include <string>
#include <vector>

#include "FlashTool.h"

#ifdef _WIN32
#include <windows.h>

// A console that takes the escape sequences which rewrite the progress lines in place; plain
// lines for a pipe, a file or a console too old for them.
static bool progress_in_place() {
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(err, &mode)) return false;
    return SetConsoleMode(err, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}
#else
#include <unistd.h>

static bool progress_in_place() { return isatty(STDERR_FILENO) == 1; }
#endif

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
    if (!prepare_log_folder(settings, error)) {
        std::fprintf(stderr, "pelorin-flash: %s\n", error.c_str());
        return FLASH_EXIT_USAGE;
    }
    const std::vector<FlashResult> results = flash_all(settings, stderr, progress_in_place());
    std::fputs(flash_summary(settings.targets, results).c_str(), stdout);
    return flash_exit_code(results);
}
