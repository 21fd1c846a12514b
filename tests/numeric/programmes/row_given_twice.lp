\ one row given twice, once scaled
Minimize
 obj: -1 x1 -2 x2
Subject To
 r1: +1 x1 +1 x2 <= +4
 r2: +2 x1 +2 x2 <= +8
 r3: -1 x1 +0 x2 <= +0
 r4: +0 x1 -1 x2 <= +0
Bounds
 x1 free
 x2 free
End
