<CsoundSynthesizer>
<CsInstruments>
; An alien bursts: two cracks in a row.
; Explosions are quiet and differ in pitch and timing, because one swipe can set off ten in the same frame.

#include "Layers.orc"
seed 109
</CsInstruments>
<CsScore>
i "Master"   0     0.75  -21   0.5   0
i "Blast"    0     0.14  0.7   5200  700   70
i "Blast"    0.085 0.52  0.9   3100  220   36
i "Thump"    0.085 0.2   0.45  200   60
</CsScore>
</CsoundSynthesizer>
