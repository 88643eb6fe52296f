[stage]
stage_type=0
[stage1]
map0-00=............................................................
map0-29=aaaaaaaaaaAbbbbb....12
map2-29=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaZ
