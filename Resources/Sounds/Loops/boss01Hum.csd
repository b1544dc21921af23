<CsoundSynthesizer>
<CsOptions>
--vbr-quality=0.9 ; finer coding keeps the seam clean
</CsOptions>
<CsInstruments>
; The first boss: a big, slowly turning engine.

#include "Cycles.orc"
seed 127
</CsInstruments>
<CsScore>
i "Drone"    0     4     0.06  110   55    3.5   1.5   0.55
i "Drone"    0     4     0.03  165.5 165   1.8   0.5   0.4
i "Hiss"     0     4     0.012 420   400   1.5   0.7
</CsScore>
</CsoundSynthesizer>
