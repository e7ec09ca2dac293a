# vessaro_area(<area> [DEPS <areas>...] [LIBS <extra libraries>...] [UI_LIBS <extra ui libraries>...])
#
# Builds the two static libraries of an area from its folder:
#   <area>     every .cpp outside ui/ (links Qt Core and Sql only, so logic cannot reach a widget)
#   <area>_ui  every .cpp under ui/  (links Qt Widgets and PrintSupport)
# and compiles the area's tables.sql, when present, in as the resource :/tables/<area>.sql,
# which the database layer reads to create and upgrade data files.
function(vessaro_area area)
  cmake_parse_arguments(A "" "" "DEPS;LIBS;UI_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE all_src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB_RECURSE ui_src CONFIGURE_DEPENDS ${dir}/ui/*.cpp ${dir}/ui/*.h)
  list(FILTER all_src EXCLUDE REGEX "/main\\.cpp$")
  set(logic_src ${all_src})
  if(ui_src)
    list(REMOVE_ITEM logic_src ${ui_src})
  endif()

  add_library(${area} STATIC ${logic_src})
  target_include_directories(${area} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${area} PUBLIC Qt6::Core Qt6::Sql ${A_DEPS} ${A_LIBS})
  if(EXISTS ${dir}/tables.sql)
    # One resource name per area: tables.sql of area X is read as :/tables/X.sql.
    set_source_files_properties(${dir}/tables.sql PROPERTIES QT_RESOURCE_ALIAS ${area}.sql)
    qt_add_resources(${area} ${area}_tables PREFIX /tables FILES ${dir}/tables.sql)
  endif()

  if(ui_src)
    set(ui_deps)
    foreach(d IN LISTS A_DEPS)
      if(TARGET ${d}_ui)
        list(APPEND ui_deps ${d}_ui)
      endif()
    endforeach()
    add_library(${area}_ui STATIC ${ui_src})
    target_link_libraries(${area}_ui PUBLIC ${area} ${ui_deps} Qt6::Widgets Qt6::PrintSupport ${A_UI_LIBS})
  endif()
endfunction()

# One GoogleTest executable per area, from tests/<area>/*.cpp, registered with CTest.
function(vessaro_area_tests area)
  file(GLOB test_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${area}/*.cpp)
  if(NOT test_src)
    return()
  endif()
  set(libs ${area})
  if(TARGET ${area}_ui)
    list(APPEND libs ${area}_ui)
  endif()
  add_executable(test_${area} ${test_src})
  target_link_libraries(test_${area} PRIVATE ${libs} testsupport GTest::gtest GTest::gmock Qt6::Test)
  gtest_discover_tests(test_${area} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
