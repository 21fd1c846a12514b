\ random programme, 2 variables
Minimize
 obj: +1.936 x1 -2.143 x2
Subject To
 r1: -3 x1 +0 x2 <= +7.767
 r2: -2 x1 -3 x2 <= +2.185
 r3: +0 x1 +6 x2 <= +4.643
 r4: +5 x1 +6 x2 <= -0.791
 r5: +7 x1 +3 x2 <= -0.469
 r6: +2 x1 +9 x2 <= +7.374
 r7: -3 x1 -8 x2 <= +5.569
 r8: +1 x1 +0 x2 <= +3.765
 r9: -1 x1 +0 x2 <= +4.101
 r10: +0 x1 +1 x2 <= +13.422
 r11: +0 x1 -1 x2 <= +10.274
Bounds
 x1 free
 x2 free
End
