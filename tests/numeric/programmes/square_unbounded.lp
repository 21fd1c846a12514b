\ as many rows as variables, no minimum
Minimize
 obj: -1 x1 +1 x2
Subject To
 r1: +1 x1 +0 x2 <= +1
 r2: +0 x1 +1 x2 <= +1
Bounds
 x1 free
 x2 free
End
