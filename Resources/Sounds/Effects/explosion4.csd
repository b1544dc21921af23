<CsoundSynthesizer>
<CsInstruments>
; An alien bursts: a crunch with the ring of a hull.
; Explosions are quiet and differ in pitch and timing, because one swipe can set off ten in the same frame.

#include "Layers.orc"
seed 110
</CsInstruments>
<CsScore>
i "Master"   0     0.75  -20   0.5   0
i "Blast"    0     0.56  0.8   3300  330   90
i "Zap"      0     0.4   0.35  700   150   1.41  3
i "Thump"    0.055 0.2   0.4   310   85
i "Crackle"  0.15  0.5   0.25  3800  2200  130
</CsScore>
</CsoundSynthesizer>
