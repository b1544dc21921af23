<CsoundSynthesizer>
<CsOptions>
--vbr-quality=0.9 ; finer coding keeps the seam clean
</CsOptions>
<CsInstruments>
; The last boss: a growl with a pulse and a grinding semitone.

#include "Cycles.orc"
seed 130
</CsInstruments>
<CsScore>
i "Drone"    0     4     0.075 98    24.5  9     2     0.7
i "Drone"    0     4     0.03  247   123.5 2.6   0.5   0.5
i "Drone"    0     4     0.025 261.5 130.75 2.6   0.75  0.6
i "Hiss"     0     4     0.014 600   700   4     0.85
</CsScore>
</CsoundSynthesizer>
