#!/usr/bin/env python3
"""Random valid walls through the whole program.

Each seed gives one data file: a T-wall or a gravity wall with random
geometry within the data bounds, broken backfills, every kind of loading,
water on either side, seismic data, either rule set, generated or custom
combinations and optimisation codes. The same seed always gives the same file.
Each wall runs the program and must pass the properties switched on; a
failing seed prints its data file.

  random_walls.py --kob build/kob --count 100 --seed 1 [--jobs 3]
                  [--check exit,finite,...] [--with-steel] [--show SEED]
                  [--records build/tests/random_walls/kob_footing_records]
"""
import argparse
import concurrent.futures
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

# Properties; each can be switched on or off on its own.
PROPERTIES = {
    "exit": "exit 0, or exit 1 with an error line in the log",
    "finite": "no NaN or infinity in any document",
    "fields": "no field of asterisks (a number too wide for its field) in any document",
    "empty": "a run ending with an error leaves no empty note",
    "tonnes": "the same wall in tonnes prints the kN figures / 10 (the steel note with --with-steel)",
    "footing": "T-walls: toe + block + heel + stem forces close for every combination, and "
               "the ground's share under the heel pushes it up, and acts within it without a key (needs --records)",
}


def r(rng, lo, hi, digits=2):
    return round(rng.uniform(lo, hi), digits)


