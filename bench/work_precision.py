#!/usr/bin/python3
"""Work-precision diagrams of the console solver: error against CPU time over a grid of solver
settings, one diagram per case, and the table behind them in docs/performance.md.

Cases:
  exteriorwall  data/examples/ExteriorWall: 1D, one year under sun and rain, hourly outputs
  en15026       the EN 15026 case of the validation suite (validation/EN15026): 1D, one year,
                profiles after 7, 30 and 365 days
  section2d     data/examples/Section2D: 2D, 28 days, hourly and daily outputs
  year          the one-year 1D wall of bench/solver_year_bench (project written by that
                program), daily profiles

Every case runs once at tight tolerances (the reference: RelTol 1e-8, absolute tolerances a
thousandth of the defaults, the default maximum step and linear solver) and once per setting of
SETTINGS that applies to it. For each run the script measures the CPU time of the solver process
(user + system, from the child's resource usage; one thread, runs one after the other; the
least of two rounds over all settings, so that a spell of load on a shared machine does not
fall on one setting alone, and of two runs per round below 1 s), the integrator's counters
from the run's log/summary.txt (steps, right-hand sides, linear solver set-ups, Newton
convergence failures) and its largest deviation from the reference in every result file: temperatures in K, relative
humidities in % (absolute), moisture masses, heat fluxes and the other outputs as a share of the
range (largest minus smallest value) of the reference file. The settings replace the solver
parameters of the case's project that the table can set (tolerances, maximum step, integrator,
linear solver, preconditioner): a setting without a value runs at the solver's default, not at
the shipped project's value.

The "score" of a run is its largest deviation as a share of the tolerance of the example
reference tests (VallornSolver/tests/ExampleReferences.cpp): 0.05 K, 0.1 % RH, a part in a
thousand for moisture masses and heat fluxes (here of the range) and a hundredth of the range
for the climate-driven surface fluxes. Score 1 means a run that would just pass those tolerances
against the reference run. The front of a case holds the settings that no other setting beats in
both CPU time and score.

Writes into --out (default docs/images/performance): <case>.png and <case>.svg (four panels:
temperature, relative humidity, moisture mass, heat flux; the front of each panel joined) and
work_precision.json (every run's figures); and the tables between the markers of
docs/performance.md (--doc, the page must exist with its markers).

Usage (from anywhere in the repository):
  bench/work_precision.py [--cases a,b] [--quick] [--build DIR] [--out DIR] [--doc FILE]
                          [--settings NAMES] [--from-json FILE] [--rounds N] [--timeout S] [--keep]

--settings takes names of SETTINGS separated by commas, or by ';' where a name holds a comma
(--settings "default;rtol 1e-3, c 0.3").
--quick runs the settings marked quick only (a test of the script in a few minutes; its tables
and diagrams are not for the documentation). --from-json draws and writes the tables again
from the figures of an earlier run, without running the solver; with several files
(--from-json a.json,b.json) it joins the cases of runs of one commit made side by side, one case
per run (`--cases exteriorwall --out DIR --doc -` in each), into one page.

The machine may be shared: CPU times of single-thread runs are less disturbed than wall times
but still grow under load; compare settings of one run of the script, not across runs.
"""
import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from solver_benchmarks import read_summary, without_results_folders

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# --------------------------------------------------------------------------------------------
# The cases: project, dimension (settings may apply to 1D or 2D cases only) and title.
CASES = {
    "exteriorwall": {"dim": 1, "title": "ExteriorWall: 1D, one year under sun and rain, hourly outputs"},
    "en15026":      {"dim": 1, "title": "EN 15026 case: 1D, one year, profiles after 7, 30 and 365 days"},
    "section2d":    {"dim": 2, "title": "Section2D: 2D (4687 elements), 28 days, hourly and daily outputs"},
    "year":         {"dim": 1, "title": "solver_year_bench wall: 1D, one year, daily profiles"},
}
ALL_CASES = list(CASES)

# The solver's defaults of the parameters the settings change (docs/keywords.md,
# SolverSettings::para_t): keyword -> (value, unit).
DEFAULTS = {
    "RelTol":         (1e-5, "---"),
    "AbsTolEnergy":   (1.0, "J"),
    "AbsTolMoisture": (1e-6, "kg"),
    "MaxTimeStep":    (30.0, "min"),
}
# Elements of <SolverParameter> that a setting replaces: parameters by keyword and choice elements
REPLACED_PARAMETERS = ["RelTol", "AbsTolEnergy", "AbsTolMoisture", "MaxTimeStep", "MaxKrylovDim",
                       "ErrorWeightVolumeExponent", "NonlinSolverConvCoeff"]
