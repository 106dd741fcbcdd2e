#!/usr/bin/env python3
"""Puts the levels that share an opponent in the order of their measured loss.

Levels with the same computer level and boss flag swap places so that, within the stretch of
the campaign they cover, the easier ones come first: the curve then rises chapter by chapter
with the opponents the plan gave each chapter. The first chapter (the teaching levels) keeps its
order. Reads DIR/rating/rating.tsv (from levels rate DIR) and rewrites DIR/levelNNN.txt.

Usage: order_campaign.py DIR
"""

import os
import sys

FIRST_ORDERED = 11


def order(folder, rows):
    """Rewrites the levels of each opponent group in the order of their loss in `rows`."""
    texts = {}
    for row in rows:
        level = int(row["level"])
        with open(os.path.join(folder, f"level{level:03d}.txt")) as f:
            texts[level] = f.read()
    groups = {}
    for row in rows:
        level = int(row["level"])
        if level >= FIRST_ORDERED:
            groups.setdefault((row["ai"], row["boss"]), []).append(
                (float(row["loss_score"]), level))
    placed = dict(texts)
    for members in groups.values():
        slots = sorted(level for _, level in members)
        for slot, (_, level) in zip(slots, sorted(members)):
            placed[slot] = texts[level]
    for level, text in placed.items():
        with open(os.path.join(folder, f"level{level:03d}.txt"), "w") as f:
            f.write(text)


def main():
    folder = sys.argv[1]
    with open(os.path.join(folder, "rating", "rating.tsv")) as table:
        header = table.readline().rstrip("\n").split("\t")
        rows = [dict(zip(header, line.rstrip("\n").split("\t"))) for line in table]
    order(folder, rows)


if __name__ == "__main__":
    main()
