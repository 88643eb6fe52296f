# HTTP fetches of the editor's client against curl, from one local server
zt_bench(zt_bench_http HttpBench.cpp BenchRatio.cpp ${PROJECT_SOURCE_DIR}/tests/net/PythonHttpServer.cpp)
target_include_directories(zt_bench_http PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/net)
target_link_libraries(zt_bench_http PRIVATE zt_net)
