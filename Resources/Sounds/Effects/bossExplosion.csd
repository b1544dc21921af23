<CsoundSynthesizer>
<CsInstruments>
; A boss breaks up: three bursts, then the hull goes as its engine winds down.

#include "Layers.orc"
seed 121
</CsInstruments>
<CsScore>
i "Master"   0     3.6   -7    0.8   0
i "Blast"    0     0.5   0.6   4500  300   50
i "Thump"    0     0.25  0.4   220   60
i "Blast"    0.2   0.45  0.45  3200  300   40
i "Blast"    0.42  0.4   0.5   5200  400   70
i "Zap"      0.1   2.2   0.35  1300  50    1.41  4
i "Blast"    0.7   2.5   0.8   3800  90    18
i "Thump"    0.7   1.4   0.6   150   34
i "Crackle"  0.9   2.2   0.22  3400  900   110
</CsScore>
</CsoundSynthesizer>
