<CsoundSynthesizer>
<CsInstruments>
; The plain laser: a quick falling zap, short because it is heard all the time.

#include "Layers.orc"
seed 102
</CsInstruments>
<CsScore>
i "Master"   0     0.36  -11.5 0.45  0
i "Zap"      0     0.26  0.8   2300  330   0.5   1.6
i "Zap"      0     0.12  0.25  3500  900   1.01  0.6
i "Thump"    0     0.09  0.25  330   130
</CsScore>
</CsoundSynthesizer>
