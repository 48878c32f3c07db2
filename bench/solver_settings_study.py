#!/usr/bin/env python3
"""Accuracy and cost of solver settings on one project: runs the console solver on copies of a
project with changed solver parameters, next to a reference run at tight tolerances, and prints
one table: CPU time (median over the runs, taken in turns, variant after variant), integrator
steps, error test and Newton convergence failures, and the largest deviations of the outputs
from the reference: temperatures in K, relative humidities in % (absolute), moisture masses,
heat fluxes and the other outputs relative to the range of the reference output.

A variant is a list of solver parameters NAME=VALUE[UNIT] separated by commas, e.g.
  ErrorWeightVolumeExponent=1
  RelTol=1e-6,ErrorWeightVolumeExponent=0.5
  MaxTimeStep=6h
"base" stands for the project as it is. Parameters without a unit get "---".

Usage (from anywhere in the repository):
  bench/solver_settings_study.py PROJECT [--build DIR] [--solver EXE] [--runs N] [--threads N]
      [--reference "RelTol=1e-8"] [--work DIR] [--reuse-reference] VARIANT...

The machine may be shared: compare CPU times of runs made in the same window, as ratios.
"""
import argparse
import fcntl
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UNIT_RE = re.compile(r"^([-+0-9.eE]+)\s*([A-Za-z%/0-9-]*)$")


def log(msg):
    print(msg, file=sys.stderr, flush=True)


def parse_variant(text):
    """List of (name, value, unit) of a variant text ("base": empty)."""
    if text == "base":
        return []
    result = []
    for item in text.split(","):
        name, _, value = item.partition("=")
        m = UNIT_RE.match(value.strip())
        if not name or not m:
            sys.exit(f"Cannot read the solver parameter '{item}' (NAME=VALUE[UNIT]).")
        result.append((name.strip(), m.group(1), m.group(2) or "---"))
    return result


def with_parameters(xml, params):
    """The project text with the solver parameters set (replaced or added)."""
    if not params:
        return xml
    if "<SolverParameter>" not in xml:
        xml = xml.replace("</Init>", "\t<SolverParameter>\n\t\t</SolverParameter>\n\t</Init>", 1)
    for name, value, unit in params:
        element = f'<KOR:Parameter name="{name}" unit="{unit}">{value}</KOR:Parameter>'
        pattern = re.compile(r'<KOR:Parameter name="' + re.escape(name) + r'"[^>]*>[^<]*</KOR:Parameter>')
        section = re.search(r"<SolverParameter>.*?</SolverParameter>", xml, re.S)
        inner = section.group(0)
        if pattern.search(inner):
            inner_new = pattern.sub(element, inner, count=1)
        else:
            inner_new = inner.replace("</SolverParameter>", "\t" + element + "\n\t\t</SolverParameter>", 1)
        xml = xml[:section.start()] + inner_new + xml[section.end():]
    return xml


def prepare(project, work, label, params):
    """Copies the project's folder (and a sibling materials folder) into work/label."""
    src_dir = os.path.dirname(os.path.abspath(project))
    dest_root = os.path.join(work, label)
    if os.path.exists(dest_root):
        shutil.rmtree(dest_root)
    os.makedirs(dest_root)
    dest_dir = os.path.join(dest_root, os.path.basename(src_dir))
    shutil.copytree(src_dir, dest_dir, ignore=shutil.ignore_patterns(
        os.path.splitext(os.path.basename(project))[0]))
    sibling = os.path.join(os.path.dirname(src_dir), "materials")
    if os.path.isdir(sibling):
        shutil.copytree(sibling, os.path.join(dest_root, "materials"))
    dest = os.path.join(dest_dir, os.path.basename(project))
    with open(project, encoding="utf-8") as f:
        xml = f.read()
    with open(dest, "w", encoding="utf-8") as f:
        f.write(with_parameters(xml, params))
    return dest


def run(solver, project, threads):
    """Runs the solver; returns CPU seconds (user + sys) of the child and its summary values."""
    t0 = time.time()
    proc = subprocess.Popen([solver, f"--num-threads={threads}", "-x", project],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"The solver failed on {project} (exit {os.waitstatus_to_exitcode(status)}).")
    results = os.path.splitext(project)[0]
    summary = {}
    with open(os.path.join(results, "log", "summary.txt"), encoding="utf-8") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            summary[key] = value
    log(f"  {os.path.relpath(project)}: {usage.ru_utime + usage.ru_stime:.2f} s CPU, "
        f"{time.time() - t0:.1f} s wall")
    return usage.ru_utime + usage.ru_stime, summary


