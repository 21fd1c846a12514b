\ random programme, 1 variables
Minimize
 obj: -0.182 x1
Subject To
 r1: +0.826 x1 <= +6.442
 r2: +2.636 x1 <= -1.457
 r3: +2.185 x1 <= +1.797
 r4: +3.518 x1 <= +2.821
 r5: +0.074 x1 <= +6.99
Bounds
 x1 free
End
