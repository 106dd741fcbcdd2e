#!/usr/bin/env python3
"""Gives the player one more piece on every level that misses the curve's floor.

Each round rates DIR with a new seed (levels rate) and adds a piece of the player's beside its
own on each level that the strongest stand-in wins less than STRONGEST_FLOOR of its games, and
on the first levels that the weakest stand-in wins too rarely. Rounds of fresh seeds keep a
level from passing by the luck of one set of games.

With --ease AI:LOSS, a level of computer level AI whose loss is above LOSS gets a piece too: the
stretch of one opponent then ends below where the next, stronger opponent's begins. With
--toughen AI:LOSS, a level of computer level AI whose loss is below LOSS, and that the
strongest stand-in wins at its floor, gives one of the player's pieces back.

Usage: harden_campaign.py DIR [--rounds N] [--seed N] [--games N] [--jobs N] [--tool PATH]
                          [--ease AI:LOSS ...] [--toughen AI:LOSS ...]
"""

import argparse
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_campaign import add_pieces, parse, remove_piece, with_grid  # noqa: E402

# Above the aims (80 %, 50 % and 20 %), so that a fresh seed still finds them met.
STRONGEST_FLOOR = 0.88
WEAKEST_FLOOR_FIRST_LEVELS = 0.6
WEAKEST_FLOOR_FIRST_BOSS = 0.3


def rewrite_with_piece(path, seed):
    with open(path) as f:
        text = f.read()
    grid = parse(text)
    if not add_pieces(grid, 1, 1, random.Random(seed)):
        return False
    with open(path, "w") as f:
        f.write(with_grid(text, grid))
    return True


def rewrite_without_piece(path, seed):
    with open(path) as f:
        text = f.read()
    grid = parse(text)
    if not remove_piece(grid, 1, random.Random(seed)):
        return False
    with open(path, "w") as f:
        f.write(with_grid(text, grid))
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seed", type=int, default=200)
    parser.add_argument("--games", type=int, default=16)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--tool", default="build/tools/hexaflip-tool")
    parser.add_argument("--ease", action="append", default=[])
    parser.add_argument("--toughen", action="append", default=[])
    # For a folder that holds a stretch of the campaign: its first file is this level.
    parser.add_argument("--first-level", type=int, default=1)
    args = parser.parse_args()
    parser_pairs = [pair.split(":") for pair in args.ease]
    ease = {int(ai): float(loss) for ai, loss in parser_pairs}
    toughen = {int(ai): float(loss) for ai, loss in (p.split(":") for p in args.toughen)}
    for round_number in range(args.rounds):
        seed = args.seed + round_number
        subprocess.run([args.tool, "levels", "rate", args.folder, "--games", str(args.games),
                        "--jobs", str(args.jobs), "--seed", str(seed)], capture_output=True)
        with open(os.path.join(args.folder, "rating", "rating.tsv")) as table:
            header = table.readline().rstrip("\n").split("\t")
            rows = [dict(zip(header, line.rstrip("\n").split("\t"))) for line in table]
        changed = []
        toughened = []
        for row in rows:
            level = int(row["level"])
            number = level + args.first_level - 1
            games = int(row["games_per_stand_in"])
            wins = [int(row[key]) / games for key in header if key.startswith("wins_")]
            weakest_floor = (WEAKEST_FLOOR_FIRST_LEVELS if number < 10 else
                             WEAKEST_FLOOR_FIRST_BOSS if number == 10 else 0)
            too_hard = float(row["loss_score"]) > ease.get(int(row["ai"]), 99)
            if wins[-1] < STRONGEST_FLOOR or wins[0] < weakest_floor or too_hard:
                path = os.path.join(args.folder, f"level{level:03d}.txt")
                if rewrite_with_piece(path, seed * 1000 + level):
                    changed.append(number)
            elif (number % 10 and float(row["loss_score"]) < toughen.get(int(row["ai"]), -1) and
                  wins[-1] >= STRONGEST_FLOOR):
                path = os.path.join(args.folder, f"level{level:03d}.txt")
                if rewrite_without_piece(path, seed * 1000 + level):
                    toughened.append(number)
        print(f"round {round_number + 1} (seed {seed}): a piece more on {len(changed)} levels: "
              f"{' '.join(map(str, changed))}; a piece less on {len(toughened)}: "
              f"{' '.join(map(str, toughened))}", flush=True)
        if not changed and not toughened:
            break


if __name__ == "__main__":
    main()
