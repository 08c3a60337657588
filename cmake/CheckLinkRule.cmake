# cmake -DCHECK_TARGET=name -DCHECK_LINKS=a,b -P CheckLinkRule.cmake
# Fails, saying why, when the link rules refuse one of the links; the tests run it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LinkRules.cmake)
string(REPLACE "," ";" links "${CHECK_LINKS}")
cumulet_link_problem("${CHECK_TARGET}" "${links}" problem)
if(problem)
  # On one line, unlike an error's text, so that a test can match it.
  message(STATUS "Refused link: ${problem}")
  message(FATAL_ERROR "Refused link")
endif()
