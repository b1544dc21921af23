; The instruments of the music and the jingles. All take p4 level (about 1 in a full mix) and p5 MIDI key.
; Every tune keeps to the white keys, so that a jingle is in tune with whichever piece it falls on.

#include "Mixer.orc"
#include "Notation.orc"

; A key's frequency with a vibrato that sets in only on long notes.
opcode Sung, k, ii
    iKey, iDepth xin
    xout cpsmidinn(iKey) * (1 + oscili:k(linseg:k(0, 0.18, 0, 0.3, iDepth), 5.4))
endop

; A sine for weight under a filtered saw that a phone's speaker can still play.
instr Bass
    iHz = cpsmidinn(p5)
    aSaw zdf_2pole vco2(1, iHz), expseg:k(1900, 0.16, 520, 4, 380), 1.4
    Mix (aSaw * 0.75 + oscili:a(0.27, iHz)) * Held(0.004, 0.7, 0.03) * p4 * 0.17, 0, 0, 0
endin

instr GrowlBass
    iHz = cpsmidinn(p5)
    aWave zdf_2pole vco2(1, iHz) + vco2(0.5, iHz * 2.006), expseg:k(2600, 0.1, 450, 4, 350), 2.5
    Mix tanh(aWave * 1.4) * Held(0.003, 0.6, 0.02) * p4 * 0.12, 0, 0, 0
endin

; Two detuned saws, one on each side.
instr Pad
    iHz = cpsmidinn(p5)
    aLevel = Held(0.3, 0.9, 0.6) * p4 * 0.04
    kCutoff linseg 900, 1.2, 2200, 2, 1300
    Mix butterlp(vco2(1, iHz * 0.9965, 0, 0, random:i(0, 1)), kCutoff) * aLevel, -0.8, 0.45, 0
    Mix butterlp(vco2(1, iHz * 1.0035, 0, 0, random:i(0, 1)), kCutoff) * aLevel, 0.8, 0.45, 0
endin

instr Pluck
    p3 = 0.32
    aWave butterlp vco2(1, cpsmidinn(p5), 2, 0.35), expon:k(5200, p3, 350)
    Mix aWave * Struck(0.002) * p4 * 0.085, random:i(-0.6, 0.6), 0.2, 0.35
endin

instr Harp
    p3 = 1.3
    aWave foscili 1, cpsmidinn(p5), 1, 1, expon:k(1.9, p3, 0.1)
    Mix aWave * Struck(0.003) * p4 * 0.08, limit((p5 - 64) / 20, -0.6, 0.6), 0.35, 0.15
endin

instr Bell
    p3 = max(p3, 1.2)
    iHz = cpsmidinn(p5)
    aWave = foscili:a(1, iHz, 1, 4, expon:k(1.1, 0.5, 0.1)) + oscili:a(0.3, iHz * 2.003)
    Mix aWave * Struck(0.002) * p4 * 0.12, 0.25, 0.4, 0.3
endin

instr SawLead
    kHz Sung p5, 0.007
    aWave = vco2(0.7, kHz * 0.9985) + vco2(0.35, kHz * 1.004) + oscili:a(0.3, kHz / 2)
    Mix butterlp(aWave, expseg:k(5500, 0.3, 3000, 4, 2400)) * Held(0.012, 0.8, 0.09) * p4 * 0.2, 0, 0.3, 0.3
endin

instr PulseLead
    aWave vco2 1, Sung(p5, 0.009), 2, 0.36 + oscili:k(0.1, 1.3)
    Mix butterlp(aWave, 4200) * Held(0.004, 0.7, 0.04) * p4 * 0.12, 0, 0.18, 0.3
endin

instr Flute
    kHz Sung p5, 0.006
    aBreath butterbp Noise(), kHz * 2, 500
    aWave = oscili:a(1, kHz) + oscili:a(0.28, kHz * 2) + oscili:a(0.12, kHz * 3) + aBreath * 0.4
    Mix aWave * Held(0.05, 0.85, 0.16) * p4 * 0.09, -0.15, 0.45, 0.2
endin

instr Brass
    kHz = Sung(p5, 0.004) * linseg:k(0.985, 0.04, 1)
    aWave = vco2(0.65, kHz * 0.998) + vco2(0.4, kHz * 1.003, 0, 0, 0.2)
    aWave zdf_2pole aWave, expseg:k(500, 0.05, 4600, 0.35, 2300, 4, 1700), 0.9
    Mix aWave * Held(0.018, 0.8, 0.14) * p4 * 0.2, random:i(-0.3, 0.3), 0.35, 0.08
endin

instr Kick
    p3 = 0.3
    aBody oscili 1, expseg:a(260, 0.025, 80, 0.12, 48, 1, 45)
    aClick = butterbp(Noise(), 2800, 2000) * expon:a(0.8, 0.02, 0.01)
    Mix tanh((aBody + aClick) * Struck(0.001) * 1.8) * p4 * 0.3, 0, 0, 0
endin

instr Snare
    p3 = 0.24
    aSkin = oscili:a(0.7, expseg:a(290, 0.03, 185, 1, 175)) * expon:a(1, 0.15, 0.05)
    aWires butterlp butterhp(Noise(), 1100), 8000
    Mix (aSkin + aWires) * Struck(0.001) * p4 * 0.28, 0.05, 0.3, 0
endin

instr Rim
    p3 = 0.07
    aWave = oscili:a(0.6, 830) + oscili:a(0.4, 1720) + butterbp(Noise(), 3000, 2500)
    Mix aWave * Struck(0.0005) * p4 * 0.22, -0.25, 0.5, 0.1
endin

instr Tom
    p3 = 0.55
    iHz = cpsmidinn(p5)
    aWave = oscili:a(1, expseg:a(iHz * 1.6, 0.05, iHz, 1, iHz * 0.92)) + butterlp(Noise(), expon:k(3000, p3, 100))
    Mix aWave * Struck(0.001) * p4 * 0.22, limit((p5 - 48) / 14, -0.5, 0.5), 0.3, 0
endin

instr Hat
    p3 = 0.06
    Mix butterbp(butterhp(Noise(), 6500), 9000, 5000) * Struck(0.001) * p4 * 0.27, 0.35, 0.05, 0
endin

instr Shaker
    p3 = 0.15
    Mix butterbp(butterhp(Noise(), 4500), 7000, 4000) * Struck(0.012) * p4 * 0.16, -0.35, 0.12, 0
endin

instr Crash
    p3 = 2.2
    aLevel = Struck(0.003) * p4 * 0.08
    kCutoff expon 12000, p3, 5000
    Mix butterlp(butterhp(Noise(), 3500), kCutoff) * aLevel, -0.7, 0.3, 0
    Mix butterlp(butterhp(Noise(), 3500), kCutoff) * aLevel, 0.7, 0.3, 0
endin

; Rising noise that leads into the next section.
instr Riser
    aWave butterbp Noise(), expon:k(500, p3, 7000), expon:k(300, p3, 3500)
    Mix aWave * transeg:a(0, p3 - 0.03, 2, 1, 0.03, 0, 0) * p4 * 0.14, 0, 0.5, 0.2
endin
