\ random programme, 3 variables
Minimize
 obj: +2.472 x1 +1.585 x2 +1.913 x3
Subject To
 r1: +0 x1 -4 x2 -8 x3 <= +4.018
 r2: -8 x1 -7 x2 -2 x3 <= +5.524
 r3: -9 x1 -1 x2 +1 x3 <= -0.905
 r4: -1 x1 +8 x2 -4 x3 <= +1.785
 r5: -6 x1 +8 x2 -3 x3 <= +3.908
 r6: +4 x1 +7 x2 +0 x3 <= +4.952
 r7: -6 x1 -4 x2 +0 x3 <= +6.405
 r8: +4 x1 +5 x2 -9 x3 <= +1.954
 r9: +3 x1 +1 x2 +0 x3 <= +6.543
 r10: -7 x1 -6 x2 -1 x3 <= -0.361
 r11: +3 x1 -6 x2 -4 x3 <= +7.092
Bounds
 x1 free
 x2 free
 x3 free
End
