// Pelorin.exe's main window: the note line, port choice, Check connection, Upgrade with the text
// progress bar, About (button and system menu), Exit, and one message box per outcome (or,
// unattended, the exit code). Checks and upgrades run on the worker thread; their events come
// back as posted calls, so the window answers messages throughout.
#include <windows.h>
#include <shellapi.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "ProgressBar.h"
#include "Windows.h"
#include "Worker.h"
#include "resource.h"

namespace {

constexpr UINT WM_APP_POSTED = WM_APP + 1;      // calls posted by the worker
constexpr UINT WM_APP_AUTO_START = WM_APP + 2;  // unattended: the upgrade starts
constexpr const char* ABOUT_MENU_TEXT = "&About Upgrade Tool...";
constexpr const char* HELP_PAGE = "..\\..\\help\\help.html";  // beside the program's folder
constexpr COLORREF FAILURE_BAR = RGB(200, 30, 30);

struct MainWindow {
    HINSTANCE instance = nullptr;
    core::Options options;
    HWND hwnd = nullptr;
    std::unique_ptr<Worker> worker;
    std::unique_ptr<core::Job> job;
    const FirmwareImage* image = nullptr;
    HFONT note_font = nullptr;
    HBRUSH face_brush = nullptr;
    bool upgrading = false;
    bool finished = false;  // an unattended outcome has closed the window
    int exit_code = core::EXIT_DEFAULT;

