// The text progress bar: painting of the subclassed progress control through an off-screen bitmap.
#include "ProgressBar.h"

#include <commctrl.h>

#include <cstdio>

#include "Windows.h"

namespace {

// The window property under which each subclassed control keeps a pointer to its BarState.
const wchar_t* const STATE_PROPERTY = L"PelorinTextProgressBar";

// Allocated by make_text_progress_bar and owned by the control, which frees it on WM_NCDESTROY.
// CLR_DEFAULT in a colour means the system colour is used at paint time.
struct BarState {
    WNDPROC base = nullptr;  // the progress control's own procedure
    COLORREF bar = CLR_DEFAULT;
    COLORREF background = CLR_DEFAULT;
    COLORREF text = CLR_DEFAULT;
};

// Null for a control that was never passed to make_text_progress_bar.
BarState* state_of(HWND hwnd) { return static_cast<BarState*>(GetPropW(hwnd, STATE_PROPERTY)); }

COLORREF or_system(COLORREF colour, int system_colour) {
    return colour == CLR_DEFAULT ? GetSysColor(system_colour) : colour;
}

void fill(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The caption drawn in one colour, clipped to one part of the bar.
void draw_caption(HDC dc, const std::string& caption, const RECT& all, const RECT& clip, COLORREF colour) {
    // An empty part draws nothing. SaveDC and RestoreDC undo the clip and the text colour for the
    // next call.
    if (clip.right <= clip.left || clip.bottom <= clip.top) return;
    SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    SetTextColor(dc, colour);
    // The caption is always laid out over the whole bar and only the clip differs, so the two
    // coloured halves join into one continuous caption at the edge of the fill.
    RECT r = all;
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(dc, -1);
}

void paint(HWND hwnd, const BarState& state) {
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(hwnd, &ps);
    RECT all;
    GetClientRect(hwnd, &all);
    const int width = all.right - all.left;
    const int height = all.bottom - all.top;
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is at least 1 by 1 even for an empty client area. Painting off screen and copying
    // once keeps the bar from flickering.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width > 0 ? width : 1, height > 0 ? height : 1);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);

    // Range and position are read from the control's own procedure, where PBM_SETRANGE32 and
    // PBM_SETPOS stored them.
    const int lower = static_cast<int>(CallWindowProcW(state.base, hwnd, PBM_GETRANGE, TRUE, 0));
    const int upper = static_cast<int>(CallWindowProcW(state.base, hwnd, PBM_GETRANGE, FALSE, 0));
    const int position = static_cast<int>(CallWindowProcW(state.base, hwnd, PBM_GETPOS, 0, 0));
    const COLORREF bar = or_system(state.bar, COLOR_HIGHLIGHT);
    const COLORREF background = or_system(state.background, COLOR_WINDOW);
    const bool vertical = (GetWindowLongW(hwnd, GWL_STYLE) & PBS_VERTICAL) != 0;

    RECT filled = all, empty = all;
    if (vertical) {
        const int h = progress_filled_width(height, position, lower, upper);
        filled.top = all.bottom - h;  // a vertical bar fills from the bottom
        empty.bottom = filled.top;
    } else {
        // For example, a width of 200, a range of 0..1000 and a position of 250 give a fill 50
        // pixels wide.
        filled.right = all.left + progress_filled_width(width, position, lower, upper);
        empty.left = filled.right;
    }
    fill(dc, all, background);
    if (filled.right > filled.left && filled.bottom > filled.top) fill(dc, filled, bar);
    if (!vertical) {
        HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(GetParent(hwnd), WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        const std::string caption = progress_caption(window_text(hwnd), position, lower, upper);
        // Over the fill the caption takes the background colour, and over the empty part it takes
        // the text colour (or the bar colour by default), so it stays readable on both.
        draw_caption(dc, caption, all, filled, background);
        draw_caption(dc, caption, all, empty, state.text == CLR_DEFAULT ? bar : state.text);
        SelectObject(dc, old_font);
    }
    BitBlt(screen, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK bar_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    BarState* state = state_of(hwnd);
    // base is copied before the switch because WM_NCDESTROY deletes state before it calls base.
    const WNDPROC base = state->base;
    switch (message) {
    case WM_PAINT:
        paint(hwnd, *state);
        return 0;
    case WM_ERASEBKGND:
        // Skipping the erase avoids a flash of background, since the paint covers every pixel.
        return 1;  // the paint covers every pixel
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        // These colours are kept in BarState and never reach the base procedure. The previous
        // colour is returned, as the standard message does.
        COLORREF& colour = message == PBM_SETBARCOLOR ? state->bar : state->background;
        const COLORREF previous = colour;
        colour = static_cast<COLORREF>(lparam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return previous;
    }
    case WM_SETTEXT: {
        // The caption is the window text, so any text change needs a repaint.
        const LRESULT result = CallWindowProcW(base, hwnd, message, wparam, lparam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return result;
    }
    case WM_NCDESTROY:
        // The original procedure and the property are restored and the state is freed before the
        // base procedure sees the last message.
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base));
        RemovePropW(hwnd, STATE_PROPERTY);
        delete state;
        return CallWindowProcW(base, hwnd, message, wparam, lparam);
    default:
        return CallWindowProcW(base, hwnd, message, wparam, lparam);
    }
}

}  // namespace

// Any non-empty text replaces the percentage, so " " shows a blank bar and "" shows the
// percentage. For example, position 500 in 0..1000 gives "50%".
std::string progress_caption(const std::string& text, int position, int lower, int upper) {
    if (!text.empty()) return text;
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d%%", progress_filled_width(100, position, lower, upper));
    return percent;
}

int progress_filled_width(int width, int position, int lower, int upper) {
    if (upper <= lower || position <= lower) return 0;  // an empty range never divides by zero
    if (position >= upper) return width;
    // The product is formed in long long so a wide bar and a large range cannot overflow before
    // the division, and the result is truncated. Positions outside the range are clamped to 0 or
    // the full width above.
    return static_cast<int>(static_cast<long long>(width) * (position - lower) / (upper - lower));
}

void make_text_progress_bar(HWND control) {
    auto* state = new BarState;
    // The property is set before the procedure is swapped, so the first message that bar_procedure
    // receives already finds its state.
    SetPropW(control, STATE_PROPERTY, state);
    state->base = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(bar_procedure)));
    InvalidateRect(control, nullptr, FALSE);
}

void set_progress_text_colour(HWND control, COLORREF colour) {
    // A control that was never subclassed is left unchanged.
    if (BarState* state = state_of(control)) {
        state->text = colour;
        InvalidateRect(control, nullptr, FALSE);
    }
}