# ----------------------------------------------------------------- the data
class Wall:
    """The data of one wall as nested (tag, value or children) lists, and
    the values that change with the unit system marked by kind."""

    def __init__(self, seed):
        self.seed = seed
        rng = random.Random(seed)
        self.rng = rng
        self.te = rng.random() < 0.6
        self.rule = rng.choice(["EUROCODES", "EUROCODES", "FRANCAIS"])
        self.situation = rng.choice(["SOL_DRAINE", "SOL_DRAINE", "SOL_NON_DRAINE"])
        if self.te:
            self.optim = rng.choice(["AUCUNE"] * 6 + ["SEMELLE", "PATIN", "TALON"])
        else:
            self.optim = rng.choice(["AUCUNE"] * 6 + ["BASE", "FRUIT"])
        self.build()

    # A value with its kind: "f" force or pressure or unit weight (/10 in
    # tonnes), "s" material stress (x100 in tonnes), "" unchanged.
    def build(self):
        rng = self.rng
        kob = []
        if self.te:
            h = r(rng, 1.0, 10.0)
            e_top = r(rng, 0.15, 0.5)
            e_bot = round(e_top + r(rng, 0.0, 0.4), 2)
            hs = r(rng, 0.3, 1.2)
            toe = r(rng, 0.3, 3.0)
            heel = r(rng, 0.5, 5.0)
            self.base_width = toe + e_bot + heel
            voile = [("HAUTEUR", h), ("LONGUEURPLOT", r(rng, 0.5, 3.0)),
                     ("EPAISSEUR", [("HAUT", e_top), ("BAS", e_bot)]),
                     ("FRUITAVANT", r(rng, 0.0, 10.0, 1))]
            kob.append(("VOILE", voile))
            kob.append(("SEMELLE", [("LONGUEUR", [("PATIN", toe), ("TALON", heel)]),
                                    ("HAUTEUR", [("SOUSVOILE", hs), ("AVANTPATIN", r(rng, 0.2, hs)),
                                                 ("ARRIERETALON", r(rng, 0.2, hs))])]))
            self.key = False
            if rng.random() < 0.3:
                hk = round(rng.uniform(0.05, 0.14) * (toe + e_bot + heel), 2)
                wk = round(rng.uniform(0.1, 0.9) * heel, 2)
                if hk > 0 and wk > 0:
                    self.key = True
                    kob.append(("BECHE", [("HAUTEUR", hk), ("LARGEUR", wk)]))
            top = hs + h
            low = hs
        else:
            h = r(rng, 1.0, 8.0)
            e_top = r(rng, 0.3, 1.0)
            base = round(max(e_top, rng.uniform(0.3, 0.8) * h), 2)
            voile = [("HAUTEUR", h), ("LONGUEURPLOT", r(rng, 0.5, 3.0)),
                     ("EPAISSEUR", [("HAUT", e_top), ("BAS", base)]),
                     ("FRUITAVANT", r(rng, 0.0, 15.0, 1)),
                     ("DENIVELEARRIERE", 0.0)]
            kob.append(("VOILE", voile))
            # The underside falls towards the rear, by at most 0.3 of its
            # width, and breaks at most once, convex.
            if rng.random() < 0.3:
                a = round(rng.uniform(0.11, 0.89) * base, 2)
                hi = round(rng.uniform(0, 0.29) * a, 2)
                kob.append(("POINTINTERMEDIAIRE", [("HAUTEUR", hi), ("LARGEUR", a)]))
                slope = rng.uniform(-hi / a, 0.0) if a > 0 else 0.0
                voile[-1] = ("DENIVELEARRIERE", max(round(slope * (base - a), 2), round(-0.29 * base, 2)))
            elif rng.random() < 0.5:
                voile[-1] = ("DENIVELEARRIERE", round(rng.uniform(-0.29, 0.0) * base, 2))
            top = h
            low = 0.0
        ords = sorted(round(rng.uniform(low + 0.05, top - 0.05), 2) for _ in range(rng.randint(0, 3)))
        # The thinnest section the T-wall's design computes: the stem base,
        # the footing under the stem, the stem at each ordinate listed.
        self.e_thin = None
        if self.te:
            self.e_thin = min([e_bot, hs] + [e_bot + (y - hs) * (e_top - e_bot) / h for y in ords])
        if ords:
            kob.append(("SECTIONSCALCUL", [("ORDONNEE", o) for o in ords]))
        self.kob = kob

        # Levels, backfill and soils.
        g_av = r(rng, 0.0, 0.3 * top)
        g_am = top if rng.random() < 0.5 else math.floor(rng.uniform(max(g_av, 0.5 * top), top) * 100) / 100
        sols = [("COTETERRE", [("AVAL", g_av), ("AMONT", g_am)])]
        eau = []
        if rng.random() < 0.4:
            eau.append(("AVAL", r(rng, -1.0, g_av)))
        if rng.random() < 0.5:
            eau.append(("AMONT", r(rng, -1.0, g_am)))
        if eau:
            sols.append(("COTEEAU", eau))
        phi_r = r(rng, 25.0, 40.0, 1)
        segs = []
        total = 0.0
        for k in range(rng.randint(1, 4)):
            length = r(rng, 0.5, 8.0)
            angle = rng.uniform(-5.0, 0.4 * phi_r) if k < 3 and rng.random() < 0.6 else 0.0
            segs.append(("SEGMENTREMBLAI", [("LONGUEUR", length),
                                            ("HAUTEUR", round(length * math.tan(math.radians(angle)), 2))]))
            total += length
        self.total = total
        sols.append(("GEOMETRIEREMBLAIAMONT", segs))
        kind = rng.choice(["SOL_FROTTANT", "SOL_FROTTANT", "SOL_COHERENT", "SOL_COHERENT_FROTTANT"])
        sols.append(("CARAFONDATION", [
            ("TYPESOLFONDATION", kind), ("PHI", r(rng, 20.0, 40.0, 1)),
            ("COHESION", (r(rng, 0.0, 30.0, 1), "f")),
            ("COHESION_NON_DRAINEE", (r(rng, 10.0, 100.0, 1) if kind != "SOL_FROTTANT" or rng.random() < 0.5 else 0.0, "f")),
            ("TAU_CYCLIQUE_NON_DRAINEE", (r(rng, 5.0, 50.0, 1) if rng.random() < 0.7 else 0.0, "f")),
            ("CONTRAINTERUPTURE", (r(rng, 200.0, 1500.0, 0), "f")),
            ("GAMMA_RD", r(rng, 1.0, 1.5)), ("GAMMA_FONDATION", (r(rng, 17.0, 22.0, 1), "f")),
            ("TYPEFONDATION", rng.choice(["FOND_COULEE_PLACE", "FOND_PREFA"]))]))
        gamma = r(rng, 17.0, 22.0, 1)
        sols.append(("CARAREMBLAIS", [
            ("PHI", phi_r), ("GAMMA", (gamma, "f")), ("GAMMAP", (r(rng, 8.0, min(12.0, gamma), 1), "f")),
            ("GAMMAD", (r(rng, 15.0, gamma, 1), "f")), ("DELTA0", r(rng, 0.0, 2.0 * phi_r / 3.0, 1)),
            ("COEFFICIENTBUTEE", r(rng, 0.0, 3.0)), ("PERMEABILITE", r(rng, 0.0, 1000.0, 0))]))
        self.sols = sols

        # Loadings.
        charges = []
        self.n_amont = rng.randint(0, 3)
        for i in range(self.n_amont):
            surcharges = []
            for j in range(rng.randint(1, 3)):
                start = round(rng.uniform(0.0, 0.9) * total, 2)
                # Rounded down: the end must not pass the backfill's end.
                end = math.floor(rng.uniform(start + 0.01, total) * 100) / 100
                if end <= start:
                    end = total
                surcharges.append(("SURCHARGE", [("NUMERO", j + 1), ("ABSCISSEDEBUT", start), ("ABSCISSEFIN", end),
                                                 ("DENSITE", (r(rng, 0.0, 50.0, 1), "f")),
                                                 ("INCLINAISON", r(rng, -30.0, 30.0, 1))]))
            charges.append(("REMBLAIAMONT", [("NUMERO", i + 1),
                                             ("TYPECHARGEMENT", rng.choice(["VARIABLE", "PERMANENT"])),
                                             ("TITRECHARGEMENT", "Charge amont %d" % (i + 1))] + surcharges))
        if rng.random() < 0.4:
            charges.append(("REMBLAIAVAL", [("DENSITE", (r(rng, 0.0, 20.0, 1), "f"))]))
        self.n_tete = rng.randint(0, 2)
        for i in range(self.n_tete):
            tete = [("NUMERO", i + 1), ("TYPECHARGEMENT", rng.choice(["VARIABLE", "PERMANENT"])),
                    ("TITRECHARGEMENT", "Charge en tete %d" % (i + 1)),
                    ("MOMENT", (r(rng, -20.0, 20.0, 1), "f")), ("FORCEVERTICALE", (r(rng, -10.0, 50.0, 1), "f")),
                    ("FORCEHORIZONTALE", (r(rng, -20.0, 20.0, 1), "f"))]
            if rng.random() < 0.7:
                tete.append(("TANGENTEDIFFUSION", r(rng, 0.2, 2.0)))
            charges.append(("TETEVOILE", tete))
        self.charges = charges

        # Seismic data, then the combinations that may depend on it.
        self.seisme = None
        if rng.random() < 0.35:
            kh = r(rng, 0.0, 0.3, 3)
            self.seisme = [("SEISME", "true"), ("COEFFICIENTSISMIQUEHORIZONTAL", kh),
                           ("COEFFICIENTSISMIQUEVERTICAL", round(rng.uniform(0, 0.5) * kh, 3)),
                           ("ACCELERATIONCALCUL", r(rng, 0.0, 6.0, 3)), ("PARAMETRESOL", r(rng, 1.0, 1.8)),
                           ("N_MAX", (r(rng, 100.0, 3000.0, 0) if rng.random() < 0.3 else 0.0, "f")),
                           ("ANNEXE_F", rng.choice(["true", "false"]))]
        self.custom = rng.random() < 0.3
        ponderation = [("REGLEMENT", self.rule)]
        if self.custom:
            def combos(types, n0):
                out = []
                for k in range(rng.randint(1, 3)):
                    c = [("NUMERO", n0 + k), ("TYPECOMBINAISON", rng.choice(types)), ("TITRE", "Combinaison %d" % (n0 + k))]
                    for tag in ["GAMMAS3", "GAMMAPOIDSKOB", "GAMMAPOIDSTERRE", "GAMMAPOUSSEETERRE", "GAMMAEAU",
                                "GAMMACHARGEAVAL"]:
                        c.append((tag, r(rng, 0.0, 1.5)))
                    for _ in range(self.n_tete):
                        c.append(("GAMMACHARGEMENTTETEVOILE", r(rng, 0.0, 1.5)))
                    for _ in range(self.n_amont):
                        c.append(("GAMMACHARGEMENTREMBLAIAMONT", r(rng, 0.0, 1.5)))
                    out.append(("COMBINAISON", c))
                return out
            ponderation.append(("ELS", combos(["CARACTERISTIQUE", "FREQUENTE", "QUASI-PERMANENT"], 101)))
            ponderation.append(("ELU", combos(["FONDAMENTALE"], 201)))
            ponderation.append(("ISPERSONNALISE", "true"))
            if self.seisme:
                ponderation.append(("ELUSISMIQUE", combos(["ACCIDENTELLE"], 301)))
        else:
            ponderation.append(("ISPERSONNALISE", "false"))
        self.ponderation = ponderation

        beton = [("FCK", (r(rng, 20.0, 50.0, 0), "s")), ("POIDSVOLUMIQUE", (r(rng, 22.0, 25.0, 1), "f"))]
        fyk = rng.choice([400.0, 500.0])
        cover = r(rng, 0.03, 0.07, 3)
        phi = rng.choice([0.010, 0.012, 0.016, 0.020, 0.025, 0.032])
        # Valid walls only: two layers of bars fit in the thinnest section
        # (the cover lowered to the largest that fits, the draws unchanged).
        if self.e_thin is not None and 2.0 * (cover + phi) > self.e_thin + 1e-9:
            cover = math.floor((self.e_thin / 2.0 - phi) * 1000.0 + 1e-9) / 1000.0
        self.materiaux = [
            ("BETON", beton),
            ("ACIERPASSIF", [("FYK", (fyk, "s")), ("ENROBAGE", cover),
                             ("DIAMETREARMATURE", phi),
                             ("CRITEREFATIGUE", (r(rng, 150.0, 300.0, 0), "s")),
                             ("OUVERTUREFISSURE", r(rng, 0.2, 0.4))])]
        self.avances = [("NOMBREPOINTSCULLMAN", rng.randint(2, 20)), ("LARGEURIMPACT", r(rng, 0.0, 2.0)),
                        ("ABCISSECURVILIGNEIMPACT", r(rng, 0.0, 1.0)),
                        ("POIDSVOLUMIQUEEAU", (rng.choice([10.0, 9.81]), "f")),
                        ("ACIERSCOMPRIMES", rng.choice(["true", "false"])),
                        ("FLEXIONCOMPOSEE", rng.choice(["true", "false"])),
                        ("FATIGUEFORFAITAIRE", rng.choice(["true", "false"])),
                        ("FERRAILLAGEPEAU", r(rng, 0.0, 5.0, 1))]

    def xml(self, tonnes=False):
        def value(v):
            kind = ""
            if isinstance(v, tuple):
                v, kind = v
            if isinstance(v, float):
                if tonnes and kind == "f":
                    return repr(round(v / 10.0, 12))
                elif tonnes and kind == "s":
                    return repr(round(v * 100.0, 12))
                return repr(v)
            return str(v)

        def emit(items, depth, out):
            for tag, v in items:
                pad = "  " * depth
                if isinstance(v, list):
                    out.append("%s<%s>" % (pad, tag))
                    emit(v, depth + 1, out)
                    out.append("%s</%s>" % (pad, tag))
                else:
                    out.append("%s<%s>%s</%s>" % (pad, tag, value(v), tag))

        accueil = [("TYPEPROGRAMME", "KOB_TE" if self.te else "KOB_POIDS"),
                   ("SYSTEMEUNITE", "METRE_TONNE" if tonnes else "METRE_KILONEWTON"),
                   ("SITUATIONCALCUL", self.situation), ("OPTIMISATION", self.optim), ("REGLEMENT", self.rule)]
        admin = [("PROGRAMME", [("VERSION", "1.0"), ("CALCUL", "Mur aleatoire %d" % self.seed), ("SUFFIXE", "R")])]
        top = [("ACCUEIL", accueil), ("ADMINISTRATIF", admin), ("KOB", self.kob), ("SOLS", self.sols)]
        if self.charges:
            top.append(("CHARGEMENTS", self.charges))
        top += [("PONDERATION", self.ponderation), ("MATERIAUX", self.materiaux),
                ("JUSTIFICATION", [("REGLEMENT", self.rule)])]
        if self.seisme:
            top.append(("SEISME", self.seisme))
        top.append(("PARAMETRESAVANCES", self.avances))
        out = ['<?xml version="1.0" encoding="UTF-8"?>', "<!-- random wall, seed %d -->" % self.seed, "<affaire>"]
        emit(top, 1, out)
        out.append("</affaire>")
        return "\n".join(out) + "\n"


