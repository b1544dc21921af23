<CsoundSynthesizer>
<CsInstruments>
; The death wave sets off: a dark blast and a tearing rise.

#include "Layers.orc"
seed 116
</CsInstruments>
<CsScore>
i "Master"   0     2.2   -8    0.78  0.16
i "Thump"    0     1.0   0.55  150   36
i "Blast"    0     1.3   0.4   2200  140   22
i "Zap"      0     1.6   0.45  880   55    0.5   6
i "Whine"    0.1   1.2   0.35  110   440   9     24
i "Whoosh"   0.1   1.7   0.55  400   6000  0.8
</CsScore>
</CsoundSynthesizer>
