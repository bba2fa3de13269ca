// UI driver for Pelorin.exe under wine (built with the cross compiler, run in the same wine
// session): finds the windows by their titles, reads every control's text and state through
// window messages, selects the port, presses buttons by posting their commands, reads and answers
// message boxes, and measures how fast the main window answers while it works.
//   ui_driver STEP...   (each step prints its findings on lines of its own; exit 1 on a failed step)
// Steps:
//   window                     wait for the main window
//   controls                   one line per control: name, "text", visible/hidden, enabled/disabled
//   port N                     choose COM N in the port list
//   press NAME                 press a button of the main window (check, upgrade, about, exit)
//   box [yes|no]               wait for a message box, print its text, answer OK (or Yes / No)
//   wait NAME TEXT SECONDS     wait until a control shows TEXT, probing the main window with
//                              SendMessageTimeout all along; prints the slowest answer
//   note                       whether the note line is shown whole
//   colour NAME                the colour on the screen 3 pixels into a control, half-way down
//   about                      open the About box from the system menu, print it, close it
//   shot FILE                  the main window as a 24-bit BMP (needs a real display)
//   utilities                  wait for the Utilities dialog and print its controls
//   type N | data N            choose command type / data pattern N in the Utilities dialog
//   keys NAME TEXT             type TEXT into a number field, character by character
//   send SECONDS               press Send, wait until the command has ended, print the new response
//   stop SECONDS               press Send, and Stop as soon as the command runs; print the response
//   done                       press Done
#include <windows.h>
#include <commctrl.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "resource.h"

namespace {

const char* const MAIN_TITLE = "Zenthar Phone Upgrade Tool";
const char* const NOTE_TEXT = "NOTE: Only Handset devices can be upgraded with this Upgrade Tool";

struct Control {
    const char* name;
    int id;
};
// Main window's controls, then the Utilities dialog's.
constexpr Control main_controls[] = {
    {"note", IDC_NOTE}, {"connection", IDC_CONNECTION_GROUP}, {"port_label", IDC_PORT_LABEL},
    {"port", IDC_PORT}, {"check", IDC_CHECK}, {"upgrade_group", IDC_UPGRADE_GROUP},
    {"upgrade", IDC_UPGRADE}, {"progress", IDC_PROGRESS}, {"version", IDC_VERSION},
    {"about", IDC_ABOUT}, {"utilities", IDC_UTILITIES}, {"help", IDC_HELP_BUTTON},
    {"prevent", IDC_PREVENT}, {"exit", IDC_EXIT},
};
constexpr Control utilities_controls[] = {
    {"type", IDC_UT_TYPE}, {"description", IDC_UT_DESCRIPTION}, {"size", IDC_UT_SIZE},
    {"buff", IDC_UT_BUFF}, {"flash", IDC_UT_FLASH}, {"misc", IDC_UT_MISC}, {"data", IDC_UT_DATA},
    {"send", IDC_UT_SEND}, {"response", IDC_UT_RESPONSE}, {"clear", IDC_UT_CLEAR},
    {"copy", IDC_UT_COPY}, {"done", IDC_UT_DONE},
};

template <size_t N>
int id_of(const Control (&table)[N], const std::string& name) {
    for (const Control& c : table)
        if (name == c.name) return c.id;
    return -1;
}

struct Driver {
    HWND main = nullptr;
    HWND utilities = nullptr;
    std::string last_response;
};

bool failed = false;
void fail(const std::string& message) {
    std::printf("%s\n", message.c_str());
    failed = true;
}

// A window's text through WM_GETTEXT (GetWindowText does not ask controls of other processes).
std::string text_of(HWND hwnd) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length)) return "<no answer>";
    std::vector<char> buffer(length + 2, '\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), SMTO_NORMAL, 5000,
                        &copied);
    return std::string(buffer.data());
}

std::string class_of(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out;
}

