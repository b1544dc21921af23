<CsoundSynthesizer>
<CsInstruments>
; "Interceptor": a fast chase in D Dorian, with a growling bass and broken drums.
; Bars: 0 riff, 4 theme, 12 horns, 20 breakdown, 24 theme, 32 horns, 40 last hit.

nchnls = 2
#include "Band.orc"
seed 138

instr Song
    SetTempo 140, 4
    SRiff = "0-.00.3.0-.02.3."
    SVamp = "Dm Dm F G"
    STheme = "Dm Dm C G Dm Dm F G"
    SHorns = "F C G Dm F C G Asus"
    SHook = "D5:2 r:1 D5:1 F5:2 D5:2 A5:3 G5:3 F5:2"

    Accompany "GrowlBass", 0, SVamp, SRiff, 1, 36
    Accompany "Pluck", 0, SVamp, "..x...x....x..x.", 0.6, 60
    Beat "Kick", 0, 4, "x...", 0.8
    Beat "Hat", 0, 4, "..x.", 0.9
    Beat "Snare", 3, 1, "....x...x.ooxoxx", 0.8

    iBar = 4
    while iBar <= 24 do
        Tune "PulseLead", iBar, SHook, 1
        Tune "PulseLead", iBar + 1, "G5:2 F5:2 D5:2 C5:2 D5:6", 1
        Tune "PulseLead", iBar + 2, "C5:2 r:1 C5:1 E5:2 C5:2 G5:3 F5:3 E5:2 | D5:3 B4:3 G4:2 B4:6", 1
        Tune "PulseLead", iBar + 4, SHook, 1
        Tune "PulseLead", iBar + 5, "G5:2 A5:2 C6:2 A5:2 D6:6", 1
        Tune "PulseLead", iBar + 6, "C6:3 A5:3 F5:2 A5:3 G5:3 F5:2 | G5:10 r:2 D5:2 E5:2", 1
        Accompany "GrowlBass", iBar, STheme, SRiff, 1, 36
        Accompany "Pluck", iBar, STheme, "..x...x....x..x.", 0.6, 57
        Beat "Kick", iBar, 8, "x.....x...x.....x.o...x...x..o..", 0.9
        Beat "Snare", iBar, 7, "....x..o....x.......x....o..x..o", 0.95
        Beat "Snare", iBar + 7, 1, "....x..ox.ooxoxx", 0.95
        Beat "Hat", iBar, 8, "xoxoxooo", 0.9
        Beat "Crash", iBar, 1, "x...............", 0.9

        Tune "Brass", iBar + 8, "F5:6 C5:6 F5:4 | E5:6 G5:6 E5:4 | D5:6 B4:6 C5:2 D5:2 | A4:12 D5:2 E5:2", 1
        Tune "Brass", iBar + 12, "F5:6 A5:6 F5:4 | G5:6 E5:6 G5:4 | B5:6 A5:2 G5:4 B5:4 | A5:14", 1
        Accompany "Pad", iBar + 8, SHorns, "x---------------", 1, 55
        Accompany "GrowlBass", iBar + 8, SHorns, "0.300.300.300.32", 0.95, 36
        Accompany "Pluck", iBar + 8, SHorns, "5435435435435432", 0.6, 55
        Beat "Kick", iBar + 8, 8, "x...", 0.9
        Beat "Snare", iBar + 8, 8, "....x...", 0.95
        Beat "Shaker", iBar + 8, 8, "..x.", 1.2
        Beat "Hat", iBar + 8, 8, "xo.o", 0.7
        Beat "Crash", iBar + 8, 5, "x...............................................................", 0.9
        iBar += 20
    od

    Accompany "Pad", 20, "Dm7 Dm7 FM7 G", "x---------------", 1.1, 55
    Accompany "GrowlBass", 20, SVamp, "0-----0---------", 0.8, 36
    Accompany "Bell", 20, SVamp, "3..2..4..3..5.4.", 0.7, 60
    Tune "Tom", 20, "D2:3 D2:3 A2:10 | D2:3 D2:3 A2:6 D3:2 A2:2 | F2:3 F2:3 C3:10 | G2:3 G2:3 D3:2", 0.9
    Beat "Snare", 23, 1, "........ooooxxxx", 0.8
    PlayNote "Riser", 22, 0, 34, 1, 0

    ; The theme comes back over a pad, and the horns with a second voice.
    Accompany "Pad", 24, STheme, "x---------------", 0.8, 55
    Tune "PulseLead", 32, "A4:6 A4:6 C5:4 | C5:6 E5:6 C5:4 | B4:6 G4:6 A4:2 B4:2 | F4:12", 0.5
    Tune "PulseLead", 36, "C5:6 F5:6 C5:4 | E5:6 C5:6 E5:4 | G5:6 F5:2 D5:4 G5:4 | E5:14", 0.5

    Accompany "Brass", 40, "Dm", "x-.x-.x-------", 0.6, 62
    Accompany "GrowlBass", 40, "Dm", "0-.0-.0-------", 1, 36
    Beat "Kick", 40, 1, "x..x..x.........", 0.9
    Beat "Crash", 40, 1, "......x.........", 1
endin
</CsInstruments>
<CsScore>
i "Master" 0 72 -2 0.78 0.3214
i "Song" 0 0
</CsScore>
</CsoundSynthesizer>
