; Turns tunes, chord charts and drum patterns written as text into notes for the instruments of Band.orc.
; Time is counted in bars from 0 and in steps, which are sixteenth notes.

giStepSeconds init 0.125
giStepsPerBar init 16

opcode SetTempo, 0, ii
    iBeatsPerMinute, iBeatsPerBar xin
    giStepSeconds = 15 / iBeatsPerMinute
    giStepsPerBar = 4 * iBeatsPerBar
endop

opcode PlayNote, 0, Siiiii
    SInstrument, iBar, iStep, iSteps, iLevel, iKey xin
    iStart = (iBar * giStepsPerBar + iStep) * giStepSeconds
    schedule SInstrument, iStart, iSteps * giStepSeconds * 0.94, iLevel, iKey
endop

; The word that starts at iFrom, and where the next one starts.
opcode ReadWord, Si, Si
    SText, iFrom xin
    iEnd = iFrom + strindex(strcat(strsub(SText, iFrom), " "), " ")
    xout strsub(SText, iFrom, iEnd), iEnd + 1
endop

; The semitones above C of a word that starts with a note name such as "A", "F#" or "Bb", and the rest of the word.
opcode ReadPitch, iS, S
    SWord xin
    iSharp = (strchar(SWord, 1) == strchar("#") ? 1 : 0)
    iFlat = (strchar(SWord, 1) == strchar("b") ? 1 : 0)
    xout strindex("C D EF G A B", strsub(SWord, 0, 1)) + iSharp - iFlat, strsub(SWord, 1 + iSharp + iFlat)
endop

; The lowest key at or above iLowest that has the given pitch.
opcode KeyAbove, i, ii
    iPitch, iLowest xin
    xout iLowest + (iPitch - iLowest + 120) % 12
endop

; Plays words such as "F#5:4" (a note of four steps) and "r:2" (a rest); "|" marks a bar line for the reader.
opcode Tune, 0, SiSio
    SInstrument, iBar, STune, iLevel, iTranspose xin
    iStep = 0
    iFrom = 0
    while iFrom < strlen(STune) do
        SWord, iFrom ReadWord STune, iFrom
        iColon strindex SWord, ":"
        if iColon > 0 then
            iSteps strtod strsub(SWord, iColon + 1)
            if strchar(SWord) != strchar("r") then
                iPitch, SOctave ReadPitch strsub(SWord, 0, iColon)
                PlayNote SInstrument, iBar, iStep, iSteps, iLevel, 12 * (strtod(SOctave) + 1) + iPitch + iTranspose
            endif
            iStep += iSteps
        endif
    od
endop

; One bar of Accompany.
opcode AccompanyBar, 0, SiSSii
    SInstrument, iBar, SChord, SPattern, iLevel, iLowest xin
    iRoot, SKind ReadPitch SChord
    iMajorSeventh = (strindex(SKind, "M7") >= 0 ? 1 : 0)
    iThird = (strchar(SKind) == strchar("m") ? 3 : (strchar(SKind) == strchar("s") ? 5 : 4))
    iTones[] fillarray 0, iThird, 7, 10 + iMajorSeventh
    iToneCount = (strindex(SKind, "7") >= 0 ? 4 : 3)

    iStep = 0
    while iStep < strlen(SPattern) do
        iSign strchar SPattern, iStep
        iSteps = 1
        while strchar(SPattern, iStep + iSteps) == strchar("-") do
            iSteps += 1
        od
        if iSign == strchar("x") then
            iTone = 0
            while iTone < iToneCount do
                PlayNote SInstrument, iBar, iStep, iSteps, iLevel, KeyAbove(iRoot + iTones[iTone], iLowest)
                iTone += 1
            od
        elseif iSign != strchar(".") then
            iTone = iSign - strchar("0")
            iKey = KeyAbove(iRoot, iLowest) + iTones[iTone % 3] + 12 * int(iTone / 3)
            PlayNote SInstrument, iBar, iStep, iSteps, iLevel, iKey
        endif
        iStep += iSteps
    od
endop

; Plays a pattern over each chord of a chart such as "Am FM7 Dm7 Gsus", one chord a bar, from the key iLowest up.
; A sign is a step: "x" the whole chord, a digit one tone (0 root, 1 third, 2 fifth, 3 octave...), "-" hold, "." rest.
opcode Accompany, 0, SiSSii
    SInstrument, iBar, SChords, SPattern, iLevel, iLowest xin
    iFrom = 0
    while iFrom < strlen(SChords) do
        SChord, iFrom ReadWord SChords, iFrom
        AccompanyBar SInstrument, iBar, SChord, SPattern, iLevel, iLowest
        iBar += 1
    od
endop

; Repeats a pattern for iBars bars. A sign is a step: "x" a full stroke, "o" a soft one, "." rest.
opcode Beat, 0, SiiSi
    SDrum, iBar, iBars, SPattern, iLevel xin
    iStep = 0
    while iStep < iBars * giStepsPerBar do
        iSign strchar SPattern, iStep % strlen(SPattern)
        if iSign != strchar(".") then
            PlayNote SDrum, iBar, iStep, 1, (iSign == strchar("x") ? iLevel : iLevel * 0.45), 0
        endif
        iStep += 1
    od
endop
