<CsoundSynthesizer>
<CsOptions>
--vbr-quality=0.9 ; finer coding keeps the seam clean
</CsOptions>
<CsInstruments>
; A boss's beam burns into the planet: a harsh, fast-beating buzz over a sizzle.

#include "Cycles.orc"
seed 124
</CsInstruments>
<CsScore>
i "Drone"    0     2     0.11  220   55    6     12    0.45
i "Drone"    0     2     0.06  622   311.5 2     6     0.6
i "Drone"    0     2     0.06  82.5  82.5  1     1     0.2
i "Hiss"     0     2     0.022 2800  3000  12    0.7
</CsScore>
</CsoundSynthesizer>
