<CsoundSynthesizer>
<CsOptions>
--vbr-quality=0.9 ; finer coding keeps the seam clean
</CsOptions>
<CsInstruments>
; The boss warning is typed out: ten uneven ticks a second, one for each letter.

#include "Cycles.orc"
seed 123
</CsInstruments>
<CsScore>
i "Tick"     0.005 0.06  0.26  1480
i "Tick"     0.105 0.05  0.21  1320
i "Tick"     0.205 0.06  0.25  1560
i "Tick"     0.305 0.05  0.2   1400
i "Tick"     0.405 0.06  0.26  1480
i "Tick"     0.505 0.05  0.22  1250
i "Tick"     0.605 0.06  0.24  1560
i "Tick"     0.705 0.05  0.2   1320
i "Tick"     0.805 0.06  0.26  1400
i "Tick"     0.905 0.05  0.22  1660
e 1
</CsScore>
</CsoundSynthesizer>
