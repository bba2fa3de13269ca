// Pelorin: writes firmware into the handset's FLASH over a serial port.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "CommandLine.h"
#include "MainWindow.h"
#include "UtilitiesDialog.h"

namespace {

const char* const NO_DISPLAY_TEXT =
    "Pelorin: no display found (DISPLAY and WAYLAND_DISPLAY are not set): the window\n"
    "cannot open. Without a display, upgrade unattended with -a (Pelorin -a -p PORT)\n"
    "or flash from the console with pelorin-flash.\n";

bool has_display() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Unattended runs keep standard error for their own progress and outcome: the toolkit's
// warnings about the bare environment (no runtime directory, no window manager) are dropped.
void quiet_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    ToolSettings settings;
    std::string error;
    if (!parse_command_line(join_arguments(argc, argv), settings, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return EXIT_DEFAULT;
    }
    if (settings.help) {
        std::fputs(usage_text().c_str(), stdout);
        return 0;
    }
    // An unattended run must also work on a service PC over ssh or in CI: without a display
    // it draws its window off-screen. The window itself needs a display; without one the toolkit
    // would abort with advice about reinstalling, which sends the user the wrong way.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!has_display() && (platform == nullptr || *platform == '\0')) {
        if (!settings.unattended) {
            std::fputs(NO_DISPLAY_TEXT, stderr);
            return EXIT_DEFAULT;
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    if (settings.unattended) qInstallMessageHandler(quiet_messages);
    QApplication app(argc, argv);
    const bool headless = QGuiApplication::platformName() == QLatin1String("offscreen");

    if (settings.utilities && !settings.unattended) return run_utilities(settings);

    MainWindow window(settings);
    window.set_terminal_report(settings.unattended && headless && isatty(STDERR_FILENO) == 1);
    window.show();
    window.exec();
    return window.exit_code();
}
