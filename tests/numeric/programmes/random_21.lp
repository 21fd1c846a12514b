\ random programme, 3 variables
Minimize
 obj: -2.713 x1 -1.683 x2 +1.169 x3
Subject To
 r1: -3 x1 +4 x2 +2 x3 <= +1.749
 r2: +7 x1 +7 x2 -5 x3 <= -0.349
 r3: -1 x1 +9 x2 -1 x3 <= +5.277
 r4: +0 x1 +5 x2 +7 x3 <= +3.87
 r5: -2 x1 +3 x2 +3 x3 <= +3.457
 r6: +1 x1 +0 x2 +0 x3 <= +11.003
 r7: -1 x1 +0 x2 +0 x3 <= +4.272
 r8: +0 x1 +1 x2 +0 x3 <= +8.133
 r9: +0 x1 -1 x2 +0 x3 <= +16.174
 r10: +0 x1 +0 x2 +1 x3 <= +3.403
 r11: +0 x1 +0 x2 -1 x3 <= +15.515
Bounds
 x1 free
 x2 free
 x3 free
End
