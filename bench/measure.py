#!/usr/bin/env python3
"""Measures one or more builds of the game side by side and prints one table.

Each build is a folder laid out like build/: orvanta, liborvanta_game.so, resources/ and
bench/table_frame_bench, bench/bingo_frame_bench. Every figure comes from its own process pinned
to one core, under SDL's offscreen video and dummy audio; the builds take turns run by run, so a
busy machine slows them alike. Each cell is the median of the runs, with the min and max.

    bench/measure.py before=/work/wt/drawbench-before after=build
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from queue import Queue

RENDERERS = {"software": {"SDL_RENDER_DRIVER": "software"}, "default": {}}
HANDS = (1, 5, 10, 25, 50)
FIRST_FRAME = "The first frame is shown"
LOBBY = "Canvas/UIRoot/VideoPokerTypeSelect"
TABLE = "Canvas/UIRoot/GameMultiVPPanel"

# A new player's first start, headless: the terms accepted, the advert consent refused and the
# video poker tutorial declined, so later starts open on the lobby with its bonus counting down.
FIRST_START = f"""wait 0.5
click Canvas/UIRoot/WelcomeUI/Content/Accept
wait 6
click Canvas/UIRoot/ConsentForm/Content/Refuse
wait 2.5
click Canvas/UIRoot/VideoPokerGuidePanel/Hint_1/TexBox/No
wait 1
expect {LOBBY} active true
"""

# From the lobby to the first room's table on 50 hands; the dump tells the driver it is there.
TO_TABLE = f"""wait 5
click {LOBBY}/Content/GameSelect/Viewport/Content/Page1/Tile1
wait 2.5
click {TABLE}/Bottom/Hands
wait 0.5
click "{TABLE}/HandCountSelect/Body/List/HandItem 50"
click {TABLE}/HandCountSelect/Body/Close
wait 1
expect "{TABLE}/PokerLists/PokerLists 50 Mode" active true
dump {{arrived}}
wait 100000
"""


class Build:
    def __init__(self, argument):
        name, _, folder = argument.rpartition("=")
        self.folder = Path(folder).resolve()
        self.name = name or self.folder.name
        self.program = self.folder / "orvanta"
        if not self.program.is_file():
            sys.exit(f"{self.program} is missing")

    def bench(self, name):
        path = self.folder / "bench" / name
        return path if path.is_file() else None

    def env(self, renderer):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.pop("SDL_RENDER_DRIVER", None)
        env.update(RENDERERS[renderer])
        # A copied build finds its own game library first, whatever its run path says.
        env["LD_LIBRARY_PATH"] = str(self.folder)
        return env


def pinned(core, command):
    return ["taskset", "-c", str(core), *map(str, command)]


def run_bench(build, renderer, core, name):
    """The benchmark's CPU time per frame (ms) by its name and argument."""
    path = build.bench(name)
    if path is None:
        return {}
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        # The game writes to the standard output too, so the figures go to a file of their own.
        done = subprocess.run(pinned(core, [path, f"--benchmark_out={out.name}", "--benchmark_out_format=json"]),
                              env=build.env(renderer), capture_output=True, text=True, check=False)
        if done.returncode != 0:
            print(f"{build.name}: {name} failed: {done.stderr[-600:]}", file=sys.stderr)
            return {}
        report = json.load(out)
    figures = {}
    for entry in report["benchmarks"]:
        if entry.get("error_occurred"):
            print(f"{build.name}: {entry['name']}: {entry.get('error_message')}", file=sys.stderr)
            continue
        parts = entry["name"].split("/")
        key = parts[0] + ("/" + parts[1] if parts[1].isdigit() else "")
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
        figures[key] = entry["cpu_time"] * scale
        figures["renderer:" + renderer] = entry.get("label", "")
    return figures


def first_start(build, renderer, folder):
    script = folder / "first-start.script"
    script.write_text(FIRST_START)
    data = folder / "data"
    data.mkdir()
    subprocess.run([build.program, "--headless", "--data-dir", data, "--script", script, "--log-level", "error"],
                   env=build.env(renderer), check=True, capture_output=True)
    return data


