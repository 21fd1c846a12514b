\ random programme, 3 variables
Minimize
 obj: -1.734 x1 +1.788 x2 +2.088 x3
Subject To
 r1: -3 x1 -8 x2 +1 x3 <= -0.318
 r2: +3 x1 +6 x2 -2 x3 <= +3.878
 r3: +3 x1 +7 x2 -5 x3 <= +4.503
 r4: +6 x1 +7 x2 +7 x3 <= +4.29
 r5: +7 x1 +0 x2 -6 x3 <= -1.944
 r6: +9 x1 +7 x2 -1 x3 <= -1.789
 r7: +6 x1 -3 x2 -7 x3 <= -1.918
 r8: +1 x1 +0 x2 +0 x3 <= +10.724
 r9: -1 x1 +0 x2 +0 x3 <= +11.215
 r10: +0 x1 +1 x2 +0 x3 <= +3
 r11: +0 x1 -1 x2 +0 x3 <= +3.338
 r12: +0 x1 +0 x2 +1 x3 <= +18.154
 r13: +0 x1 +0 x2 -1 x3 <= +18.337
Bounds
 x1 free
 x2 free
 x3 free
End
