\ random programme, 1 variables
Minimize
 obj: -0.737 x1
Subject To
 r1: -2 x1 <= -0.168
 r2: +0 x1 <= -1.747
 r3: -9 x1 <= +7.214
 r4: +9 x1 <= +4.745
 r5: -6 x1 <= +6.792
Bounds
 x1 free
End
