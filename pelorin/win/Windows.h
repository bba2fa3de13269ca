// The windows of Pelorin.exe: the main window, the About box and the Utilities dialog.
#pragma once

#include <windows.h>

#include "Core.h"

constexpr const char* MAIN_TITLE = "Zenthar Phone Upgrade Tool";
constexpr const char* NOTE_TEXT = "NOTE: Only Handset devices can be upgraded with this Upgrade Tool";

// Runs the main window until it closes; returns the exit code.
int run_main_window(HINSTANCE instance, const core::Options& options);
// The About box, modal to owner.
void show_about_box(HINSTANCE instance, HWND owner);
// Brings the phone into its boot loader, then runs the Utilities dialog on its port until Done;
// returns 0, or the outcome type when the phone could not be reached.
int run_utilities(HINSTANCE instance, const core::Options& options);

// Small helpers of the windows.
std::string window_text(HWND hwnd);
void message_box(HWND owner, const std::string& text);
// Applies the dialog's font to a control made at run time.
HFONT dialog_font(HWND dialog);
