# What each library of the program may link, checked on every configure: a library that
# computes links no widget and no window, the shared widget layer links no window, a window
# library links no other window library (a panel reaches the main window through
# ui/MainWindowServices.h), and the command-line programs link no widget at all.
# Pure functions over names, so that a test runs them in script mode.

set(CUMULET_COMPUTE_LIBRARIES
    cumulet_core cumulet_exchange cumulet_csv cumulet_tables cumulet_statistics cumulet_report
    cumulet_search cumulet_climate cumulet_backup cumulet_resources)
set(CUMULET_WIDGET_LAYER cumulet_ui cumulet_ui_export)
set(CUMULET_WINDOW_LIBRARIES
    cumulet_exchange_ui cumulet_tables_ui cumulet_statistics_ui cumulet_report_ui
    cumulet_search_ui cumulet_climate_ui cumulet_backup_ui cumulet_about)
set(CUMULET_COMMAND_LINE_PROGRAMS cumulet-tool cumulet-tool-report)
set(CUMULET_WIDGET_MODULES Qt6::Widgets Qt6::Charts Qt6::PrintSupport Qt6::SvgWidgets)

# Sets `out` to the first link of `target` that the rules refuse, with the reason, or to "".
function(cumulet_link_problem target links out)
  set(problem "")
  set(anyWidget ${CUMULET_WIDGET_LAYER} ${CUMULET_WINDOW_LIBRARIES} cumulet_app
                ${CUMULET_WIDGET_MODULES})
  foreach(link IN LISTS links)
    if(target IN_LIST CUMULET_COMPUTE_LIBRARIES AND link IN_LIST anyWidget)
      set(problem "${target} computes without a window and may not link ${link}")
    elseif(target IN_LIST CUMULET_COMMAND_LINE_PROGRAMS AND link IN_LIST anyWidget)
      set(problem "${target} runs without a window and may not link ${link}")
    elseif(target IN_LIST CUMULET_WIDGET_LAYER
           AND (link IN_LIST CUMULET_WINDOW_LIBRARIES OR link STREQUAL "cumulet_app"))
      set(problem "${target} is shared by every window and may not link ${link}")
    elseif(target IN_LIST CUMULET_WINDOW_LIBRARIES AND NOT link STREQUAL target
           AND (link IN_LIST CUMULET_WINDOW_LIBRARIES OR link STREQUAL "cumulet_app"))
      set(problem "${target} is a window library and may not link ${link}: pass what it \
needs through ui/MainWindowServices.h")
    endif()
    if(problem)
      break()
    endif()
  endforeach()
  set(${out} "${problem}" PARENT_SCOPE)
endfunction()

# Fails the configure on the first refused link among the program's targets.
function(cumulet_check_links)
  foreach(target IN LISTS CUMULET_COMPUTE_LIBRARIES CUMULET_WIDGET_LAYER CUMULET_WINDOW_LIBRARIES
                          CUMULET_COMMAND_LINE_PROGRAMS)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "The link rules name ${target}, which the build no longer makes")
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      set(links "")
    endif()
    cumulet_link_problem(${target} "${links}" problem)
    if(problem)
      message(FATAL_ERROR "Refused link: ${problem}")
    endif()
  endforeach()
endfunction()
