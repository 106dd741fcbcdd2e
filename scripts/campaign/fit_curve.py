#!/usr/bin/env python3
"""Brings every chapter of the campaign to its place on a steadily rising curve.

Each level aims at its chapter's mean loss (CHAPTER_AIMS, the last one --top); a boss aims
BOSS_EXTRA above its chapter. With --exchange, a board too easy for the first chapter of a
stronger opponent first trades places with one of the hardest of the opponent before it; with
--order, each opponent's levels then stand in the order of their loss (order_campaign.py);
with --order-chapters, each opponent's chapters do, their ordinary levels moving together.
With --refill, a stretch of levels first tries new boards, as make_campaign.py makes them.
With --variants, every level off its aim by more than --skip then gets a few variants of about as
many pieces more or fewer as its miss asks, rated side by side at its place, and keeps the nearest.

Each round rates the campaign with a new seed and proposes a change for every level that misses
its aim by more than --tolerance, or that stands on the wrong side of its aim in a chapter off
the chapter's: pieces more for the player where it is too hard or where minimax Hard wins less
than STRONGEST_FLOOR; where it is too easy, pieces less for the player or more for the computer.
A level whose board repeats the shape of one of the 50 before it gets a blocker pair as well, so
that a new shape is tried where it costs little. The proposals are rated at their own places
with the same seed (a level's games depend on its number, which seeds the computer), and a
change is kept when it brings the level nearer its aim without losing the floor. The opponents
of the places stay as they are.

The first chapter only keeps its floor for the weakest stand-in, rated with many games, since
these small boards are quick and a margin of a few percent matters there.

Usage: fit_curve.py DIR [--exchange] [--order] [--order-chapters] [--refill A-B[,C-D]]
                    [--variants] [--skip LOSS] [--rounds N] [--seed N] [--games N] [--jobs N]
                    [--tool PATH] [--top LOSS] [--tolerance LOSS]
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_campaign import (CHAPTER, CLONE, LEVELS, add_pieces, candidates_for, parse,  # noqa: E402
                           rate, read_rating, remove_piece, with_grid)
from order_campaign import order  # noqa: E402

# The chapters' mean losses, from the teaching chapter as measured to the last. A few extra
# pieces hardly move a level whose handicap is already large, so each opponent keeps about the
# range of losses its boards give (levels ladder's order: 0, 2, 1, 4, 5). The steps between
# chapters are four to five times what a re-rate at levels rate's default number of games moves
# a chapter's mean by (about 0.02; less on the first opponents, where most games are won), so
# that a fresh seed finds every chapter above the one before; far less than the 0.8 allowed.
CHAPTER_AIMS = [0.36,
                0.50, 0.60, 0.70, 0.80, 0.90,                    # 0, the minimax player at Easy
                1.02, 1.14, 1.26, 1.38,                          # 2
                1.50, 1.61, 1.72, 1.83, 1.94,                    # 1
                2.05, 2.15, 2.25, 2.35, 2.45, 2.55, 2.65, 2.75,  # 4
                2.86, 2.96, 3.06, 3.16, 3.26, 3.36, 3.46]        # 5
# make_campaign.py's first candidates made the boards the levels have; new boards start here.
REFILL_CANDIDATES_FROM = 20
# A board of a stronger opponent whose loss is this far below its first chapter's aim trades
# places with one of the weaker opponent's hardest boards.
EXCHANGE_MARGIN = 0.25
BOSS_EXTRA = 0.2
# Within this a chapter's mean counts as on its aim: a fraction of a step between chapters.
CHAPTER_TOLERANCE = 0.03
# How far a level may stand from its own aim to bring its chapter's mean to the chapter's.
CHAPTER_REACH = 0.6
# Above the aim of 80 %, so that a fresh seed still finds it met.
STRONGEST_FLOOR = 0.92
# The weakest stand-in's aims (half of levels 1 to 9, a fifth of level 10) with a margin.
WEAKEST_FLOOR_FIRST_LEVELS = 0.62
WEAKEST_FLOOR_FIRST_BOSS = 0.3
FIRST_CHAPTER_GAMES = 200
IMPROVEMENT = 0.05
# About what one piece more or less changes a level's loss, and minimax Hard's share of wins;
# how many pieces change at once.
LOSS_PER_PIECE = 0.25
SHARE_PER_PIECE = 0.06
MAX_PIECES_AT_ONCE = 5


def chapter_aim(chapter, top):
    """The mean loss chapter `chapter` (from 0) aims at: CHAPTER_AIMS, raised or lowered by the
    same share toward --top for the chapters after the first."""
    if chapter == 0:
        return CHAPTER_AIMS[0]
    scale = (top - CHAPTER_AIMS[0]) / (CHAPTER_AIMS[-1] - CHAPTER_AIMS[0])
    return CHAPTER_AIMS[0] + (CHAPTER_AIMS[chapter] - CHAPTER_AIMS[0]) * scale


def aim(level, top):
    mean = chapter_aim((level - 1) // CHAPTER, top)
    if level % CHAPTER == 0:
        return mean + BOSS_EXTRA * (CHAPTER - 1) / CHAPTER
    return mean - BOSS_EXTRA / CHAPTER


def level_path(folder, level):
    return os.path.join(folder, f"level{level:03d}.txt")


def read(folder, level):
    with open(level_path(folder, level)) as f:
        return f.read()


def shares(row):
    games = int(row["games_per_stand_in"])
    return [int(row[key]) / games for key in row if key.startswith("wins_")]


def shape_repeats(tool, folder):
    """The levels whose shape repeats a recent one's, and the levels that fail the check."""
    out = subprocess.run([tool, "levels", "check", folder], capture_output=True, text=True)
    repeats, failing = set(), set()
    for line in out.stderr.splitlines():
        found = re.match(r".*level(\d+)\.txt: (warning: )?", line)
        if found:
            (repeats if found.group(2) else failing).add(int(found.group(1)))
    return repeats, failing


