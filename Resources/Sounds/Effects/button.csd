<CsoundSynthesizer>
<CsInstruments>
; A button press: a soft two-note tick.

#include "Layers.orc"
seed 101
</CsInstruments>
<CsScore>
i "Master"   0     0.2   -8    0.3   0
i "Zap"      0     0.06  0.7   900   784   2     0.7
i "Zap"      0.035 0.13  0.8   1175  1175  2     0.5
</CsScore>
</CsoundSynthesizer>
