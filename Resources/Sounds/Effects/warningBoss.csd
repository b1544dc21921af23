<CsoundSynthesizer>
<CsInstruments>
; A boss is coming: three blasts of a harsh alarm, a tritone wide.

#include "Layers.orc"
seed 120
</CsInstruments>
<CsScore>
i "Master"   0     2.3   -7    0.7   0
i "Whine"    0     0.45  0.7   330   494   30    30
i "Whine"    0     0.45  0.45  233   349   30    30
i "Thump"    0     0.45  0.45  130   50
i "Whine"    0.55  0.45  0.7   330   494   30    30
i "Whine"    0.55  0.45  0.45  233   349   30    30
i "Thump"    0.55  0.45  0.45  130   50
i "Whine"    1.1   0.8   0.7   494   247   30    18
i "Whine"    1.1   0.8   0.45  349   175   30    18
i "Thump"    1.1   0.9   0.55  130   40
</CsScore>
</CsoundSynthesizer>
