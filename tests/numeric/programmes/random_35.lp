\ random programme, 4 variables
Minimize
 obj: -2.039 x1 -1.43 x2 -2.215 x3 +1.043 x4
Subject To
 r1: -5 x1 +4 x2 -4 x3 +6 x4 <= +3.709
 r2: -6 x1 +3 x2 +0 x3 -2 x4 <= +5.174
 r3: +9 x1 +0 x2 +1 x3 -7 x4 <= +6.994
 r4: -7 x1 -1 x2 -4 x3 +0 x4 <= +6.331
 r5: -1 x1 +7 x2 +7 x3 +2 x4 <= +0.012
 r6: +8 x1 +8 x2 -6 x3 +0 x4 <= +0.984
 r7: -6 x1 +2 x2 +0 x3 +1 x4 <= +0.306
Bounds
 x1 free
 x2 free
 x3 free
 x4 free
End