REPLACED_ELEMENTS = ["Integrator", "LESSolver", "Preconditioner"]

# The reference run of every case
REFERENCE = {"RelTol": 1e-8, "AbsTolEnergy": 1e-3, "AbsTolMoisture": 1e-9}
REFERENCE_TEXT = "RelTol 1e-8, AbsTolEnergy 1e-3 J, AbsTolMoisture 1e-9 kg, default maximum step and linear solver"

# --------------------------------------------------------------------------------------------
# The settings, one line each:
#   name:    short label used in the diagrams and tables
#   dims:    the case dimensions it applies to ((1, 2): all)
#   para:    project parameters (keyword -> value in the unit of DEFAULTS, or (value, unit))
#   xml:     further raw elements for <SolverParameter> (e.g. '<Integrator>ImplicitEuler</Integrator>')
#   args:    further command-line options of the solver (e.g. '--les-solver=KLU')
#   quick:   part of the --quick selection
#   repeat:  False for a setting far off the front in every case, timed in the first round only
# Omitted parameters run at the solver's default. A new option is one more line.
def S(name, dims=(1, 2), para=None, xml=None, args=None, quick=False, repeat=True):
    return {"name": name, "dims": tuple(dims), "para": para or {}, "xml": xml or [], "args": args or [],
            "quick": quick, "repeat": repeat}


H = "h"   # unit of the maximum steps below
SETTINGS = [
    # the defaults: RelTol 1e-5, AbsTolEnergy 1 J, AbsTolMoisture 1e-6 kg, MaxTimeStep 30 min
    S("default", quick=True),
    # relative tolerance at the default absolute tolerances and maximum step
    S("rtol 1e-3", para={"RelTol": 1e-3}),
    S("rtol 3e-4", para={"RelTol": 3e-4}),
    S("rtol 1e-4", para={"RelTol": 1e-4}, quick=True),
    S("rtol 3e-5", para={"RelTol": 3e-5}),
    S("rtol 3e-6", para={"RelTol": 3e-6}),
    S("rtol 1e-6", para={"RelTol": 1e-6}),
    # absolute tolerances (both) ten times looser / tighter
    S("atol x10", para={"AbsTolEnergy": 10, "AbsTolMoisture": 1e-5}),
    S("atol x0.1", para={"AbsTolEnergy": 0.1, "AbsTolMoisture": 1e-7}),
    # maximum step (the solver still stops at every output time)
    S("maxstep 1 h", para={"MaxTimeStep": (1, H)}),
    S("maxstep 6 h", para={"MaxTimeStep": (6, H)}, quick=True),
    S("maxstep 24 h", para={"MaxTimeStep": (24, H)}),
    S("rtol 1e-4, maxstep 6 h", para={"RelTol": 1e-4, "MaxTimeStep": (6, H)}),
    S("rtol 3e-5, maxstep 6 h", para={"RelTol": 3e-5, "MaxTimeStep": (6, H)}),
    S("rtol 3e-6, maxstep 6 h", para={"RelTol": 3e-6, "MaxTimeStep": (6, H)}),
    # linear solvers: 1D (default there: band)
    S("KLU", dims=(1,), args=["--les-solver=KLU"]),
    S("Dense", dims=(1,), args=["--les-solver=Dense"], repeat=False),
    # linear solvers: 2D (default there: GMRES(10) with ILU(0))
    S("KLU", dims=(2,), args=["--les-solver=KLU"], repeat=False),
    S("GMRES(30) ILU", dims=(2,), args=["--les-solver=GMRES(30)", "--precond=ILU"]),
    S("BiCGStab ILU", dims=(2,), args=["--les-solver=BiCGStab(10)", "--precond=ILU"]),
    S("GMRES(10) ADI", dims=(2,), args=["--les-solver=GMRES(10)", "--precond=ADI"], repeat=False),
    # integrator
    S("ImplicitEuler", dims=(1,), xml=["<Integrator>ImplicitEuler</Integrator>"], repeat=False),
    # ---- options added this session by the other work (one line each) go below this line ----
    # error weights scaled by the element volume, (V/V_mean)^p
    S("error weights V^0.5", para={"ErrorWeightVolumeExponent": (0.5, "---")}),
    S("error weights V^1", para={"ErrorWeightVolumeExponent": (1, "---")}),
    # Newton convergence coefficient (default 0.1 at every RelTol, CVODE's own default) against
    # 0.3 and against the coefficient shrinking with the tolerance, 1e-6 / RelTol (the solver's
    # automatic value before), at the tolerances where they differ
    S("rtol 1e-3, c 1e-6/rtol", para={"RelTol": 1e-3, "NonlinSolverConvCoeff": (1e-6 / 1e-3, "---")}),
    S("rtol 1e-3, c 0.3", para={"RelTol": 1e-3, "NonlinSolverConvCoeff": (0.3, "---")}),
    S("rtol 3e-4, c 1e-6/rtol", para={"RelTol": 3e-4, "NonlinSolverConvCoeff": (1e-6 / 3e-4, "---")}),
    S("rtol 3e-4, c 0.3", para={"RelTol": 3e-4, "NonlinSolverConvCoeff": (0.3, "---")}),
    S("rtol 1e-4, c 1e-6/rtol", para={"RelTol": 1e-4, "NonlinSolverConvCoeff": (1e-6 / 1e-4, "---")}),
    S("rtol 1e-4, c 0.3", para={"RelTol": 1e-4, "NonlinSolverConvCoeff": (0.3, "---")}),
    S("rtol 3e-5, c 1e-6/rtol", para={"RelTol": 3e-5, "NonlinSolverConvCoeff": (1e-6 / 3e-5, "---")}),
    S("rtol 3e-5, c 0.3", para={"RelTol": 3e-5, "NonlinSolverConvCoeff": (0.3, "---")}),
    S("c 0.3", para={"NonlinSolverConvCoeff": (0.3, "---")}),
]

