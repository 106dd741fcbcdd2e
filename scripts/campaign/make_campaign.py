#!/usr/bin/env python3
"""Writes the campaign's 300 level texts from a plan, measuring each choice by self-play.

The plan: the first chapter teaches (teaching.py); from level 11 on each level is a generated
shape (levels new) with a handicap, extra pieces for the player (or for the computer when
negative), chosen among a few candidates as the one whose measured loss (levels rate) comes
nearest to the level's place on a rising curve. The computer level rises by chapter in the
order of measured strength (levels ladder): 0, 2, 1, 4, 5; a boss plays one step above its
chapter.

Usage: make_campaign.py OUT_DIR [--tool PATH] [--jobs N] [--games N] [--seed N] [--candidates K]
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from teaching import TEACHING  # noqa: E402

LEVELS = 300
CHAPTER = 10
# The computer levels from the weakest to the strongest, as the ladder measures them; 3 plays
# as 1 and is left out.
STRENGTH_ORDER = [0, 2, 1, 4, 5]
# The computer level of each chapter (1 to 30).
CHAPTER_AI = [0] * 6 + [2] * 4 + [1] * 5 + [4] * 8 + [5] * 7
STYLES = ["open", "pillars", "walls", "islands", "corridors", "rings", "outnumbered"]
CLONE = [(0, 2), (0, -2), (1, 1), (1, -1), (-1, 1), (-1, -1)]

ADJECTIVES = ["Quiet", "Misty", "Amber", "Hollow", "Silver", "Broken", "Sunlit", "Frozen",
              "Crimson", "Windy", "Ancient", "Gilded", "Shady", "Stormy", "Velvet", "Iron",
              "Copper", "Lonely", "Emerald", "Hidden", "Northern", "Southern", "Salty", "Mossy",
              "Bright", "Dusky", "Jade", "Silent", "Rusty", "Golden"]
NOUNS = {
    "open": ["Field", "Plain", "Meadow", "Steppe", "Commons", "Prairie"],
    "pillars": ["Posts", "Columns", "Spires", "Totems", "Pillars", "Stakes"],
    "walls": ["Wall", "Dam", "Ramparts", "Barrier", "Dyke", "Fence"],
    "islands": ["Isles", "Atolls", "Reefs", "Archipelago", "Islets", "Shoals"],
    "corridors": ["Aisles", "Alleys", "Galleries", "Tracks", "Lanes", "Passages"],
    "rings": ["Circle", "Eye", "Ring", "Halo", "Loop", "Crown"],
    "outnumbered": ["Holdout", "Foothold", "Siege", "Last Stand", "Outpost", "Bastion"],
}
BOSS_NAMES = ["Warden", "Keeper", "Tyrant", "Sentinel", "Overlord", "Colossus", "Marshal",
              "Regent", "Jailer", "Baron", "Hydra", "Titan", "Monarch", "Oracle", "Dragon",
              "Sphinx", "Golem", "Phantom", "Juggernaut", "Leviathan", "Chimera", "Harbinger",
              "Minotaur", "Basilisk", "Kraken", "Wyvern", "Gorgon", "Behemoth", "Emperor"]


def ai_of(level):
    chapter = (level - 1) // CHAPTER
    ai = CHAPTER_AI[chapter]
    if level % CHAPTER == 0:
        # A boss: one step above its chapter, never below the next chapter's opponent.
        step = STRENGTH_ORDER[min(STRENGTH_ORDER.index(ai) + 1, len(STRENGTH_ORDER) - 1)]
        return step
    return ai


def target_loss(level):
    """The level's place on the curve: the summed share of games the five stand-ins lose."""
    if level <= 150:
        loss = 0.35 + 3.7 * (level - 1) / (LEVELS - 1)
    else:
        # The stronger computers lose to the weaker stand-ins from the start: the curve climbs
        # from their floor to what the strongest stand-in can still win.
        loss = 2.55 + 1.25 * (level - 151) / (LEVELS - 151)
    return loss + (0.12 if level % CHAPTER == 0 else 0.0)


def sizes_for(level):
    if ai_of(level) == 5:
        # The strongest computer is beaten by a clear start only: small boards, where a few
        # more pieces weigh.
        return [(7, 13), (9, 15), (9, 17)]
    if level <= 60:
        return [(7, 13), (9, 15), (9, 17)]
    if level <= 150:
        return [(9, 15), (9, 17), (11, 17), (11, 19)]
    return [(9, 17), (11, 17), (11, 19), (13, 19), (15, 19)]


