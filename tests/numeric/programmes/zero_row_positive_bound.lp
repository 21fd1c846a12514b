\ a row without coefficient and a positive bound
Minimize
 obj: +1 x1 +1 x2
Subject To
 r1: +1 x1 +0 x2 <= +1
 r2: +0 x1 +1 x2 <= +1
 r3: -1 x1 -1 x2 <= +0
 r4: +0 x1 +0 x2 <= +2
Bounds
 x1 free
 x2 free
End
