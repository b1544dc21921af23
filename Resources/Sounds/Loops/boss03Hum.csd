<CsoundSynthesizer>
<CsOptions>
--vbr-quality=0.9 ; finer coding keeps the seam clean
</CsOptions>
<CsInstruments>
; The third boss: an eerie, wavering field with a glassy edge.

#include "Cycles.orc"
seed 129
</CsInstruments>
<CsScore>
i "Drone"    0     4     0.04  82.5  82.25 2     0.5   0.4
i "Drone"    0     4     0.035 330   4.5   5     0.75  0.6
i "Drone"    0     4     0.025 494   3.25  7     0.5   0.7
i "Drone"    0     4     0.014 698   247   1.6   0.25  0.8
</CsScore>
</CsoundSynthesizer>
