\ random programme, 3 variables
Minimize
 obj: +1.621 x1 -1.942 x2 -1.588 x3
Subject To
 r1: +3 x1 -5 x2 +0 x3 <= +0.492
 r2: -3 x1 -9 x2 -3 x3 <= +7.296
 r3: -9 x1 +7 x2 +5 x3 <= +6.02
 r4: +6 x1 -9 x2 -8 x3 <= +3.771
 r5: -4 x1 -2 x2 -6 x3 <= +4.133
Bounds
 x1 free
 x2 free
 x3 free
End
