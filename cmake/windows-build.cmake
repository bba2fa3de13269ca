# The Windows build beyond kel: pelorin-flash.exe (Pelorin's link and upgrade code with the Win32
# serial layer), Pelorin.exe (the dialog program, pelorin/win), build-windows/zenthar-tools-win64.zip
# for Windows users, and for the tests the serial layer's check program and Pelorin.exe's UI
# driver; target pelorin-windows builds them all.
# Included by the top-level CMakeLists.txt when cross-compiling with cmake/mingw-w64-x86_64.cmake.

# The carried firmware is made while building, so mkfirmware runs on the build machine: it is
# compiled here with the build machine's own compiler (one file, standard C++ only).
set(MKFIRMWARE_SOURCE ${CMAKE_SOURCE_DIR}/tools/mkfirmware.cpp)
set(MKFIRMWARE_HOST ${CMAKE_BINARY_DIR}/host/mkfirmware)
find_program(HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host)
execute_process(COMMAND ${HOST_CXX} -std=c++20 -O2 -o ${MKFIRMWARE_HOST} ${MKFIRMWARE_SOURCE}
  RESULT_VARIABLE mkfirmware_result)
if(NOT mkfirmware_result EQUAL 0)
  message(FATAL_ERROR "Cannot build mkfirmware for the build machine with ${HOST_CXX}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MKFIRMWARE_SOURCE})
add_executable(mkfirmware IMPORTED GLOBAL)
set_target_properties(mkfirmware PROPERTIES IMPORTED_LOCATION ${MKFIRMWARE_HOST})

# No Qt for Windows here: only the plain parts of Pelorin and the console tool.
set(BUILD_PELORIN_UI OFF)
find_package(Threads REQUIRED)
# mingw-w64 declares the POSIX localtime_r (used for the info block's date) only on request.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS)
add_subdirectory(pelorin)
add_subdirectory(pelorin/win)

# The zip: both programs and the text for Windows users, taken from the document that holds it
# and given CR LF line ends for Notepad.
set(WINDOWS_DOC ${CMAKE_SOURCE_DIR}/docs/pelorin-flash-windows.md)
file(READ ${WINDOWS_DOC} windows_doc)
string(REGEX MATCH "<!-- zip text -->\n(.*)<!-- end of zip text -->" windows_text_found "${windows_doc}")
if(NOT windows_text_found)
  message(FATAL_ERROR "${WINDOWS_DOC} holds no text between <!-- zip text --> and <!-- end of zip text -->")
endif()
set(WINDOWS_USER_TEXT "${CMAKE_MATCH_1}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WINDOWS_DOC})
set(ZIP_FOLDER ${CMAKE_BINARY_DIR}/zip)
file(CONFIGURE OUTPUT ${ZIP_FOLDER}/README.txt CONTENT "${WINDOWS_USER_TEXT}" @ONLY NEWLINE_STYLE CRLF)

set(WINDOWS_ZIP ${CMAKE_BINARY_DIR}/zenthar-tools-win64.zip)
add_custom_command(OUTPUT ${WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kel> $<TARGET_FILE:pelorin-flash> $<TARGET_FILE:Pelorin> ${ZIP_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${WINDOWS_ZIP}
  # A fixed date on the entries, not the time of the build.
  COMMAND ${CMAKE_COMMAND} -E tar cf ${WINDOWS_ZIP} --format=zip --mtime=2026-01-01
          kel.exe pelorin-flash.exe Pelorin.exe README.txt
  WORKING_DIRECTORY ${ZIP_FOLDER}
  DEPENDS kel pelorin-flash Pelorin ${ZIP_FOLDER}/README.txt
  COMMENT "Packing zenthar-tools-win64.zip")

# The Win32 serial layer's own cases, run under wine by tests/windows/flash_windows.sh.
add_executable(serial_port_check ${CMAKE_SOURCE_DIR}/tests/windows/serial_port_check.cpp)
target_link_libraries(serial_port_check PRIVATE pelorin_link)
target_compile_options(serial_port_check PRIVATE ${PROJECT_WARNINGS})

# The UI driver of Pelorin.exe's tests under wine (tests/windows/pelorin_window.sh).
add_executable(pelorin_ui_driver ${CMAKE_SOURCE_DIR}/tests/windows/ui_driver.cpp)
target_include_directories(pelorin_ui_driver PRIVATE ${CMAKE_SOURCE_DIR}/pelorin/win)
target_link_libraries(pelorin_ui_driver PRIVATE comctl32 gdi32)
target_compile_options(pelorin_ui_driver PRIVATE ${PROJECT_WARNINGS})

add_custom_target(pelorin-windows DEPENDS ${WINDOWS_ZIP} serial_port_check pelorin_ui_driver)