# ------------------------------------------------------------- the checks
# "Inf" alone heads the columns of the lower steel: an infinity is looked
# for as the renderer writes it in a field of 8 or more.
NON_FINITE = re.compile(rb"\bNaN\b|\bnan\b|Infinity|-Inf\b")
STARS = re.compile(rb"\*{5}")
RULE = re.compile(rb"^\s*\*+\s*$")  # a line of asterisks underlines a title


def first_line(text, pattern):
    """The first line of a document that the pattern finds, shortened."""
    for line in text.splitlines():
        if not RULE.match(line) and pattern.search(line):
            return "[" + line.strip()[:120].decode("latin-1") + "]"
    return None
ERROR_LINE = re.compile(rb"^ERREUR|^ERROR", re.M)


def run(kob, folder, name, env):
    p = subprocess.run([kob, name + ".kob", "fr"], cwd=folder, stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, timeout=600)
    return p.returncode, p.stdout


def documents(folder, name):
    notes = os.path.join(folder, name + "_NDC_fichiers")
    found = [os.path.join(folder, f) for f in os.listdir(folder) if f.startswith(name + "_NDC.")]
    for root, _, files in os.walk(notes):
        for f in files:
            if f.endswith((".txt", ".html", ".svg")):
                found.append(os.path.join(root, f))
    return sorted(found)


