# The standard headers that nearly every file reads, parsed once for the whole build.
add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/empty.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional>
  <map> <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h>)

# A layer is every source file of one folder of src/. Layers are object libraries because components register
# themselves by name, and an archive would drop the ones that only content mentions.
function(quillmar_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
  # Whoever links a layer also gets the objects of the layers below it.
  target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
