\ random programme, 3 variables
Minimize
 obj: +0.563 x1 +2.927 x2 -2.156 x3
Subject To
 r1: +3 x1 -8 x2 +2 x3 <= -0.091
 r2: +2 x1 -3 x2 +9 x3 <= +6.969
 r3: +5 x1 -9 x2 +6 x3 <= +7.532
 r4: +3 x1 +0 x2 +9 x3 <= +3.247
 r5: +6 x1 +6 x2 -6 x3 <= +4.527
 r6: +1 x1 +0 x2 +0 x3 <= +11.899
 r7: -1 x1 +0 x2 +0 x3 <= +16.227
 r8: +0 x1 +1 x2 +0 x3 <= +2.154
 r9: +0 x1 -1 x2 +0 x3 <= +5.483
 r10: +0 x1 +0 x2 +1 x3 <= +16.508
 r11: +0 x1 +0 x2 -1 x3 <= +1.625
Bounds
 x1 free
 x2 free
 x3 free
End
