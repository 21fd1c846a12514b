\ random programme, 1 variables
Minimize
 obj: +2.13 x1
Subject To
 r1: -3.748 x1 <= +4.74
 r2: +2.902 x1 <= -0.88
 r3: +0.441 x1 <= -1.299
 r4: +1.63 x1 <= +0.229
 r5: +1.666 x1 <= +4.642
 r6: +1 x1 <= +14.838
 r7: -1 x1 <= +8.686
Bounds
 x1 free
End
