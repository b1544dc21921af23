<CsoundSynthesizer>
<CsInstruments>
; An alien is caught by the shock wave: a low arc.

#include "Layers.orc"
seed 111
</CsInstruments>
<CsScore>
i "Master"   0     0.55  -9    0.4   0
i "Arc"      0     0.45  0.9   130   85    38
i "Crackle"  0     0.45  0.35  4800  3000  160
</CsScore>
</CsoundSynthesizer>
