#!/usr/bin/env python3
"""Writes roots_reference.txt: quartics and quintics with their real roots by
numpy.roots. Run once with numpy installed; the table is committed.

Each polynomial is built from chosen roots on a grid of 1/1024 of its scale
(so roots are separated by about 1e-3 relative, and coefficients are exact
doubles), with double and triple roots and complex pairs. numpy's real
roots must agree with the chosen ones: in count, and each cluster of k roots
by its mean (which cancels numpy's first-order spread) to 1e-9 of the scale
when every root is simple, 1e-4 beside a multiple root, where numpy's
eigenvalues are no more exact; the chosen roots, exact by construction, are
written.

Line: degree, the degree + 1 coefficients (constant first), the number of
distinct real roots, then root and multiplicity for each, ascending."""
import random
import numpy as np

random.seed(57)
rows = []


def add(real, pairs, lead, scale):
    """real: list of (root, multiplicity); pairs: list of (b, c) for x^2+bx+c."""
    p = np.poly1d([lead])
    for r, k in real:
        for _ in range(k):
            p = p * np.poly1d([1.0, -r])
    for b, c in pairs:
        p = p * np.poly1d([1.0, b, c])
    coeffs = list(p.coeffs[::-1])
    degree = len(coeffs) - 1
    found = np.roots(p.coeffs)
    reals = sorted(z.real for z in found if abs(z.imag) <= 1e-4 * scale)
    expected = sorted(real)
    if len(reals) != sum(k for _, k in expected):
        raise SystemExit("numpy disagrees on the count: %r %r" % (expected, found))
    out, i = [], 0
    for r, k in expected:
        cluster = reals[i:i + k]
        i += k
        mean = sum(cluster) / k
        tolerance = 1e-9 if all(m == 1 for _, m in expected) else 1e-4
        if abs(mean - r) > tolerance * scale:
            raise SystemExit("numpy's root %r far from %r" % (mean, r))
        out.append((r, k))
    rows.append((degree, coeffs, out))


# The faults seen: a root lost next to a triple one, two close simple roots,
# quintics at the scale of strains.
add([(-5.0, 1), (-4.0, 3), (2.0, 1)], [], 1.0, 8.0)
add([(1.0, 1), (1.015, 1)], [(1.0, 1.0)], 1.0, 2.0)
add([(1.0e-3, 1), (1.5e-3, 1), (2.5e-3, 1), (-2.0e-3, 1), (3.5e-3, 1)], [], 2.0, 4e-3)

for trial in range(60):
    degree = 4 + trial % 2
    scale = 2.0 ** random.randint(-14, 10)
    kind = trial % 6
    if kind == 0:
        shape = [1] * degree                      # simple roots only
    elif kind == 1:
        shape = [2] + [1] * (degree - 2)          # a double root
    elif kind == 2:
        shape = [3] + [1] * (degree - 3)          # a triple root
    elif kind == 3:
        shape = [1] * (degree - 2)                # a complex pair
    elif kind == 4:
        shape = [2, 2] + [1] * (degree - 4)       # two double roots
    else:
        shape = [3, 2] if degree == 5 else [2, 1, 1]
    grid = random.sample(range(-1024, 1025), len(shape))
    # Some roots one grid step apart: 1e-3 of the scale.
    if len(grid) >= 2 and trial % 4 == 0:
        grid[1] = grid[0] + 1
    real = [(g * scale / 1024.0, k) for g, k in zip(grid, shape)]
    random.shuffle(real)
    pairs = []
    if kind == 3:
        pairs = [(-0.5 * scale, 0.75 * scale * scale)]
    lead = random.choice([-3.0, -1.0, 0.5, 1.0, 2.0])
    add(real, pairs, lead, scale)

with open("roots_reference.txt", "w") as f:
    for degree, coeffs, out in rows:
        fields = [str(degree)] + ["%.17g" % c for c in coeffs] + [str(len(out))]
        for r, k in out:
            fields += ["%.17g" % r, str(k)]
        f.write(" ".join(fields) + "\n")