class Grid:
    def __init__(self, sx, sy):
        self.sx, self.sy = sx, sy
        self.cells = {}

    def at(self, x, y):
        return self.cells.get((x, y), 0)

    def inside(self, x, y):
        return 0 <= x < self.sx and 0 <= y < self.sy

    def text(self, title, ai, boss, hint=None):
        lines = [f"#Board {self.sx} {self.sy}"]
        for x in range(self.sx):
            for y in range(self.sy):
                if self.at(x, y):
                    lines.append(f"{x} {y} {self.at(x, y)}")
        lines.append(f"#Title {title}")
        if hint:
            lines.append(f"#Hint {hint}")
        lines.append(f"#AI {ai}")
        if boss:
            lines.append("#Boss")
        return "\n".join(lines) + "\n"


def parse(text):
    grid = None
    cells = []
    for line in text.splitlines():
        if line.startswith("#Board"):
            _, sx, sy = line.split()
            grid = Grid(int(sx), int(sy))
        elif line and not line.startswith("#"):
            x, y, t = (int(w) for w in line.split())
            cells.append((x, y, t))
    for x, y, t in cells:
        grid.cells[(x, y)] = t
    return grid


def from_rows(rows):
    grid = Grid(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if (x + y) % 2:
                if c in "12":
                    raise ValueError(f"piece on the odd cell ({x}, {y})")
                grid.cells[(x, y)] = 3
            else:
                grid.cells[(x, y)] = {"#": 3, ".": 0, "1": 1, "2": 2}[c]
    return grid


def add_pieces(grid, side, count, rng):
    """`count` more pieces of `side` on empty cells beside its own, away from the other side."""
    other = 3 - side
    for _ in range(count):
        options = []
        for (x, y), t in grid.cells.items():
            if t != 0:
                continue
            near_own = any(grid.at(x + dx, y + dy) == side for dx, dy in CLONE
                           if grid.inside(x + dx, y + dy))
            near_other = any(grid.at(x + dx, y + dy) == other for dx, dy in CLONE
                             if grid.inside(x + dx, y + dy))
            if near_own and not near_other:
                options.append((x, y))
        for x in range(grid.sx):
            for y in range(grid.sy):
                if (x + y) % 2 == 0 and (x, y) not in grid.cells and (x, y) not in options:
                    if any(grid.at(x + dx, y + dy) == side for dx, dy in CLONE
                           if grid.inside(x + dx, y + dy)) and not any(
                               grid.at(x + dx, y + dy) == other for dx, dy in CLONE
                               if grid.inside(x + dx, y + dy)):
                        options.append((x, y))
        if not options:
            return False
        options.sort()
        grid.cells[rng.choice(options)] = side
    return True


def remove_piece(grid, side, rng):
    """Takes away a piece of `side` that has another beside it, so none is left alone."""
    options = sorted((x, y) for (x, y), t in grid.cells.items() if t == side and any(
        grid.at(x + dx, y + dy) == side for dx, dy in CLONE if grid.inside(x + dx, y + dy)))
    if len(options) < 2:
        return False
    grid.cells[rng.choice(options)] = 0
    return True


def with_grid(text, grid):
    """The level text with the cells of `grid` and the header lines of `text`."""
    headers = [line for line in text.splitlines()
               if line.startswith("#") and not line.startswith("#Board")]
    body = [line for line in grid.text("x", 0, False).splitlines()
            if not line.startswith("#Title") and not line.startswith("#AI")]
    return "\n".join(body + headers) + "\n"


def shape(tool, size, seed, style):
    out = subprocess.run([tool, "levels", "new", "--size", f"{size[0]}x{size[1]}", "--seed",
                          str(seed), "--style", style], check=True, capture_output=True, text=True)
    return parse(out.stdout)


def candidates_for(tool, level, count, offset=0):
    """(handicap, style, size, seed, grid) for `count` candidates of a level; another `offset`
    gives other candidates."""
    rng = random.Random(level * 7919)
    result = []
    target = target_loss(level)
    ai = ai_of(level)
    # Where within its opponent's range the target lies decides the handicaps tried.
    first = next(lv for lv in range(1, LEVELS + 1) if ai_of(lv) == ai and lv % CHAPTER)
    if ai == 5:
        handicaps = list(range(3, 15))
    elif ai == 4:
        handicaps = list(range(-1, 9))
    else:
        handicaps = list(range(-2, 7))
    for k in range(offset, offset + count):
        style = STYLES[(level + k) % len(STYLES)]
        size = rng.choice(sizes_for(level))
        seed = level * 100 + k + 1
        handicap = handicaps[(k * 7 + level) % len(handicaps)]
        grid = shape(tool, size, seed, style)
        side = 1 if handicap > 0 else 2
        if not add_pieces(grid, side, abs(handicap), random.Random(seed)):
            continue
        result.append((handicap, style, size, seed, grid))
    del first, target
    return result


def rate(tool, folder, jobs, games, seed):
    subprocess.run([tool, "levels", "rate", folder, "--jobs", str(jobs), "--games", str(games),
                    "--seed", str(seed)], capture_output=True, text=True)
    return read_rating(folder)


def read_rating(folder):
    """The rows of FOLDER/rating/rating.tsv, as the last levels rate of FOLDER wrote them."""
    rows = []
    with open(os.path.join(folder, "rating", "rating.tsv")) as table:
        header = table.readline().rstrip("\n").split("\t")
        for line in table:
            rows.append(dict(zip(header, line.rstrip("\n").split("\t"))))
    return rows


def teaching_text(level):
    lesson = TEACHING[level - 1]
    return from_rows(lesson["rows"]).text(lesson["title"], lesson["ai"],
                                          lesson.get("boss", False), lesson["hint"])


def title_for(level, style, used):
    rng = random.Random(level)
    if level % CHAPTER == 0:
        name = "The " + BOSS_NAMES[(level // CHAPTER - 2) % len(BOSS_NAMES)]
        if name not in used:
            return name
    for _ in range(200):
        name = rng.choice(ADJECTIVES) + " " + rng.choice(NOUNS[style])
        if name not in used and len(name) <= 24:
            return name
    return f"{style.title()} {level}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--tool", default="build/tools/hexaflip-tool")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--games", type=int, default=12)
    parser.add_argument("--seed", type=int, default=101)
    parser.add_argument("--candidates", type=int, default=9)
    parser.add_argument("--first", type=int, default=11)
    # Levels to make again, such as 191-300; the others are kept as OUT_DIR has them.
    parser.add_argument("--only", default="")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="campaign-")
    plan = []  # (level, candidate index) per candidate file, in file order
    chosen = {}
    try:
        remake = range(args.first, LEVELS + 1)
        if args.only:
            low, high = (int(n) for n in args.only.split("-"))
            remake = range(low, high + 1)
        made = []
        for level in remake:
            for handicap, style, size, seed, grid in candidates_for(args.tool, level,
                                                                     args.candidates):
                text = grid.text("Candidate", ai_of(level), level % CHAPTER == 0)
                made.append((level, handicap, style, size, seed, text))
        # The rating hands out its games in file order: the longest games first keep every
        # thread busy to the end.
        made.sort(key=lambda c: (-ai_of(c[0]), -c[3][0] * c[3][1]))
        for index, candidate in enumerate(made):
            with open(os.path.join(work, f"c{index + 1:05d}.txt"), "w") as f:
                f.write(candidate[5])
            plan.append(candidate)
        rows = rate(args.tool, work, args.jobs, args.games, args.seed)
        by_level = {}
        for (level, handicap, style, size, seed, text), row in zip(plan, rows):
            wins = [int(row[k]) for k in row if k.startswith("wins_")]
            games = int(row["games_per_stand_in"])
            loss = float(row["loss_score"])
            strongest = wins[-1] / games
            weakest = wins[0] / games
            by_level.setdefault(level, []).append(
                (loss, strongest, weakest, handicap, style, size, seed, text))
        seen_texts = set()
        for level in remake:
            target = target_loss(level)

            def cost(c):
                loss, strongest, _weak, handicap = c[0], c[1], c[2], c[3]
                penalty = 0 if strongest >= 0.9 else 10 * (0.9 - strongest) + 1
                return abs(loss - target) + penalty + 0.01 * abs(handicap)

            options = [c for c in by_level.get(level, []) if c[7] not in seen_texts]
            best = min(options, key=cost)
            seen_texts.add(best[7])
            chosen[level] = best
    finally:
        shutil.rmtree(work, ignore_errors=True)

    os.makedirs(args.out, exist_ok=True)
    used = set()
    for level in range(1, LEVELS + 1):
        path = os.path.join(args.out, f"level{level:03d}.txt")
        if level not in chosen and os.path.exists(path):
            with open(path) as f:
                used.update(line[7:].strip() for line in f if line.startswith("#Title "))
    for level in range(1, LEVELS + 1):
        path = os.path.join(args.out, f"level{level:03d}.txt")
        if args.only and level not in chosen:
            continue
        if level <= len(TEACHING):
            text = teaching_text(level)
            used.add(TEACHING[level - 1]["title"])
        elif level in chosen:
            loss, strongest, weakest, handicap, style, size, seed, text = chosen[level]
            title = title_for(level, style, used)
            used.add(title)
            text = text.replace("#Title Candidate", f"#Title {title}")
            print(f"level {level} ai {ai_of(level)} {style} {size[0]}x{size[1]} seed {seed} "
                  f"handicap {handicap:+d} loss {loss:.2f} target {target_loss(level):.2f} "
                  f"strongest {strongest:.0%} weakest {weakest:.0%}")
        else:
            continue
        with open(path, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