def log_text(folder):
    text = b""
    for f in os.listdir(folder):
        if f.lower().endswith(".log"):
            with open(os.path.join(folder, f), "rb") as h:
                text += h.read()
    return text


# A number standing alone: not the 2 of "m2" nor a part of a name.
NUMBER = re.compile(rb"(?<![\w.])-?\d+(?:\.\d+)?(?:E[-+]\d+)?(?![\w.])")


def decimals(token):
    t = token.split(b"E")[0]
    return len(t.split(b".")[1]) if b"." in t else 0


def figures(text):
    """The numbers of a document by table row: a row is known by its first
    cell (a combination or section number), so that a table cut into parts
    at other columns in the other unit system still gives the same
    sequence; the lines outside tables go under None."""
    rows = {}
    for line in text.splitlines():
        if b"|" in line:
            # Only cells that are a number: a title cell, repeated in each
            # part of a cut table, would count its digits twice.
            cells = line.split(b"|")
            numbers = [c.strip() for c in cells[1:] if NUMBER.fullmatch(c.strip())]
            rows.setdefault(cells[0].strip(), []).extend(numbers)
        else:
            rows.setdefault(None, []).extend(NUMBER.findall(line))
    return rows


def same_figures(kn, t):
    """Two documents of one wall, in kN and in tonnes: every number of the
    tonne document is the kN one, or the kN one / 10 (forces, pressures,
    unit weights) or x 100 (material stresses), at print precision."""
    rows_kn, rows_t = figures(kn), figures(t)
    if set(rows_kn) != set(rows_t):
        return "rows %s only in one" % sorted(set(rows_kn) ^ set(rows_t), key=str)[:5]
    for key in rows_kn:
        fault = same_numbers(rows_kn[key], rows_t[key])
        if fault:
            return "row %s: %s" % (key.decode("latin-1") if key is not None else "(text)", fault)
    return None


