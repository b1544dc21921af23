<CsoundSynthesizer>
<CsInstruments>
; The area gun: a hollow thud that blooms outwards.

#include "Layers.orc"
seed 114
</CsInstruments>
<CsScore>
i "Master"   0     0.8   -11   0.6   0
i "Thump"    0     0.3   0.6   300   75
i "Zap"      0.02  0.55  0.6   200   660   2     1.8
i "Whoosh"   0     0.55  0.45  500   2600  0.1
</CsScore>
</CsoundSynthesizer>
