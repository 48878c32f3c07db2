#!/usr/bin/env python3
"""Whole-run solver benchmarks: runs the console solver on a set of projects at given thread
counts and prints one table (wall and CPU time, integrator steps, right-hand-side evaluations,
error-test failures, peak memory).

Cases:
  year          the one-year 1D wall of solver_year_bench (project written by that program)
  en15026       the EN 15026 case of the validation suite (validation/EN15026) where the tree
                has it, else bench/EN15026Like: one year of a thick single layer under a
                climate step
  exteriorwall  data/examples/ExteriorWall: one year under sun and rain, hourly outputs
  exteriorwall-norestart  the same without the restart block written at every output time
                (--disable-periodic-restart-file-writing): the difference is the share of
                the restart writing
  section100    bench/Section100x100: 2D, 100 x 100 elements, 30 days

Thread scaling (--threads 1,8 --runs 3): the runs of one case take turns over the thread counts
(1, 8, 1, 8, ...). With --max-load L every run waits until the one-minute load average of the
machine is below L (the idle-machine figure: --max-load 1); the table gives the highest load seen
before a run. With --stress one busy process per processor (stress-ng --cpu 0) runs during all
runs (the loaded-machine figure; --max-load is not applied then). The line under a case gives
the wall-time speed-up of each thread count over the first one.

With --vs COMMIT the same runs are made with a second build of an older commit, built in a
temporary git worktree, taking turns run by run (base, current, base, current, ...), so both are
measured in the same window on the same machine; the table then holds the ratios base/current of
the medians (above 1: the current build is faster).

Usage (from anywhere in the repository):
  bench/solver_benchmarks.py [--build DIR] [--vs COMMIT] [--cases a,b] [--threads 1,8] [--runs N]
                             [--max-load L] [--stress]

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
ALL_CASES = ["year", "en15026", "exteriorwall", "section100"]
# solver options of a case beyond the thread count
CASE_OPTIONS = {"exteriorwall-norestart": ["--disable-periodic-restart-file-writing"]}


def log(msg):
    print(msg, file=sys.stderr, flush=True)


def build(source, build_dir, jobs, targets):
    """Configures and builds the given targets (release, no ccache: a clean timing build)."""
    subprocess.run(["cmake", "-S", source, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
                    "-DVALLORN_BUILD_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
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
        elif c == "section100":
            shutil.copytree(os.path.join(REPO, "bench", "Section100x100"), os.path.join(work, "bench", "Section100x100"))
            projects[c] = os.path.join(work, "bench", "Section100x100", "Section100x100.v6p")
        else:
            sys.exit(f"Unknown case '{c}' (known: {', '.join(ALL_CASES)}).")
    return projects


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
    return {
        "exit": p.returncode, "wall": wall, "cpu": ru.ru_utime + ru.ru_stime, "mem": ru.ru_maxrss / 1024.0,
        "steps": count("IntegratorSteps"), "rhs": rhs, "errfails": count("IntegratorErrorTestFails"),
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


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(REPO, "build"), help="build folder of the current tree")
    ap.add_argument("--vs", metavar="COMMIT", help="older commit to build in a temporary worktree and compare")
    ap.add_argument("--vs-build", metavar="DIR", help="an existing build folder of the older commit (skips building)")
    ap.add_argument("--cases", default=",".join(ALL_CASES))
    ap.add_argument("--threads", default="1,8")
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
    threads = [int(t) for t in a.threads.split(",") if t]
    current_build = os.path.abspath(a.build)
    builds = [("current", solver_of(current_build))]

    tmp = tempfile.mkdtemp(prefix="vallorn_solver_bench_")
    worktree = None
    try:
        if a.vs_build:
            builds.insert(0, ("base", solver_of(os.path.abspath(a.vs_build))))
        elif a.vs:
            worktree = os.path.join(tmp, "base")
            log(f"building {a.vs} in {worktree} ...")
            subprocess.run(["git", "-C", REPO, "worktree", "add", "--detach", worktree, a.vs], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            build(worktree, os.path.join(worktree, "build"), a.jobs, ["VallornSolver"])
            builds.insert(0, ("base", solver_of(os.path.join(worktree, "build"))))

        # every build gets its own copy of the projects
        projects = {}
        for name, _ in builds:
            projects[name] = prepare_cases(os.path.join(tmp, "work_" + name), cases, current_build)

        results = {}
        stress = Stress() if a.stress else contextlib.nullcontext()
        with stress:
            # the thread counts and the builds take turns run by run
            for c in cases:
                for k in range(a.runs):
                    for t in threads:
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

        if a.stress:
            print("with stress-ng --cpu 0 (one busy process per processor) running")
        head = f"{'case':<22} {'thr':>3} {'build':<8} {'wall s':>8} {'CPU s':>8} {'steps':>8} {'RHS':>9} " \
               f"{'err.fails':>9} {'peak MB':>8} {'max load':>8}"
        if len(builds) == 2:
            head += f" {'wall b/c':>8} {'CPU b/c':>8}"
        print(head)
        print("-" * len(head))
        any_uncounted = False
        for c in cases:
            for t in threads:
                for name, _ in builds:
                    runs = results[(c, t, name)]
                    uncounted = not all(r["modelrhs"] for r in runs)
                    any_uncounted = any_uncounted or uncounted
                    rhs = fmt(median_of(runs, 'rhs'), '8.0f') + ("*" if uncounted else " ")
                    line = (f"{c:<22} {t:>3} {name:<8} {fmt(median_of(runs, 'wall'), '8.2f')} "
                            f"{fmt(median_of(runs, 'cpu'), '8.2f')} {fmt(median_of(runs, 'steps'), '8.0f')} "
                            f"{rhs} {fmt(median_of(runs, 'errfails'), '9.0f')} "
                            f"{fmt(median_of(runs, 'mem'), '8.1f')} {max(r['load'] for r in runs):8.2f}")
                    if len(builds) == 2 and name == "current":
                        base = results[(c, t, "base")]
                        rw = median_of(base, "wall") / median_of(runs, "wall")
                        rc = median_of(base, "cpu") / median_of(runs, "cpu")
                        line += f" {rw:8.2f} {rc:8.2f}"
                    print(line)
            if len(threads) > 1:
                for name, _ in builds:
                    w = {t: median_of(results[(c, t, name)], "wall") for t in threads}
                    t0 = threads[0]
                    speedups = ", ".join(f"{t}: {w[t0] / w[t]:.2f}x ({100 * (w[t] / w[t0] - 1):+.1f} % wall)"
                                         for t in threads[1:])
                    print(f"{'':<22} {'':>3} {name:<8} wall speed-up over {t0} thread(s): {speedups}")
        if any_uncounted:
            print("* without the model's own evaluations (at outputs, after steps), which that build does not count")
        if a.keep:
            log(f"work folder kept: {tmp}")
    finally:
        if worktree is not None and not a.keep:
            subprocess.run(["git", "-C", REPO, "worktree", "remove", "--force", worktree],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not a.keep:
            shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
