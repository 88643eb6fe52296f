# Linking Qt 6, in one place.

# Links the Qt 6 components named after the scope (PUBLIC, PRIVATE or
# INTERFACE) to ${target}, finding them first:
#   zt_link_qt(zt_mapview_tests PRIVATE Test)
function(zt_link_qt target scope)
  find_package(Qt6 REQUIRED COMPONENTS ${ARGN})
  list(TRANSFORM ARGN PREPEND Qt6:: OUTPUT_VARIABLE qt_targets)
  target_link_libraries(${target} ${scope} ${qt_targets})
endfunction()

# A static library of Qt code: moc runs on its sources, it links the named Qt
# components publicly after the PUBLIC libraries, then the PRIVATE ones and the
# project's warnings, and whoever links it includes from src/:
#   zt_qt_library(zt_mapview COMPONENTS Widgets SOURCES MapView.cpp PUBLIC zt_editcore)
function(zt_qt_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMPONENTS;SOURCES;PUBLIC;PRIVATE")
  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC})
  zt_link_qt(${name} PUBLIC ${arg_COMPONENTS})
  target_link_libraries(${name} PRIVATE ${arg_PRIVATE} zt_warnings)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()
