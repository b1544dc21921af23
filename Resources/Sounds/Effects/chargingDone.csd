<CsoundSynthesizer>
<CsInstruments>
; The charging laser is full: a bright ping.

#include "Layers.orc"
seed 118
</CsInstruments>
<CsScore>
i "Master"   0     0.7   -10   0.6   0
i "Zap"      0     0.12  0.5   880   1760  2     0.8
i "Zap"      0.04  0.55  0.7   1760  1760  2     0.6
i "Zap"      0.04  0.5   0.35  1175  1175  3     0.6
</CsScore>
</CsoundSynthesizer>
