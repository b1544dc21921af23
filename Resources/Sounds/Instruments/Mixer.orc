; The desk that effects and music are played through: a dry bus, an echo, a hall and the output stage.

#include "Format.orc"

gaDryLeft init 0
gaDryRight init 0
gaHall init 0
gaEcho init 0

; Adds a sound to the mix. The pan runs from -1 (left) to 1 (right); the sends are shares of the sound.
opcode Mix, 0, aiii
    aSound, iPan, iHall, iEcho xin
    gaDryLeft += aSound * sqrt(1 - iPan)
    gaDryRight += aSound * sqrt(1 + iPan)
    gaHall += aSound * iHall
    gaEcho += aSound * iEcho
endop

; White noise that follows the clip's seed, so that every build sounds the same.
opcode Noise, a, 0
    xout rand:a(1, random:i(0, 1), 1)
endop

; An envelope that rises in iAttack seconds and has died away when the note ends.
opcode Struck, a, i
    iAttack xin
    xout transeg:a(0, iAttack, 0, 1, p3 - iAttack, -5, 0)
endop

; An envelope that sinks to iSustain while the note is held, and lengthens the note by its release.
opcode Held, a, iii
    iAttack, iSustain, iRelease xin
    xtratim iRelease
    xout linsegr:a(0, iAttack, 1, 0.25, iSustain, iRelease, 0)
endop

; The output stage; its note is as long as the clip.
; p4 gain in dB, p5 hall size (0 to 1), p6 echo time in seconds (0 for none)
instr Master
    aEchoLeft, aEchoRight init 0, 0
    if p6 > 0 then
        aEchoLeft delay tone(gaEcho + aEchoRight * 0.5, 3500), p6
        aEchoRight delay aEchoLeft * 0.7, p6
    endif
    aSend butterhp gaHall, 220
    aHallLeft, aHallRight reverbsc aSend, aSend, p5, 7000

    ; The soft limiter rounds off the rare peak; the fade makes sure that no tail is cut with a click.
    iFade = min(p3 / 5, 1.5)
    aCeiling linseg 0.85, p3 - iFade, 0.85, iFade, 0
    aLeft = tanh(butterhp(gaDryLeft + aEchoLeft + aHallLeft, 32) * ampdb(p4)) * aCeiling
    outch 1, aLeft
    if nchnls == 2 then
        outch 2, tanh(butterhp(gaDryRight + aEchoRight + aHallRight, 32) * ampdb(p4)) * aCeiling
    endif
    clear gaDryLeft, gaDryRight, gaHall, gaEcho
endin