def read_output(path):
    """(quantity, unit, rows of values) of an ASCII output file."""
    quantity = unit = ""
    rows = []
    with open(path, encoding="utf-8", errors="replace") as f:
        header = True
        for line in f:
            if header:
                if line.startswith("QUANTITY "):
                    quantity = line.partition("=")[2].strip()
                elif line.startswith("VALUE_UNIT"):
                    unit = line.partition("=")[2].strip()
                elif not line.strip():
                    header = False
                continue
            parts = line.split()
            if parts:
                rows.append([float(v) for v in parts[1:]])
    return quantity, unit, rows


def kind_of(quantity, unit):
    if unit in ("C", "K"):
        return "T"
    if unit == "%":
        return "RH"
    if quantity.lower().startswith("moisture mass"):
        return "mass"
    if "heat" in quantity.lower() and "flux" in quantity.lower():
        return "heat"
    return "other"


def deviations(reference_dir, result_dir):
    """Largest deviation per output kind: T and RH absolute, the others relative to range."""
    worst = {}
    for name in sorted(os.listdir(reference_dir)):
        if not name.endswith(".v6o") or name.startswith("Internal_"):
            continue
        quantity, unit, ref = read_output(os.path.join(reference_dir, name))
        _, _, res = read_output(os.path.join(result_dir, name))
        if len(ref) != len(res):
            sys.exit(f"{name}: {len(res)} rows against {len(ref)} in the reference.")
        kind = kind_of(quantity, unit)
        flat_ref = [v for row in ref for v in row]
        flat_res = [v for row in res for v in row]
        dev = max((abs(a - b) for a, b in zip(flat_ref, flat_res)), default=0)
        if kind not in ("T", "RH"):
            span = (max(flat_ref) - min(flat_ref)) if flat_ref else 0
            dev = dev / span if span > 0 else 0
        if dev >= worst.get(kind, (-1, ""))[0]:
            worst[kind] = (dev, name)
    return worst


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("project")
    parser.add_argument("variants", nargs="+")
    parser.add_argument("--build", default=os.path.join(REPO, "build"))
    parser.add_argument("--solver", help="console solver (default: BUILD/VallornSolver/VallornSolver)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--threads", type=int, default=1, help="solver threads (default 1: CPU time of serial work)")
    parser.add_argument("--reference", default="RelTol=1e-8")
    parser.add_argument("--work", default="/tmp/solver_settings_study")
    parser.add_argument("--reuse-reference", action="store_true",
                        help="take the reference results of an earlier run in the same work folder")
    args = parser.parse_args()
    solver = args.solver or os.path.join(args.build, "VallornSolver", "VallornSolver")

    os.makedirs(args.work, exist_ok=True)
    # the runs of one study live in the work folder: a second study there would delete them
    lock = open(os.path.join(args.work, ".lock"), "w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except OSError:
        sys.exit(f"Another study runs in {args.work}: give another --work folder.")
    project_name = os.path.splitext(os.path.basename(args.project))[0]
    log("reference " + args.reference)
    ref_dir = os.path.join(args.work, "reference", os.path.basename(os.path.dirname(os.path.abspath(args.project))))
    ref_results = os.path.join(ref_dir, project_name, "results")
    if not (args.reuse_reference and os.path.isdir(ref_results)):
        ref_project = prepare(args.project, args.work, "reference", parse_variant(args.reference))
        run(solver, ref_project, args.threads)

    projects = [prepare(args.project, args.work, f"v{i}", parse_variant(v)) for i, v in enumerate(args.variants)]
    cpu = {i: [] for i in range(len(projects))}
    summaries = {}
    for r in range(args.runs):
        log(f"round {r + 1} of {args.runs}")
        for i, p in enumerate(projects):
            seconds, summaries[i] = run(solver, p, args.threads)
            cpu[i].append(seconds)

    base_cpu = statistics.median(cpu[0])
    print(f"Reference: {args.reference}; CPU: median of {args.runs} runs in turns; ratio to the first variant.")
    print("| variant | CPU s | ratio | steps | error test fails | Newton fails | T K | RH % | moisture mass | heat flux | other |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for i, v in enumerate(args.variants):
        res_dir = os.path.join(os.path.dirname(projects[i]), project_name, "results")
        worst = deviations(ref_results, res_dir)
        s = summaries[i]
        med = statistics.median(cpu[i])

        def fmt(kind):
            return f"{worst[kind][0]:.3g}" if kind in worst else "-"
        print(f"| {v} | {med:.2f} | {base_cpu / med:.2f} | {s.get('IntegratorSteps', '?')} | "
              f"{s.get('IntegratorErrorTestFails', '?')} | {s.get('IntegratorNonLinearConvFails', '?')} | "
              f"{fmt('T')} | {fmt('RH')} | {fmt('mass')} | {fmt('heat')} | {fmt('other')} |")


if __name__ == "__main__":
    main()
