; The layers that the sounds of battle are stacked from. All take p4 level, p5 first Hz, p6 last Hz.

#include "Mixer.orc"

; A frequency that leaves iFrom quickly and settles on iTo.
opcode Glide, a, ii
    iFrom, iTo xin
    xout exp(transeg:a(log(iFrom), p3, -2.5, log(iTo)))
endop

; A gliding FM tone that dulls as it fades. p7 modulator ratio, p8 brightness
instr Zap
    aHz Glide p5, p6
    aBend = oscili:a(aHz * p7, aHz * p7) * expon:a(p8, p3, p8 / 6)
    Mix oscili:a(p4, aHz + aBend) * transeg:a(0, 0.002, 0, 1, p3 - 0.002, -3, 0), 0, 0.15, 0.3
endin

; An overdriven low sine: the blow of an impact, with overtones for small speakers.
instr Thump
    Mix tanh(oscili:a(2.5, Glide(p5, p6)) * Struck(0.002)) * p4, 0, 0.05, 0
endin

; Overdriven noise behind a closing filter: the fire of an explosion. p7 flutter rate in Hz
instr Blast
    aNoise zdf_2pole Noise(), k(Glide(p5, p6)), 1.1
    aFlutter = 1 + randi:a(0.55, p7, random:i(0, 1))
    aFire = tanh(butterhp(aNoise, 110) * aFlutter * Struck(0.003) * 22)
    Mix butterlp(aFire, 6500) * line:a(p4, p3, 0), 0, 0.2, 0
endin

; Scattered ticks that thin out: debris and sparks. p7 ticks a second at the start
instr Crackle
    aTicks dust2 1, expon:k(p7, p3, p7 / 8)
    kHz = k(Glide(p5, p6))
    Mix tanh(butterbp(aTicks, kHz, kHz * 0.6) * 14) * line:a(p4, p3, 0), 0, 0.3, 0
endin

; A band of noise that swells and passes. p7 seconds to its loudest
instr Whoosh
    kHz expon p5, p3, p6
    aNoise = butterbp(Noise(), kHz, kHz * 0.45) * sqrt(12000 / kHz)
    Mix aNoise * transeg:a(0, p7, 2, p4, p3 - p7, -3, 0), 0, 0.3, 0.2
endin

; A buzz whose pitch jumps about: an electric arc. p7 jumps a second
instr Arc
    kJump randh 0.45, p7, random:i(0, 1)
    aBuzz vco2 1, k(Glide(p5, p6)) * (1 + kJump), 2, 0.12
    aBuzz butterbp aBuzz * (1 + Noise() * 0.7), 2300 * (1 - kJump), 2600
    aSputter = 0.65 + randi:a(0.35, p7 * 1.5, random:i(0, 1))
    Mix tanh(aBuzz * 3) * aSputter * transeg:a(0, 0.003, 0, p4, p3 - 0.003, -1.5, 0), 0, 0.15, 0
endin

; A throbbing saw that glides evenly and grows: sirens and gathering power. p7 first, p8 last throbs a second
instr Whine
    kHz expon p5, p3, p6
    aWave butterlp vco2(0.6, kHz) + vco2(0.35, kHz * 1.498), kHz * 5
    aThrob = 0.72 + oscili:a(0.28, expon:k(p7, p3, p8))
    Mix aWave * aThrob * linseg:a(0, 0.02, p4 * 0.5, p3 - 0.1, p4, 0.08, 0), 0, 0.2, 0.15
endin
