\ x <= 1 and x >= 2
Minimize
 obj: +1 x1
Subject To
 r1: +1 x1 <= +1
 r2: -1 x1 <= -2
Bounds
 x1 free
End
