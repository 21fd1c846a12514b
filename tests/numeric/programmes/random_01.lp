\ random programme, 1 variables
Minimize
 obj: -1.077 x1
Subject To
 r1: +3 x1 <= +7.421
 r2: +0 x1 <= +6.564
 r3: -8 x1 <= -1.693
 r4: +0 x1 <= -1.091
 r5: -6 x1 <= -0.531
 r6: +1 x1 <= +11.733
 r7: -1 x1 <= +19.874
Bounds
 x1 free
End
