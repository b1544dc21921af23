<CsoundSynthesizer>
<CsInstruments>
; The hi-score is beaten: a sparkling run of bells.

#include "Band.orc"
seed 134

instr Song
    SetTempo 210, 4
    Tune "Bell", 0, "C5:1 E5:1 G5:1 C6:1 G5:1 C6:1 E6:1 G6:4", 0.8
    Tune "PulseLead", 0, "C5:1 E5:1 G5:1 C6:1 G5:1 C6:1 E6:4", 0.45
endin
</CsInstruments>
<CsScore>
i "Master" 0 1.8 2 0.75 0.14
i "Song" 0 0
</CsScore>
</CsoundSynthesizer>
