<CsoundSynthesizer>
<CsInstruments>
; A stage is won: a bright climb to a major chord.

#include "Band.orc"
seed 133

instr Song
    SetTempo 140, 4
    Tune "Brass", 0, "G4:1 C5:1 E5:1 G5:2 E5:1 A5:2 C6:9", 1
    Accompany "Brass", 0, "C", "...x-...x--------", 0.4, 60
    Tune "Bass", 0, "r:3 C2:3 F2:2 C2:9", 0.7
    Tune "Bell", 0, "r:8 C6:1 E6:1 G6:1 C7:4", 0.45
    Tune "Crash", 0, "r:8 C2:1", 0.7
endin
</CsInstruments>
<CsScore>
i "Master" 0 3.1 4 0.8 0
i "Song" 0 0
</CsScore>
</CsoundSynthesizer>
