# What every benchmark that runs inside the application compiles in.
set(NUVORA_BENCH_SUPPORT_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxbenchapp.cpp")
set(NUVORA_BENCH_SUPPORT_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# A benchmark that measures our COLLADA code against assimp's on the
# generated prop of oxbenchcolladaprop.
function(nuvora_add_collada_prop_bench name source)
  find_package(assimp REQUIRED)
  nuvora_add_tool(${name}
    SOURCES ${source} ${NUVORA_BENCH_SUPPORT_SOURCES} ${NUVORA_BENCH_SUPPORT_INCLUDE_DIR}/oxbenchcolladaprop.cpp
    LIBS oxcolladax_obj oxcore assimp::assimp
    DESTINATION "${CMAKE_CURRENT_BINARY_DIR}")
  target_include_directories(${name} PRIVATE ${NUVORA_BENCH_SUPPORT_INCLUDE_DIR})
endfunction()

# The generated grid meshes of the benchmarks that weld or send figures.
set(NUVORA_BENCH_GRID_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxbenchgrid.cpp")

# The jointed cylinder bones of the benchmarks that pose figures.
set(NUVORA_BENCH_JOINTED_BONE_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxbenchjointedbone.cpp")

# The chained grid figure and plain-copy reference of the welding benchmarks.
set(NUVORA_BENCH_CHAIN_FIGURE_SOURCES ${NUVORA_BENCH_GRID_SOURCES} "${CMAKE_CURRENT_LIST_DIR}/oxbenchchainfigure.cpp")