# --------------------------------------------------------------------------------------------
# Categories of the result files: quantity keyword -> category; the deviation measure; the
# tolerance of the example reference tests in that measure (the score divides by it).
CATEGORIES = [
    # key, title of the panel, measure, tolerance
    ("T",  "temperature",      "K",              0.05),
    ("RH", "relative humidity", "% RH",          0.1),
    ("M",  "moisture mass",    "share of range", 1e-3),
    ("Q",  "heat flux",        "share of range", 1e-3),
    ("F",  "other outputs",    "share of range", 1e-3),
]
CATEGORY_KEYS = [c[0] for c in CATEGORIES]
TOLERANCE = {c[0]: c[3] for c in CATEGORIES}
# climate-driven surface fluxes (their tolerance in the reference tests is a hundredth of the
# file's largest value)
CLIMATE_FLUXES = {"FluxShortWaveRadiationGlobal", "FluxLongWaveRadiation", "FluxRain", "FluxRainNormal"}
CLIMATE_FLUX_TOLERANCE = 1e-2


def category_of(keyword):
    if keyword == "Temperature":
        return "T"
    if keyword == "RelativeHumidity":
        return "RH"
    if keyword.startswith("Moisture"):
        return "M"
    if keyword.startswith("FluxHeat") or keyword.startswith("FluxEnthalpy"):
        return "Q"
    return "F"


def log(msg):
    print(msg, file=sys.stderr, flush=True)


# --------------------------------------------------------------------------------------------
# Projects

def prepare_cases(work, cases, build_dir):
    """Copies the projects of the cases into work and returns {case: project file}."""
    projects = {}
    examples = os.path.join(work, "data", "examples")
    for c in cases:
        if c in ("exteriorwall", "section2d") and not os.path.isdir(examples):
            shutil.copytree(os.path.join(REPO, "data", "examples"), examples, ignore=without_results_folders)
        if c == "exteriorwall":
            projects[c] = os.path.join(examples, "ExteriorWall", "ExteriorWall.v6p")
        elif c == "section2d":
            projects[c] = os.path.join(examples, "Section2D", "Section2D.v6p")
        elif c == "en15026":
            d = os.path.join(work, "validation", "EN15026")
            shutil.copytree(os.path.join(REPO, "validation", "EN15026"), d)
            projects[c] = os.path.join(d, "EN15026.v6p")
        elif c == "year":
            d = os.path.join(work, "year")
            exe = os.path.join(build_dir, "bench", "solver_year_bench")
            if not os.access(exe, os.X_OK):
                sys.exit(f"No {exe}: build the target solver_year_bench first (or give --build).")
            subprocess.run([exe, d, "--setup-only"], check=True, stdout=subprocess.DEVNULL)
            projects[c] = os.path.join(d, "WallYear.v6p")
        else:
            sys.exit(f"Unknown case '{c}' (known: {', '.join(ALL_CASES)}).")
    return projects


