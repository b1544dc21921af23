<CsoundSynthesizer>
<CsInstruments>
; An alien bursts: a deep boom.
; Explosions are quiet and differ in pitch and timing, because one swipe can set off ten in the same frame.

#include "Layers.orc"
seed 108
</CsInstruments>
<CsScore>
i "Master"   0     0.8   -21   0.5   0
i "Blast"    0     0.68  0.9   2300  170   28
i "Thump"    0.025 0.24  0.45  150   48
i "Crackle"  0.2   0.45  0.2   1900  900   60
</CsScore>
</CsoundSynthesizer>
