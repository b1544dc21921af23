<CsoundSynthesizer>
<CsInstruments>
; The plain laser, a little lower and rounder.

#include "Layers.orc"
seed 103
</CsInstruments>
<CsScore>
i "Master"   0     0.38  -11.5 0.45  0
i "Zap"      0     0.28  0.8   1950  290   0.5   1.3
i "Zap"      0     0.13  0.25  3100  760   1.5   0.5
i "Thump"    0     0.09  0.25  300   120
</CsScore>
</CsoundSynthesizer>
