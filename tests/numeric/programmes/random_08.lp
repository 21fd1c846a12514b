\ random programme, 1 variables
Minimize
 obj: +0.622 x1
Subject To
 r1: +1.384 x1 <= -1.033
 r2: +1.26 x1 <= +2.125
 r3: -4.876 x1 <= +3.787
 r4: +1 x1 <= +11.627
 r5: -1 x1 <= +19.141
Bounds
 x1 free
End
