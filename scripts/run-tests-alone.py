#!/usr/bin/env python3
"""Runs every test program of a build tree alone, as a developer runs one from a shell or a
debugger: with a clean environment (only HOME and PATH=/usr/bin:/bin), from a fresh directory
below /tmp, outside CTest. Each GoogleTest program runs once with all its cases; every other
test command (scripts, fuzzer corpus runs) runs as CTest would run it, but in the same clean
environment and directory.

    python3 scripts/run-tests-alone.py [BUILD_DIR] [-R REGEX] [-j JOBS] [--each-failed]

BUILD_DIR defaults to build/. -R keeps the programs (or non-GoogleTest CTest tests) whose name
matches. --each-failed runs each failed case once more alone in its own process, which tells a
case that needs something of CTest from one that depends on an earlier case of its program.

The cases that fail alone are compared with the last CTest run of the tree
(Testing/Temporary/LastTestsFailed.log): a case that failed there too is listed as such and
does not count. The exit status is 1 when a case fails alone but passed under CTest, else 0.
Logs of the programs that failed go to BUILD_DIR/tests-alone/.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile


def clean_environment():
    return {"HOME": os.environ.get("HOME", "/tmp"), "PATH": "/usr/bin:/bin"}


def ctest_listing(build_dir):
    out = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build_dir, check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)["tests"]


def last_ctest_failures(build_dir):
    """Names of the tests that failed in the last CTest run of the tree (empty if none is known)."""
    path = os.path.join(build_dir, "Testing", "Temporary", "LastTestsFailed.log")
    failed = set()
    if os.path.exists(path):
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                parts = line.strip().split(":", 1)
                if len(parts) == 2:
                    failed.add(parts[1])
    return failed


def properties(test):
    return {p["name"]: p["value"] for p in test.get("properties", [])}


def gtest_filter(command):
    for arg in command:
        if arg.startswith("--gtest_filter="):
            return arg[len("--gtest_filter="):]
    return None


class Unit:
    """One thing to run alone: a GoogleTest program with its CTest cases, or one other CTest command."""

    def __init__(self, name, command, timeout):
        self.name = name
        self.command = command
        self.timeout = timeout
        self.cases = {}          # GoogleTest name -> CTest name
        self.disabled = set()    # GoogleTest names CTest does not run


def units_of(tests):
    programs = {}
    others = []
    for t in tests:
        cmd = t.get("command")
        if not cmd:
            continue
        props = properties(t)
        timeout = float(props.get("TIMEOUT", 1500))
        name = gtest_filter(cmd)
        if name is None:
            others.append(Unit(t["name"], cmd, timeout))
            continue
        program = cmd[0]
        u = programs.get(program)
        if u is None:
            u = programs[program] = Unit(os.path.basename(program), [program], 0)
        u.timeout += timeout
        u.cases[name] = t["name"]
        if props.get("DISABLED"):
            u.disabled.add(name)
    for u in programs.values():
        u.timeout = min(u.timeout, 3600)
    return sorted(programs.values(), key=lambda u: u.name) + others


def tail(text, lines=30):
    return "\n".join(text.splitlines()[-lines:])


def run_unit(unit, each_failed):
    """Runs the unit alone; returns (unit, failed CTest names, number of skipped cases, log text)."""
    work = tempfile.mkdtemp(prefix="alone-", dir="/tmp")
    try:
        command = list(unit.command)
        report = None
        if unit.cases:
            report = os.path.join(work, "gtest-report.json")
            command.append("--gtest_output=json:" + report)
        log = "$ " + " ".join(command) + "\n"
        try:
            p = subprocess.run(command, cwd=work, env=clean_environment(), capture_output=True,
                               text=True, errors="replace", timeout=unit.timeout)
            log += p.stdout + p.stderr + "\nexit status %d\n" % p.returncode
            rc = p.returncode
        except subprocess.TimeoutExpired as e:
            out = (e.stdout or b"").decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
            log += out + "\ntimed out after %g s\n" % unit.timeout
            rc = None
        if not unit.cases:
            return unit, ([] if rc == 0 else [unit.name]), 0, log

        # the cases as the program reports them; a case it does not report (crash, time-out) failed
        passed = set()
        skipped = 0
        if os.path.exists(report):
            with open(report, encoding="utf-8", errors="replace") as f:
                try:
                    data = json.load(f)
                except ValueError:
                    data = {"testsuites": []}
            for suite in data.get("testsuites", []):
                for case in suite.get("testsuite", []):
                    full = suite["name"] + "." + case["name"]
                    if not case.get("failures"):
                        passed.add(full)
                        if case.get("result") == "SKIPPED":
                            skipped += 1
        failed = [n for n in unit.cases if n not in passed and n not in unit.disabled]
        if failed and each_failed:
            log += "\n--- the failed cases, each alone ---\n"
            still = []
            for name in failed:
                try:
                    p = subprocess.run([unit.command[0], "--gtest_filter=" + name], cwd=work,
                                       env=clean_environment(), capture_output=True, text=True,
                                       errors="replace", timeout=1500)
                    ok = p.returncode == 0
                    log += "%s: %s\n" % (name, "passes alone" if ok else "fails alone too")
                    if not ok:
                        log += tail(p.stdout + p.stderr) + "\n"
                        still.append(name)
                except subprocess.TimeoutExpired:
                    log += "%s: timed out alone\n" % name
                    still.append(name)
            failed = still
        return unit, [unit.cases[n] for n in failed], skipped, log
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build_dir", nargs="?", default="build")
    ap.add_argument("-R", dest="regex", default=None)
    ap.add_argument("-j", dest="jobs", type=int, default=4)
    ap.add_argument("--each-failed", action="store_true")
    args = ap.parse_args()

    build_dir = os.path.abspath(args.build_dir)
    units = units_of(ctest_listing(build_dir))
    if args.regex:
        units = [u for u in units if re.search(args.regex, u.name)]
    known = last_ctest_failures(build_dir)
    log_dir = os.path.join(build_dir, "tests-alone")
    os.makedirs(log_dir, exist_ok=True)

    new_failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_unit, u, args.each_failed) for u in units]
        for fut in concurrent.futures.as_completed(futures):
            unit, failed, skipped, log = fut.result()
            log_path = os.path.join(log_dir, unit.name + ".log")
            if not failed:
                print("pass   %s%s" % (unit.name, " (%d cases skipped)" % skipped if skipped else ""), flush=True)
                if os.path.exists(log_path):
                    os.remove(log_path)
                continue
            with open(log_path, "w", encoding="utf-8") as f:
                f.write(log)
            fresh = [n for n in failed if n not in known]
            new_failures += len(fresh)
            print("FAIL   %s: %d of %d cases fail alone%s (log %s)"
                  % (unit.name, len(failed), max(len(unit.cases), 1),
                     "" if fresh else ", all of them failed under CTest too", log_path), flush=True)
            for n in failed[:10]:
                print("         %s%s" % (n, "  (fails under CTest too)" if n in known else ""))
            if len(failed) > 10:
                print("         ... and %d more" % (len(failed) - 10))
    print("%d programs and commands run alone; %d cases fail alone that passed under CTest"
          % (len(units), new_failures))
    return 1 if new_failures else 0


if __name__ == "__main__":
    sys.exit(main())
