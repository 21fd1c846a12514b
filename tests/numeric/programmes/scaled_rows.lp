\ rows of very different lengths
Minimize
 obj: +1 x1 +2 x2
Subject To
 r1: +10000 x1 +0 x2 <= +20000
 r2: +0 x1 +0.001 x2 <= +0.001
 r3: -3000 x1 -2000 x2 <= +1000
 r4: +0.0005 x1 -0.0001 x2 <= +0.001
Bounds
 x1 free
 x2 free
End
