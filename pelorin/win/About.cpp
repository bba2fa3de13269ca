// The About box (from the About button and the system menu) with its link label, and the small
// helpers the windows share.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>

#include "Windows.h"
#include "resource.h"

namespace {

constexpr const char* MAKER_ADDRESS = "https://www.zenthar.example/";

// State for one showing of the About box. It lives on show_about_box's stack and the procedure
// reaches it through DWLP_USER. The underlined font is made in WM_INITDIALOG and deleted only
// after DialogBoxParamW returns, once the label no longer uses it.
struct AboutBox {
    HFONT link_font = nullptr;
};

INT_PTR CALLBACK about_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // Before WM_INITDIALOG the user slot still holds zero, so box is null; only the WM_INITDIALOG
    // branch dereferences it, and only after setting it from lparam.
    auto* box = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
        box = reinterpret_cast<AboutBox*>(lparam);
        char title[64];
        std::snprintf(title, sizeof title, "Zenthar Firmware Upgrade Tool   v%d.%d", core::programmer_version_major(),
                      core::programmer_version_minor());
        SetWindowTextA(hwnd, title);
        SetDlgItemTextA(hwnd, IDC_ABOUT_LINK, MAKER_ADDRESS);
        // The link label: the dialog's font underlined.
        LOGFONTA font{};
        // Copies the dialog font's LOGFONT, so the link label keeps the same face and size and
        // differs only in the underline.
        GetObjectA(dialog_font(hwnd), sizeof font, &font);
        font.lfUnderline = TRUE;
        box->link_font = CreateFontIndirectA(&font);
        SendDlgItemMessageW(hwnd, IDC_ABOUT_LINK, WM_SETFONT, reinterpret_cast<WPARAM>(box->link_font), FALSE);
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
        // For the link label, the transparent mode and the null brush leave the dialog's own
        // background under the blue text. Returning FALSE for every other static keeps their
        // default colours.
        if (reinterpret_cast<HWND>(lparam) == GetDlgItem(hwnd, IDC_ABOUT_LINK)) {
            HDC dc = reinterpret_cast<HDC>(wparam);
            SetTextColor(dc, RGB(0, 0, 255));
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
        }
        return FALSE;
    case WM_SETCURSOR:
        // In this message wparam is the window under the cursor. A dialog procedure's result goes
        // in DWLP_MSGRESULT, and TRUE there stops the system from resetting the cursor to the
        // class arrow.
        if (reinterpret_cast<HWND>(wparam) == GetDlgItem(hwnd, IDC_ABOUT_LINK)) {
            SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
            SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDC_ABOUT_LINK && HIWORD(wparam) == STN_CLICKED) {
            ShellExecuteA(hwnd, "open", MAKER_ADDRESS, nullptr, nullptr, SW_SHOWMINIMIZED);
            return TRUE;
        }
        // Escape and the close box also arrive as IDCANCEL, so every way of dismissing the box
        // ends here. The result 0 is not read.
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            EndDialog(hwnd, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

void show_about_box(HINSTANCE instance, HWND owner) {
    AboutBox box;
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), owner, about_procedure, reinterpret_cast<LPARAM>(&box));
    // The font stays null if WM_INITDIALOG never ran or CreateFontIndirectA failed.
    if (box.link_font != nullptr) DeleteObject(box.link_font);
}

// The buffer has room for the terminator, and the string is then cut to the count actually copied,
// which can be shorter than the reported length. For example, "COM3" gives length 4, a buffer of 5
// and a final size of 4.
std::string window_text(HWND hwnd) {
    const int length = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hwnd, text.data(), length + 1)));
    return text;
}

void message_box(HWND owner, const std::string& text) { MessageBoxA(owner, text.c_str(), MAIN_TITLE, MB_OK); }

// WM_GETFONT gives null when the dialog draws with the system font.
HFONT dialog_font(HWND dialog) { return reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)); }
