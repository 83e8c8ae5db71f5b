// The grid is kept as nine digit planes, each split into three bands of three
// rows (27 bits: bit 9 * row-in-band + column). A plane holds the cells that
// may still take its digit, placed ones included, so each row, column and box
// of a plane must keep at least one bit. Within a band a digit's three rows
// must fall in its three boxes as a permutation; a table over the band's nine
// row-box pieces applies that in one step (it covers box-line reductions), and
// the columns link the bands. Singles of every kind are placed before any
// guess; a guess takes a digit's two ways left to fill a band where there is
// one (see FindTwoWays), else a cell with two candidates that sees the most
// open cells (measured: a third fewer nodes on the known 17-given problems
// than the first such cell, and half on the costliest of random minimal
// ones), else a cell with the fewest candidates. A band's nine
// planes lie side by side, so that a placed cell leaves all of them in a few
// vector steps.
//
// At the top of the tree (the first node, the givens placed), where a
// deduction spares every node below it, the three cells of each box row and
// box column are also looked at across digits: when only three digits can go
// there, those three go there and nowhere else in that row, column or box;
// when three digits must go there (each has no other place in its row,
// column or box), no other digit can. Applied at every node they cut nodes
// by a tenth to a seventh but cost more per node than that; at the first
// node alone they cut 3-15 % of the nodes on hard problems and up to a tenth
// of the time, and cost nothing measurable on others.

#include "solve/digit_grid_solver.h"

#include <bit>

