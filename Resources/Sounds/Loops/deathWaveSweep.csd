<CsoundSynthesizer>
<CsOptions>
--vbr-quality=0.9 ; finer coding keeps the seam clean
</CsOptions>
<CsInstruments>
; The death wave crosses the field: a shimmering chord in a rush of air.

#include "Cycles.orc"
seed 125
</CsInstruments>
<CsScore>
i "Drone"    0     2     0.08  110   110.5 3     8     0.4
i "Drone"    0     2     0.05  440   165   2.5   4     0.5
i "Drone"    0     2     0.025 1320  7     8     16    0.6
i "Hiss"     0     2     0.035 900   1100  2     0.5
i "Hiss"     0     2     0.012 4200  3600  8     0.7
</CsScore>
</CsoundSynthesizer>
