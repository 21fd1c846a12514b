#!/usr/bin/env python3
"""Optima of the design's linear programmes by glpsol in exact arithmetic.

Reads design_programmes.txt (next to this script), solves every programme
with `glpsol --exact --nopresol` (minimise c.x under rows <= bounds, x free)
and writes design_reference.txt: one line per programme, "<name> optimal
<objective>" or "<name> infeasible" (or unbounded / undecided).

Regenerate after changing the programmes with:
    python3 tests/numeric/design_reference.py
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def programmes(path):
    p = None
    for line in open(path):
        t = line.split()
        if not t or t[0].startswith('#'):
            continue
        if t[0] == 'programme':
            p = {'name': t[1], 'n': int(t[3]), 'rows': []}
        elif t[0] == 'c':
            p['c'] = t[1:]
        elif t[0] == 'r':
            p['rows'].append((t[1], [e.split(':') for e in t[2:]]))
        elif t[0] == 'end':
            yield p


def write_lp(p, path):
    with open(path, 'w') as f:
        f.write('Minimize\n obj:')
        for j, c in enumerate(p['c']):
            f.write(' %+.17g x%d\n' % (float(c), j + 1))
        f.write('Subject To\n')
        for i, (b, terms) in enumerate(p['rows']):
            f.write(' r%d:' % (i + 1))
            if not terms:
                f.write(' 0 x1')
            for j, a in terms:
                f.write('\n %+.17g x%s' % (float(a), j))
            f.write(' <= %.17g\n' % float(b))
        f.write('Bounds\n')
        for j in range(p['n']):
            f.write(' x%d free\n' % (j + 1))
        f.write('End\n')


def solve(p, work):
    lp = os.path.join(work, 'p.lp')
    sol = os.path.join(work, 'p.sol')
    write_lp(p, lp)
    subprocess.run(['glpsol', '--lp', lp, '--nopresol', '--exact', '-w', sol],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for line in open(sol):
        f = line.split()
        if f[:2] == ['s', 'bas']:
            primal, dual, objective = f[4], f[5], f[6]
            if primal == 'f' and dual == 'f':
                return 'optimal ' + objective
            if primal == 'n':
                return 'infeasible'
            if dual == 'n':
                return 'unbounded'
            return 'undecided %s %s' % (primal, dual)
    sys.exit('no status for ' + p['name'])


def main():
    lines = []
    with tempfile.TemporaryDirectory() as work:
        for p in programmes(os.path.join(HERE, 'design_programmes.txt')):
            lines.append('%s %s\n' % (p['name'], solve(p, work)))
    with open(os.path.join(HERE, 'design_reference.txt'), 'w') as f:
        f.writelines(lines)


if __name__ == '__main__':
    main()
