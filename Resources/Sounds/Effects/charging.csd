<CsoundSynthesizer>
<CsInstruments>
; The charging laser gathers power. It is cut off when the finger lifts.

#include "Layers.orc"
seed 117
</CsInstruments>
<CsScore>
i "Master"   0     1.6   -9    0.4   0
i "Whine"    0     1.5   0.9   147   587   7     26
i "Whoosh"   0     1.5   0.25  700   4800  1.35
</CsScore>
</CsoundSynthesizer>
