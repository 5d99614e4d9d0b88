#!/usr/bin/env python3
"""The Windows replay tool under Wine plays the same game as the native one: for
every scripted game and for COUNT random ones from a fixed seed (the generator
that the web build's comparison uses), both traces, with --draws, must be
byte-identical.

Usage: identical_games.py NATIVE_REPLAY WINE_RUN WINE_FOLDER WINDOWS_REPLAY DATA
                          GAMES_FOLDER RANDOM_GAMES_JS WORK_FOLDER SEED COUNT
"""
import concurrent.futures
import pathlib
import subprocess
import sys

FRAMES = "1500"
RANDOM_LENGTH = 500  # frames of play in each random game

WRITE_RANDOM_GAMES = """
const [generator, seed, count, length, folder] = process.argv.slice(1);
const { randomGames } = require(generator);
randomGames(Number(seed), Number(count), Number(length)).forEach((script, i) => {
  const name = `random-${String(i).padStart(3, '0')}.txt`;
  require('fs').writeFileSync(require('path').join(folder, name), script);
});
"""


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stderr


def first_difference(a, b):
    for number, (x, y) in enumerate(zip(a.splitlines(), b.splitlines()), 1):
        if x != y:
            at = next((i for i, (p, q) in enumerate(zip(x, y)) if p != q), min(len(x), len(y)))
            start = max(0, at - 120)
            return (f"line {number}, character {at + 1}:\n  native:  ...{x[start:at + 120]}\n"
                    f"  windows: ...{y[start:at + 120]}")
    return f"one trace is longer ({len(a)} against {len(b)} bytes)"


def main():
    if len(sys.argv) != 11:
        sys.exit(__doc__)
    native, wine_run, wine_folder, windows, data, games, generator, work, seed, count = \
        sys.argv[1:]
    work = pathlib.Path(work)
    random_folder = work / "random"
    random_folder.mkdir(parents=True, exist_ok=True)
    for old in random_folder.glob("*.txt"):
        old.unlink()
    subprocess.run(["node", "-e", WRITE_RANDOM_GAMES, str(pathlib.Path(generator).resolve()),
                    seed, count, str(RANDOM_LENGTH), str(random_folder)], check=True)
    scripts = sorted(pathlib.Path(games).glob("*.txt")) + sorted(random_folder.glob("*.txt"))

    def compare(script):
        args = ["--script", str(script), "--frames", FRAMES, "--draws", "--data", data]
        ours = work / f"{script.stem}.native.trace"
        theirs = work / f"{script.stem}.windows.trace"
        status, errors = run([native, *args, "--trace", str(ours)])
        if status != 0:
            return f"{script.name}: native replay ended with {status}: {errors}"
        status, errors = run([wine_run, wine_folder, windows, *args, "--trace", str(theirs)])
        if status != 0:
            return f"{script.name}: Windows replay ended with {status}: {errors}"
        a, b = ours.read_bytes(), theirs.read_bytes()
        if not a or b'"end"' not in a.splitlines()[-1]:
            return f"{script.name}: the native trace has no end line"
        if a != b:
            return f"{script.name}: traces differ at " + first_difference(
                a.decode(errors="replace"), b.decode(errors="replace"))
        ours.unlink()  # only the traces that differ are kept, to be looked at
        theirs.unlink()
        return len(a.splitlines())

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(compare, scripts))
    failures = [r for r in results if isinstance(r, str)]
    passes = sum(r for r in results if isinstance(r, int))
    print(f"{len(scripts)} games, {passes} identical passes")
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