// The top-level dialogs of the session with a title: all, or those starting with the prefix.
std::vector<HWND> dialogs(const std::string& title, bool prefix) {
    struct Search {
        std::string title;
        bool prefix;
        std::vector<HWND> found;
    } search{title, prefix, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM lparam) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lparam);
            if (!IsWindowVisible(hwnd) || class_of(hwnd) != "#32770") return TRUE;
            char text[256] = {};
            GetWindowTextA(hwnd, text, sizeof text);  // a top-level caption is read from the window itself
            const std::string t = text;
            if (s->prefix ? t.rfind(s->title, 0) == 0 : t == s->title) s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

template <typename Find>
HWND wait_for(Find find, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        if (HWND hwnd = find()) return hwnd;
        Sleep(50);
    }
    return nullptr;
}

HWND find_main() {
    for (HWND hwnd : dialogs(MAIN_TITLE, false))
        if (GetDlgItem(hwnd, IDC_PORT) != nullptr) return hwnd;
    return nullptr;
}

// A message box: a dialog titled like the main window without its controls, or any dialog
// whose text child is the message box's.
HWND find_box(HWND main) {
    for (HWND hwnd : dialogs(MAIN_TITLE, false))
        if (hwnd != main && GetDlgItem(hwnd, IDC_PORT) == nullptr) return hwnd;
    return nullptr;
}

std::string box_text(HWND box) {
    std::string text;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (class_of(child) != "Static") continue;
        const std::string t = text_of(child);
        if (t.empty()) continue;
        if (!text.empty()) text += " | ";
        text += t;
    }
    return text;
}

void print_control(const char* name, HWND hwnd) {
    if (hwnd == nullptr) {
        fail(std::string(name) + ": missing");
        return;
    }
    std::string extra;
    const std::string cls = class_of(hwnd);
    if (cls == "ComboBox") {
        DWORD_PTR selection = 0, count = 0;
        SendMessageTimeoutW(hwnd, CB_GETCURSEL, 0, 0, SMTO_NORMAL, 5000, &selection);
        SendMessageTimeoutW(hwnd, CB_GETCOUNT, 0, 0, SMTO_NORMAL, 5000, &count);
        extra = " selected " + std::to_string(static_cast<int>(selection)) + " of " + std::to_string(count);
    } else if (cls == "msctls_progress32") {
        DWORD_PTR position = 0, lower = 0, upper = 0;
        SendMessageTimeoutW(hwnd, PBM_GETPOS, 0, 0, SMTO_NORMAL, 5000, &position);
        SendMessageTimeoutW(hwnd, PBM_GETRANGE, TRUE, 0, SMTO_NORMAL, 5000, &lower);
        SendMessageTimeoutW(hwnd, PBM_GETRANGE, FALSE, 0, SMTO_NORMAL, 5000, &upper);
        extra = " position " + std::to_string(position) + " of " + std::to_string(lower) + ".." + std::to_string(upper);
    }
    std::printf("%s: \"%s\" %s %s%s\n", name, escaped(text_of(hwnd)).c_str(), IsWindowVisible(hwnd) ? "visible" : "hidden",
                IsWindowEnabled(hwnd) ? "enabled" : "disabled", extra.c_str());
}

template <size_t N>
void print_controls(HWND dialog, const Control (&table)[N]) {
    for (const Control& c : table) print_control(c.name, GetDlgItem(dialog, c.id));
}

