#!/usr/bin/env python3
"""Whole-run solver benchmarks: runs the console solver on a set of projects at given thread
counts and prints one table (wall and CPU time, integrator counters: steps, right-hand-side
evaluations, linear solver set-ups, Jacobian evaluations, Newton convergence failures,
error-test failures; peak memory).

Cases:
  year          the one-year 1D wall of solver_year_bench (project written by that program of
                the current build; every build runs the same project)
  en15026       the EN 15026 case of the validation suite (validation/EN15026) where the tree
                has it, else bench/EN15026Like: one year of a thick single layer under a
                climate step
  exteriorwall  data/examples/ExteriorWall: one year under sun and rain, hourly outputs
  exteriorwall-5234e32  the same example as commit 5234e32 had it (77 elements, no 0.1 mm
                surface cells, no assessment outputs), with the materials and climate of that
                commit, taken from git into the work folder (any case
                exteriorwall-<commit> takes that commit's files)
  exteriorwall-norestart  the same without the restart block written at every output time
                (--disable-periodic-restart-file-writing): the difference is the share of
                the restart writing
  heatedscreed2d  data/examples/HeatedScreed2D: 2D floor heating with water pipes
  section100    bench/Section100x100: 2D, 100 x 100 elements, 30 days; at 1 and 8 threads
                unless --threads is given

The counters come from the run's log/summary.txt. RHS holds the integrator's evaluations,
those of the difference-quotient Jacobians and the model's own (outputs, after steps).
"LES set-ups" are the integrator's calls of the linear solver set-up, "Jacobians" the
Jacobians evaluated in them (direct solvers) or the preconditioner set-ups (iterative solvers).

Thread scaling (--threads 1,8 --runs 3): the runs of one case take turns over the thread counts
(1, 8, 1, 8, ...). Without --threads every case runs at one thread and section100 at 1 and 8.
With --max-load L every run waits until the one-minute load average of the machine is below L
(the idle-machine figure: --max-load 1); the table gives the highest load seen before a run.
With --stress one busy process per processor (stress-ng --cpu 0) runs during all runs (the
loaded-machine figure; --max-load is not applied then). The line under a case gives the
wall-time speed-up of each thread count over the first one.

Side by side with older commits: --vs COMMIT (or a list, --vs 6da378c,5234e32) makes the same
runs with a build of each older commit, taking turns run by run (for each run: every older
build, then the current one), so that all are measured in the same window on the same machine.
Each older commit is built (console solver only, release, no tests) in a temporary git
worktree, or, with --vs-build DIR (a list in the order of --vs), in DIR: a DIR that holds a
console solver is used as it is (e.g. --vs-build /work/base/6da378c/build); an empty or missing
DIR gets the commit checked out beside it (DIR.src, a detached worktree) and built into it,
and both stay for the next run. The rows of an older build then hold the ratios of its medians
to those of the current build (wall and CPU; above 1: the current build is faster).

Usage (from anywhere in the repository):
  bench/solver_benchmarks.py [--build DIR] [--vs COMMIT[,COMMIT...]] [--vs-build DIR[,DIR...]]
                             [--cases a,b] [--threads 1,8] [--runs N] [--max-load L] [--stress]

The side-by-side table of the solver speed work (one thread, Section100x100 also at 8):
  bench/solver_benchmarks.py --vs 6da378c,5234e32 --runs 3 --max-load 1 \
      --cases exteriorwall-5234e32,exteriorwall,heatedscreed2d,year,section100

Item "Section100x100 gains from threads", on an otherwise idle machine:
  bench/solver_benchmarks.py --cases section100 --threads 1,8 --runs 3 --max-load 1
  bench/solver_benchmarks.py --cases section100 --threads 1,8 --runs 3 --stress

The machine may be shared: quote ratios of runs made side by side, not absolute times.
"""
import argparse
import contextlib
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALL_CASES = ["year", "en15026", "exteriorwall", "exteriorwall-5234e32", "heatedscreed2d", "section100"]
# solver options of a case beyond the thread count
CASE_OPTIONS = {"exteriorwall-norestart": ["--disable-periodic-restart-file-writing"]}
# thread counts of a case when --threads is not given
CASE_THREADS = {"section100": [1, 8]}
# the example of an older commit: case prefix -> example folder
OLD_EXAMPLES = {"exteriorwall-": "ExteriorWall"}


