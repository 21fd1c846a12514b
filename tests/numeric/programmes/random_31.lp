\ random programme, 2 variables
Minimize
 obj: +1.756 x1 -2.532 x2
Subject To
 r1: +3 x1 +6 x2 <= +3.005
 r2: -7 x1 -8 x2 <= -1.997
 r3: +6 x1 -3 x2 <= +4.07
Bounds
 x1 free
 x2 free
End
