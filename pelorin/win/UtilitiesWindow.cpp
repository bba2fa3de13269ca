// The Utilities dialog: command type, description, the four number fields, data pattern, Send,
// and the response box with Clear and Copy. Each Send runs on the worker thread.
#include <windows.h>

#include <memory>
#include <string>

#include "Windows.h"
#include "Worker.h"
#include "resource.h"

namespace {

// Message that the worker posts to the dialog. utilities_procedure answers it by running the
// queued calls on the dialog's thread.
constexpr UINT WM_APP_POSTED = WM_APP + 1;
// Window properties set on each number edit: the field kind stored as an integer, and the edit's
// previous window procedure, which field_procedure forwards every message to.
const wchar_t* const FIELD_PROPERTY = L"PelorinField";
const wchar_t* const BASE_PROPERTY = L"PelorinFieldBase";

struct FieldRow {
    int id;
    core::Field field;
};
// on_send fills size, buff_addr, flash_addr and misc by index into this table, so the rows must
// stay in that order.
constexpr FieldRow fields[] = {
    {IDC_UT_SIZE, core::Field::Size},
    {IDC_UT_BUFF, core::Field::Buff},
    {IDC_UT_FLASH, core::Field::Flash},
    {IDC_UT_MISC, core::Field::Misc},
};

// State of one dialog. run_utilities owns it on its stack, and utilities_procedure reaches it
// through DWLP_USER. worker is null until on_init makes it.
struct UtilitiesWindow {
    core::Service* service = nullptr;
    std::string title;
    HWND hwnd = nullptr;
    HFONT fixed_font = nullptr;
    std::unique_ptr<Worker> worker;
};

// A number field takes only the characters of its entry mode (control characters always pass).
LRESULT CALLBACK field_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto base = reinterpret_cast<WNDPROC>(GetPropW(hwnd, BASE_PROPERTY));
    const auto field = static_cast<core::Field>(reinterpret_cast<INT_PTR>(GetPropW(hwnd, FIELD_PROPERTY)));
    // Codes below 0x20 (backspace, Ctrl+C, Ctrl+V and the like) always pass, codes above 0x7E are
    // refused, and core::field_accepts decides the rest. A refused character beeps and never
    // reaches the edit.
    if (message == WM_CHAR && wparam >= 0x20 && (wparam > 0x7E || !core::field_accepts(field, static_cast<char>(wparam)))) {
        MessageBeep(MB_OK);
        return 0;
    }
    // The subclass removes itself and its two properties, then still passes WM_NCDESTROY on to the
    // original procedure.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base));
        RemovePropW(hwnd, BASE_PROPERTY);
        RemovePropW(hwnd, FIELD_PROPERTY);
    }
    return CallWindowProcW(base, hwnd, message, wparam, lparam);
}

void select_type(UtilitiesWindow& u, int index) {
    const std::vector<core::CommandType> types = core::command_types();
    // An index out of range, such as CB_ERR (-1) when the list has no selection, falls back to the
    // first type.
    if (index < 0 || index >= static_cast<int>(types.size())) index = 0;
    const core::CommandType& type = types[static_cast<size_t>(index)];
    SetDlgItemTextA(u.hwnd, IDC_UT_DESCRIPTION, type.description.c_str());
    EnableWindow(GetDlgItem(u.hwnd, IDC_UT_SIZE), type.size);
    EnableWindow(GetDlgItem(u.hwnd, IDC_UT_BUFF), type.buff);
    EnableWindow(GetDlgItem(u.hwnd, IDC_UT_FLASH), type.flash);
    EnableWindow(GetDlgItem(u.hwnd, IDC_UT_MISC), type.misc);
    EnableWindow(GetDlgItem(u.hwnd, IDC_UT_DATA), type.data);
}

