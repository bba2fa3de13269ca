// Identifiers of Pelorin.exe's dialogs and controls, shared by the resource script, the window
// code and the UI driver of the tests.
#pragma once

#define IDD_MAIN 100
#define IDD_ABOUT 101
#define IDD_UTILITIES 102
#define IDI_PELORIN 110

// Main window
#define IDC_NOTE 1000
#define IDC_CONNECTION_GROUP 1001
#define IDC_PORT_LABEL 1002
#define IDC_PORT 1003
#define IDC_CHECK 1004
#define IDC_UPGRADE_GROUP 1005
#define IDC_UPGRADE 1006
#define IDC_PROGRESS 1007
#define IDC_VERSION 1008
#define IDC_ABOUT 1009
#define IDC_UTILITIES 1010
#define IDC_HELP_BUTTON 1011
#define IDC_PREVENT 1012
#define IDC_EXIT IDCANCEL

// About box
#define IDC_ABOUT_ICON 1100
#define IDC_ABOUT_NAME 1101
#define IDC_ABOUT_RIGHTS 1102
#define IDC_ABOUT_LINK 1103

// Utilities dialog
#define IDC_UT_TYPE 1200
#define IDC_UT_DESCRIPTION 1201
#define IDC_UT_SIZE 1202
#define IDC_UT_BUFF 1203
#define IDC_UT_FLASH 1204
#define IDC_UT_MISC 1205
#define IDC_UT_DATA 1206
#define IDC_UT_SEND 1207
#define IDC_UT_RESPONSE 1208
#define IDC_UT_CLEAR 1209
#define IDC_UT_COPY 1210
#define IDC_UT_DONE IDOK

// The system menu's About item (a multiple of 16, below 0xF000)
#define IDM_ABOUT 0x0010

// The note line's font: bold, 14 pixels, proportional sans-serif
#define NOTE_FONT_HEIGHT 14
#define NOTE_FONT_FACE "Arial"
#define NOTE_TOP 5
