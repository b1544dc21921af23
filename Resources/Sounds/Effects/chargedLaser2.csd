<CsoundSynthesizer>
<CsInstruments>
; The charged laser, with a more metallic edge.

#include "Layers.orc"
seed 106
</CsInstruments>
<CsScore>
i "Master"   0     1.0   -10   0.65  0.11
i "Zap"      0     0.75  0.6   2000  147   0.71  3.5
i "Zap"      0     0.7   0.45  980   110   0.5   4
i "Thump"    0     0.35  0.5   210   50
i "Whoosh"   0     0.6   0.5   4200  600   0.02
i "Arc"      0.03  0.4   0.15  220   110   45
</CsScore>
</CsoundSynthesizer>
