; The format of every clip. A clip is mono unless it sets nchnls itself.

sr = 44100
ksmps = 50
0dbfs = 1