def log(msg):
    print(msg, file=sys.stderr, flush=True)


def build(source, build_dir, jobs, targets):
    """Configures and builds the given targets (release, no tests). The compiler cache is used
    where it is installed: it gives the same objects, only sooner."""
    launcher = []
    if shutil.which("ccache"):
        launcher = ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
    subprocess.run(["cmake", "-S", source, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
                    "-DVALLORN_BUILD_TESTS=OFF"] + launcher, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["nice", "cmake", "--build", build_dir, "-j", str(jobs), "--target"] + targets,
                   check=True, stdout=subprocess.DEVNULL)


def solver_of(build_dir):
    exe = os.path.join(build_dir, "VallornSolver", "VallornSolver")
    if not os.access(exe, os.X_OK):
        sys.exit(f"No console solver at {exe}: build first (or give --build).")
    return exe


def without_results_folders(folder, names):
    """shutil.copytree's ignore: the results folder a run of a project left beside it
    (<name>/ next to <name>.v6p), as the README's set-up command leaves one in the source tree."""
    return [n for n in names if n + ".v6p" in names and os.path.isdir(os.path.join(folder, n))]


def prepare_cases(work, cases, current_build):
    """Copies the projects into work and returns {case: project file}."""
    shutil.copytree(os.path.join(REPO, "data", "examples"), os.path.join(work, "data", "examples"),
                    ignore=without_results_folders)
    projects = {}
    for c in cases:
        if c == "year":
            d = os.path.join(work, "year")
            exe = os.path.join(current_build, "bench", "solver_year_bench")
            if not os.access(exe, os.X_OK):
                sys.exit(f"No {exe}: build the target solver_year_bench first (or give --build).")
            subprocess.run([exe, d, "--setup-only"], check=True, stdout=subprocess.DEVNULL)
            projects[c] = os.path.join(d, "WallYear.v6p")
        elif c == "en15026":
            validation = os.path.join(REPO, "validation", "EN15026")
            if os.path.isfile(os.path.join(validation, "EN15026.v6p")):
                shutil.copytree(validation, os.path.join(work, "validation", "EN15026"))
                projects[c] = os.path.join(work, "validation", "EN15026", "EN15026.v6p")
            else:
                shutil.copytree(os.path.join(REPO, "bench", "EN15026Like"), os.path.join(work, "bench", "EN15026Like"))
                projects[c] = os.path.join(work, "bench", "EN15026Like", "EN15026Like.v6p")
        elif c in ("exteriorwall", "exteriorwall-norestart"):
            projects[c] = os.path.join(work, "data", "examples", "ExteriorWall", "ExteriorWall.v6p")
        elif c == "heatedscreed2d":
            projects[c] = os.path.join(work, "data", "examples", "HeatedScreed2D", "HeatedScreed2D.v6p")
        elif old_example(c):
            commit, example = old_example(c)
            projects[c] = example_of_commit(os.path.join(work, "commit-" + commit), commit, example)
        elif c == "section100":
            shutil.copytree(os.path.join(REPO, "bench", "Section100x100"), os.path.join(work, "bench", "Section100x100"))
            projects[c] = os.path.join(work, "bench", "Section100x100", "Section100x100.v6p")
        else:
            sys.exit(f"Unknown case '{c}' (known: {', '.join(ALL_CASES)}).")
    return projects


def old_example(case):
    """(commit, example folder) of a case that runs an example as an older commit had it, or None."""
    for prefix, example in OLD_EXAMPLES.items():
        if case.startswith(prefix) and case[len(prefix):] not in ("", "norestart"):
            return case[len(prefix):], example
    return None


def example_of_commit(work, commit, example):
    """Writes the example folder and the example materials of a commit into work (from git, the
    same layout as data/examples, so that the project's placeholders resolve) and returns the
    project file."""
    paths = [f"data/examples/{example}", "data/examples/materials"]
    os.makedirs(work, exist_ok=True)
    archive = subprocess.run(["git", "-C", REPO, "archive", "--format=tar", commit] + paths,
                             capture_output=True)
    if archive.returncode != 0:
        sys.exit(f"Cannot take {' and '.join(paths)} of commit {commit} from git: "
                 f"{archive.stderr.decode(errors='replace').strip()}")
    subprocess.run(["tar", "-x", "-C", work], input=archive.stdout, check=True)
    project = os.path.join(work, "data", "examples", example, example + ".v6p")
    if not os.path.isfile(project):
        sys.exit(f"Commit {commit} has no {os.path.relpath(project, work)}.")
    return project


