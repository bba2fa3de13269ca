// The text progress bar: a standard progress control (so PBM_GETPOS and PBM_GETRANGE answer as
// usual) that paints itself with a caption centred on the bar: its window text when not empty,
// else the percentage. The caption shows in the background colour over the filled part and in
// the bar colour (or the text colour) over the rest. PBM_SETBARCOLOR and PBM_SETBKCOLOR set the
// colours; setting the window text repaints.
#pragma once

#include <windows.h>

#include <string>

// Subclasses a progress control of the dialog; its state lives until the control is destroyed.
void make_text_progress_bar(HWND control);
// Sets the caption colour over the empty part (CLR_DEFAULT: the bar colour).
void set_progress_text_colour(HWND control, COLORREF colour);

// The caption for a window text and a position in a range: the text, or "%d%%" of the filled
// part (truncated) when the text is empty.
std::string progress_caption(const std::string& text, int position, int lower, int upper);
// Width in pixels of the filled part of a bar `width` pixels wide.
int progress_filled_width(int width, int position, int lower, int upper);
