<CsoundSynthesizer>
<CsInstruments>
; An alien is caught by the shock wave: an arc that strikes twice.

#include "Layers.orc"
seed 113
</CsInstruments>
<CsScore>
i "Master"   0     0.6   -9    0.4   0
i "Arc"      0     0.14  0.8   170   200   50
i "Arc"      0.13  0.36  0.9   190   75    30
i "Crackle"  0.1   0.42  0.35  4000  2600  140
</CsScore>
</CsoundSynthesizer>