void append_response(UtilitiesWindow& u, const std::string& text) {
    if (text.empty()) return;
    HWND box = GetDlgItem(u.hwnd, IDC_UT_RESPONSE);
    // Putting the caret past the last character and replacing the empty selection appends the text
    // at the end; the box then scrolls to it.
    const LRESULT end = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageA(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

// While a command runs, Send reads Stop and ends it at its next exchange.
void set_running(UtilitiesWindow& u, bool running) {
    SetDlgItemTextA(u.hwnd, IDC_UT_SEND, running ? "Stop" : "Send");
}

void on_send(UtilitiesWindow& u) {
    // While a command runs, the same button asks the service to stop and returns. The running
    // command's posted call later restores the Send caption.
    if (u.worker->busy()) {
        u.service->request_stop();
        return;
    }
    core::ServiceInput input;
    input.type = static_cast<int>(SendDlgItemMessageW(u.hwnd, IDC_UT_TYPE, CB_GETCURSEL, 0, 0));
    uint32_t* numbers[] = {&input.size, &input.buff_addr, &input.flash_addr, &input.misc};
    for (size_t i = 0; i < std::size(fields); ++i)
        *numbers[i] = core::field_number(fields[i].field, window_text(GetDlgItem(u.hwnd, fields[i].id)));
    // The data list starts with no selection, so this is CB_ERR (-1) until the user picks a
    // pattern.
    input.pattern = static_cast<int>(SendDlgItemMessageW(u.hwnd, IDC_UT_DATA, CB_GETCURSEL, 0, 0));
    set_running(u, true);
    core::Service* service = u.service;
    Worker* worker = u.worker.get();
    // The lambdas hold plain pointers. They stay valid because Done and Cancel join the worker
    // before EndDialog, and run_utilities joins again before u goes away.
    UtilitiesWindow* window = &u;
    worker->start([service, worker, window, input] {
        // Shared so the posted call can still read the result after the worker's lambda has
        // returned.
        auto output = std::make_shared<core::ServiceOutput>();
        service->send(input, *output);
        // The result goes to the dialog's thread, which updates the controls and shows any message
        // boxes after the response text.
        worker->post([window, output] {
            append_response(*window, output->response);
            set_running(*window, false);
            for (const std::string& box : output->boxes) message_box(window->hwnd, box);
        });
    });
}

void on_copy(UtilitiesWindow& u) {
    HWND box = GetDlgItem(u.hwnd, IDC_UT_RESPONSE);
    // Selecting the whole text first lets WM_COPY put all of it on the clipboard; the selection
    // stays afterwards.
    SendMessageW(box, EM_SETSEL, 0, -1);
    SendMessageW(box, WM_COPY, 0, 0);
}

void on_init(UtilitiesWindow& u) {
    SetWindowTextA(u.hwnd, u.title.c_str());
    for (const core::CommandType& type : core::command_types())
        SendDlgItemMessageA(u.hwnd, IDC_UT_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(type.list_text.c_str()));
    for (const std::string& pattern : core::data_pattern_texts())
        SendDlgItemMessageA(u.hwnd, IDC_UT_DATA, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pattern.c_str()));
    SendDlgItemMessageW(u.hwnd, IDC_UT_DATA, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);  // no pattern: zeros
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the first type's description and enabled fields are
    // set explicitly.
    SendDlgItemMessageW(u.hwnd, IDC_UT_TYPE, CB_SETCURSEL, 0, 0);
    select_type(u, 0);
    for (const FieldRow& row : fields) {
        HWND edit = GetDlgItem(u.hwnd, row.id);
        SetPropW(edit, FIELD_PROPERTY, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(row.field)));
        // SetWindowLongPtrW returns the previous procedure, which becomes the base that
        // field_procedure calls.
        SetPropW(edit, BASE_PROPERTY,
                 reinterpret_cast<HANDLE>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(field_procedure))));
    }
    HWND response = GetDlgItem(u.hwnd, IDC_UT_RESPONSE);
    SendMessageW(response, EM_SETLIMITTEXT, 0, 0);  // as much text as the box can hold
    u.fixed_font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    SendMessageW(response, WM_SETFONT, reinterpret_cast<WPARAM>(u.fixed_font), FALSE);
    // Made last, so posted calls go to this dialog.
    u.worker = std::make_unique<Worker>(u.hwnd, WM_APP_POSTED);
}

INT_PTR CALLBACK utilities_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        // The pointer from DialogBoxParamW is stored before on_init so that every later message
        // can find it.
        SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
        auto* u = reinterpret_cast<UtilitiesWindow*>(lparam);
        u->hwnd = hwnd;
        on_init(*u);
        return TRUE;
    }
    auto* u = reinterpret_cast<UtilitiesWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    // Messages that arrive before WM_INITDIALOG find no pointer and get default handling.
    if (u == nullptr) return FALSE;
    switch (message) {
    case WM_APP_POSTED:
        u->worker->run_posted();
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDC_UT_TYPE:
            if (HIWORD(wparam) == CBN_SELCHANGE)
                select_type(*u, static_cast<int>(SendDlgItemMessageW(hwnd, IDC_UT_TYPE, CB_GETCURSEL, 0, 0)));
            return TRUE;
        case IDC_UT_SEND:
            on_send(*u);
            return TRUE;
        case IDC_UT_CLEAR:
            SetDlgItemTextA(hwnd, IDC_UT_RESPONSE, "");
            return TRUE;
        case IDC_UT_COPY:
            on_copy(*u);
            return TRUE;
        case IDOK:
        case IDCANCEL:
            // join waits for the thread and drops the calls still queued, so no posted call
            // touches the dialog after EndDialog.
            u->service->request_stop();  // a command under way ends at its next exchange
            u->worker->join();
            EndDialog(hwnd, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

}  // namespace

int run_utilities(HINSTANCE instance, const core::Options& options) {
    const std::string device = core::device_of_port(options, options.port);
    core::Service service(device);
    const int outcome = service.open(options.rate);
    // When the port cannot be opened, the dialog is never created and the outcome becomes the exit
    // code.
    if (outcome != core::OUTCOME_OK) {
        message_box(nullptr, core::outcome_text(outcome));
        return outcome;
    }
    UtilitiesWindow u;
    u.service = &service;
    const std::string port = "COM" + std::to_string(options.port);
    // Port 3 with device "COM3" gives "Utilities - COM3"; any other device name is added in
    // parentheses after the port.
    u.title = "Utilities - " + (device == port ? port : port + " (" + device + ")");
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_UTILITIES), nullptr, utilities_procedure, reinterpret_cast<LPARAM>(&u));
    // The worker is null if the dialog never reached WM_INITDIALOG.
    if (u.worker) u.worker->join();
    // Closed only after the worker thread has ended, since that thread uses the service.
    service.close();
    return 0;
}