void press(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void choose(HWND dialog, int id, int index) {
    HWND list = GetDlgItem(dialog, id);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0, SMTO_NORMAL, 5000, &result);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

double now_ms() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Waits for a control's text, sending the main window a message every 10 ms meanwhile.
void wait_text(Driver& d, HWND dialog, int id, const std::string& name, const std::string& wanted, int seconds) {
    HWND control = GetDlgItem(dialog, id);
    double slowest = 0;
    int probes = 0, slow = 0;
    std::set<int> positions;
    const double end = now_ms() + seconds * 1000.0;
    std::string text;
    while (now_ms() < end) {
        const double start = now_ms();
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutW(d.main, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result)) {
            fail("wait: the main window did not answer within 5 s");
            return;
        }
        const double took = now_ms() - start;
        slowest = took > slowest ? took : slowest;
        ++probes;
        if (took >= 100) ++slow;
        DWORD_PTR position = 0;
        if (SendMessageTimeoutW(GetDlgItem(d.main, IDC_PROGRESS), PBM_GETPOS, 0, 0, SMTO_NORMAL, 5000, &position))
            positions.insert(static_cast<int>(position));
        text = text_of(control);
        if (text == wanted) {
            std::printf("wait: %s is \"%s\"\n", name.c_str(), escaped(text).c_str());
            std::printf("latency: slowest answer %.0f ms of %d, %d of them 100 ms or more\n", slowest, probes, slow);
            std::printf("progress: %zu positions seen, %d to %d\n", positions.size(), *positions.begin(), *positions.rbegin());
            return;
        }
        Sleep(10);
    }
    fail("wait: " + name + " is still \"" + escaped(text) + "\"");
}

// The note line: its text, and whether the control and the window are wide enough for it in its
// font, and red pixels on the screen reach both ends of the text. Painting may lag behind the
// window's appearance: the pixels are looked at again for up to 3 s.
void check_note(Driver& d) {
    HWND note = GetDlgItem(d.main, IDC_NOTE);
    if (note == nullptr) {
        fail("note: missing");
        return;
    }
    HFONT font = CreateFontA(-NOTE_FONT_HEIGHT, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, NOTE_FONT_FACE);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    SIZE size;
    GetTextExtentPoint32A(screen, NOTE_TEXT, static_cast<int>(std::strlen(NOTE_TEXT)), &size);
    SelectObject(screen, old);
    DeleteObject(font);
    RECT line, client;
    GetWindowRect(note, &line);
    MapWindowPoints(nullptr, d.main, reinterpret_cast<POINT*>(&line), 2);
    GetClientRect(d.main, &client);
    const std::string text = text_of(note);
    std::printf("note: \"%s\" %ld px wide at %ld..%ld, top %ld; text %ld x %ld px; client %ld px\n", text.c_str(),
                line.right - line.left, line.left, line.right, line.top, size.cx, size.cy, client.right);
    const bool fits = text == NOTE_TEXT && IsWindowVisible(note) && line.right - line.left >= size.cx &&
                      line.bottom - line.top >= size.cy && line.left >= 0 && line.right <= client.right;
    POINT origin{0, 0};
    ClientToScreen(d.main, &origin);
    const int text_left = origin.x + line.left + (line.right - line.left - size.cx) / 2;
    int first = -1, last = -1;
    for (int attempt = 0; attempt < 30; ++attempt) {
        first = last = -1;
        for (int x = text_left - 4; x < text_left + size.cx + 4; ++x)
            for (int y = origin.y + line.top; y < origin.y + line.top + size.cy; ++y) {
                const COLORREF c = GetPixel(screen, x, y);
                if (c != CLR_INVALID && GetRValue(c) > 180 && GetGValue(c) < 80 && GetBValue(c) < 80) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
            }
        if (first >= 0 && first - text_left <= 3 && last - text_left >= size.cx - 4) break;
        Sleep(100);
    }
    ReleaseDC(nullptr, screen);
    bool whole = fits;
    if (first < 0) {
        std::printf("note: no red pixels on the screen\n");
        whole = false;
    } else {
        std::printf("note: red from %d to %d of the text's 0..%ld\n", first - text_left, last - text_left, size.cx);
        whole = whole && first - text_left <= 3 && last - text_left >= size.cx - 4;
    }
    std::printf("note: %s\n", whole ? "whole" : "CUT");
    if (!whole) failed = true;
}

