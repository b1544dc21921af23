<CsoundSynthesizer>
<CsInstruments>
; "Night Watch": a steady, wide synthesizer song in A minor.
; Bars: 0 intro, 4 verse, 12 chorus, 20 bridge, 24 chorus, 32 ending.

nchnls = 2
#include "Band.orc"
seed 137

instr Song
    SetTempo 108, 4
    SHold = "x---------------"
    SIntro = "Am FM7 Am G"
    SVerse = "Am F C G Am F Dm Em"
    SChorus = "F G Em Am F G Am Am"
    SBridge = "Dm7 Am7 FM7 Esus"

    Accompany "Pad", 0, SIntro, SHold, 1.1, 55
    Accompany "Pluck", 0, SIntro, "0.2.3.2.4.2.3.2.", 1, 53
    Accompany "Bass", 0, SIntro, "0-----------0-0-", 0.7, 33
    Beat "Hat", 2, 2, "o.x.", 0.7
    Tune "Tom", 3, "r:8 E3:2 E3:1 C3:2 C3:1 A2:2", 0.8

    Tune "SawLead", 4, "A4:3 C5:3 E5:6 D5:2 C5:2 | C5:6 A4:6 r:2 A4:2 | G4:3 C5:3 E5:6 G5:2 E5:2 | D5:12", 0.9
    Tune "SawLead", 8, "A4:3 C5:3 E5:6 D5:2 E5:2 | F5:6 E5:2 C5:4 A4:4", 0.9
    Tune "SawLead", 10, "D5:3 E5:3 F5:4 E5:2 D5:4 | B4:8 E5:4 G5:4", 0.9
    Accompany "Pad", 4, SVerse, SHold, 0.85, 55
    Accompany "Pluck", 4, SVerse, "0.2.3.2.4.2.3.2.", 0.7, 53
    Accompany "Bass", 4, SVerse, "0-0-0-0-0-0-0-0-", 0.9, 33
    Beat "Kick", 4, 8, "x.......x.o.....", 0.9
    Beat "Snare", 4, 7, "....x...", 0.8
    Beat "Snare", 11, 1, "....x.....ooxoxx", 0.8
    Beat "Hat", 4, 8, "o.x.", 0.9

    SCall = "A5:6 G5:2 F5:2 E5:2 F5:4 | G5:6 D5:6 B4:2 D5:2 | G5:6 F5:2 E5:2 D5:2 E5:2 G5:2 | E5:6 C5:6 E5:2 G5:2"
    SAnswer = "A5:6 G5:2 A5:2 C6:6 | B5:6 A5:2 G5:4 D5:4 | E5:3 G5:3 A5:16"
    iBar = 12
    while iBar <= 24 do
        Tune "SawLead", iBar, SCall, 1
        Tune "SawLead", iBar + 4, SAnswer, 1
        Accompany "Pad", iBar, SChorus, SHold, 1.1, 57
        Accompany "Pluck", iBar, SChorus, "0232423202324532", 0.7, 53
        Accompany "Bass", iBar, SChorus, "0-003-0-0-003-0-", 0.95, 33
        Beat "Kick", iBar, 8, "x...", 0.9
        Beat "Snare", iBar, 8, "....x...", 0.9
        Beat "Hat", iBar, 8, "ooxo", 0.9
        Beat "Crash", iBar, 1, "x...............", 1
        Tune "Tom", iBar + 7, "r:10 E3:1 E3:1 C3:2 A2:2", 0.8
        iBar += 12
    od

    Tune "Bell", 20, "F5:3 A5:3 D6:6 C6:4 | E5:3 A5:3 C6:6 B5:4 | A5:3 C6:3 E6:6 C6:4 | B5:8 A5:4 B5:4", 0.9
    Accompany "Pad", 20, SBridge, SHold, 1, 55
    Accompany "Bass", 20, SBridge, "0---------------", 0.7, 33
    Beat "Rim", 20, 3, "....x.....o.x...", 0.8
    Beat "Snare", 23, 1, "o...o.o.ooooxxxx", 0.7
    PlayNote "Riser", 23, 0, 17, 1, 0

    ; Bells double the last chorus an octave up.
    Tune "Bell", 24, SCall, 0.35, 12
    Tune "Bell", 28, SAnswer, 0.35, 12

    Accompany "Pad", 32, "FM7 Am", SHold, 1, 55
    Accompany "Bass", 32, "F Am", "0---------------", 0.7, 33
    Tune "Bell", 32, "A4:3 C5:3 E5:6 D5:2 C5:2 | A4:16", 0.9
    Beat "Crash", 32, 1, "x...............", 0.8
endin
</CsInstruments>
<CsScore>
i "Master" 0 77.5 -2 0.86 0.4167
i "Song" 0 0
</CsScore>
</CsoundSynthesizer>