def add_blocker_pair(grid, rng):
    """Blocks an empty cell away from every piece and its mirror through the centre."""
    options = []
    for (x, y), t in grid.cells.items():
        mirror = (grid.sx - 1 - x, grid.sy - 1 - y)
        if t != 0 or grid.at(*mirror) != 0:
            continue
        if all(grid.at(cx + dx, cy + dy) in (0, 3) for cx, cy in ((x, y), mirror)
               for dx, dy in CLONE if grid.inside(cx + dx, cy + dy)):
            options.append((x, y))
    for x in range(grid.sx):
        for y in range(grid.sy):
            if (x + y) % 2 == 0 and (x, y) not in grid.cells and (x, y) not in options:
                mirror = (grid.sx - 1 - x, grid.sy - 1 - y)
                if grid.at(*mirror) == 0 and all(
                        grid.at(x + dx, y + dy) in (0, 3) for dx, dy in CLONE
                        if grid.inside(x + dx, y + dy)):
                    options.append((x, y))
    if not options:
        return False
    x, y = rng.choice(sorted(options))
    grid.cells[(x, y)] = 3
    grid.cells[(grid.sx - 1 - x, grid.sy - 1 - y)] = 3
    return True


def propose(text, easier, harder, pieces, new_shape, rng):
    """The text with `pieces` changed toward the player (easier) or the computer (harder)."""
    grid = parse(text)
    changed = False
    for _ in range(pieces if easier or harder else 0):
        if easier:
            changed = add_pieces(grid, 1, 1, rng) or changed
            continue
        players = sum(1 for t in grid.cells.values() if t == 1)
        # Either fewer pieces for the player or more for the computer, tried in a random order.
        ways = [lambda: players > 2 and remove_piece(grid, 1, rng),
                lambda: add_pieces(grid, 2, 1, rng)]
        rng.shuffle(ways)
        changed = ways[0]() or ways[1]() or changed
    if new_shape:
        changed = add_blocker_pair(grid, rng) or changed
    return with_grid(text, grid) if changed else None