def same_numbers(a, b):
    if len(a) != len(b):
        return "%d numbers in kN, %d in tonnes" % (len(a), len(b))
    for n, (x, y) in enumerate(zip(a, b)):
        if x == y:
            continue
        vx, vy = float(x), float(y)
        hx, hy = 0.5 * 10.0 ** -decimals(x), 0.5 * 10.0 ** -decimals(y)
        ok = False
        for f in (1.0, 0.1, 100.0):
            if abs(vx * f - vy) <= hx * f + hy + 1e-12 * max(abs(vy), 1.0):
                ok = True
                break
        if not ok:
            return "number %d: kN %s against tonnes %s" % (n + 1, x.decode(), y.decode())
    return None


# The steel note, on its own and inside the whole note, is left out of the
# tonne comparison unless asked for (the CI test and scripts/random_walls.sh
# ask for it), to tell a fault of the design from one of the other notes.
STEEL_NOTE = "_NDC_Aciers.txt"


def note_titles(docs):
    """The title of each note file (its first non-blank line), the steel
    note's first."""
    steel, others = None, set()
    for d in docs:
        if d.endswith(".txt") and "_NDC_fichiers" in d:
            with open(d, "rb") as h:
                title = next((line.strip() for line in h.read().splitlines() if line.strip()), None)
            if title is None:
                continue
            if d.endswith(STEEL_NOTE):
                steel = title
            else:
                others.add(title)
    return steel, others