def parameter_xml(keyword, value):
    if isinstance(value, tuple):
        v, unit = value
    else:
        v, unit = value, DEFAULTS[keyword][1] if keyword in DEFAULTS else "---"
    text = f"{v:g}"
    if float(text) != v:     # a computed value (e.g. 1e-6 / RelTol) in all its digits
        text = repr(float(v))
    return f'<KOR:Parameter name="{keyword}" unit="{unit}">{text}</KOR:Parameter>'


def project_with_setting(text, para, xml):
    """The project text with the solver parameters of a setting: the parameters and elements the
    settings can set are removed from <SolverParameter>, then the setting's own are added."""
    for k in REPLACED_PARAMETERS:
        text = re.sub(r'\s*<KOR:Parameter name="%s"[^>]*>[^<]*</KOR:Parameter>' % k, "", text)
    for e in REPLACED_ELEMENTS:
        text = re.sub(r'\s*<%s>[^<]*</%s>' % (e, e), "", text)
    lines = [parameter_xml(k, v) for k, v in para.items()] + list(xml)
    inner = "".join("\n\t\t\t" + ln for ln in lines)
    if "<SolverParameter>" in text:
        text = text.replace("<SolverParameter>", "<SolverParameter>" + inner, 1)
    elif "<SolverParameter/>" in text:
        text = text.replace("<SolverParameter/>", "<SolverParameter>" + inner + "\n\t\t</SolverParameter>", 1)
    else:
        if "</SimulationParameter>" not in text:
            raise RuntimeError("project without <SimulationParameter>: cannot add solver parameters")
        text = text.replace("</SimulationParameter>",
                            "</SimulationParameter>\n\t\t<SolverParameter>" + inner + "\n\t\t</SolverParameter>", 1)
    return text


# --------------------------------------------------------------------------------------------
# Runs

