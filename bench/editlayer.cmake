# the edit layer and its history against bare SetCell calls
zt_bench(zt_bench_editlayer EditLayerBench.cpp BenchRatio.cpp)
target_link_libraries(zt_bench_editlayer PRIVATE zt_editcore)
