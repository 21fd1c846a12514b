\ random programme, 6 variables
Minimize
 obj: +1.562 x1 +2.21 x2 -0.096 x3 -2.71 x4 -1.729 x5 +2.158 x6
Subject To
 r1: +9 x1 -4 x2 +7 x3 -3 x4 +0 x5 -3 x6 <= +2.326
 r2: +0 x1 +2 x2 +0 x3 +6 x4 +3 x5 -6 x6 <= +6.918
 r3: +5 x1 -8 x2 -5 x3 +2 x4 +5 x5 +1 x6 <= +4.148
 r4: +5 x1 -7 x2 -7 x3 +0 x4 +4 x5 +4 x6 <= +7.217
 r5: -9 x1 +0 x2 +4 x3 +4 x4 -4 x5 -3 x6 <= +1.469
 r6: -7 x1 +8 x2 -4 x3 -4 x4 -6 x5 -4 x6 <= -1.017
 r7: +0 x1 -9 x2 -8 x3 -7 x4 -6 x5 -2 x6 <= -0.495
 r8: +0 x1 +0 x2 -2 x3 +8 x4 +6 x5 -2 x6 <= +4.979
 r9: +4 x1 -8 x2 +8 x3 +5 x4 -9 x5 +8 x6 <= +7.909
 r10: -7 x1 -1 x2 -8 x3 -9 x4 -1 x5 +9 x6 <= +3.361
 r11: -5 x1 -1 x2 +6 x3 +3 x4 -3 x5 +4 x6 <= +0.509
Bounds
 x1 free
 x2 free
 x3 free
 x4 free
 x5 free
 x6 free
End
