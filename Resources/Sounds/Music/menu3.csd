<CsoundSynthesizer>
<CsInstruments>
; "Far Lights": a weightless waltz for flute, harp and bells, between F Lydian and C major.
; Bars: 0 intro, 4 flute, 12 bells, 20 middle, 28 both, 36 ending.

nchnls = 2
#include "Band.orc"
seed 139

instr Song
    SetTempo 96, 3
    SHold = "x-----------"
    SIntro = "FM7 G FM7 G"
    SAir = "FM7 G Em7 Am7 Dm7 G CM7 C"
    SMiddle = "Am Em F C Dm7 Am FM7 Gsus"
    SEnding = "FM7 G C"
    SRise = "A4:4 C5:4 E5:4 | D5:8 B4:2 D5:2 | G5:6 E5:2 D5:2 B4:2 | C5:8 r:2 E5:2"
    SFall = "F5:6 E5:2 D5:2 A5:2 | G5:6 D5:2 B4:2 D5:2 | E5:20"
    SHome = "F5:4 A5:4 C6:4 | B5:6 A5:2 G5:2 D5:2 | E5:4 G5:4 B5:4 | C6:10"

    Accompany "Pad", 0, SIntro, SHold, 0.9, 53
    Accompany "Harp", 0, SIntro, "0.2.3.4.5.4.", 1.1, 50
    Tune "Bell", 1, "r:4 B5:4 D6:4 | E6:12 | r:4 D6:4 B5:4", 0.5

    Tune "Flute", 4, SRise, 1
    Tune "Flute", 8, SFall, 1
    Accompany "Pad", 4, SAir, SHold, 0.7, 53
    Accompany "Harp", 4, SAir, "0.2.3.4.3.2.", 0.9, 48
    Accompany "Bass", 4, SAir, "0---------..", 0.65, 36
    Beat "Kick", 4, 32, "x...........x.........o.", 0.55
    Beat "Shaker", 4, 8, "....x...o...", 0.9

    Tune "Bell", 12, SRise, 1, 12
    Tune "Bell", 16, SHome, 1
    Tune "Flute", 12, "F4:12 | G4:12 | B4:8 G4:4 | A4:12 | A4:8 F4:4 | G4:8 B4:4 | G4:22", 0.55
    Accompany "Pad", 12, SAir, SHold, 0.75, 53
    Accompany "Harp", 12, SAir, "0.2.3.4.3.2.", 0.9, 48
    Accompany "Bass", 12, SAir, "0-------2---", 0.7, 36
    Beat "Rim", 12, 24, "....o...x...", 0.7
    Beat "Shaker", 12, 24, "o.o.x.o.x.oo", 0.9

    Tune "Flute", 20, "A5:6 B5:2 C6:4 | B5:6 G5:2 E5:4 | F5:6 G5:2 A5:4 | G5:6 E5:2 C5:4", 1
    Tune "Flute", 24, "D5:4 F5:4 A5:4 | C6:6 B5:2 A5:4 | A5:4 G5:4 E5:4 | D5:10", 1
    Accompany "Pad", 20, SMiddle, SHold, 1.1, 55
    Accompany "Harp", 20, SMiddle, "023453234532", 0.7, 48
    Accompany "Bass", 20, SMiddle, "0-----0-2---", 0.75, 36
    Beat "Crash", 20, 1, "x...........", 0.5
    Tune "Tom", 27, "r:4 D3:2 D3:2 G2:2 G2:2", 0.5

    Tune "Flute", 28, SRise, 1
    Tune "Flute", 32, SHome, 1
    Tune "Bell", 28, SRise, 0.5, 12
    Tune "Bell", 32, SHome, 0.45
    Accompany "Pad", 28, SAir, SHold, 1, 53
    Accompany "Harp", 28, SAir, "0.2345.43.2.", 0.85, 48
    Accompany "Bass", 28, SAir, "0-------2---", 0.75, 36
    Beat "Crash", 28, 1, "x...........", 0.6

    Tune "Flute", 36, "A4:4 C5:4 E5:4 | D5:8 B4:4 | C5:16", 0.8
    Accompany "Pad", 36, SEnding, SHold, 0.8, 53
    Accompany "Harp", 36, SEnding, "0.2.3.4.5.6.", 0.9, 48
    Accompany "Bass", 36, SEnding, "0-----------", 0.6, 36
    Tune "Bell", 39, "C6:12", 0.5
endin
</CsInstruments>
<CsScore>
i "Master" 0 77 0 0.9 0.4688
i "Song" 0 0
</CsScore>
</CsoundSynthesizer>