class Child:
    """The program in a window, its log drained (and the first frame's mark timed) as it runs."""

    def __init__(self, build, renderer, core, args):
        self.started = time.monotonic()
        self.first_frame = None
        self.first_frame_cpu = None
        self.process = subprocess.Popen(pinned(core, [build.program, *args]), env=build.env(renderer),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.reader = threading.Thread(target=self._drain, daemon=True)
        self.reader.start()

    def _drain(self):
        for line in self.process.stderr:
            if self.first_frame is None and FIRST_FRAME in line:
                self.first_frame = time.monotonic() - self.started
                # What start-up cost the processor, which a busy core does not stretch.
                self.first_frame_cpu = self.cpu_seconds()

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rpartition(")")[2].split()
        # utime and stime, the 14th and 15th fields, for every thread of the process.
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def runnable_seconds(self):
        """Time on a core plus time waiting for one, over the living threads."""
        total = 0
        for task in Path(f"/proc/{self.process.pid}/task").iterdir():
            try:
                running, waiting = (task / "schedstat").read_text().split()[:2]
            except (OSError, ValueError):
                continue  # a thread that just ended
            total += int(running) + int(waiting)
        return total / 1e9

    def peak_mib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return None

    def share_over(self, seconds):
        """The share of one core (%) used, and wanted, over the next `seconds` of wall time.

        On a busy core a program that never sleeps gets only part of it; what it wanted adds
        the time it waited to run, which is what it would take on a core of its own."""
        cpu, runnable, wall = self.cpu_seconds(), self.runnable_seconds(), time.monotonic()
        time.sleep(seconds)
        elapsed = time.monotonic() - wall
        return (100 * (self.cpu_seconds() - cpu) / elapsed,
                100 * (self.runnable_seconds() - runnable) / elapsed)

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()  # a scripted window may not heed SIGTERM
                self.process.wait()
        self.reader.join(5)


def idle_lobby(build, renderer, core, idle):
    folder = Path(tempfile.mkdtemp(prefix="orvanta-measure-"))
    try:
        data = first_start(build, renderer, folder)
        child = Child(build, renderer, core, ["--data-dir", data, "--log-level", "debug"])
        try:
            time.sleep(6)  # the loading screen fills and closes
            if not child.alive():
                raise RuntimeError("the program ended early")
            used, wanted = child.share_over(idle)
            return {"start": child.first_frame and child.first_frame * 1000,
                    "start-cpu": child.first_frame_cpu and child.first_frame_cpu * 1000, "idle-lobby": used,
                    "wanted-lobby": wanted, "peak-lobby": child.peak_mib()}
        finally:
            child.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def idle_table(build, renderer, core, idle):
    folder = Path(tempfile.mkdtemp(prefix="orvanta-measure-"))
    try:
        data = first_start(build, renderer, folder)
        arrived = folder / "arrived.json"
        script = folder / "to-table.script"
        script.write_text(TO_TABLE.format(arrived=arrived))
        child = Child(build, renderer, core, ["--data-dir", data, "--script", script, "--log-level", "error"])
        try:
            deadline = time.monotonic() + 180
            while not arrived.exists():
                if not child.alive() or time.monotonic() > deadline:
                    raise RuntimeError("the script did not reach the table")
                time.sleep(0.2)
            time.sleep(2)
            used, wanted = child.share_over(idle)
            return {"idle-table": used, "wanted-table": wanted, "peak-table": child.peak_mib()}
        finally:
            child.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def rows():
    """(key, measure, unit) in the order printed."""
    listed = []
    for renderer in RENDERERS:
        for hands in HANDS:
            listed.append((f"{renderer}:TableFrameWhileCardsTurn/{hands}",
                           f"table frame while cards turn, {hands} hands, {renderer}", "ms CPU"))
        listed.append((f"{renderer}:SpeedBingoSixCardFrame", f"speed bingo frame, 6 cards, {renderer}", "ms CPU"))
        listed.append((f"{renderer}:VideoBingoSixCardFrame", f"video bingo frame, 6 cards, {renderer}", "ms CPU"))
    for renderer in RENDERERS:
        listed += [(f"{renderer}:idle-lobby", f"idle window, lobby, {renderer}", "% of a core"),
                   (f"{renderer}:wanted-lobby", f"idle window, lobby, {renderer}, wanted", "% of a core"),
                   (f"{renderer}:idle-table", f"idle window, 50-hand table, {renderer}", "% of a core"),
                   (f"{renderer}:wanted-table", f"idle window, 50-hand table, {renderer}, wanted", "% of a core"),
                   (f"{renderer}:start", f"start to first frame, {renderer}", "ms"),
                   (f"{renderer}:start-cpu", f"start to first frame, {renderer}, CPU", "ms"),
                   (f"{renderer}:peak-lobby", f"peak memory, lobby, {renderer}", "MiB"),
                   (f"{renderer}:peak-table", f"peak memory, 50-hand table, {renderer}", "MiB")]
    return listed


def tasks(sections, idle):
    listed = []
    for renderer in RENDERERS:
        if "frames" in sections:
            listed.append((renderer, lambda b, r, c: run_bench(b, r, c, "table_frame_bench")))
            listed.append((renderer, lambda b, r, c: run_bench(b, r, c, "bingo_frame_bench")))
        if "window" in sections:
            listed.append((renderer, lambda b, r, c: idle_lobby(b, r, c, idle)))
            listed.append((renderer, lambda b, r, c: idle_table(b, r, c, idle)))
    return listed


def cell(values):
    values = [v for v in values if v is not None]
    if not values:
        return "n/a"
    digits = 1 if max(values) >= 10 else 2
    median = statistics.median(values)
    return f"{median:.{digits}f} ({min(values):.{digits}f}–{max(values):.{digits}f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("builds", nargs="*", default=["build"], help="NAME=FOLDER of each build (default: build)")
    parser.add_argument("--runs", type=int, default=5, help="runs of each figure (default 5)")
    parser.add_argument("--cores", default=str(os.cpu_count() - 1),
                        help="cores to pin to, one process each at a time (default: the last core)")
    parser.add_argument("--idle", type=float, default=20, help="seconds an idle window is watched (default 20)")
    parser.add_argument("--only", default="frames,window", help="sections: frames, window (default both)")
    args = parser.parse_args()
    builds = [Build(argument) for argument in args.builds]
    sections = set(args.only.split(","))
    cores = Queue()
    for core in args.cores.split(","):
        cores.put(int(core))

    # Run by run, the builds alternate within each measure.
    jobs = [(build, renderer, measure) for _ in range(args.runs) for renderer, measure in tasks(sections, args.idle)
            for build in builds]
    finished = []
    figures = {build.name: {} for build in builds}
    lock = threading.Lock()

    def run(job):
        build, renderer, measure = job
        core = cores.get()
        try:
            result = measure(build, renderer, core)
        except (RuntimeError, subprocess.CalledProcessError, OSError) as error:
            print(f"{build.name}, {renderer}: {error}", file=sys.stderr)
            result = {}
        finally:
            cores.put(core)
        with lock:
            finished.append(job)
            print(f"{len(finished)}/{len(jobs)} measured", file=sys.stderr, flush=True)
            for key, value in result.items():
                name = key if key.startswith("renderer:") else f"{renderer}:{key}"
                figures[build.name].setdefault(name, []).append(value)

    with ThreadPoolExecutor(max_workers=cores.qsize()) as pool:
        list(pool.map(run, jobs))

    print(f"| Measure | {' | '.join(build.name for build in builds)} |")
    print(f"|---|{'---|' * len(builds)}")
    for key, measure, unit in rows():
        if any(key in figures[build.name] for build in builds):
            cells = " | ".join(cell(figures[build.name].get(key, [])) for build in builds)
            print(f"| {measure} ({unit}) | {cells} |")
    for build in builds:
        drawn = {key: set(value) for key, value in figures[build.name].items() if key.startswith("renderer:")}
        named = ", ".join(f"{key[9:]} draws with {'/'.join(sorted(value))}" for key, value in drawn.items())
        if named:
            print(f"\n{build.name}: {named} in the frame benchmarks.")
    print(f"\n{args.runs} runs each, median (min–max), pinned to core(s) {args.cores}, "
          f"load average {os.getloadavg()[0]:.1f} at the end.")


if __name__ == "__main__":
    main()