def run_solver(exe, project, args, timeout):
    """Runs the solver on the project (one thread); returns (exit code, CPU s, wall s, summary)."""
    root = os.path.splitext(project)[0]
    shutil.rmtree(root, ignore_errors=True)
    env = dict(os.environ, OMP_NUM_THREADS="1")
    start = time.monotonic()
    p = subprocess.Popen([exe, "-x", "--num-threads=1"] + args + [os.path.basename(project)],
                         cwd=os.path.dirname(project), env=env, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            pid, status, ru = os.wait4(p.pid, os.WNOHANG)
            if pid != 0:
                break
            if time.monotonic() - start > timeout:
                p.kill()
                _, status, ru = os.wait4(p.pid, 0)
                log(f"  stopped after {timeout} s")
                break
            time.sleep(0.02)
    except KeyboardInterrupt:
        p.kill()
        raise
    p.returncode = os.waitstatus_to_exitcode(status)
    wall = time.monotonic() - start
    return p.returncode, ru.ru_utime + ru.ru_stime, wall, read_summary(project)


def read_result_file(path):
    """(quantity keyword, unit, rows of [time, values...]) of an ASCII result file."""
    keyword, unit, rows = "", "", []
    with open(path, "rb") as f:
        magic = f.read(8)
    if not magic.startswith(b"V6OA"):
        raise RuntimeError(f"{path}: not an ASCII result file (binary outputs are not compared)")
    with open(path) as f:
        for line in f:
            if line.startswith("V6O") or not line.strip():
                continue
            if "=" in line:
                k, v = line.split("=", 1)
                k = k.strip()
                if k == "QUANTITY_KW":
                    keyword = v.strip()
                elif k == "VALUE_UNIT":
                    unit = v.strip()
                continue
            rows.append([float(x) for x in line.split()])
    return keyword, unit, rows


def read_results(project):
    d = os.path.join(os.path.splitext(project)[0], "results")
    files = {}
    for name in sorted(os.listdir(d)):
        if name.endswith(".v6o"):
            files[name] = read_result_file(os.path.join(d, name))
    return files


def deviations(results, reference):
    """{category: (largest deviation, file)} of a run against the reference run, and the score."""
    dev = {}
    score, score_file = 0.0, None
    for name, (kw, unit, ref_rows) in reference.items():
        if name not in results:
            raise RuntimeError(f"result file '{name}' missing")
        _, _, rows = results[name]
        if len(rows) != len(ref_rows):
            raise RuntimeError(f"'{name}': {len(rows)} rows, the reference has {len(ref_rows)}")
        cat = category_of(kw)
        values = [v for r in ref_rows for v in r[1:]]
        if not values:
            continue
        scale = 1.0
        if cat in ("M", "Q", "F"):
            rng = max(values) - min(values)
            scale = rng if rng > 0 else max(1e-300, max(abs(v) for v in values))
        elif cat == "RH" and unit == "---":
            scale = 0.01
        worst = 0.0
        for r, q in zip(rows, ref_rows):
            if abs(r[0] - q[0]) > 1e-9 * max(1.0, abs(q[0])) or len(r) != len(q):
                raise RuntimeError(f"'{name}': rows differ from the reference at time {q[0]}")
            for a, b in zip(r[1:], q[1:]):
                worst = max(worst, abs(a - b))
        worst /= scale
        if worst > dev.get(cat, (-1, None))[0]:
            dev[cat] = (worst, name)
        tol = CLIMATE_FLUX_TOLERANCE if kw in CLIMATE_FLUXES else TOLERANCE[cat]
        if worst / tol > score:
            score, score_file = worst / tol, name
    return dev, score, score_file


def counters(summary):
    """The integrator's counters of a run from its summary.txt: steps, right-hand sides (the
    integrator's, those of the difference-quotient Jacobians and the model's own), Jacobian
    set-ups of the linear solver (each with a Jacobian or preconditioner), Newton iterations,
    Newton convergence failures and error-test failures; None where the summary lacks one."""
    def count(*keys):
        for k in keys:
            try:
                return int(float(summary[k]))
            except (KeyError, ValueError):
                pass
        return None
    rhs = count("IntegratorFunctionEvals")
    if rhs is not None:
        rhs += sum(count(k) or 0 for k in ("LESRHSEvals", "LESRHSEvalsJacGeneration", "ModelRHSEvals"))
    return {"steps": count("IntegratorSteps"), "rhs": rhs, "setups": count("IntegratorLESSetup"),
            "newton": count("IntegratorLESSolve"), "convfails": count("IntegratorNonLinearConvFails"),
            "errfails": count("IntegratorErrorTestFails")}


def applies(setting, case):
    return CASES[case]["dim"] in setting["dims"]


def run_case(exe, case, project, settings, timeout, rounds):
    """Runs the reference and the settings of a case; returns its figures."""
    with open(project) as f:
        original = f.read()

    def run_with(para, xml, args):
        with open(project, "w") as f:
            f.write(project_with_setting(original, para, xml))
        code, cpu, wall, summary = run_solver(exe, project, args, timeout)
        return dict({"exit": code, "cpus": [cpu], "wall": wall}, **counters(summary))

    log(f"{case}: reference ({REFERENCE_TEXT}) ...")
    ref = run_with(REFERENCE, [], [])
    ref["cpu"] = ref["cpus"][0]
    if ref["exit"] != 0:
        raise RuntimeError(f"{case}: the reference run failed (exit code {ref['exit']})")
    reference = read_results(project)
    log(f"  {ref['cpu']:.2f} s CPU, {ref['steps']} steps")
    runs = []
    for k in range(rounds):
        for s in (s for s in settings if applies(s, case)):
            if k > 0:
                r = next(r for r in runs if r["name"] == s["name"])
                if r["exit"] != 0 or not s["repeat"]:
                    continue
                # the results are the same every time: only the CPU time is taken again
                again = run_with(s["para"], s["xml"], s["args"])
                r["cpus"] += again["cpus"]
                if min(r["cpus"]) < 1:      # short runs twice in each round
                    r["cpus"] += run_with(s["para"], s["xml"], s["args"])["cpus"]
                r["cpu"] = min(r["cpus"])
                log(f"{case}: {s['name']}, round {k + 1}: {again['cpus'][0]:.2f} s CPU")
                continue
            log(f"{case}: {s['name']} ...")
            r = run_with(s["para"], s["xml"], s["args"])
            r["name"] = s["name"]
            if r["exit"] == 0:
                try:
                    dev, score, score_file = deviations(read_results(project), reference)
                    r["dev"] = {k: v[0] for k, v in dev.items()}
                    r["devfile"] = {k: v[1] for k, v in dev.items()}
                    r["score"], r["scorefile"] = score, score_file
                except (RuntimeError, OSError) as e:
                    r["error"] = str(e)
            else:
                r["error"] = f"exit code {r['exit']}"
            if r["exit"] == 0 and s["repeat"] and r["cpus"][0] < 1:
                r["cpus"] += run_with(s["para"], s["xml"], s["args"])["cpus"]
            r["cpu"] = min(r["cpus"])
            log(f"  {r['cpu']:.2f} s CPU, {r['steps']} steps" +
                (f", score {r['score']:.3g} ({r['scorefile']})" if "score" in r else f", {r.get('error')}"))
            runs.append(r)
    with open(project, "w") as f:
        f.write(original)
    return {"title": CASES[case]["title"], "reference": ref, "runs": runs}


# --------------------------------------------------------------------------------------------
# Fronts, diagrams, tables

def front(points):
    """Indices of the points (cpu, err) that no other point beats in both, by rising CPU time."""
    order = sorted(range(len(points)), key=lambda i: (points[i][0], points[i][1]))
    best = math.inf
    keep = []
    for i in order:
        if points[i][1] < best:
            keep.append(i)
            best = points[i][1]
    return keep


FLOOR = 1e-9   # deviations below this are drawn at it (identical to the reference in the files' digits)

MARKERS = ["o", "s", "^", "v", "D", "P", "X", "<", ">", "h", "*", "p"]


def draw(case, data, out):
    import matplotlib
    matplotlib.use("Agg")
    matplotlib.rcParams["svg.hashsalt"] = "work_precision"   # the same SVG for the same figures
    import matplotlib.pyplot as plt
    from matplotlib.ticker import FuncFormatter, LogLocator, NullFormatter

    runs = [r for r in data["runs"] if "dev" in r]
    cats = [c for c in CATEGORIES if c[0] != "F" and any(c[0] in r["dev"] for r in runs)]
    if not runs or not cats:
        return
    ncol = 2 if len(cats) > 1 else 1
    nrow = (len(cats) + 1) // 2
    spare = nrow * ncol > len(cats)          # an empty panel takes the legend
    legend_rows = 0 if spare else (len(runs) + 3) // 4
    legend_h = 0.2 * legend_rows + (0.25 if legend_rows else 0)
    title_h = 0.6
    height = 3.9 * nrow + legend_h + title_h
    fig, axes = plt.subplots(nrow, ncol, figsize=(10.5, height), squeeze=False)
    colours = plt.rcParams["axes.prop_cycle"].by_key()["color"]
    style = {}
    for k, r in enumerate(runs):
        style[r["name"]] = (MARKERS[k % len(MARKERS)], colours[k % len(colours)])
    label = FuncFormatter(lambda v, _: f"{v:g}")
    for ax, (key, title, measure, tol) in zip(axes.flat, cats):
        # a deviation of 0 (the same digits as the reference in every file) is drawn at the foot
        positive = [r["dev"][key] for r in runs if r["dev"].get(key, 0.0) > 0]
        floor = min(positive) / 3 if positive else FLOOR
        pts = [(r["cpu"], max(floor, r["dev"].get(key, 0.0))) for r in runs]
        for r, p in zip(runs, pts):
            m, c = style[r["name"]]
            ax.loglog(p[0], p[1], linestyle="none", marker=m, color=c, markersize=7, label=r["name"])
        f = front(pts)
        ax.loglog([pts[i][0] for i in f], [pts[i][1] for i in f], "-", color="0.4", linewidth=1, zorder=0)
        ax.axhline(tol, color="0.5", linestyle=":", linewidth=1.2)
        ax.set_title(title, fontsize=11)
        ax.set_xlabel("CPU time in s (one thread)")
        ax.set_ylabel(f"largest deviation ({measure})")
        for axis, values in ((ax.xaxis, [p[0] for p in pts]), (ax.yaxis, [p[1] for p in pts] + [tol])):
            decades = math.log10(max(values) / min(values))
            axis.set_major_locator(LogLocator(base=10, subs=(1.0, 2.0, 5.0) if decades < 3 else (1.0,),
                                              numticks=20))
            axis.set_major_formatter(label)
            axis.set_minor_formatter(NullFormatter())
        ax.grid(True, which="major", color="0.9")
    handles, labels = axes.flat[0].get_legend_handles_labels()
    for ax in list(axes.flat)[len(cats):]:
        ax.axis("off")
    if spare:
        list(axes.flat)[-1].legend(handles, labels, loc="center", ncol=2, fontsize=9, frameon=False)
    else:
        fig.legend(handles, labels, loc="lower center", ncol=4, fontsize=9, frameon=False)
    fig.suptitle(f"{data['title']}\nlargest deviation from a reference run at RelTol 1e-8 (absolute "
                 "tolerances a thousandth of the defaults)\ngrey line: the front; dotted line: the "
                 "tolerance of the example tests; at the foot: no deviation in the files' digits", fontsize=10)
    fig.tight_layout(rect=(0, legend_h / height, 1, 1 - title_h / height))
    for ext in ("png", "svg"):
        fig.savefig(os.path.join(out, f"{case}.{ext}"), dpi=90, metadata={"Date": None} if ext == "svg" else None)
    plt.close(fig)


def fmt_dev(v):
    if v is None:
        return "–"
    return "0" if v == 0 else f"{v:.2g}"


def fmt_count(v):
    """A counter of a run, '–' where the figures (of an older run) lack it."""
    return "–" if v is None else str(v)


def case_table(case, data, images_rel):
    runs = data["runs"]
    ok = [r for r in runs if "score" in r]
    on_front = {id(ok[i]) for i in front([(r["cpu"], r["score"]) for r in ok])}
    default = next((r for r in ok if r["name"] == "default"), None)
    cats = [c for c in CATEGORIES if any(c[0] in r.get("dev", {}) for r in ok)]
    lines = [f"### {data['title']}", "",
             f"![work-precision diagram of {case}]({images_rel}/{case}.png)", "",
             f"Reference run: {data['reference']['cpu']:.2f} s CPU, {data['reference']['steps']} steps.", ""]
    head = "| setting | CPU s | vs default | steps | RHS | LES set-ups | Newton fails | " + " | ".join(f"{c[1]} ({'K' if c[0] == 'T' else '%' if c[0] == 'RH' else 'rel.'})" for c in cats) + " | score | front |"
    lines += [head, "|" + "---|" * (head.count("|") - 1)]
    for r in sorted(runs, key=lambda r: r["cpu"]):
        if "score" not in r:
            lines.append(f"| {r['name']} | {r['cpu']:.2f} | | {r['steps'] or '–'} | | | | " +
                         " | ".join("–" for _ in cats) + f" | {r.get('error', 'failed')} | |")
            continue
        ratio = f"{r['cpu'] / default['cpu']:.2f}" if default else ""
        lines.append(f"| {r['name']} | {r['cpu']:.2f} | {ratio} | {r['steps']} | {fmt_count(r.get('rhs'))} | "
                     f"{fmt_count(r.get('setups'))} | {fmt_count(r.get('convfails'))} | " +
                     " | ".join(fmt_dev(r["dev"].get(c[0])) for c in cats) +
                     f" | {r['score']:.2g} | {'●' if id(r) in on_front else ''} |")
    lines.append("")
    # the cheapest setting for each accuracy
    choice = []
    for target in (0.1, 0.3, 1.0, 3.0):
        cand = [r for r in ok if r["score"] <= target]
        if cand:
            best = min(cand, key=lambda r: r["cpu"])
            choice.append(f"score ≤ {target:g}: **{best['name']}** ({best['cpu']:.2f} s CPU)")
    if choice:
        lines += ["Cheapest setting within: " + "; ".join(choice) + ".", ""]
    return "\n".join(lines)


BEGIN = "<!-- work_precision.py: begin of the generated part -->"
END = "<!-- work_precision.py: end of the generated part -->"


def write_doc(doc, results, out):
    images_rel = os.path.relpath(out, os.path.dirname(os.path.abspath(doc)))
    at = f" at commit {results['commit']}" if results.get("commit") else ""
    parts = [BEGIN, "", f"Made by `bench/work_precision.py` on {results['date']}{at} "
             f"({results['duration']:.0f} s for all runs, {results['cpu_total']:.0f} s CPU of the solver).", ""]
    for case in results["cases"]:
        parts.append(case_table(case, results["cases"][case], images_rel))
    parts.append(END)
    with open(doc) as f:
        text = f.read()
    if BEGIN not in text or END not in text:
        sys.exit(f"{doc} lacks the markers of the generated part:\n{BEGIN}\n{END}")
    a, b = text.index(BEGIN), text.index(END) + len(END)
    with open(doc, "w") as f:
        f.write(text[:a] + "\n".join(parts) + text[b:])


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--cases", default=",".join(ALL_CASES))
    ap.add_argument("--quick", action="store_true", help="the settings marked quick only")
    ap.add_argument("--settings", metavar="NAMES", help="only these settings (names of SETTINGS, comma-separated, "
                    "or separated by ';' when a name holds a comma; writes no page unless --doc is given)")
    ap.add_argument("--build", default=os.path.join(REPO, "build"), help="build folder (console solver, solver_year_bench)")
    ap.add_argument("--out", help="folder of the diagrams (default docs/images/performance; with --quick or "
                    "--settings a temporary folder)")
    ap.add_argument("--doc", help="page whose generated part is written (default docs/performance.md; with "
                    "--quick none; '-': none)")
    ap.add_argument("--from-json", metavar="FILE", help="draw and write from the figures of an earlier run; "
                    "FILE,FILE,... joins the cases of runs made side by side (one case each, same commit)")
    ap.add_argument("--rounds", type=int, help="rounds over the settings; the CPU time of a "
                    "setting is the least of its rounds (default 2; 1 with --quick)")
    ap.add_argument("--timeout", type=float, default=1200, help="seconds after which a run is stopped")
    ap.add_argument("--keep", action="store_true", help="keep the work folder")
    a = ap.parse_args()

    if a.out is None:
        a.out = tempfile.mkdtemp(prefix="vallorn_work_precision_quick_") if a.quick or a.settings else \
            os.path.join(REPO, "docs", "images", "performance")
    if a.doc is None:
        a.doc = "-" if a.quick or a.settings else os.path.join(REPO, "docs", "performance.md")
    if a.rounds is None:
        a.rounds = 1 if a.quick else 2
    out = os.path.abspath(a.out)
    os.makedirs(out, exist_ok=True)
    if a.from_json:
        # several files (comma-separated) are the cases of runs made side by side, one case each
        results = None
        for name in a.from_json.split(","):
            with open(name) as f:
                part = json.load(f)
            if results is None:
                results = part
                continue
            if part.get("commit") != results.get("commit"):
                sys.exit(f"{name} was made at commit {part.get('commit')}, not {results.get('commit')}.")
            results["cases"].update(part["cases"])
            results["duration"] = max(results["duration"], part["duration"])
            results["cpu_total"] += part["cpu_total"]
        if "," in a.from_json:
            with open(os.path.join(out, "work_precision.json"), "w") as f:
                json.dump(results, f, indent=1)
    else:
        cases = [c for c in a.cases.split(",") if c]
        for c in cases:
            if c not in CASES:
                sys.exit(f"Unknown case '{c}' (known: {', '.join(ALL_CASES)}).")
        build_dir = os.path.abspath(a.build)
        exe = os.path.join(build_dir, "VallornSolver", "VallornSolver")
        if not os.access(exe, os.X_OK):
            sys.exit(f"No console solver at {exe}: build first (or give --build).")
        settings = [s for s in SETTINGS if s["quick"] or not a.quick]
        if a.settings:
            names = [n.strip() for n in a.settings.split(";" if ";" in a.settings else ",")]
            unknown = [n for n in names if n not in {s["name"] for s in SETTINGS}]
            if unknown:
                sys.exit(f"Unknown setting(s): {', '.join(unknown)}")
            settings = [s for s in SETTINGS if s["name"] in names]
        tmp = tempfile.mkdtemp(prefix="vallorn_work_precision_")
        start = time.monotonic()
        try:
            projects = prepare_cases(tmp, cases, build_dir)
            commit = subprocess.run(["git", "-C", REPO, "rev-parse", "--short", "HEAD"], capture_output=True,
                                    text=True).stdout.strip()
            results = {"date": time.strftime("%Y-%m-%d", time.gmtime()), "commit": commit, "quick": a.quick,
                       "reference": REFERENCE_TEXT, "cases": {}}
            for c in cases:
                results["cases"][c] = run_case(exe, c, projects[c], settings, a.timeout, a.rounds)
        finally:
            if a.keep:
                log(f"work folder kept: {tmp}")
            else:
                shutil.rmtree(tmp, ignore_errors=True)
        results["duration"] = time.monotonic() - start
        results["cpu_total"] = sum(d["reference"]["cpu"] + sum(sum(r["cpus"]) for r in d["runs"])
                                   for d in results["cases"].values())
        with open(os.path.join(out, "work_precision.json"), "w") as f:
            json.dump(results, f, indent=1)
    for c, d in results["cases"].items():
        draw(c, d, out)
    if a.doc != "-":
        write_doc(a.doc, results, out)
    for c, d in results["cases"].items():
        print(case_table(c, d, os.path.relpath(out)))
    log(f"diagrams and figures in {out}")


if __name__ == "__main__":
    main()
