a-b
lvl-1
-1
x - y
1..2
1.5e3
1.2.3
1E+5
0x1F
1xZ
12abc
$G
$ff00
a // b
a / b
x; y
""
"abc
"a\"b"
"""abc"""
"""
'hfoo'
a	b
abécd

GetUnitX_ set integer getunittypeid GETUNITTYPEID
ALLIANCE_SHARED_ADVANCED_CONTROL=1
