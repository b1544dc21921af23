<CsoundSynthesizer>
<CsOptions>
--vbr-quality=0.9 ; finer coding keeps the seam clean
</CsOptions>
<CsInstruments>
; The charging laser is held at full power: a bright, trembling fifth.

#include "Cycles.orc"
seed 126
</CsInstruments>
<CsScore>
i "Drone"    0     2     0.05  587   293.5 1.2   13    0.45
i "Drone"    0     2     0.028 880   6     1.2   6.5   0.4
i "Drone"    0     2     0.035 147   147   1     1     0.2
</CsScore>
</CsoundSynthesizer>