def without_steel(text, titles):
    """TEXT without the steel note: from its title to the next note's."""
    steel, others = titles
    if steel is None:
        return text
    lines = text.splitlines()
    out, skipping = [], False
    for line in lines:
        t = line.strip()
        if t == steel:
            skipping = True
        elif t in others:
            skipping = False
        if not skipping:
            out.append(line)
    return b"\n".join(out)


# ------------------------------------------------------ the footing free body
# Records listed by kob_footing_records: per combination the stability's
# base resultant and, each as H V M, the forces the toe, the stem and the heel
# pass to the block under the stem (moments about the middle of the toe
# section, of the stem base and of the heel section), the block's own actions
# and the ground's share under the block (about O).
FOOTING_TOLERANCE = 1e-6


def footing_fault(listing, base_width, key=False):
    """None when every combination's block closes, else the first misfit.
    The ground's share under the heel is checked too: it pushes the heel up,
    and without a key it acts between F and the heel's end."""
    points = None
    seen = 0
    for line in listing.splitlines():
        words = line.split()
        if not words:
            continue
        if words[0] == "POINTS":
            points = [float(w) for w in words[1:9]]
        elif words[0] == "LARGEUR":
            base_width = float(words[1])  # the optimised footing's
        elif words[0] in ("els", "elu") and len(words) > 2 and words[2] == "RESULTANTE":
            if points is None:
                return "combination before the points of the sections"
            x_d, y_d, x_c, y_c, x_e, y_e, x_f, y_f = points
            values = {}
            k = 2
            while k < len(words):
                n = 4 if words[k] == "RESULTANTE" else 3
                values[words[k]] = [float(w) for w in words[k + 1:k + 1 + n]]
                k += 1 + n
            about = {"PATIN": (x_d, 0.5 * (y_d + y_e)), "VOILE": (0.5 * (x_c + x_d), 0.5 * (y_c + y_d)),
                     "TALON": (x_c, 0.5 * (y_c + y_f)), "BLOC": (0.0, 0.0), "SOL_BLOC": (0.0, 0.0)}
            total = [0.0, 0.0, 0.0]
            for name, (x, y) in about.items():
                h, v, m = values[name]
                total[0] += h
                total[1] += v
                total[2] += m - y * h + x * v  # moment about O
            res = values["RESULTANTE"]
            scale = abs(res[0]) + abs(res[1]) + abs(res[2]) / base_width
            if not scale > 0.0:
                return "%s %s: base resultant zero" % (words[0], words[1])
            misfit = abs(total[0]) + abs(total[1]) + abs(total[2]) / base_width
            if not misfit <= FOOTING_TOLERANCE * scale:
                return "%s %s: H %.6g V %.6g M %.6g left over, %.3g of the base resultant" % (
                    words[0], words[1], total[0], total[1], total[2], misfit / scale)
            seen += 1
            # The ground balances the base resultant (moment about O, the
            # toe's corner on the underside); what the toe and the block do
            # not take lies under the heel: a pressure, acting between F and
            # the heel's end. The shear under the toe and the block acts
            # along their underside, so that the heel's share pushes it up
            # with a key too; the key's lateral reaction, below the
            # underside, moves that share's moment: not checked then.
            heel = [-res[k] - values["SOL_PATIN"][k] - values["SOL_BLOC"][k] for k in (0, 1, 2)]
            v_h, m_h = heel[1], heel[2]
            tol = FOOTING_TOLERANCE * scale
            if v_h < -tol:
                return "%s %s: the ground pulls the heel down (V %.6g)" % (words[0], words[1], v_h)
            if key:
                continue
            # Its moment about O lies between those of V at F and at the end.
            v_h = max(v_h, 0.0)
            if not x_f * v_h - tol * base_width <= m_h <= base_width * v_h + tol * base_width:
                return "%s %s: the heel's ground share (V %.6g, M %.6g about O) acts outside F .. the heel's end" % (
                    words[0], words[1], heel[1], m_h)
        elif words[0] == "ERREUR":
            return "record missing: " + line
    return None if seen else "no combination listed"


