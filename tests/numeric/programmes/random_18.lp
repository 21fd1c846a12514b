\ random programme, 2 variables
Minimize
 obj: -0.225 x1 +2.313 x2
Subject To
 r1: -3.301 x1 -2.327 x2 <= -0.38
 r2: +3.194 x1 +4.778 x2 <= +0.302
 r3: -3.32 x1 -0.885 x2 <= +0.385
 r4: +3.969 x1 -3.741 x2 <= -0.342
 r5: -2.691 x1 -0.881 x2 <= -1.449
Bounds
 x1 free
 x2 free
End
