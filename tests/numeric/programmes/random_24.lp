\ random programme, 1 variables
Minimize
 obj: +0.958 x1
Subject To
 r1: +4.414 x1 <= +2.917
 r2: -4.676 x1 <= +5.959
 r3: -4.79 x1 <= +2.887
 r4: +0.929 x1 <= +5.303
 r5: -0.107 x1 <= +7.706
 r6: +1 x1 <= +11.4
 r7: -1 x1 <= +14.799
Bounds
 x1 free
End
