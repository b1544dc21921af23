<CsoundSynthesizer>
<CsInstruments>
; The logo appears: a rush of harp notes that lands on a wide chord and the first piece's motif.

#include "Band.orc"
seed 131

instr Song
    SetTempo 120, 4
    PlayNote "Riser", 0, 0, 5, 1.2, 0
    Tune "Harp", 0, "A3:0.5 C4:0.5 E4:0.5 G4:0.5 A4:0.5 C5:0.5 E5:0.5 G5:0.5 A5:1", 1
    Tune "Kick", 0, "r:5 A1:1", 0.9
    Tune "Crash", 0, "r:5 A1:1", 0.9
    Tune "Bass", 0, "r:5 A1:13", 0.8
    Accompany "Pad", 0, "Am7", ".....x------------", 1.3, 57
    Tune "SawLead", 0, "r:5 A4:2 C5:2 E5:9", 0.9
    Tune "Bell", 0, "r:5 A5:2 C6:2 E6:4 B6:10", 0.5
endin
</CsInstruments>
<CsScore>
i "Master" 0 3.8 1 0.85 0.19
i "Song" 0 0
</CsScore>
</CsoundSynthesizer>
