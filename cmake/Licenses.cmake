# The licence texts of what Kestrin ships and uses, one file per component, written at
# configure time to <build>/share/kestrin/licenses/ (where the program run from <build>/bin
# finds them) and installed with the rest of share/kestrin/. Each file is the short text in
# resources/licenses/ followed by the full copyright file of the Debian package the component
# comes from, when this system has it.
set(KESTRIN_LICENSES_DIR ${CMAKE_BINARY_DIR}/share/kestrin/licenses)
file(MAKE_DIRECTORY ${KESTRIN_LICENSES_DIR})

function(kest_license name)
  set(src ${CMAKE_SOURCE_DIR}/resources/licenses/${name}.txt)
  file(READ ${src} text)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
  foreach(full IN LISTS ARGN)
    if(EXISTS ${full})
      file(READ ${full} more)
      string(APPEND text "\n---------------------------------------------------------------------\n${full}\n\n${more}")
      set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${full})
    endif()
  endforeach()
  # Written only when it changed, so a new configure does not touch what is installed.
  file(WRITE ${CMAKE_BINARY_DIR}/licenses.tmp "${text}")
  file(COPY_FILE ${CMAKE_BINARY_DIR}/licenses.tmp ${KESTRIN_LICENSES_DIR}/${name}.txt ONLY_IF_DIFFERENT)
  file(REMOVE ${CMAKE_BINARY_DIR}/licenses.tmp)
endfunction()

set(_doc /usr/share/doc)
kest_license(Qt ${_doc}/libqt6core6/copyright ${_doc}/libqt6svg6/copyright ${_doc}/libqt6multimedia6/copyright)
kest_license(qtkeychain ${_doc}/libqt6keychain1/copyright)
kest_license(Inter ${_doc}/fonts-inter/copyright)
kest_license(Material-Icons ${_doc}/fonts-material-design-icons-iconfont/copyright)
kest_license(Noto-Color-Emoji ${_doc}/fonts-noto-color-emoji/copyright)
kest_license(Qwen-3.5 /usr/share/common-licenses/Apache-2.0)
# The components, for the test that every one of them has its file.
set(KESTRIN_LICENSE_NAMES "Qt;qtkeychain;Inter;Material-Icons;Noto-Color-Emoji;Qwen-3.5")
