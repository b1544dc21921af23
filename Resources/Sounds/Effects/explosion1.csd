<CsoundSynthesizer>
<CsInstruments>
; An alien bursts: a tight pop.
; Explosions are quiet and differ in pitch and timing, because one swipe can set off ten in the same frame.

#include "Layers.orc"
seed 107
</CsInstruments>
<CsScore>
i "Master"   0     0.65  -20.5 0.5   0
i "Blast"    0     0.5   0.9   4200  260   45
i "Thump"    0     0.16  0.45  250   70
i "Crackle"  0.12  0.4   0.25  3000  1500  90
</CsScore>
</CsoundSynthesizer>
