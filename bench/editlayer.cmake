# the edit layer and its history against bare SetCell calls, the autosave
# against a project save, and the memory of a long history
zt_bench(zt_bench_editlayer EditLayerBench.cpp BenchRatio.cpp)
target_link_libraries(zt_bench_editlayer PRIVATE zt_editcore zt_formats)
