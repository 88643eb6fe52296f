# FTP upload of the editor's client against curl, to one local server
zt_bench(zt_bench_ftp FtpBench.cpp BenchRatio.cpp ${PROJECT_SOURCE_DIR}/tests/net/FtpServerProcess.cpp)
target_include_directories(zt_bench_ftp PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/net)
target_link_libraries(zt_bench_ftp PRIVATE zt_net)
target_compile_definitions(zt_bench_ftp PRIVATE ZT_NET_TEST_DIR="${PROJECT_SOURCE_DIR}/tests/net")
