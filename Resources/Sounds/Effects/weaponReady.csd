<CsoundSynthesizer>
<CsInstruments>
; A wave weapon can be fired again: a latch and three rising notes.

#include "Layers.orc"
seed 119
</CsInstruments>
<CsScore>
i "Master"   0     0.95  -8    0.6   0.12
i "Thump"    0     0.07  0.35  420   190
i "Zap"      0.02  0.25  0.6   587   587   2     1.4
i "Zap"      0.1   0.25  0.6   784   784   2     1.3
i "Zap"      0.18  0.55  0.7   1175  1175  2     1.1
</CsScore>
</CsoundSynthesizer>