    HWND item(int id) const { return GetDlgItem(hwnd, id); }
};

// The controls that Check connection and Upgrade disable while they run (Exit apart).
constexpr int busy_controls[] = {IDC_PORT, IDC_UPGRADE, IDC_CHECK, IDC_ABOUT, IDC_UTILITIES, IDC_HELP_BUTTON, IDC_PREVENT};

void set_controls_enabled(MainWindow& w, bool enabled, bool with_exit) {
    for (int id : busy_controls) EnableWindow(w.item(id), enabled);
    if (with_exit) EnableWindow(w.item(IDC_EXIT), enabled);
}

void finish(MainWindow& w, int exit_code) {
    w.exit_code = exit_code;
    w.finished = true;
    w.upgrading = false;
    if (w.job) w.job->request_stop();
    EndDialog(w.hwnd, 0);
}

void show_outcome(MainWindow& w, int type) {
    if (w.finished) return;
    if (w.options.unattended) {
        finish(w, type);
        return;
    }
    const std::string text = core::outcome_text(type);
    if (!text.empty()) message_box(w.hwnd, text);
}

void set_version_line(MainWindow& w, const std::string& line) {
    if (!line.empty()) SetDlgItemTextA(w.hwnd, IDC_VERSION, line.c_str());
}

void set_progress(MainWindow& w, int position, const char* text) {
    SendMessageW(w.item(IDC_PROGRESS), PBM_SETPOS, static_cast<WPARAM>(position), 0);
    if (text != nullptr) SetWindowTextA(w.item(IDC_PROGRESS), text);
}

// The events of a check or an upgrade, each posted to the window's thread.
core::JobEvents posting_events(MainWindow& w) {
    Worker& worker = *w.worker;
    MainWindow* window = &w;
    core::JobEvents events;
    events.failed = [&worker, window](int outcome) {
        worker.post([window, outcome] {
            show_outcome(*window, outcome);
            set_controls_enabled(*window, true, true);
        });
    };
    events.image_chosen = [&worker, window](const FirmwareImage* image, const std::string& line) {
        worker.post([window, image, line] {
            window->image = image;
            if (line.empty())
                show_outcome(*window, core::OUTCOME_BAD_FIRMWARE);  // no image: failed follows
            else
                set_version_line(*window, line);
        });
    };
    events.started = [&worker, window] {
        worker.post([window] {
            window->upgrading = true;
            SendMessageW(window->item(IDC_PROGRESS), PBM_SETBARCOLOR, 0, CLR_DEFAULT);
            set_progress(*window, 0, "");  // the bar shows the percentage
        });
    };
    events.progress = [&worker, window](int position) {
        worker.post([window, position] {
            if (window->upgrading) set_progress(*window, position, nullptr);
        });
    };
    events.programmed = [&worker, window](bool ok) {
        worker.post([window, ok] {
            if (!window->upgrading) return;  // the window was closed meanwhile
            window->upgrading = false;
            if (!ok) SendMessageW(window->item(IDC_PROGRESS), PBM_SETBARCOLOR, 0, FAILURE_BAR);
            set_progress(*window, core::PROGRESS_MAX, ok ? "Upgrade successful" : "*** Upgrade FAILED ***");
            set_controls_enabled(*window, true, true);
            if (window->options.unattended)
                show_outcome(*window, ok ? core::OUTCOME_OK : core::OUTCOME_PROGRAMMING_FAILED);
        });
    };
    return events;
}

// The chosen port (1..16), 0 when the list has no valid choice.
int chosen_port(const MainWindow& w) {
    const LRESULT index = SendMessageW(w.item(IDC_PORT), CB_GETCURSEL, 0, 0);
    return index >= 0 && index < core::PORT_LAST ? static_cast<int>(index) + 1 : 0;
}

// A new job on the chosen port, the controls disabled (Exit too when with_exit); none when the
// worker is busy or no port is chosen (outcome 1).
core::Job* begin_job(MainWindow& w, bool with_exit) {
    if (w.worker->busy()) return nullptr;
    const int port = chosen_port(w);
    if (port == 0) {
        show_outcome(w, core::OUTCOME_NO_PORT);
        return nullptr;
    }
    set_controls_enabled(w, false, with_exit);
    w.job = std::make_unique<core::Job>(core::device_of_port(w.options, port));
    return w.job.get();
}

void on_upgrade(MainWindow& w) {
    core::Job* job = begin_job(w, false);
    if (job == nullptr) return;
    const core::JobEvents events = posting_events(w);
    const int rate = w.options.rate;
    const FirmwareImage* current = w.image;
    const bool unattended = w.options.unattended;
    w.worker->start([job, events, rate, current, unattended] { job->upgrade(rate, current, unattended, events); });
}

void on_check_connection(MainWindow& w) {
    core::Job* job = begin_job(w, true);
    if (job == nullptr) return;
    core::JobEvents events = posting_events(w);
    MainWindow* window = &w;
    Worker* worker = w.worker.get();
    events.image_chosen = [worker, window](const FirmwareImage* image, const std::string& line) {
        worker->post([window, image, line] {
            window->image = image;
            set_version_line(*window, line);
        });
    };
    events.connection_ok = [worker, window] {
        worker->post([window] {
            message_box(window->hwnd, "Connection to phone is OK");
            set_controls_enabled(*window, true, true);
            SetFocus(window->item(IDC_CHECK));
        });
    };
    events.failed = [worker, window](int outcome) {
        worker->post([window, outcome] {
            show_outcome(*window, outcome);
            set_controls_enabled(*window, true, true);
            SetFocus(window->item(IDC_CHECK));
        });
    };
    const int rate = w.options.rate;
    const FirmwareImage* current = w.image;
    w.worker->start([job, events, rate, current] { job->check(rate, current, events); });
}

void on_help(MainWindow& w) {
    char program[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string path(program, n);
    path = path.substr(0, path.find_last_of('\\') + 1) + HELP_PAGE;
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteA(w.hwnd, nullptr, path.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED));
    if (result > 32) return;
    if (result == ERROR_FILE_NOT_FOUND || result == ERROR_PATH_NOT_FOUND)
        message_box(w.hwnd, "Help file is not available");
    else
        message_box(w.hwnd, "Could not launch HTML help.\n\nYou may need to install a web browser to view the help");
}

// Exit, Escape and the close box: an upgrade under way is stopped only if the user says so.
void on_close(MainWindow& w) {
    if (w.upgrading && MessageBoxA(w.hwnd, "An upgrade is in progress.\n\nAre you sure you want to abort?", MAIN_TITLE,
                                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    w.upgrading = false;
    if (w.job) w.job->request_stop();  // the worker ends the upgrade after the step under way
    EndDialog(w.hwnd, 0);
}

RECT child_rect(HWND dialog, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The note line goes above every control, in its own font: every control moves down by its
// height, and the window grows by that height and, when the note is wider than the client area,
// by the missing width (wine's fonts are wider than the template's).
void add_note_line(MainWindow& w) {
    w.note_font = CreateFontA(-NOTE_FONT_HEIGHT, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, NOTE_FONT_FACE);
    HDC dc = GetDC(w.hwnd);
    HGDIOBJ old = SelectObject(dc, w.note_font);
    SIZE note;
    GetTextExtentPoint32A(dc, NOTE_TEXT, static_cast<int>(strlen(NOTE_TEXT)), &note);
    SelectObject(dc, old);
    ReleaseDC(w.hwnd, dc);

    RECT client;
    GetClientRect(w.hwnd, &client);
    const RECT group = child_rect(w.hwnd, w.item(IDC_CONNECTION_GROUP));
    const int margin = group.left;
    const int wider = note.cx + 2 * margin > client.right ? note.cx + 2 * margin - client.right : 0;
    const int lower = NOTE_TOP + note.cy;

    for (HWND child = GetWindow(w.hwnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r = child_rect(w.hwnd, child);
        const int id = GetDlgCtrlID(child);
        int x = r.left, width = r.right - r.left;
        if (id == IDC_CONNECTION_GROUP || id == IDC_UPGRADE_GROUP || id == IDC_PROGRESS || id == IDC_VERSION)
            width += wider;  // stretched
        else if (id == IDC_CHECK || id == IDC_EXIT)
            x += wider;  // kept at the right edge
        SetWindowPos(child, nullptr, x, r.top + lower, width, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT outer;
    GetWindowRect(w.hwnd, &outer);
    SetWindowPos(w.hwnd, nullptr, 0, 0, outer.right - outer.left + wider, outer.bottom - outer.top + lower,
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);

    GetClientRect(w.hwnd, &client);
    HWND line = CreateWindowExA(0, "STATIC", NOTE_TEXT, WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX,
                                (client.right - note.cx) / 2, NOTE_TOP, note.cx, note.cy, w.hwnd,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_NOTE)), w.instance, nullptr);
    SendMessageW(line, WM_SETFONT, reinterpret_cast<WPARAM>(w.note_font), FALSE);
}

void on_init(MainWindow& w) {
    SetWindowTextA(w.hwnd, MAIN_TITLE);
    HMENU system = GetSystemMenu(w.hwnd, FALSE);
    AppendMenuA(system, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(system, MF_STRING, IDM_ABOUT, ABOUT_MENU_TEXT);
    HICON icon = LoadIconW(w.instance, MAKEINTRESOURCEW(IDI_PELORIN));
    SendMessageW(w.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(w.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    w.face_brush = GetSysColorBrush(COLOR_BTNFACE);

    add_note_line(w);

    HWND ports = w.item(IDC_PORT);
    for (int port = core::PORT_FIRST; port <= core::PORT_LAST; ++port) {
        const std::string entry = port == 1 ? "COM1  (default)" : "COM" + std::to_string(port);
        SendMessageA(ports, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
    SendMessageW(ports, CB_SETCURSEL, static_cast<WPARAM>(w.options.port - 1), 0);
    HWND bar = w.item(IDC_PROGRESS);
    make_text_progress_bar(bar);
    SendMessageW(bar, PBM_SETRANGE32, 0, core::PROGRESS_MAX);
    SetWindowTextA(bar, " ");
    ShowWindow(w.item(IDC_UTILITIES), SW_HIDE);
    ShowWindow(w.item(IDC_PREVENT), SW_HIDE);

    core::log_start();
    w.worker = std::make_unique<Worker>(w.hwnd, WM_APP_POSTED);
    w.image = core::carried_image();
    const std::string line = core::version_line(w.image);
    // An image without a readable version is reported as the window opens; unattended, that
    // outcome ends the run before anything is sent to the phone.
    if (line.empty()) {
        w.worker->post([&w] { show_outcome(w, core::OUTCOME_BAD_FIRMWARE); });
    } else {
        set_version_line(w, line);
        if (w.options.unattended) PostMessageW(w.hwnd, WM_APP_AUTO_START, 0, 0);
    }
}

INT_PTR CALLBACK main_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        auto* w = reinterpret_cast<MainWindow*>(lparam);
        SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
        w->hwnd = hwnd;
        on_init(*w);
        return TRUE;
    }
    auto* w = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (w == nullptr) return FALSE;
    switch (message) {
    case WM_APP_POSTED:
        w->worker->run_posted();
        return TRUE;
    case WM_APP_AUTO_START:
        if (!w->finished) on_upgrade(*w);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lparam) == w->item(IDC_NOTE)) {
            HDC dc = reinterpret_cast<HDC>(wparam);
            SetTextColor(dc, RGB(255, 0, 0));
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<INT_PTR>(w->face_brush);
        }
        return FALSE;
    case WM_SYSCOMMAND:
        if ((wparam & 0xFFF0) == IDM_ABOUT) {
            show_about_box(w->instance, hwnd);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDC_UPGRADE:
            on_upgrade(*w);
            return TRUE;
        case IDC_CHECK:
            on_check_connection(*w);
            return TRUE;
        case IDC_ABOUT:
            show_about_box(w->instance, hwnd);
            return TRUE;
        case IDC_HELP_BUTTON:
            on_help(*w);
            return TRUE;
        case IDC_EXIT:
            on_close(*w);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_CLOSE:
        on_close(*w);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

int run_main_window(HINSTANCE instance, const core::Options& options) {
    MainWindow w;
    w.instance = instance;
    w.options = options;
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, main_procedure, reinterpret_cast<LPARAM>(&w));
    // Closing the window stops the upgrade where it is: the worker ends it and closes the port.
    if (w.job) w.job->request_stop();
    if (w.worker) w.worker->join();
    core::log_stop();
    if (w.note_font != nullptr) DeleteObject(w.note_font);
    return w.exit_code;
}
