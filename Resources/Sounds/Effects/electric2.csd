<CsoundSynthesizer>
<CsInstruments>
; An alien is caught by the shock wave: a fast, high arc.

#include "Layers.orc"
seed 112
</CsInstruments>
<CsScore>
i "Master"   0     0.5   -9    0.4   0
i "Arc"      0     0.4   0.9   230   140   60
i "Crackle"  0.03  0.4   0.35  5600  3600  200
</CsScore>
</CsoundSynthesizer>
