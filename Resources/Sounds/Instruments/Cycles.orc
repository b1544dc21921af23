; The layers of the loops. Each repeats exactly within its note: frequencies are rounded to whole cycles, and there is
; no filter or hall that would need time to settle. Each starts at zero, where the Ogg coder disturbs the seam least.

#include "Format.orc"

; A sine of about iHz that fits into the loop a whole number of times.
opcode Cycle, a, io
    iHz, iPhase xin
    xout poscil:a(1, round(iHz * p3) / p3, -1, iPhase)
endop

; Swings between 1 - iDepth and 1, from its lowest point.
opcode Throb, a, ii
    iHz, iDepth xin
    xout 1 - iDepth * (0.5 + 0.5 * Cycle(iHz, 0.25))
endop

; An FM tone that throbs in level and brightness.
; p4 level, p5 Hz, p6 modulator Hz, p7 brightness, p8 throbs a second, p9 depth of the throb
instr Drone
    aThrob Throb p8, p9
    aPhase = phasor:a(round(p5 * p3) / p3) + Cycle(p6) * aThrob * p7 / (2 * $M_PI)
    out sin(aPhase * 2 * $M_PI) * aThrob * p4
endin

; A band of noise: a table of random points read once a loop, carried up by a sine.
; p4 level, p5 centre Hz, p6 width in Hz, p7 throbs a second, p8 depth of the throb
instr Hiss
    iPoints = round(p6 * p3)
    iTable ftgen 0, 0, -iPoints, 21, 6
    aNoise poscil3 1, 1 / p3, iTable
    out aNoise * Cycle(p5) * Throb(p7, p8) * p4
endin

; A short blip that must end before the loop does. p4 level, p5 Hz
instr Tick
    aWave foscili p4, p5, 1, 1.41, expon:k(2.2, p3, 0.2)
    out aWave * transeg:a(0, 0.001, 0, 1, p3 - 0.001, -4, 0)
endin
