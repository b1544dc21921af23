<CsoundSynthesizer>
<CsInstruments>
; The last boss has fallen: a brass fanfare in C major.

nchnls = 2
#include "Band.orc"
seed 136

instr Song
    SetTempo 126, 4
    SFanfare = "G4:1.333 G4:1.333 G4:1.334 C5:6 G4:2 C5:2 E5:2 | F5:3 E5:1 F5:4 A5:6 F5:2"
    SFanfare strcat SFanfare, " | G5:3 A5:1 B5:4 G5:2 A5:2 B5:2 D6:2"
    Tune "Brass", 0, SFanfare, 1.1
    Tune "Brass", 0, SFanfare, 0.5, -12
    Tune "Brass", 3, "C6:20", 1.1
    Accompany "Brass", 0, "C F G", "....x-----x-x---", 0.4, 55
    Accompany "Brass", 3, "C", "x-------------------", 0.5, 64
    Accompany "Pad", 0, "C F Gsus C", "x---------------", 1, 60
    Accompany "Bass", 0, "C F G", "0-----0-0---2---", 1, 33
    Tune "Bass", 3, "C2:20", 1
    Accompany "Bell", 3, "C", "0123456.3.4.5.6.", 0.45, 72
    Tune "Tom", 0, "C3:4 G2:8 C3:4 | F2:12 F2:4 | G2:8 G2:2 G2:2 G2:2 G2:2 | C2:16 | C2:4", 0.9
    Beat "Snare", 0, 2, "x...x.oox...x.oo", 0.6
    Beat "Snare", 2, 1, "x.oox.ooooooxxxx", 0.6
    Beat "Crash", 0, 1, "....x...........", 0.8
    Beat "Crash", 3, 1, "x...............", 1.2
endin
</CsInstruments>
<CsScore>
i "Master" 0 11 2 0.84 0.18
i "Song" 0 0
</CsScore>
</CsoundSynthesizer>
