// Pelorin.exe: writes firmware into the handset's FLASH over a COM port, from a dialog window or
// unattended (-a); -u opens the Utilities service console instead.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "Core.h"
#include "Windows.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
    core::Options options;
    std::string error;
    if (!core::parse_options(command_line != nullptr ? command_line : "", options, error)) {
        message_box(nullptr, error);
        return core::EXIT_DEFAULT;
    }
    if (options.help) {
        MessageBoxA(nullptr, core::options_help().c_str(), MAIN_TITLE, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (options.utilities && !options.unattended) return run_utilities(instance, options);
    return run_main_window(instance, options);
}
