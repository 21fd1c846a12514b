\ random programme, 2 variables
Minimize
 obj: -0.221 x1 +2.446 x2
Subject To
 r1: +7 x1 -4 x2 <= +5.786
 r2: -5 x1 +0 x2 <= +4.819
 r3: -1 x1 -7 x2 <= +2.472
 r4: +0 x1 -7 x2 <= +1.675
 r5: -3 x1 +0 x2 <= +1.603
 r6: -1 x1 +0 x2 <= +1.486
 r7: -4 x1 +1 x2 <= +4.583
 r8: +1 x1 +0 x2 <= +6.7
 r9: -1 x1 +0 x2 <= +3.002
 r10: +0 x1 +1 x2 <= +16.764
 r11: +0 x1 -1 x2 <= +15.946
Bounds
 x1 free
 x2 free
End
