<CsoundSynthesizer>
<CsInstruments>
; The charged laser: a heavy detuned beam with a kick and sparks.

#include "Layers.orc"
seed 105
</CsInstruments>
<CsScore>
i "Master"   0     1.0   -10   0.65  0.09
i "Zap"      0     0.75  0.6   1700  130   0.5   4
i "Zap"      0     0.7   0.45  1130  98    1.01  3
i "Thump"    0     0.35  0.5   240   55
i "Whoosh"   0     0.6   0.5   5000  700   0.02
i "Crackle"  0.05  0.6   0.15  4200  2000  120
</CsScore>
</CsoundSynthesizer>