def check_footing(records, folder, name, wall):
    p = subprocess.run([records, name + ".kob"], cwd=folder, stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
    text = p.stdout.decode("latin-1")
    if p.returncode != 0:
        return "records listing ended with %d" % p.returncode
    if "runtime error" in text or "Sanitizer" in text:
        return "sanitizer report in the records listing"
    return footing_fault(text, wall.base_width, wall.key)


def check_wall(kob, seed, checks, keep, with_steel=False, records=None):
    wall = Wall(seed)
    name = "mur_%d" % seed
    faults = []
    checked = set()
    status = None
    work = tempfile.mkdtemp(prefix="kob_random_")
    env = {k: v for k, v in os.environ.items() if k != "LANG"}
    env["OS"] = "LINUX"
    try:
        folder = os.path.join(work, "kn")
        os.mkdir(folder)
        with open(os.path.join(folder, name + ".kob"), "w", encoding="utf-8") as f:
            f.write(wall.xml())
        status, console = run(kob, folder, name, env)
        docs = documents(folder, name)
        if "exit" in checks:
            if status not in (0, 1):
                faults.append(("exit", "status %d" % status))
            elif status == 1 and not ERROR_LINE.search(log_text(folder)):
                faults.append(("exit", "status 1 without an error line"))
            if b"runtime error" in console or b"AddressSanitizer" in console or b"LeakSanitizer" in console:
                faults.append(("exit", "sanitizer report"))
        for prop, pattern in (("finite", NON_FINITE), ("fields", STARS)):
            if prop not in checks:
                continue
            for d in docs:
                with open(d, "rb") as h:
                    m = first_line(h.read(), pattern)
                if m:
                    faults.append((prop, "%s holds %s" % (os.path.relpath(d, folder), m)))
                    break
        if "empty" in checks and status != 0:
            for d in docs:
                if os.path.getsize(d) == 0:
                    faults.append(("empty", "%s is empty" % os.path.relpath(d, folder)))
                    break
        if "footing" in checks and status == 0 and wall.te:
            fault = check_footing(records, folder, name, wall)
            checked.add("footing")
            if fault:
                faults.append(("footing", fault))
        if "tonnes" in checks and status == 0:
            tfolder = os.path.join(work, "t")
            os.mkdir(tfolder)
            with open(os.path.join(tfolder, name + ".kob"), "w", encoding="utf-8") as f:
                f.write(wall.xml(tonnes=True))
            tstatus, _ = run(kob, tfolder, name, env)
            if tstatus != status:
                faults.append(("tonnes", "status %d in tonnes" % tstatus))
            else:
                titles = note_titles(docs)
                for d in docs:
                    if not d.endswith(".txt") or (not with_steel and d.endswith(STEEL_NOTE)):
                        continue
                    td = os.path.join(tfolder, os.path.relpath(d, folder))
                    if not os.path.exists(td):
                        faults.append(("tonnes", "%s missing in tonnes" % os.path.basename(d)))
                        break
                    with open(d, "rb") as h1, open(td, "rb") as h2:
                        kn_text, t_text = h1.read(), h2.read()
                    if not with_steel:
                        kn_text, t_text = without_steel(kn_text, titles), without_steel(t_text, titles)
                    diff = same_figures(kn_text, t_text)
                    if diff:
                        faults.append(("tonnes", "%s %s" % (os.path.basename(d), diff)))
                        break
    except subprocess.TimeoutExpired:
        faults.append(("exit", "no end after 600 s"))
    finally:
        if keep and faults:
            dest = os.path.join(keep, "seed_%d" % seed)
            shutil.rmtree(dest, ignore_errors=True)
            shutil.copytree(work, dest)
        shutil.rmtree(work, ignore_errors=True)
    return seed, wall, status, faults, checked


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kob", help="the program")
    ap.add_argument("--count", type=int, default=100)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=1)
    ap.add_argument("--check", default="exit,finite", help="properties: " + ", ".join(PROPERTIES))
    ap.add_argument("--keep", help="folder receiving the runs of the failing seeds")
    ap.add_argument("--with-steel", action="store_true", help="tonnes: compare the steel note too")
    ap.add_argument("--records", help="the footing records' lister (kob_footing_records), for --check footing")
    ap.add_argument("--show", type=int, help="print the data file of this seed and stop")
    ap.add_argument("--tonnes", action="store_true", help="with --show: the tonne twin")
    a = ap.parse_args()
    if a.show is not None:
        sys.stdout.write(Wall(a.show).xml(a.tonnes))
        return 0
    if not a.kob:
        ap.error("--kob is required")
    checks = set(c for c in a.check.split(",") if c)
    unknown = checks - set(PROPERTIES)
    if unknown:
        ap.error("unknown properties: " + ", ".join(sorted(unknown)))
    if "footing" in checks and not a.records:
        ap.error("--check footing needs --records")
    records = os.path.abspath(a.records) if a.records else None
    kob = os.path.abspath(a.kob)
    seeds = range(a.seed, a.seed + a.count)
    failures = {}
    ends = {}
    checked_count = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(a.jobs, 3))) as pool:
        for seed, wall, status, faults, checked in pool.map(
                lambda s: check_wall(kob, s, checks, a.keep, a.with_steel, records), seeds):
            ends[status] = ends.get(status, 0) + 1
            for prop in checked:
                checked_count[prop] = checked_count.get(prop, 0) + 1
            for prop, text in faults:
                failures.setdefault(prop, []).append(seed)
                print("FAIL seed %d [%s]: %s" % (seed, prop, text))
            if faults:
                print("---- data file of seed %d ----" % seed)
                sys.stdout.write(wall.xml())
                print("----")
            sys.stdout.flush()
    print("%d walls from seed %d, properties %s; exit status: %s" %
          (a.count, a.seed, ",".join(sorted(checks)),
           ", ".join("%s: %d" % (k, ends[k]) for k in sorted(ends, key=str))))
    for prop in sorted(checks):
        seeds_failed = failures.get(prop, [])
        print("  %-8s %d failing%s%s" % (prop, len(seeds_failed),
                                          (" (seeds " + " ".join(map(str, seeds_failed[:10])) + ")") if seeds_failed else "",
                                          (", %d walls checked" % checked_count.get(prop, 0)) if prop == "footing" else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
