# Precompiled Qt headers. About half of a file's compile time here goes to parsing the same Qt
# headers, so two sets of them are compiled once for the whole build: Qt Core's (for the
# layers and tests without widgets) and Qt Widgets' (for the rest). Each set is compiled by a
# target that links only its Qt module, so every target using it defines at least the macros
# it was made with, as GCC requires. ccache cannot cache a compile that reads a precompiled
# header, so with ccache as the launcher they are off unless asked for.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(kest_pch_default OFF)
else()
  set(kest_pch_default ON)
endif()
option(KESTRIN_PCH "Precompile the Qt headers every target uses" ${kest_pch_default})
if(KESTRIN_PCH)
  set(kest_pch_core
    <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo> <QHash>
    <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QLocale> <QObject> <QPointer>
    <QRegularExpression> <QSet> <QSettings> <QString> <QStringList> <QTimer> <QUrl> <QUuid>
    <QVariant> <functional> <memory> <optional>)
  set(kest_pch_widgets ${kest_pch_core}
    <QAbstractButton> <QApplication> <QColor> <QDialog> <QEvent> <QFrame> <QGuiApplication>
    <QHBoxLayout> <QLabel> <QLineEdit> <QMenu> <QMouseEvent> <QPainter> <QPainterPath>
    <QPlainTextEdit> <QPushButton> <QScrollArea> <QScrollBar> <QToolButton> <QVBoxLayout>
    <QWidget> <QWindow>)
  file(WRITE ${CMAKE_BINARY_DIR}/kest_pch.cpp "// Only here to carry the precompiled headers.\n")
  # In a sanitized build the instrumented code needs sets made with its own flags.
  set(kest_pch_flavours "")
  if(kest_sanitize_compile)
    set(kest_pch_flavours _san)
  endif()
  foreach(kind core widgets)
    foreach(flavour "" ${kest_pch_flavours})
      set(t kestrin_pch_${kind}${flavour})
      add_library(${t} OBJECT ${CMAKE_BINARY_DIR}/kest_pch.cpp)
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
      target_precompile_headers(${t} PRIVATE ${kest_pch_${kind}})
      if(kind STREQUAL "core")
        target_link_libraries(${t} PRIVATE Qt6::Core)
      else()
        target_link_libraries(${t} PRIVATE Qt6::Widgets)
      endif()
      if(flavour)
        target_compile_options(${t} PRIVATE ${kest_sanitize_compile})
      endif()
    endforeach()
  endforeach()
  # A header that GCC cannot use is parsed as text instead, correct but slow: say so.
  add_compile_options(-Winvalid-pch -Wno-error=invalid-pch)
endif()

# kest_sanitized(<target>): the target is the application's own code, instrumented in a
# sanitized build. Call it before kest_pch.
function(kest_sanitized target)
  if(kest_sanitize_compile)
    target_compile_options(${target} PRIVATE ${kest_sanitize_compile})
    set_target_properties(${target} PROPERTIES KEST_SANITIZED ON)
  endif()
endfunction()

# kest_pch(<target> core|widgets): the target compiles with that set of precompiled headers.
function(kest_pch target kind)
  if(KESTRIN_PCH)
    get_target_property(sanitized ${target} KEST_SANITIZED)
    if(sanitized)
      set(kind ${kind}_san)
    endif()
    target_precompile_headers(${target} REUSE_FROM kestrin_pch_${kind})
  endif()
endfunction()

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
  kest_sanitized(${name})
  # Every layer from ui up draws widgets; those below it do not.
  if(ui IN_LIST K_USES OR Qt6::Widgets IN_LIST K_DEPS)
    kest_pch(${name} widgets)
    set_property(GLOBAL APPEND PROPERTY KEST_WIDGET_LAYERS ${name})
  else()
    kest_pch(${name} core)
  endif()
endfunction()

# kest_moc(<target>): moc for a program whose classes live in its .cpp files, each of which
# includes its own "<file>.moc", run by hand instead of by AUTOMOC. AUTOMOC costs every
# program a scan, a compiler run for the predefined macros and the compile of an (here empty)
# file of its own with the precompiled headers: seconds each, over a hundred programs.
function(kest_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  get_target_property(srcs ${target} SOURCES)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  foreach(src ${srcs})
    get_filename_component(abs ${src} ABSOLUTE)
    if(NOT abs MATCHES "\\.cpp$")
      continue()
    endif()
    file(STRINGS ${abs} found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(found)
      get_filename_component(base ${abs} NAME_WE)
      qt_generate_moc(${abs} ${dir}/${base}.moc)
      target_sources(${target} PRIVATE ${dir}/${base}.moc)
      target_include_directories(${target} PRIVATE ${dir})
    endif()
  endforeach()
endfunction()

# kest_test(<name> SOURCES files... LIBS targets... [LABELS labels...] [WRAP xvfb|dbus|xvfb-dbus|keyring])
# A QtTest executable registered with CTest. Every test runs through tests/support/run-test.sh
# in a fresh temporary HOME, away from the user's display, buses and settings. Widgets render
# offscreen unless the test is wrapped in Xvfb; D-Bus tests get a private session bus on which
# nothing installed can be started, the keyring test one with gnome-keyring started on it.
function(kest_test name)
  cmake_parse_arguments(T "" "WRAP" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  kest_moc(${name})
  target_link_libraries(${name} PRIVATE Qt6::Test kestrin_test_support ${T_LIBS})
  get_property(widget_layers GLOBAL PROPERTY KEST_WIDGET_LAYERS)
  set(pch core)
  foreach(l ${T_LIBS})
    if(l IN_LIST widget_layers OR l STREQUAL "Qt6::Widgets")
      set(pch widgets)
    endif()
  endforeach()
  kest_pch(${name} ${pch})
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
  if(kest_sanitize_compile)
    # No leak checks, as in the walk: Qt and its plugins keep allocations for the process's
    # life, and a report cannot tell theirs from ours.
    set(env "${env};ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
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
