\ random programme, 1 variables
Minimize
 obj: -2.28 x1
Subject To
 r1: -0.732 x1 <= +0.401
 r2: +1.649 x1 <= +3.317
Bounds
 x1 free
End
