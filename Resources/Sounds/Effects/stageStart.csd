<CsoundSynthesizer>
<CsInstruments>
; A stage begins: a short call to arms.

#include "Band.orc"
seed 132

instr Song
    SetTempo 150, 4
    Tune "Brass", 0, "A4:1 r:0.5 A4:1 r:0.5 E5:6", 1
    Tune "Brass", 0, "E4:1 r:0.5 E4:1 r:0.5 A4:6", 0.7
    Tune "Tom", 0, "A2:1.5 A2:1.5 E2:4", 0.8
    Tune "Bell", 0, "r:3 E6:4", 0.5
endin
</CsInstruments>
<CsScore>
i "Master" 0 1.7 2 0.72 0
i "Song" 0 0
</CsScore>
</CsoundSynthesizer>
