# one frame of the player and one copy of its state against one copy of a stage grid
zt_bench(zt_bench_play PlayBench.cpp BenchRatio.cpp)
target_link_libraries(zt_bench_play PRIVATE zt_playcheck zt_document)
target_compile_definitions(zt_bench_play PRIVATE ZT_SAMPLE_PAGE="${PROJECT_SOURCE_DIR}/assets/html/sample.htm")