def rate_at_places(tool, texts, filler, jobs, games, seed):
    """Rates texts {level: text} at their own levels; the other places hold the quick filler."""
    work = tempfile.mkdtemp(prefix="curve-")
    try:
        last = max(texts)
        for level in range(1, last + 1):
            with open(level_path(work, level), "w") as f:
                f.write(texts.get(level, filler))
        rows = rate(tool, work, jobs, games, seed)
        _, failing = shape_repeats(tool, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return {int(row["level"]): row for row in rows if int(row["level"]) in texts}, failing


def fit_first_chapter(args):
    filler = read(args.folder, 1)
    for round_number in range(args.rounds):
        texts = {level: read(args.folder, level) for level in range(1, CHAPTER + 1)}
        rows, _ = rate_at_places(args.tool, texts, filler, args.jobs, FIRST_CHAPTER_GAMES,
                                 args.seed + 500 + round_number)
        eased = []
        for level, row in rows.items():
            floor = WEAKEST_FLOOR_FIRST_BOSS if level == CHAPTER else WEAKEST_FLOOR_FIRST_LEVELS
            if shares(row)[0] < floor:
                grid = parse(texts[level])
                if add_pieces(grid, 1, 1, random.Random(args.seed * 1000 + level)):
                    with open(level_path(args.folder, level), "w") as f:
                        f.write(with_grid(texts[level], grid))
                    eased.append(level)
        print(f"first chapter, round {round_number + 1}: a piece more on {eased}", flush=True)
        if not eased:
            return


def with_ai(text, ai):
    return "".join(f"#AI {ai}\n" if line.startswith("#AI ") else line + "\n"
                   for line in text.splitlines())


def exchange(folder, rows, top):
    """Trades the boards that are too easy for a stronger opponent's first chapter for the
    hardest of the opponent before it, each board taking its new place's opponent. The rounds
    then take pieces from the easy boards where the weaker opponent plays, and give pieces to the
    hard ones, which the stronger opponent makes harder still (by about a point of loss)."""
    groups = []  # ordinary levels from level 11 on, by opponent, in campaign order
    for level in sorted(rows):
        if level > CHAPTER and level % CHAPTER:
            ai = rows[level]["ai"]
            if not groups or groups[-1][0] != ai:
                groups.append((ai, []))
            groups[-1][1].append(level)
    traded = []
    for (weak_ai, weaker), (strong_ai, stronger) in zip(groups, groups[1:]):
        floor = chapter_aim((stronger[0] - 1) // CHAPTER, top) - EXCHANGE_MARGIN
        loss = {level: float(rows[level]["loss_score"]) for level in weaker + stronger}
        easy = sorted((level for level in stronger if loss[level] < floor), key=loss.get)
        hardest = sorted(weaker, key=loss.get, reverse=True)[:len(easy)]
        for strong_level, weak_level in zip(easy, hardest):
            strong_text, weak_text = read(folder, strong_level), read(folder, weak_level)
            with open(level_path(folder, weak_level), "w") as f:
                f.write(with_ai(strong_text, weak_ai))
            with open(level_path(folder, strong_level), "w") as f:
                f.write(with_ai(weak_text, strong_ai))
            traded.append((strong_level, weak_level))
    return traded


def refill(args, levels):
    """New boards for `levels`, made as make_campaign.py makes them (a generated shape with a
    handicap, other candidates than its own): each candidate is rated at the level's place, and
    the one nearest the level's aim among those minimax Hard wins at the floor replaces the
    level's board where it is nearer than the board it has."""
    filler = read(args.folder, 1)

    def cost(level, row):
        strongest = shares(row)[-1]
        below = 1 + 10 * (STRONGEST_FLOOR - strongest) if strongest < STRONGEST_FLOOR else 0
        return abs(float(row["loss_score"]) - aim(level, args.top)) + below

    texts = {level: read(args.folder, level) for level in levels}
    rows, _ = rate_at_places(args.tool, texts, filler, args.jobs, args.games, args.seed - 3)
    best = {level: (cost(level, rows[level]), None) for level in levels}
    candidates = {level: candidates_for(args.tool, level, args.refill_candidates,
                                        REFILL_CANDIDATES_FROM) for level in levels}
    for k in range(args.refill_candidates):
        trial = {level: with_grid(texts[level], found[k][4])
                 for level, found in candidates.items() if k < len(found)}
        rows, failing = rate_at_places(args.tool, trial, filler, args.jobs, args.games,
                                       args.seed - 3)
        for level, row in rows.items():
            if level not in failing and cost(level, row) < best[level][0]:
                best[level] = (cost(level, row), trial[level])
    replaced = [level for level, (_, text) in best.items() if text]
    for level in replaced:
        with open(level_path(args.folder, level), "w") as f:
            f.write(best[level][1])
    print(f"new boards on {replaced}", flush=True)


def strongest_misses(row):
    """0 where minimax Hard wins at the floor, else a penalty that grows with the shortfall."""
    strongest = shares(row)[-1]
    return 1 + 10 * (STRONGEST_FLOOR - strongest) if strongest < STRONGEST_FLOOR else 0


def make_variants(args, rows):
    """{level: [its text, variants...]} for the levels from 11 on that miss their aim."""
    variants = {}
    for level, row in rows.items():
        miss = float(row["loss_score"]) - aim(level, args.top)
        if level <= CHAPTER or (abs(miss) <= args.skip and not strongest_misses(row)):
            continue
        # Positive: pieces more for the player.
        wanted = round(miss / LOSS_PER_PIECE)
        if strongest_misses(row):
            wanted = max(wanted, 1)
        text = read(args.folder, level)
        found = [text]
        for i, pieces in enumerate((wanted - 1, wanted, wanted + 1, wanted or 1, wanted - 2,
                                     wanted + 2)):
            variant = pieces and propose(text, pieces > 0, pieces < 0, abs(pieces), False,
                                         random.Random(args.seed * 7 + level * 1000 + i))
            if variant and variant not in found:
                found.append(variant)
        variants[level] = found
    return variants


def choose_variants(args, rows, rated):
    """{level: batch}: per level the variant nearest its aim that keeps the floor; then, in a
    chapter off its aim, the swaps that bring the chapter's mean nearest its aim, each level
    staying within CHAPTER_REACH of its own."""
    def loss(row):
        return float(row["loss_score"])

    choice = {level: min(results, key=lambda item: abs(loss(item[1]) - aim(level, args.top)) +
                         strongest_misses(item[1]))
              for level, results in rated.items() if results}
    for chapter in range(1, LEVELS // CHAPTER):
        members = range(chapter * CHAPTER + 1, (chapter + 1) * CHAPTER + 1)
        losses = {level: loss(choice[level][1] if level in choice else rows[level])
                  for level in members}
        for _ in range(CHAPTER):
            miss = sum(losses.values()) / CHAPTER - chapter_aim(chapter, args.top)
            best = None
            for level in members:
                for batch, row in rated.get(level, []):
                    after = abs(miss + (loss(row) - losses[level]) / CHAPTER)
                    if (not strongest_misses(row) and after < abs(miss) - 0.005 and
                            abs(loss(row) - aim(level, args.top)) <= CHAPTER_REACH and
                            (best is None or after < best[0])):
                        best = (after, level, batch, row)
            if abs(miss) <= CHAPTER_TOLERANCE or best is None:
                break
            _, level, batch, row = best
            choice[level] = (batch, row)
            losses[level] = loss(row)
    return {level: batch for level, (batch, _) in choice.items()}


def fit_by_variants(args, rows):
    """Gives every level from level 11 on that misses its aim by more than --skip a few variants
    with about as many pieces more or fewer as its miss asks, and up to two on either side;
    all are rated at their places in a few batches with the same seed, the level's own board
    among them, and the one chosen by choose_variants stays. One pass moves a level by several
    pieces without the drift of keeping every change that a single rating happens to favour."""
    variants = make_variants(args, rows)
    filler = read(args.folder, 1)
    rated = {level: [] for level in variants}
    for batch in range(max((len(found) for found in variants.values()), default=0)):
        trial = {level: found[batch] for level, found in variants.items() if batch < len(found)}
        results, failing = rate_at_places(args.tool, trial, filler, args.jobs, args.games,
                                          args.seed)
        for level, row in results.items():
            if level not in failing:
                rated[level].append((batch, row))
        print(f"variants, batch {batch + 1}: {len(trial)} rated", flush=True)
    changed = []
    for level, batch in choose_variants(args, rows, rated).items():
        if batch:
            with open(level_path(args.folder, level), "w") as f:
                f.write(variants[level][batch])
            changed.append(level)
    print(f"variants kept on {changed}", flush=True)


def order_chapters(folder, rows):
    """Puts each opponent's chapters in the order of their mean loss, moving the ordinary levels
    of a chapter together and leaving the bosses where they are."""
    chapters = {}
    for level, row in rows.items():
        if level > CHAPTER and level % CHAPTER:
            chapters.setdefault((level - 1) // CHAPTER, []).append(level)
    by_ai = {}
    for chapter, levels in sorted(chapters.items()):
        by_ai.setdefault(rows[levels[0]]["ai"], []).append(chapter)
    texts = {level: read(folder, level) for levels in chapters.values() for level in levels}
    moved = []
    for members in by_ai.values():
        mean = {c: sum(float(rows[level]["loss_score"]) for level in range(
            c * CHAPTER + 1, (c + 1) * CHAPTER + 1)) / CHAPTER for c in members}
        for slot, chapter in zip(members, sorted(members, key=mean.get)):
            if slot != chapter:
                moved.append((chapter + 1, slot + 1))
            for place, level in zip(chapters[slot], chapters[chapter]):
                with open(level_path(folder, place), "w") as f:
                    f.write(texts[level])
    return moved


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--rounds", type=int, default=8)
    parser.add_argument("--seed", type=int, default=5000)
    parser.add_argument("--games", type=int, default=48)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--tool", default="build/tools/hexaflip-tool")
    parser.add_argument("--top", type=float, default=CHAPTER_AIMS[-1])
    parser.add_argument("--tolerance", type=float, default=0.2)
    parser.add_argument("--exchange", action="store_true",
                        help="first trade boards between opponents where one is too easy")
    parser.add_argument("--order", action="store_true",
                        help="then order each opponent's levels by their loss")
    parser.add_argument("--order-chapters", action="store_true",
                        help="first put each opponent's chapters in the order of their loss")
    parser.add_argument("--refill", default="",
                        help="levels A-B[,C-D...]: first try new boards for them, as make_campaign.py makes")
    parser.add_argument("--refill-candidates", type=int, default=8)
    parser.add_argument("--variants", action="store_true",
                        help="then give each level off its aim variants, rated side by side")
    parser.add_argument("--skip", type=float, default=0.08,
                        help="with --variants, a level this near its aim keeps its board")
    parser.add_argument("--rated", action="store_true",
                        help="with --variants, start from DIR/rating/rating.tsv, rated as DIR is")
    args = parser.parse_args()

    fit_first_chapter(args)
    if args.refill:
        levels = []
        for span in args.refill.split(","):
            low, high = (int(n) for n in span.split("-"))
            levels += range(low, high + 1)
        refill(args, levels)
    filler = read(args.folder, 1)
    if args.order_chapters:
        rows = {int(row["level"]): row
                for row in rate(args.tool, args.folder, args.jobs, args.games, args.seed - 4)}
        print(f"chapters moved (from, to): {order_chapters(args.folder, rows)}", flush=True)
    if args.exchange or args.order:
        rows = {int(row["level"]): row
                for row in rate(args.tool, args.folder, args.jobs, args.games, args.seed - 1)}
        if args.exchange:
            print(f"traded: {exchange(args.folder, rows, args.top)}", flush=True)
            rows = {int(row["level"]): row
                    for row in rate(args.tool, args.folder, args.jobs, args.games, args.seed - 2)}
        if args.order:
            order(args.folder, list(rows.values()))
    if args.variants:
        if args.rated:
            rows = {int(row["level"]): row for row in read_rating(args.folder)}
        else:
            rows = {int(row["level"]): row
                    for row in rate(args.tool, args.folder, args.jobs, args.games, args.seed - 5)}
        fit_by_variants(args, rows)
    for round_number in range(args.rounds):
        seed = args.seed + round_number
        rows = {int(row["level"]): row
                for row in rate(args.tool, args.folder, args.jobs, args.games, seed)}
        repeats, _ = shape_repeats(args.tool, args.folder)
        means = [sum(float(rows[level]["loss_score"]) for level in range(first, first + CHAPTER))
                 / CHAPTER for first in range(1, LEVELS + 1, CHAPTER)]
        print("chapter means: " + " ".join(f"{mean:.2f}" for mean in means), flush=True)
        proposals, wanted = {}, {}
        for level, row in rows.items():
            if level <= CHAPTER:
                continue
            miss = float(row["loss_score"]) - aim(level, args.top)
            chapter = (level - 1) // CHAPTER
            chapter_miss = means[chapter] - chapter_aim(chapter, args.top)
            # A chapter off its aim moves the levels on its wrong side of theirs, however little.
            easier = (shares(row)[-1] < STRONGEST_FLOOR or miss > args.tolerance or
                      (chapter_miss > CHAPTER_TOLERANCE and miss > 0))
            harder = not easier and (miss < -args.tolerance or
                                     (chapter_miss < -CHAPTER_TOLERANCE and miss < 0))
            wanted[level] = -1 if easier else 1 if harder else 0
            # Far off its aim, or far below the floor, a level moves by more than one piece.
            pieces = max(1, min(MAX_PIECES_AT_ONCE, round(abs(miss) / LOSS_PER_PIECE),
                                round((STRONGEST_FLOOR - shares(row)[-1]) / SHARE_PER_PIECE)))
            text = propose(read(args.folder, level), easier, harder, pieces, level in repeats,
                           random.Random(seed * 1000 + level))
            if text:
                proposals[level] = text
        rated, failing = rate_at_places(args.tool, proposals, filler, args.jobs, args.games,
                                        seed)
        kept = []
        for level, row in rated.items():
            if level in failing:
                continue
            before = rows[level]
            aimed = aim(level, args.top)
            miss_before = abs(float(before["loss_score"]) - aimed)
            miss_after = abs(float(row["loss_score"]) - aimed)
            moved = float(row["loss_score"]) - float(before["loss_score"])
            strong_before = shares(before)[-1]
            strong_after = shares(row)[-1]
            if strong_after < STRONGEST_FLOOR and strong_after <= strong_before:
                continue
            nearer = miss_after < miss_before - IMPROVEMENT
            for_chapter = wanted[level] * moved >= IMPROVEMENT and miss_after <= args.tolerance
            # A new shape is welcome where it keeps the level about where it was.
            new_shape_only = level in repeats and miss_after <= max(args.tolerance, miss_before)
            floor_mended = strong_before < STRONGEST_FLOOR <= strong_after
            if nearer or for_chapter or new_shape_only or floor_mended:
                with open(level_path(args.folder, level), "w") as f:
                    f.write(proposals[level])
                kept.append(level)
        print(f"round {round_number + 1} (seed {seed}): {len(proposals)} proposed, "
              f"{len(kept)} kept, {len(repeats)} repeated shapes before", flush=True)
        if not proposals:
            break


if __name__ == "__main__":
    main()
