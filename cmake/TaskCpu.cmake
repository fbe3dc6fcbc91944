# Included with -DCMAKE_PROJECT_INCLUDE=<this file> (scripts/build-cost --cold):
# every compile, link and custom step runs through scripts/task-cpu, which
# logs the CPU seconds it took to <build>/task-cpu.log.
get_filename_component(_task_cpu "${CMAKE_CURRENT_LIST_DIR}/../scripts/task-cpu" ABSOLUTE)
set(_task_cpu_log "${CMAKE_BINARY_DIR}/task-cpu.log")
set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE "${_task_cpu} ${_task_cpu_log} compile <OBJECT> --")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${_task_cpu} ${_task_cpu_log} link <TARGET> --")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${_task_cpu} ${_task_cpu_log} custom <OUTPUT> --")
