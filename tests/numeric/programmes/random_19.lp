\ random programme, 6 variables
Minimize
 obj: +1.092 x1 +2.116 x2 -0.678 x3 -2.354 x4 -2.568 x5 -2.16 x6
Subject To
 r1: -4 x1 +0 x2 +5 x3 -4 x4 -6 x5 +1 x6 <= +7.302
 r2: -3 x1 +1 x2 +3 x3 -3 x4 -4 x5 -1 x6 <= +6.228
 r3: +1 x1 +9 x2 -5 x3 -1 x4 -2 x5 +6 x6 <= -1.959
 r4: +6 x1 +0 x2 +0 x3 +9 x4 +2 x5 +8 x6 <= -0.072
 r5: -8 x1 +8 x2 -6 x3 -7 x4 -4 x5 -9 x6 <= +4.417
 r6: +3 x1 -5 x2 +7 x3 -8 x4 +0 x5 -8 x6 <= +0.462
 r7: -7 x1 +5 x2 -9 x3 -5 x4 +1 x5 +1 x6 <= +7.637
 r8: +9 x1 +0 x2 -6 x3 +1 x4 -4 x5 -4 x6 <= +4.936
Bounds
 x1 free
 x2 free
 x3 free
 x4 free
 x5 free
 x6 free
End
