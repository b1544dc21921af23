<CsoundSynthesizer>
<CsInstruments>
; The shock wave: a blow, then a charged ring that rushes outwards.

#include "Layers.orc"
seed 115
</CsInstruments>
<CsScore>
i "Master"   0     2.0   -8    0.75  0.13
i "Thump"    0     0.7   0.6   190   42
i "Whoosh"   0     1.6   0.9   260   5200  0.3
i "Zap"      0     1.3   0.45  110   880   1.5   2.5
i "Arc"      0.12  1.1   0.13  90    260   32
</CsScore>
</CsoundSynthesizer>
