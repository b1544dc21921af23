<CsoundSynthesizer>
<CsInstruments>
; The planet is lost: the crust cracks, the core blows and rubble rumbles away.

#include "Layers.orc"
seed 122
</CsInstruments>
<CsScore>
i "Master"   0     4.6   -6    0.85  0
i "Blast"    0     0.35  0.6   6000  600   90
i "Crackle"  0     0.6   0.4   1500  700   300
i "Thump"    0     0.3   0.4   180   60
i "Blast"    0.28  3.9   0.85  2800  70    11
i "Thump"    0.28  2.2   0.6   120   30
i "Whoosh"   0.3   3.2   0.4   2400  150   0.4
i "Blast"    1.2   2.2   0.35  1100  110   16
i "Crackle"  0.8   3.2   0.2   1800  450   70
</CsScore>
</CsoundSynthesizer>
