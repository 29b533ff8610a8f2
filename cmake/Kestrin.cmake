# kest_layer([USES folders...] [DEPS targets...])
# One library per folder of src/, named kestrin_<folder>: every .cpp/.h below the folder is
# part of it, so adding a file needs no edit here. USES names the folders of src/ whose
# headers it includes, each of them earlier in the layer order of src/CMakeLists.txt; they are
# linked PRIVATE, so a folder gets only what it asks for. DEPS are the outside libraries its
# headers need, linked PUBLIC. tests/layout checks every #include against both lists.
function(kest_layer)
  cmake_parse_arguments(K "" "" "USES;DEPS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(name kestrin_${folder})
  set(uses "")
  foreach(u ${K_USES})
    if(NOT kestrin_${u} IN_LIST KEST_BELOW)
      message(FATAL_ERROR "src/${folder} uses '${u}', which is not a layer before it in src/CMakeLists.txt")
    endif()
    list(APPEND uses kestrin_${u})
  endforeach()
  set_property(GLOBAL PROPERTY KEST_USES_${folder} "${K_USES}")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE qrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${srcs} ${hdrs} ${qrcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${uses} PUBLIC ${K_DEPS})
endfunction()

# kest_test(<name> SOURCES files... LIBS targets... [LABELS labels...] [WRAP xvfb|dbus|xvfb-dbus|keyring])
# A QtTest executable registered with CTest. Every test runs through tests/support/run-test.sh
# in a fresh temporary HOME, away from the user's display, buses and settings. Widgets render
# offscreen unless the test is wrapped in Xvfb; D-Bus tests get a private session bus on which
# nothing installed can be started, the keyring test one with gnome-keyring started on it.
function(kest_test name)
  cmake_parse_arguments(T "" "WRAP" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test kestrin_test_support ${T_LIBS})
  set(cmd $<TARGET_FILE:${name}>)
  set(env "QT_QPA_PLATFORM=offscreen")
  set(run sh ${CMAKE_SOURCE_DIR}/tests/support/run-test.sh)
  set(xvfb xvfb-run -a -s "-screen 0 1600x1000x24")
  if(T_WRAP STREQUAL "xvfb")
    set(cmd ${run} -- ${xvfb} ${cmd})
    set(env "QT_QPA_PLATFORM=xcb")
  elseif(T_WRAP STREQUAL "dbus")
    set(cmd ${run} --bus -- ${cmd})
  elseif(T_WRAP STREQUAL "xvfb-dbus")
    set(cmd ${run} --bus -- ${xvfb} ${cmd})
    set(env "QT_QPA_PLATFORM=xcb")
  elseif(T_WRAP STREQUAL "keyring")
    set(cmd ${run} --keyring -- ${cmd})
  elseif(NOT T_WRAP)
    set(cmd ${run} -- ${cmd})
  else()
    message(FATAL_ERROR "kest_test(${name}): unknown WRAP ${T_WRAP}")
  endif()
  add_test(NAME ${name} COMMAND ${cmd})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${env};QT_LOGGING_RULES=qt.qpa.*=false;KESTRIN_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output"
    TIMEOUT 300
    LABELS "${T_LABELS}")
endfunction()

# kest_test_dir(<area> LIBS targets... [LABELS ...] [WRAP ...])
# Every tst_*.cpp in the calling folder becomes its own test named <area>_<file>.
function(kest_test_dir area)
  cmake_parse_arguments(D "" "WRAP" "LIBS;LABELS" ${ARGN})
  file(GLOB tsts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(f ${tsts})
    get_filename_component(n ${f} NAME_WE)
    kest_test(${area}_${n} SOURCES ${f} LIBS ${D_LIBS} LABELS ${area} ${D_LABELS} WRAP "${D_WRAP}")
  endforeach()
endfunction()