namespace zeb {
namespace {

using Word = std::uint32_t;
constexpr Word kBandFull = (1u << 27) - 1;
constexpr Word kColumnInBand = 1u | 1u << 9 | 1u << 18;

constexpr Word SpreadColumns(unsigned columns) { return columns | columns << 9 | columns << 18; }

struct Tables {
  std::uint8_t rowPieces[512];       // a 9-bit row -> which of its three boxes it touches
  Word piecesToCells[512];           // piece mask (bit 3 * row + box) -> its cells
  std::uint16_t loneColumns[512];    // columns that are the only one left in their box
  Word peersInBand[27];              // the row and box of a cell within its band, itself excluded
  Word boxInBand[3];
  Word spreadColumns[512];           // columns -> their cells in a band
  Word columnOf[27];                 // the cells of a cell's column in a band
  std::uint16_t loneCell[512];       // a 9-bit row with one bit -> that bit, else 0
  // Of the band's box rows (pieces, bit 3 * row + box) that three digits fill:
  // the other cells of their rows and boxes.
  Word rowTriadOthers[512];
  // Of the band's box columns (bit = column) that three digits fill: the
  // other cells of their boxes within the band.
  Word columnTriadOthers[512];
  std::uint16_t lonePieces[512];     // pieces present -> those alone in their row or in their box
  // Cells at once rather than pieces or columns to be spread in a second
  // lookup: the search waits on its lookups more than it computes (measured:
  // 7 % of the time).
  Word permutationCells[512];        // pieces present -> the cells of those on some row-box permutation
  Word loneColumnCells[512];         // columns -> the cells of those alone in their box
  Word boxMateCells[512];            // columns -> the cells of the other columns of their boxes
  // For placing a digit's singles at once.
  std::uint8_t rowsOfPieces[512];    // pieces -> the rows of the band they lie in
  std::uint8_t boxesOfPieces[512];   // pieces -> the boxes of the band they lie in
  Word rowAndBoxCells[512];          // pieces -> the cells of their rows and boxes
  // A cell's row, column and box (a division per given costs more than the lookups).
  std::uint8_t rowOfCell[81], columnOfCell[81], boxOfCell[81];
};

constexpr Tables MakeTables() {
  Tables t{};
  for (unsigned m = 0; m < 512; ++m) {
    t.rowPieces[m] = static_cast<std::uint8_t>(((m & 7) ? 1 : 0) | ((m & 070) ? 2 : 0) | ((m & 0700) ? 4 : 0));
    Word cells = 0;
    for (int piece = 0; piece < 9; ++piece)
      if (m >> piece & 1) cells |= 7u << (3 * piece);
    t.piecesToCells[m] = cells;
    constexpr int kPermutations[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    unsigned kept = 0;
    for (const auto& p : kPermutations) {
      const unsigned used = 1u << p[0] | 1u << (3 + p[1]) | 1u << (6 + p[2]);
      if ((m & used) == used) kept |= used;
    }
    t.permutationCells[m] = t.piecesToCells[kept];  // kept is part of m: made already
    unsigned lone = 0, mates = 0;
    for (int box = 0; box < 3; ++box) {
      const unsigned triplet = m >> (3 * box) & 7;
      if (triplet == 1 || triplet == 2 || triplet == 4) lone |= triplet << (3 * box);
      for (int k = 0; k < 3; ++k)
        if (triplet >> k & 1) mates |= (7u & ~(1u << k)) << (3 * box);
    }
    t.loneColumns[m] = static_cast<std::uint16_t>(lone);
    t.loneColumnCells[m] = SpreadColumns(lone);
    t.boxMateCells[m] = SpreadColumns(mates);
  }
  for (int box = 0; box < 3; ++box) t.boxInBand[box] = SpreadColumns(7u << (3 * box));
  for (unsigned m = 0; m < 512; ++m) t.spreadColumns[m] = SpreadColumns(m);
  for (unsigned m = 0; m < 512; ++m) t.loneCell[m] = static_cast<std::uint16_t>(m && !(m & (m - 1)) ? m : 0);
  for (int pos = 0; pos < 27; ++pos) t.columnOf[pos] = kColumnInBand << (pos % 9);
  for (unsigned m = 0; m < 512; ++m) {
    Word rowOthers = 0, rowKept = 0, columnOthers = 0, columnKept = 0;
    unsigned lone = 0;
    for (int p = 0; p < 9; ++p) {
      if (!(m >> p & 1)) continue;
      const int row = p / 3, box = p % 3;
      rowOthers |= 0x1FFu << (9 * row) | t.boxInBand[box];
      rowKept |= 7u << (9 * row + 3 * box);
      columnOthers |= t.boxInBand[p / 3];
      columnKept |= SpreadColumns(1u << p);
      const bool aloneInRow = (m >> (3 * row) & 7u) == 1u << box;
      const bool aloneInBox = (m & (0111u << box)) == 1u << p;
      if (aloneInRow || aloneInBox) lone |= 1u << p;
    }
    t.rowTriadOthers[m] = rowOthers & ~rowKept;
    t.columnTriadOthers[m] = columnOthers & ~columnKept;
    t.lonePieces[m] = static_cast<std::uint16_t>(lone);
  }
  for (int pos = 0; pos < 27; ++pos) {
    const int row = pos / 9, box = pos % 9 / 3;
    t.peersInBand[pos] = ((0x1FFu << (9 * row)) | t.boxInBand[box]) & ~(1u << pos);
  }
  for (unsigned m = 0; m < 512; ++m) {
    unsigned rows = 0, boxes = 0;
    for (int piece = 0; piece < 9; ++piece)
      if (m >> piece & 1) {
        rows |= 1u << (piece / 3);
        boxes |= 1u << (piece % 3);
      }
    t.rowsOfPieces[m] = static_cast<std::uint8_t>(rows);
    t.boxesOfPieces[m] = static_cast<std::uint8_t>(boxes);
    Word cells = 0;
    for (int k = 0; k < 3; ++k) {
      if (rows >> k & 1) cells |= 0x1FFu << (9 * k);
      if (boxes >> k & 1) cells |= t.boxInBand[k];
    }
    t.rowAndBoxCells[m] = cells;
  }
  for (int cell = 0; cell < 81; ++cell) {
    t.rowOfCell[cell] = static_cast<std::uint8_t>(cell / 9);
    t.columnOfCell[cell] = static_cast<std::uint8_t>(cell % 9);
    t.boxOfCell[cell] = static_cast<std::uint8_t>(cell / 27 * 3 + cell % 9 / 3);
  }
  return t;
}

constexpr Tables kTables = MakeTables();

constexpr int kNextBand[3] = {1, 2, 0};
constexpr int kLastBand[3] = {2, 0, 1};

struct Grid {
  alignas(16) Word cand[3][12];  // band, digit; three spare lanes for whole vector steps
  Word solved[3];
  unsigned dirty;  // bit = digit: its plane changed since it was last examined
  bool triads;     // the box-line rules across digits are applied too
};

// Takes `cells` of band b out of every plane. Returns the digits that had one.
unsigned Vacate(Grid& g, int b, Word cells) {
  unsigned had = 0;
#if defined(__SSE2__)
  // Four planes at a time.
  typedef Word V4 __attribute__((vector_size(16), may_alias));
  typedef int I4 __attribute__((vector_size(16)));
  typedef float F4 __attribute__((vector_size(16)));
  V4* lanes = reinterpret_cast<V4*>(g.cand[b]);
  const V4 mask = {cells, cells, cells, cells};
  for (int k = 0; k < 3; ++k) {
    const V4 x = lanes[k];
    const I4 hit = (x & mask) != 0;
    had |= static_cast<unsigned>(__builtin_ia32_movmskps(reinterpret_cast<F4>(hit))) << (4 * k);
    lanes[k] = x & ~mask;
  }
#else
  for (int e = 0; e < 9; ++e) {
    had |= static_cast<unsigned>((g.cand[b][e] & cells) != 0) << e;
    g.cand[b][e] &= ~cells;
  }
#endif
  return had & 0x1FF;
}

// Places digit d at cell `pos` of band b. false when the cell cannot take it.
bool Place(Grid& g, int d, int b, int pos) {
  const Word bit = 1u << pos;
  if (!(g.cand[b][d] & bit)) return false;
  if (g.solved[b] & bit) return true;
  g.solved[b] |= bit;
  // The cell leaves every plane; the digits that had it are examined again.
  g.dirty |= Vacate(g, b, bit);
  g.cand[b][d] = (g.cand[b][d] | bit) & ~kTables.peersInBand[pos];
  const Word column = kTables.columnOf[pos];
  g.cand[kNextBand[b]][d] &= ~column;
  g.cand[kLastBand[b]][d] &= ~column;
  g.dirty |= 1u << d;
  return true;
}

unsigned ColumnsOf(Word band) { return (band | band >> 9 | band >> 18) & 0x1FF; }

// The pieces (a row of a box within a band; bit 3 * row + box) that hold a cell of `band`.
unsigned PiecesOf(Word band) {
  return kTables.rowPieces[band & 0x1FF] | kTables.rowPieces[band >> 9 & 0x1FF] << 3 |
         kTables.rowPieces[band >> 18] << 6;
}

// Places digit d in the cells `singles` of the three bands at once, leaving
// the grid as placing them one by one would; false when two of them share a
// row, box or column. No branch per cell: the end of the loop that placed
// them one by one was the search's most mispredicted branch (measured: 13 %
// less time on hard problems, 18 % on the 17-given ones).
bool PlaceSingles(Grid& g, int d, const Word singles[3]) {
  int count = 0;
  unsigned rows = 0, boxes = 0, columns = 0;
  Word peers[3];
  for (int b = 0; b < 3; ++b) {
    const unsigned pieces = PiecesOf(singles[b]);
    count += std::popcount(singles[b]);
    rows |= kTables.rowsOfPieces[pieces] << (3 * b);
    boxes |= kTables.boxesOfPieces[pieces] << (3 * b);
    columns |= ColumnsOf(singles[b]);
    peers[b] = kTables.rowAndBoxCells[pieces];
  }
  // Each cell takes a row, a box and a column of its own. (The singles of an
  // examination never break this nor leave the digit in their columns: at
  // its fixpoint the rules of the band and the columns have seen to both.
  // The test and the columns below keep the promise for any cells.)
  if (std::popcount(rows) != count || std::popcount(boxes) != count || std::popcount(columns) != count) return false;
  unsigned had = 0;
  for (int b = 0; b < 3; ++b) {
    had |= Vacate(g, b, singles[b]);
    g.solved[b] |= singles[b];
  }
  const Word inColumns = kTables.spreadColumns[columns];
  for (int b = 0; b < 3; ++b) g.cand[b][d] = (g.cand[b][d] & ~(peers[b] | inColumns)) | singles[b];
  g.dirty |= had | 1u << d;
  return true;
}

// Narrows digit d's plane by its rows, boxes and columns until it holds
// still, then places the cells that are alone in a row, column or box.
// Every band is examined, the unchanged ones too, and no step is skipped
// when it would change nothing: the branches that chose cost more than the
// steps (measured: 7-10 % of the time, mostly mispredicted). A band that has
// not changed since it was last examined gains nothing from it (its
// singles were placed then, and its pieces and columns held still), so
// the grid comes out as if only the changed bands had been examined.
bool ExamineOnce(Grid& g, int d) {
  Word w[3] = {g.cand[0][d], g.cand[1][d], g.cand[2][d]};
  // A digit placed in all nine of its cells has nothing left to tell (the
  // placements themselves kept it off every peer). Nine: a plane of placed
  // cells only, but fewer, has lost a row's last cell and must fail here, or
  // the propagation's end would depend on the order of the digits.
  if (!((w[0] & ~g.solved[0]) | (w[1] & ~g.solved[1]) | (w[2] & ~g.solved[2])) &&
      std::popcount(w[0]) + std::popcount(w[1]) + std::popcount(w[2]) == 9)
    return true;
  unsigned columns[3];
  for (;;) {
    for (int b = 0; b < 3; ++b) {
      const Word x = w[b];
      const Word kept = kTables.permutationCells[PiecesOf(x)];
      if (!kept) return false;
      w[b] = x & kept;
      columns[b] = ColumnsOf(w[b]);
    }
    if ((columns[0] | columns[1] | columns[2]) != 0x1FF) return false;
    const Word before[3] = {w[0], w[1], w[2]};
    for (int b = 0; b < 3; ++b) {
      const int b1 = kNextBand[b], b2 = kLastBand[b];
      // A column only this band can serve confines the band's box to it.
      const unsigned only = columns[b] & ~columns[b1] & ~columns[b2];
      w[b] &= ~kTables.boxMateCells[only];
      // A box confined to one column serves that column: no other band can.
      const Word lone = kTables.loneColumnCells[columns[b]];
      w[b1] &= ~lone;
      w[b2] &= ~lone;
    }
    if (((w[0] ^ before[0]) | (w[1] ^ before[1]) | (w[2] ^ before[2])) == 0) break;
  }

  // Cells alone in their row, box or column.
  // A column with two cells: two in one band, or in two bands.
  unsigned twice = (columns[0] & columns[1]) | (columns[2] & (columns[0] | columns[1]));
  unsigned twiceInBand[3];
  for (int b = 0; b < 3; ++b) {
    const Word x = w[b];
    twiceInBand[b] = ((x & x >> 9) | ((x | x >> 9) & x >> 18)) & 0x1FF;
    twice |= twiceInBand[b];
  }
  const unsigned loneInColumn = ~twice & 0x1FF;
  Word singles[3];
  const Word inLoneColumn = kTables.spreadColumns[loneInColumn];
  for (int b = 0; b < 3; ++b) {
    const Word x = w[b];
    const Word inRows = kTables.loneCell[x & 0x1FF] | kTables.loneCell[x >> 9 & 0x1FF] << 9 |
                        static_cast<Word>(kTables.loneCell[x >> 18]) << 18;
    // A box alone in one column of the band, with one cell in it.
    const Word inBoxes = x & kTables.loneColumnCells[columns[b]] & ~SpreadColumns(twiceInBand[b]);
    singles[b] = ((x & inLoneColumn) | inRows | inBoxes) & ~g.solved[b];
  }
  for (int b = 0; b < 3; ++b) g.cand[b][d] = w[b];
  return !(singles[0] | singles[1] | singles[2]) || PlaceSingles(g, d, singles);
}

// Examines digit d until its plane holds still: again at once when its own
// singles changed it, the plane being at hand (measured: 2-4 % less time;
// the propagation ends the same whatever the order of the examinations).
bool ExamineDigit(Grid& g, int d) {
  do {
    g.dirty &= ~(1u << d);
    if (!ExamineOnce(g, d)) return false;
  } while (g.dirty >> d & 1);
  return true;
}

// Counts, for each of 18 bits, how many of the nine values have it: at least
// one, two and four (saturating), bit by bit.
struct BitCounts {
  unsigned one = 0, two = 0, four = 0;
  void Add(unsigned v) {
    const unsigned carry = one & v;
    one ^= v;
    four |= two & carry;
    two ^= carry;
  }
  unsigned Three() const { return one & two & ~four; }
  unsigned FewerThanThree() const { return ~four & ~(one & two); }
};

void Narrow(Grid& g, int b, int d, Word keep) {
  const Word x = g.cand[b][d];
  if (x & ~keep) {
    g.cand[b][d] = x & keep;
    g.dirty |= 1u << d;
  }
}

// The three cells of a box row or box column, across digits. Each band's
// eighteen such triads are bits: 0-8 its box rows (3 * row + box), 9-17 its
// box columns (9 + column). false on a contradiction.
bool BoxLineTriads(Grid& g) {
  unsigned columns[3][9];
  for (int b = 0; b < 3; ++b)
    for (int d = 0; d < 9; ++d) columns[b][d] = ColumnsOf(g.cand[b][d]);
  for (int b = 0; b < 3; ++b) {
    const int b1 = kNextBand[b], b2 = kLastBand[b];
    unsigned can[9], must[9];
    BitCounts canCount, mustCount;
    for (int d = 0; d < 9; ++d) {
      const Word x = g.cand[b][d];
      const unsigned rows = PiecesOf(x);
      const unsigned cols = columns[b][d];
      can[d] = rows | cols << 9;
      // A digit must go into a box row alone in its row or box, and into a
      // box column alone in its box or the only one of its column's bands.
      must[d] = kTables.lonePieces[rows] |
                (kTables.loneColumns[cols] | (cols & ~columns[b1][d] & ~columns[b2][d])) << 9;
      canCount.Add(can[d]);
      mustCount.Add(must[d]);
    }
    // Three cells take three digits; four digits cannot share them.
    if ((canCount.FewerThanThree() & 0x3FFFF) || mustCount.four) return false;
    const unsigned filled = canCount.Three();
    const unsigned claimed = mustCount.Three();
    for (int d = 0; d < 9; ++d) {
      const unsigned in = can[d] & filled;
      const unsigned out = can[d] & claimed & ~must[d];
      if (!(in | out)) continue;
      Narrow(g, b, d,
             ~(kTables.rowTriadOthers[in & 0x1FF] | kTables.columnTriadOthers[in >> 9] |
               kTables.piecesToCells[out & 0x1FF] | kTables.spreadColumns[out >> 9]));
      if (const unsigned cols = in >> 9) {
        Narrow(g, b1, d, ~kTables.spreadColumns[cols]);
        Narrow(g, b2, d, ~kTables.spreadColumns[cols]);
      }
    }
  }
  return true;
}

bool Complete(const Grid& g) {
  return g.solved[0] == kBandFull && g.solved[1] == kBandFull && g.solved[2] == kBandFull;
}

// Applies every deduction until none is left. false on a contradiction.
bool Propagate(Grid& g) {
  for (;;) {
    while (g.dirty) {
      if (!ExamineDigit(g, std::countr_zero(g.dirty))) return false;
    }
    bool placed = false;
    for (int b = 0; b < 3; ++b) {
      Word once = 0, twice = 0;
      for (int d = 0; d < 9; ++d) {
        twice |= once & g.cand[b][d];
        once |= g.cand[b][d];
      }
      if (once != kBandFull) return false;
      for (Word naked = once & ~twice & ~g.solved[b]; naked; naked &= naked - 1) {
        const int pos = std::countr_zero(naked);
        int d = 0;
        while (d < 9 && !(g.cand[b][d] >> pos & 1)) ++d;
        if (d == 9 || !Place(g, d, b, pos)) return false;
        placed = true;
      }
    }
    if (placed) continue;
    if (!g.triads || Complete(g)) return true;
    if (!BoxLineTriads(g)) return false;
    if (!g.dirty) return true;
  }
}

void Extract(const Grid& g, DigitGrid& solution) {
  for (int d = 0; d < 9; ++d)
    for (int b = 0; b < 3; ++b)
      for (Word x = g.cand[b][d]; x; x &= x - 1)
        solution[27 * b + std::countr_zero(x)] = static_cast<std::uint8_t>(d + 1);
}

// The unsolved cell to branch on: of the cells with two candidates, one that
// sees the most open cells in its row, column and box, else one with the
// fewest candidates. Returns its band and position.
void ChooseCell(const Grid& g, int& band, int& pos) {
  const Word open[3] = {~g.solved[0] & kBandFull, ~g.solved[1] & kBandFull, ~g.solved[2] & kBandFull};
  int best = 10;
  int mostSeen = -1;
  for (int b = 0; b < 3; ++b) {
    Word one = 0, two = 0, three = 0;
    for (int d = 0; d < 9; ++d) {
      const Word x = g.cand[b][d];
      three |= two & x;
      two |= one & x;
      one |= x;
    }
    const Word pairs = two & ~three & open[b];
    for (Word q = pairs; q; q &= q - 1) {
      const int p = std::countr_zero(q);
      const Word column = kTables.columnOf[p];
      const int seen = std::popcount(open[b] & (kTables.peersInBand[p] | column)) +
                       std::popcount((open[kNextBand[b]] & column) | (open[kLastBand[b]] & column) << 1);
      if (seen > mostSeen) {
        best = 2;
        mostSeen = seen;
        band = b;
        pos = p;
      }
    }
    if (best == 2) continue;
    for (Word o = open[b]; o; o &= o - 1) {
      const int p = std::countr_zero(o);
      int count = 0;
      for (int d = 0; d < 9; ++d) count += g.cand[b][d] >> p & 1;
      if (count < best) {
        best = count;
        band = b;
        pos = p;
      }
    }
  }
}

// A digit's two ways left to fill a band: its two open cells there for the
// one way and for the other.
struct TwoWays {
  int digit, band;
  Word first, second;
};

// A digit placed once in a band whose other two rows each keep one cell in
// each of the band's other two boxes has two ways to fill the band: row one
// takes the first box and row two the second, or the other way round.
// Branching there fixes two cells on each side where a cell with two digits
// fixes one. Measured against branching on cells alone: 7 % fewer nodes
// (6 % fewer instructions) on problems hard for every search we have, 15 %
// (11 %) on the costliest random ones, 4 % fewer instructions on random
// minimal ones, the same on the 17-given ones. The same in the stacks
// (columns for rows) cut more nodes on some sets but cost more time on
// those and on random problems. Found by counting cells (five in all, one
// placed): what propagation leaves then has the two ways, or four (both rows
// in one box each), which the test of the boxes turns away. The count alone
// is enough only at propagation's fixpoint, where no box holds the digit's
// last cell unplaced: call it on a propagated grid.
bool FindTwoWays(const Grid& g, TwoWays& ways) {
  // Two rows with this many open cells or more make the branch no better
  // than one on a cell (measured: 1-2 % fewer instructions on hard problems).
  constexpr int kMostOpen = 14;
  int fewest = kMostOpen;
  for (int b = 0; b < 3; ++b) {
    // The planes of five cells, one placed, found first without a branch per
    // plane (measured: 2 % less time on the costliest problems).
    unsigned fives = 0;
    for (int d = 0; d < 9; ++d) {
      const Word x = g.cand[b][d];
      fives |= static_cast<unsigned>(std::popcount(x) == 5 && std::popcount(x & g.solved[b]) == 1) << d;
    }
    for (; fives; fives &= fives - 1) {
      const int d = std::countr_zero(fives);
      const Word x = g.cand[b][d];
      const Word open = x & ~g.solved[b];
      const Word row1 = open & (0x1FFu << (std::countr_zero(open) / 9 * 9)), row2 = open & ~row1;
      const Word box1 = kTables.boxInBand[std::countr_zero(open) % 9 / 3];
      if (std::popcount(row1) != 2 || !(row2 & box1) || !(row2 & ~box1)) continue;
      // Of several, the one whose two rows have the fewest open cells
      // (measured: 3-5 % fewer nodes than the first found).
      const Word rows = 0x1FFu << (std::countr_zero(row1) / 9 * 9) | 0x1FFu << (std::countr_zero(row2) / 9 * 9);
      const int openInRows = std::popcount(rows & ~g.solved[b]);
      if (openInRows < fewest) {
        fewest = openInRows;
        ways = {d, b, (row1 & box1) | (row2 & ~box1), (row1 & ~box1) | (row2 & box1)};
      }
    }
  }
  return fewest < kMostOpen;
}

bool PlaceAll(Grid& g, int d, int b, Word cells) {
  for (; cells; cells &= cells - 1)
    if (!Place(g, d, b, std::countr_zero(cells))) return false;
  return true;
}

// One search: what it is asked and what it has found so far.
struct Searching {
  int limit;
  int count;
  DigitGrid& solution;
  DigitGridSearch& search;

  // Asked every so many nodes: a clock read per node would cost more than the node.
  static constexpr long kStopEvery = 4096;

  void CountNode() {
    if (++search.nodes % kStopEvery == 0 && search.stop && search.stop->Reached()) search.stopped = true;
  }
  bool Done() const { return count >= limit || search.stopped; }
};

// The search is compiled twice, for the x86-64 that every machine runs and
// for one with AVX2, BMI and POPCNT (chosen once, when the program starts):
// counting the open cells that a cell sees and moving the planes cost about
// a twentieth less there. `flatten` pulls every step into the copy, so that
// all of it runs on the wider instructions. The tests build the file again
// with ZEB_SEARCH_ONE_COPY, so that the copy this machine does not choose,
// and the code for machines without SSE2, are tested too.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(ZEB_SEARCH_ONE_COPY)
#define ZEB_SEARCH_TARGETS __attribute__((target_clones("arch=x86-64-v3", "default"), flatten))
#else
#define ZEB_SEARCH_TARGETS __attribute__((flatten))
#endif

// The levels of the tree, from the top, whose nodes apply the box-line rules
// across digits (measured on the costliest problems: two levels and more
// cut a few more nodes, but each a little slower than one).
constexpr int kTriadLevels = 1;

ZEB_SEARCH_TARGETS void Search(Grid& g, Searching& s, int level) {
  s.CountNode();
  g.triads = level < kTriadLevels;
  if (!Propagate(g)) return;
  if (Complete(g)) {
    if (s.count++ == 0) Extract(g, s.solution);
    return;
  }
  if (s.Done()) return;
  if (TwoWays ways{}; FindTwoWays(g, ways)) {
    Grid branch = g;
    if (PlaceAll(branch, ways.digit, ways.band, ways.first)) Search(branch, s, level + 1);
    if (s.Done()) return;
    if (PlaceAll(g, ways.digit, ways.band, ways.second)) Search(g, s, level + 1);
    return;
  }
  int b = 0, pos = 0;
  ChooseCell(g, b, pos);
  // The cell's digits as a mask, then a branch for each, the last on `g`
  // itself: no test per digit (measured: 1-2 % of the time on hard problems).
  unsigned digits = 0;
  for (int d = 0; d < 9; ++d) digits |= (g.cand[b][d] >> pos & 1) << d;
  for (; digits & (digits - 1); digits &= digits - 1) {
    Grid branch = g;
    if (Place(branch, std::countr_zero(digits), b, pos)) Search(branch, s, level + 1);
    if (s.Done()) return;
  }
  if (Place(g, std::countr_zero(digits), b, pos)) Search(g, s, level + 1);
}

// The cells that hold a given, bit = cell (two words: cells 0-63, 64-80).
void GivenCells(const DigitGrid& givens, std::uint64_t& low, std::uint64_t& high) {
#if defined(__SSE2__)
  typedef char V16 __attribute__((vector_size(16)));
  V16 lanes[6] = {};
  __builtin_memcpy(lanes, givens.data(), 81);
  std::uint64_t bits[2] = {};
  for (int k = 0; k < 6; ++k) {
    const V16 blank = lanes[k] == V16{};
    const auto mask = static_cast<std::uint64_t>(~__builtin_ia32_pmovmskb128(blank) & 0xFFFF);
    bits[k / 4] |= mask << (16 * (k % 4));
  }
  low = bits[0];
  high = bits[1] & 0x1FFFF;
#else
  low = high = 0;
  for (int cell = 0; cell < 81; ++cell)
    if (givens[cell]) (cell < 64 ? low : high) |= std::uint64_t{1} << (cell % 64);
#endif
}

// The grid with the givens placed, as placing them one by one leaves it
// (every plane to be examined), made from each digit's rows, columns and
// boxes in one pass. false when two givens clash or a given is not a digit.
bool GivensPlaced(const DigitGrid& givens, Grid& g) {
  unsigned rows[9] = {}, columns[9] = {}, boxes[9] = {};
  Word cells[3][9] = {};
  Word taken[3] = {};
  std::uint64_t words[2];
  GivenCells(givens, words[0], words[1]);
  for (int w = 0; w < 2; ++w)
    for (std::uint64_t left = words[w]; left; left &= left - 1) {
      const int cell = 64 * w + std::countr_zero(left);
      const int digit = givens[cell] - 1;
      if (digit >= 9) return false;
      const int r = kTables.rowOfCell[cell], c = kTables.columnOfCell[cell], box = kTables.boxOfCell[cell];
      if ((rows[digit] >> r | columns[digit] >> c | boxes[digit] >> box) & 1) return false;
      rows[digit] |= 1u << r;
      columns[digit] |= 1u << c;
      boxes[digit] |= 1u << box;
      const int band = r / 3;
      cells[band][digit] |= 1u << (cell - 27 * band);
      taken[band] |= 1u << (cell - 27 * band);
    }
  for (int b = 0; b < 3; ++b) {
    for (int d = 0; d < 9; ++d) {
      Word open = kTables.spreadColumns[~columns[d] & 0x1FF];
      for (int k = 0; k < 3; ++k) {
        if (rows[d] >> (3 * b + k) & 1) open &= ~(0x1FFu << (9 * k));
        if (boxes[d] >> (3 * b + k) & 1) open &= ~kTables.boxInBand[k];
      }
      g.cand[b][d] = (open & ~taken[b]) | cells[b][d];
    }
    for (int spare = 9; spare < 12; ++spare) g.cand[b][spare] = 0;
    g.solved[b] = taken[b];
  }
  g.dirty = 0x1FF;
  g.triads = false;
  return true;
}

// The givens placed and the tree searched, in the copy of the code chosen for
// the machine: placing the givens is a few hundredths of the work on problems
// that propagation all but solves, and takes half the instructions there
// (measured: 2 % fewer in all on the known 17-given problems).
ZEB_SEARCH_TARGETS void SearchFromGivens(const DigitGrid& givens, Searching& s) {
  Grid g;
  if (GivensPlaced(givens, g)) Search(g, s, 0);
}

}  // namespace

int CountDigitGridSolutions(const DigitGrid& givens, DigitGrid& solution, int limit) {
  DigitGridSearch search;
  return CountDigitGridSolutions(givens, solution, limit, search);
}

int CountDigitGridSolutions(const DigitGrid& givens, DigitGrid& solution, int limit, DigitGridSearch& search) {
  search.nodes = 0;
  search.stopped = false;
  Searching s{limit, 0, solution, search};
  SearchFromGivens(givens, s);
  return s.count;
}

}  // namespace zeb
