# What every benchmark that runs inside the application compiles in.
set(NUVORA_BENCH_SUPPORT_SOURCES "${CMAKE_CURRENT_LIST_DIR}/oxbenchapp.cpp")
set(NUVORA_BENCH_SUPPORT_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