def read_summary(project):
    root = os.path.splitext(project)[0]
    values = {}
    try:
        with open(os.path.join(root, "log", "summary.txt")) as f:
            for line in f:
                if "=" in line:
                    k, v = line.strip().split("=", 1)
                    values[k] = v
    except OSError:
        pass
    return values


def run_once(exe, project, threads, timeout, options):
    """One run in a child process; returns the figures of the run."""
    root = os.path.splitext(project)[0]
    shutil.rmtree(root, ignore_errors=True)
    env = dict(os.environ, OMP_NUM_THREADS=str(threads))
    start = time.monotonic()
    p = subprocess.Popen([exe, "-x", f"--num-threads={threads}"] + options + [os.path.basename(project)],
                         cwd=os.path.dirname(project), env=env, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        _, status, ru = os.wait4(p.pid, 0)
    except KeyboardInterrupt:
        p.kill()
        raise
    wall = time.monotonic() - start
    p.returncode = os.waitstatus_to_exitcode(status)
    if wall > timeout:
        log(f"  note: run took {wall:.0f} s, more than the expected {timeout} s")
    s = read_summary(project)

    def count(key):
        try:
            return int(float(s[key]))
        except (KeyError, ValueError):
            return None

    # RHS: the integrator's, those of the difference-quotient Jacobians and the model's own
    # (outputs, after steps); older builds do not count the model's own
    rhs = count("IntegratorFunctionEvals")
    for extra in ("LESRHSEvals", "LESRHSEvalsJacGeneration", "ModelRHSEvals"):
        if rhs is not None and count(extra) is not None:
            rhs += count(extra)
    # Jacobians: those of the direct solvers, else the preconditioner set-ups of the iterative ones
    jac = count("LESJacEvals")
    if jac is None:
        jac = count("LESPreSetup")
    return {
        "exit": p.returncode, "wall": wall, "cpu": ru.ru_utime + ru.ru_stime, "mem": ru.ru_maxrss / 1024.0,
        "steps": count("IntegratorSteps"), "rhs": rhs, "setups": count("IntegratorLESSetup"), "jac": jac,
        "convfails": count("IntegratorNonLinearConvFails"), "errfails": count("IntegratorErrorTestFails"),
        "modelrhs": count("ModelRHSEvals") is not None,
    }


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def wait_for_load_below(limit, max_wait):
    """Waits until the one-minute load average is below limit (at most max_wait seconds);
    returns the load average when the wait ends."""
    start = time.monotonic()
    load = load_average()
    announced = False
    while load >= limit and time.monotonic() - start < max_wait:
        if not announced:
            log(f"  waiting for the load average ({load:.2f}) to fall below {limit} ...")
            announced = True
        time.sleep(5)
        load = load_average()
    if load >= limit:
        log(f"  note: the load average is still {load:.2f} after {max_wait} s; running anyway")
    return load


class Stress:
    """One busy process per processor (stress-ng --cpu 0) while the context is open."""

    def __enter__(self):
        exe = shutil.which("stress-ng")
        if exe is None:
            sys.exit("--stress needs stress-ng (Debian package stress-ng, scripts/install-deps.sh).")
        self.p = subprocess.Popen([exe, "--cpu", "0", "--quiet"], stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)  # the workers are up and the scheduler has spread them
        if self.p.poll() is not None:
            sys.exit("stress-ng ended at once.")
        log(f"stress-ng --cpu 0 running (pid {self.p.pid})")
        return self

    def __exit__(self, *exc):
        self.p.terminate()
        try:
            self.p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()
        return False


def median_of(runs, key):
    vals = [r[key] for r in runs if r[key] is not None]
    return statistics.median(vals) if vals else None


def fmt(v, spec):
    return "n/a" if v is None else format(v, spec)


def older_builds(commits, dirs, tmp, jobs):
    """[(commit, console solver, temporary worktree or None)] of the older commits: each from its
    build folder (dirs, in the order of commits; '' or missing: a temporary worktree in tmp)."""
    out = []
    for k, commit in enumerate(commits):
        d = os.path.abspath(dirs[k]) if k < len(dirs) and dirs[k] else None
        if d is not None and os.access(os.path.join(d, "VallornSolver", "VallornSolver"), os.X_OK):
            out.append((commit, solver_of(d), None))
            continue
        temporary = d is None
        source = os.path.join(tmp, "base-" + commit) if temporary else d.rstrip(os.sep) + ".src"
        build_dir = os.path.join(source, "build") if temporary else d
        if not os.path.isdir(source):
            log(f"checking out {commit} in {source} ...")
            r = subprocess.run(["git", "-C", REPO, "worktree", "add", "--detach", source, commit],
                               capture_output=True, text=True)
            if r.returncode != 0:
                sys.exit(f"Cannot check out {commit}: {r.stderr.strip()}")
        else:
            # a source left by an earlier run must be the commit asked for
            head, wanted = (subprocess.run(["git", "-C", d_, "rev-parse", ref], capture_output=True,
                                           text=True).stdout.strip()
                            for d_, ref in ((source, "HEAD"), (REPO, commit + "^{commit}")))
            if not head or head != wanted:
                sys.exit(f"{source} holds {head[:7] or 'no checkout'}, not {commit}: remove it or give "
                         "another --vs-build folder.")
        log(f"building {commit} in {build_dir} ...")
        build(source, build_dir, jobs, ["VallornSolver"])
        out.append((commit, solver_of(build_dir), source if temporary else None))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(REPO, "build"), help="build folder of the current tree")
    ap.add_argument("--vs", metavar="COMMIT[,COMMIT]", help="older commit(s) to compare with, built in temporary "
                    "worktrees unless --vs-build gives their build folders")
    ap.add_argument("--vs-build", metavar="DIR[,DIR]", help="build folder(s) of the older commit(s), in the order "
                    "of --vs: used as they are when they hold the console solver, else built there and kept")
    ap.add_argument("--cases", default=",".join(ALL_CASES))
    ap.add_argument("--threads", help="thread counts of every case (default: 1; section100 1,8)")
    ap.add_argument("--runs", type=int, default=1, help="runs of each build, case and thread count (median)")
    ap.add_argument("--jobs", type=int, default=6, help="build jobs for the older commit")
    ap.add_argument("--timeout", type=int, default=3600, help="seconds a run is expected to stay below")
    ap.add_argument("--keep", action="store_true", help="keep the work folder (and the temporary worktree)")
    ap.add_argument("--max-load", type=float, metavar="L",
                    help="before every run wait until the one-minute load average is below L")
    ap.add_argument("--max-wait", type=int, default=900, help="seconds to wait for --max-load before each run")
    ap.add_argument("--stress", action="store_true",
                    help="run stress-ng --cpu 0 (one busy process per processor) during the runs")
    a = ap.parse_args()

    cases = [c for c in a.cases.split(",") if c]
    for c in cases:
        if c not in ALL_CASES and c not in CASE_OPTIONS and old_example(c) is None:
            sys.exit(f"Unknown case '{c}' (known: {', '.join(ALL_CASES + list(CASE_OPTIONS))}).")
    if a.threads:
        given = [int(t) for t in a.threads.split(",") if t]
        case_threads = {c: given for c in cases}
    else:
        case_threads = {c: CASE_THREADS.get(c, [1]) for c in cases}
    commits = [v for v in (a.vs or "").split(",") if v]
    dirs = (a.vs_build or "").split(",") if a.vs_build else []
    if dirs and not commits:
        # older builds without their commits' names: base, base2, ...
        commits = ["base" + (str(k + 1) if k else "") for k in range(len(dirs))]
    if len(dirs) > len(commits):
        sys.exit("--vs-build names more build folders than --vs names commits.")
    current_build = os.path.abspath(a.build)
    builds = [("current", solver_of(current_build))]

    tmp = tempfile.mkdtemp(prefix="vallorn_solver_bench_")
    worktrees = []
    try:
        older = older_builds(commits, dirs, tmp, a.jobs)
        worktrees = [w for _, _, w in older if w is not None]
        builds = [(name, exe) for name, exe, _ in older] + builds

        # every build gets its own copy of the projects
        projects = {}
        for k, (name, _) in enumerate(builds):
            projects[name] = prepare_cases(os.path.join(tmp, f"work_{k}"), cases, current_build)

        results = {}
        stress = Stress() if a.stress else contextlib.nullcontext()
        with stress:
            # the thread counts and the builds take turns run by run
            for c in cases:
                for k in range(a.runs):
                    for t in case_threads[c]:
                        for name, exe in builds:
                            load = None
                            if a.max_load is not None and not a.stress:
                                load = wait_for_load_below(a.max_load, a.max_wait)
                            log(f"{c}, {t} thread(s), {name}, run {k + 1}/{a.runs} ...")
                            r = run_once(exe, projects[name][c], t, a.timeout, CASE_OPTIONS.get(c, []))
                            r["load"] = load if load is not None else load_average()
                            if r["exit"] != 0:
                                log(f"  exit code {r['exit']}")
                            results.setdefault((c, t, name), []).append(r)

        print_table(cases, case_threads, builds, results, a)
        if a.keep:
            log(f"work folder kept: {tmp}")
    finally:
        if not a.keep:
            for w in worktrees:
                subprocess.run(["git", "-C", REPO, "worktree", "remove", "--force", w],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            shutil.rmtree(tmp, ignore_errors=True)


def print_table(cases, case_threads, builds, results, a):
    """The table of the medians; the rows of an older build hold its ratios to the current one."""
    if a.stress:
        print("with stress-ng --cpu 0 (one busy process per processor) running")
    print(f"medians of {a.runs} run(s) per build, case and thread count; builds alternating run by run")
    width = max(8, max(len(name) for name, _ in builds))
    head = f"{'case':<22} {'thr':>3} {'build':<{width}} {'wall s':>8} {'CPU s':>8} {'steps':>8} {'RHS':>9} " \
           f"{'LES set-ups':>11} {'Jacobians':>9} {'conv.fails':>10} {'err.fails':>9} {'peak MB':>8} {'max load':>8}"
    if len(builds) > 1:
        head += f" {'wall x/cur':>10} {'CPU x/cur':>10}"
    print(head)
    print("-" * len(head))
    any_uncounted = False
    for c in cases:
        for t in case_threads[c]:
            cur = results[(c, t, "current")]
            for name, _ in builds:
                runs = results[(c, t, name)]
                uncounted = not all(r["modelrhs"] for r in runs)
                any_uncounted = any_uncounted or uncounted
                rhs = fmt(median_of(runs, 'rhs'), '8.0f') + ("*" if uncounted else " ")
                line = (f"{c:<22} {t:>3} {name:<{width}} {fmt(median_of(runs, 'wall'), '8.2f')} "
                        f"{fmt(median_of(runs, 'cpu'), '8.2f')} {fmt(median_of(runs, 'steps'), '8.0f')} "
                        f"{rhs} {fmt(median_of(runs, 'setups'), '11.0f')} {fmt(median_of(runs, 'jac'), '9.0f')} "
                        f"{fmt(median_of(runs, 'convfails'), '10.0f')} {fmt(median_of(runs, 'errfails'), '9.0f')} "
                        f"{fmt(median_of(runs, 'mem'), '8.1f')} {max(r['load'] for r in runs):8.2f}")
                if name != "current":
                    rw = median_of(runs, "wall") / median_of(cur, "wall")
                    rc = median_of(runs, "cpu") / median_of(cur, "cpu")
                    line += f" {rw:10.2f} {rc:10.2f}"
                print(line)
        if len(case_threads[c]) > 1:
            for name, _ in builds:
                w = {t: median_of(results[(c, t, name)], "wall") for t in case_threads[c]}
                t0 = case_threads[c][0]
                speedups = ", ".join(f"{t}: {w[t0] / w[t]:.2f}x ({100 * (w[t] / w[t0] - 1):+.1f} % wall)"
                                     for t in case_threads[c][1:])
                print(f"{'':<22} {'':>3} {name:<{width}} wall speed-up over {t0} thread(s): {speedups}")
    if len(builds) > 1:
        print("x/cur: median of that build over the median of the current build (above 1: the current one is faster)")
    if any_uncounted:
        print("* without the model's own evaluations (at outputs, after steps), which that build does not count")


if __name__ == "__main__":
    main()
