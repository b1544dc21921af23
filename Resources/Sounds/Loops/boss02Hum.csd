<CsoundSynthesizer>
<CsOptions>
--vbr-quality=0.9 ; finer coding keeps the seam clean
</CsOptions>
<CsInstruments>
; The second boss: chopping rotors under a thin whine.

#include "Cycles.orc"
seed 128
</CsInstruments>
<CsScore>
i "Drone"    0     4     0.075 147   73.5  4     7     0.8
i "Drone"    0     4     0.012 880   0.5   30    0.25  0.5
i "Hiss"     0     4     0.012 1100  900   7     0.95
</CsScore>
</CsoundSynthesizer>
