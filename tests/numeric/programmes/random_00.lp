\ random programme, 1 variables
Minimize
 obj: +0.618 x1
Subject To
 r1: -2.15 x1 <= +7.48
 r2: -2.26 x1 <= +6.661
 r3: +1.118 x1 <= -1.674
 r4: +4.286 x1 <= +1.515
 r5: -0.146 x1 <= +1.054
 r6: +1 x1 <= +10.187
 r7: -1 x1 <= +5.318
Bounds
 x1 free
End