void screenshot(Driver& d, const char* path) {
    RECT r;
    GetWindowRect(d.main, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    const DWORD row = static_cast<DWORD>((w * 3 + 3) & ~3);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + row * h), 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    if (FILE* f = std::fopen(path, "wb")) {
        std::fwrite(&file, sizeof file, 1, f);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, f);
        std::fwrite(bits, row, static_cast<size_t>(h), f);
        std::fclose(f);
        std::printf("shot: %s, %d x %d\n", path, w, h);
    } else {
        fail(std::string("shot: cannot write ") + path);
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

bool need(HWND hwnd, const char* what) {
    if (hwnd != nullptr) return true;
    fail(std::string(what) + ": not found");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IONBF, 0);
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in LF, as the test script reads them
    Driver d;
    d.main = find_main();
    for (int i = 1; i < argc && !failed; ++i) {
        const std::string step = argv[i];
        auto arg = [&](int k) -> std::string { return i + k < argc ? argv[i + k] : ""; };
        if (step == "window") {
            d.main = wait_for(find_main, 30);
            if (need(d.main, "window")) std::printf("window: \"%s\"\n", text_of(d.main).c_str());
        } else if (step == "controls") {
            if (need(d.main, "window")) print_controls(d.main, main_controls);
        } else if (step == "port") {
            if (need(d.main, "window")) choose(d.main, IDC_PORT, std::atoi(arg(1).c_str()) - 1);
            ++i;
        } else if (step == "press") {
            const int id = id_of(main_controls, arg(1));
            if (id < 0) fail("press: no button " + arg(1));
            else if (need(d.main, "window")) press(d.main, id);
            ++i;
        } else if (step == "box") {
            const std::string answer = arg(1);
            const bool answered = answer == "yes" || answer == "no";
            HWND main = d.main;
            HWND box = wait_for([main] { return find_box(main); }, 120);
            if (need(box, "box")) {
                std::printf("box: %s\n", escaped(box_text(box)).c_str());
                PostMessageW(box, WM_COMMAND, answer == "yes" ? IDYES : answer == "no" ? IDNO : IDOK, 0);
                wait_for([box]() -> HWND { return IsWindow(box) ? nullptr : box; }, 10);
            }
            if (answered) ++i;
        } else if (step == "wait") {
            const int id = id_of(main_controls, arg(1));
            if (id < 0) fail("wait: no control " + arg(1));
            else if (need(d.main, "window")) wait_text(d, d.main, id, arg(1), arg(2), std::atoi(arg(3).c_str()));
            i += 3;
        } else if (step == "colour") {
            const int id = id_of(main_controls, arg(1));
            if (id < 0 || !need(d.main, "window")) {
                fail("colour: no control " + arg(1));
            } else {
                RECT r;
                GetWindowRect(GetDlgItem(d.main, id), &r);
                HDC screen = GetDC(nullptr);
                const COLORREF c = GetPixel(screen, r.left + 3, (r.top + r.bottom) / 2);
                ReleaseDC(nullptr, screen);
                std::printf("colour: %s %d %d %d\n", arg(1).c_str(), GetRValue(c), GetGValue(c), GetBValue(c));
            }
            ++i;
        } else if (step == "note") {
            if (need(d.main, "window")) check_note(d);
        } else if (step == "about") {
            if (!need(d.main, "window")) continue;
            PostMessageW(d.main, WM_SYSCOMMAND, IDM_ABOUT, 0);
            HWND about = wait_for([] { auto v = dialogs("Zenthar Firmware Upgrade Tool", true); return v.empty() ? nullptr : v[0]; }, 10);
            if (!need(about, "about")) continue;
            std::printf("about: \"%s\"\n", text_of(about).c_str());
            for (int id : {IDC_ABOUT_NAME, IDC_ABOUT_RIGHTS, IDC_ABOUT_LINK, IDOK})
                print_control(id == IDOK ? "about ok" : "about text", GetDlgItem(about, id));
            press(about, IDOK);
            wait_for([about]() -> HWND { return IsWindow(about) ? nullptr : about; }, 10);
            std::printf("about: %s\n", IsWindow(about) ? "still open" : "closed");
        } else if (step == "shot") {
            if (need(d.main, "window")) screenshot(d, arg(1).c_str());
            ++i;
        } else if (step == "utilities") {
            d.utilities = wait_for([] { auto v = dialogs("Utilities", true); return v.empty() ? nullptr : v[0]; }, 60);
            if (need(d.utilities, "utilities")) {
                std::printf("utilities: \"%s\"\n", text_of(d.utilities).c_str());
                print_controls(d.utilities, utilities_controls);
            }
        } else if (step == "type" || step == "data") {
            if (need(d.utilities, "utilities"))
                choose(d.utilities, step == "type" ? IDC_UT_TYPE : IDC_UT_DATA, std::atoi(arg(1).c_str()));
            ++i;
        } else if (step == "keys") {
            const int id = id_of(utilities_controls, arg(1));
            if (id < 0 || !need(d.utilities, "utilities")) {
                fail("keys: no field " + arg(1));
            } else {
                HWND field = GetDlgItem(d.utilities, id);
                DWORD_PTR result = 0;
                SendMessageTimeoutA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""), SMTO_NORMAL, 5000, &result);
                for (char c : arg(2)) SendMessageTimeoutA(field, WM_CHAR, static_cast<unsigned char>(c), 0, SMTO_NORMAL, 5000, &result);
                std::printf("keys: %s is \"%s\"\n", arg(1).c_str(), text_of(field).c_str());
            }
            i += 2;
        } else if (step == "send") {
            if (!need(d.utilities, "utilities")) continue;
            HWND send = GetDlgItem(d.utilities, IDC_UT_SEND);
            HWND response = GetDlgItem(d.utilities, IDC_UT_RESPONSE);
            press(d.utilities, IDC_UT_SEND);
            // Done when the button reads Send again after the command (it reads Stop while the
            // command runs), which printed its response or opened a message box (a short command
            // may end before Stop is seen).
            bool seen_stop = false;
            const std::string before = d.last_response;
            const bool done = wait_for([&]() -> HWND {
                                  if (text_of(send) != "Send") {
                                      seen_stop = true;
                                      return nullptr;
                                  }
                                  const bool ended = seen_stop || text_of(response) != before || find_box(nullptr);
                                  return ended ? send : nullptr;
                              }, std::atoi(arg(1).c_str())) != nullptr;
            if (!done) fail("send: the command does not end");
            const std::string all = text_of(GetDlgItem(d.utilities, IDC_UT_RESPONSE));
            const std::string added = all.rfind(d.last_response, 0) == 0 ? all.substr(d.last_response.size()) : all;
            d.last_response = all;
            std::printf("response: %s\n", escaped(added).c_str());
            ++i;
        } else if (step == "stop") {
            if (!need(d.utilities, "utilities")) continue;
            HWND send = GetDlgItem(d.utilities, IDC_UT_SEND);
            press(d.utilities, IDC_UT_SEND);
            const int seconds = std::atoi(arg(1).c_str());
            if (!wait_for([send]() -> HWND { return text_of(send) == "Stop" ? send : nullptr; }, seconds)) {
                fail("stop: the button never read Stop");
                continue;
            }
            press(d.utilities, IDC_UT_SEND);
            if (!wait_for([send]() -> HWND { return text_of(send) == "Send" ? send : nullptr; }, seconds))
                fail("stop: the command does not end");
            const std::string all = text_of(GetDlgItem(d.utilities, IDC_UT_RESPONSE));
            std::printf("response: %s\n", escaped(all.substr(all.rfind(d.last_response, 0) == 0 ? d.last_response.size() : 0)).c_str());
            d.last_response = all;
            ++i;
        } else if (step == "done") {
            if (need(d.utilities, "utilities")) press(d.utilities, IDOK);
        } else {
            fail("no step " + step);
        }
    }
    return failed ? 1 : 0;
}
