#!/usr/bin/env python3
"""Draws the profiles of a validation run against the reference points, one PNG per compared
quantity, for docs/validation.md.

    python3 validation/plot_profiles.py <profile folder> <output folder>

The profile folder is the one VallornValidate writes with --export=DIR (the CMake target
validation_plots runs both). Needs matplotlib (Debian package python3-matplotlib); without it
the plots are skipped with a message and the exit code is 0, so that a documentation build
does not fail on a machine without it.
"""
import csv
import glob
import os
import sys


def read_table(path):
    """(head fields, column names, rows of floats) of a TSV file the checker wrote."""
    with open(path, newline="") as f:
        head = f.readline().lstrip("# ").rstrip("\n").split("\t")
        rows = list(csv.reader(f, delimiter="\t"))
    names = rows[0]
    values = [[float(v) for v in r] for r in rows[1:] if r]
    return head, names, values


def interpolate(xs, vs, x):
    """Linear interpolation between cell centres, the outer value beyond them."""
    if x <= xs[0]:
        return vs[0]
    if x >= xs[-1]:
        return vs[-1]
    for i in range(1, len(xs)):
        if x <= xs[i]:
            return vs[i - 1] + (x - xs[i - 1]) * (vs[i] - vs[i - 1]) / (xs[i] - xs[i - 1])
    return vs[-1]


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip())
        return 2
    source, target = argv[1], argv[2]
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("matplotlib is not installed (Debian package python3-matplotlib): the validation plots are skipped.")
        return 0
    profiles = sorted(p for p in glob.glob(os.path.join(source, "*.tsv")) if not p.endswith(".ref.tsv"))
    if not profiles:
        print("No profile files in '%s': run VallornValidate --export=%s first." % (source, source))
        return 1
    os.makedirs(target, exist_ok=True)
    for path in profiles:
        head, names, sim = read_table(path)
        _, ref_names, ref = read_table(path[:-4] + ".ref.tsv")
        case, label, unit, time_unit, tolerance = head
        # reference positions in the reference's unit; the simulated profile is in m
        pos_unit = ref_names[0][2:]
        scale = {"m": 1.0, "mm": 1000.0, "cm": 100.0}.get(pos_unit, 1.0)
        x_max = max(r[0] for r in ref) / scale
        fig, (ax, dev) = plt.subplots(2, 1, figsize=(6.4, 5.6), dpi=100, sharex=True,
                                      gridspec_kw={"height_ratios": [3, 1.4]})
        for k, t in enumerate(names[1:]):
            xs = [r[0] * scale for r in sim if r[0] <= 1.05 * x_max]
            ys = [r[k + 1] for r in sim if r[0] <= 1.05 * x_max]
            line, = ax.plot(xs, ys, label="%s %s, Vallorn" % (t, time_unit))
            ax.plot([r[0] for r in ref], [r[k + 1] for r in ref], "o", color=line.get_color(),
                    markerfacecolor="none", label="%s %s, reference" % (t, time_unit))
            # deviation at the reference points (the profile interpolated as the checker does)
            sx = [r[0] * scale for r in sim]
            sv = [r[k + 1] for r in sim]
            d = [interpolate(sx, sv, r[0]) - r[k + 1] for r in ref]
            dev.plot([r[0] for r in ref], d, "o-", color=line.get_color(), markersize=4)
        ax.set_ylabel("%s (%s)" % (label, unit))
        ax.set_title(case, fontsize=11)
        ax.grid(True, alpha=0.3)
        ax.legend(fontsize=8)
        dev.axhline(0, color="black", linewidth=0.8)
        dev.set_xlabel("x (%s)" % pos_unit)
        dev.set_ylabel("Vallorn - reference\n(%s)" % ("K" if unit == "C" else unit), fontsize=9)
        dev.set_title("deviation at the reference points (tolerance %s)" % tolerance, fontsize=9)
        dev.grid(True, alpha=0.3)
        fig.tight_layout()
        out = os.path.join(target, os.path.basename(path)[:-4] + ".png")
        fig.savefig(out)
        plt.close(fig)
        print("wrote", out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
