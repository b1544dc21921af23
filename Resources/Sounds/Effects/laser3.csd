<CsoundSynthesizer>
<CsInstruments>
; The plain laser, a little higher and sharper.

#include "Layers.orc"
seed 104
</CsInstruments>
<CsScore>
i "Master"   0     0.34  -11.5 0.45  0
i "Zap"      0     0.24  0.8   2650  390   0.5   1.9
i "Zap"      0     0.11  0.25  3900  1100  0.75  0.6
i "Thump"    0     0.09  0.25  360   140
</CsScore>
</CsoundSynthesizer>
