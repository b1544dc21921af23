<CsoundSynthesizer>
<CsInstruments>
; The game is lost: a slow fall to a low minor chord.

#include "Band.orc"
seed 135

instr Song
    SetTempo 96, 4
    Tune "Brass", 0, "E5:3 D5:3 C5:2 B4:2 A4:10", 0.9
    Tune "Brass", 0, "G4:3 F4:3 E4:2 D4:2 C4:10", 0.55
    Tune "Bass", 0, "C2:3 D2:3 E2:4 A1:10", 0.8
    Accompany "Pad", 0, "Am", "..........x---------", 1.2, 52
    Tune "Tom", 0, "C2:10 A1:4", 1
endin
</CsInstruments>
<CsScore>
i "Master" 0 4.4 2 0.85 0
i "Song" 0 0
</CsScore>
</CsoundSynthesizer>
