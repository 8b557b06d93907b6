// The shape of the whole collection, figure by figure. Whoever edits the collection runs this to
// see which figure moved: each failure names the figure, the value found and the value wanted.
//
// Columns are measured against centring on an 80-column line, where a text of length L would
// have (80 - L) / 2 leading spaces. Half columns occur, so offsets are kept in half columns.
// "Within half a space" and "within one space" include their bounds. A line's middle is its
// leading spaces plus half its text; an entry's quotation middle is the mean of those middles.
// An average given to one decimal is met when the exact mean, rounded half up to tenths, is that
// figure; it is shown here in tenths (57 means 5.7).

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "quotes/quotation_collection.h"

namespace {

// The one attribution line that does not begin with "...".
constexpr std::int16_t kUndottedAttributionEntry = 127;

// These dots alone do not mark an attribution, because some quotation lines begin with them too;
// isAttributionLine also looks at the position in the entry.
constexpr std::string_view kDots = "...";

// Both values are signed 64-bit, so sizes, tallies and negative offsets can share one table and be
// compared without mixing signed and unsigned types.
struct Figure {
  std::string name;
  std::int64_t found;
  std::int64_t wanted;
};

// Uses a non-fatal expectation, so a single run reports every figure that moved and not just the
// first.
void expectFigures(const std::vector<Figure>& figures) {
  for (const Figure& figure : figures) {
    EXPECT_EQ(figure.found, figure.wanted)
        << figure.name << ": found " << figure.found << ", wanted " << figure.wanted;
  }
}

// A line made only of spaces counts in full here and again in trailingSpaces, so the two results
// may be added to the text length only for lines that hold text.
std::int64_t leadingSpaces(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  return static_cast<std::int64_t>(first == std::string_view::npos ? line.size() : first);
}

// With "abc  " the last other character is at index 2, so 5 - 3 gives 2. Without such a character
// nothing is subtracted and the whole size is returned.
std::int64_t trailingSpaces(std::string_view line) {
  const std::size_t last = line.find_last_not_of(' ');
  return static_cast<std::int64_t>(line.size() - (last == std::string_view::npos ? 0 : last + 1));
}

// The line without its leading and trailing spaces.
std::string_view textOf(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  // Needed before the substr below, which throws std::out_of_range when its start is npos.
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') + 1 - first);
}

// Inner spaces count towards the length; only those at the two ends are left out.
std::int64_t textLength(std::string_view line) {
  return static_cast<std::int64_t>(textOf(line).size());
}

// Twice the number of columns the text starts left of its position centred on `width` columns.
std::int64_t halfColumnsLeftOfCentre(std::string_view line, std::int64_t width) {
  // Doubling avoids fractions when the width and the text differ by an odd number. A text of 64
  // with 2 leading spaces on 80 columns gives 80 - 64 - 4 = 12, which is 6 columns left of centre.
  // A negative result means the text starts to the right.
  return width - textLength(line) - 2 * leadingSpaces(line);
}

// Twice the column of the line's middle: its leading spaces plus half its text.
std::int64_t halfColumnMiddle(std::string_view line) {
  // For 2 leading spaces and a text of 64 this gives 68, meaning column 34. The result does not
  // depend on a page width, so middles of different lines can be subtracted directly.
  return 2 * leadingSpaces(line) + textLength(line);
}

// Integer division in C++ truncates towards zero, which would round negative means the wrong way.
// The quotient is lowered by one when there is a remainder and the signs differ: -7 / 2 truncates
// to -3 and becomes -4. The denominator must not be zero.
std::int64_t floorDivide(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t quotient = numerator / denominator;
  return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                : quotient;
}

// The mean sum / divisor, in tenths, rounded half up.
std::int64_t roundedTenths(std::int64_t sum, std::int64_t divisor) {
  // This is floor(10 * sum / divisor + 1/2) brought over one denominator, so no floating point is
  // involved. For 23 / 4, or 5.75, it computes (460 + 4) / 8 = 58, meaning 5.8. The divisor must
  // be positive.
  return floorDivide(20 * sum + divisor, 2 * divisor);
}

// A line that begins with "..." is an attribution line exactly when it is the last line of its
// entry; the one attribution line without dots is known by its entry.
bool isAttributionLine(std::int16_t entryNumber, std::size_t lineIndex) {
  const std::span<const std::string_view> lines = lookUpEntry(entryNumber).lines;
  // The position is checked first, so a dotted line in mid-entry, such as the second line of entry
  // 11, stays a quotation line, and the undotted exception covers only the last line of its entry.
  if (lineIndex + 1 != lines.size()) return false;
  return textOf(lines[lineIndex]).starts_with(kDots) || entryNumber == kUndottedAttributionEntry;
}

// Needs an entry with at least one line, since size() - 1 would wrap around on an empty one.
bool hasAttributionLine(std::int16_t entryNumber) {
  return isAttributionLine(entryNumber, lookUpEntry(entryNumber).lines.size() - 1);
}

// Gives the last line whether or not it is an attribution, so callers first establish that with
// hasAttributionLine or isAttributionLine.
std::string_view attributionLine(std::int16_t entryNumber) {
  return lookUpEntry(entryNumber).lines.back();
}

// Keeps a line's origin with it, because whether it is an attribution depends on its place in the
// entry and not on its text alone. Entry numbers start at 1 and line indexes at 0.
struct NumberedLine {
  std::int16_t entryNumber;
  std::size_t lineIndex;
  std::string_view line;
};

// Lines come in table order and repeated texts are kept, so the size of the result is the true
// number of stored lines.
std::vector<NumberedLine> allLines() {
  std::vector<NumberedLine> lines;
  for (std::int16_t number = 1; number <= kQuotationCount; ++number) {
    const std::span<const std::string_view> entryLines = lookUpEntry(number).lines;
    for (std::size_t index = 0; index < entryLines.size(); ++index) {
      lines.push_back({number, index, entryLines[index]});
    }
  }
  return lines;
}

// Takes the lines that isAttributionLine rejects, so each line falls into exactly one of the two
// groups: 458 quotation lines and 175 attributions make the 633 lines expected below.
std::vector<std::string_view> quotationLines() {
  std::vector<std::string_view> lines;
  for (const NumberedLine& numbered : allLines()) {
    if (!isAttributionLine(numbered.entryNumber, numbered.lineIndex)) {
      lines.push_back(numbered.line);
    }
  }
  return lines;
}

// An entry has at most one attribution line, its last, so the size of this list also serves as the
// number of attribution lines.
std::vector<std::int16_t> attributedEntries() {
  std::vector<std::int16_t> numbers;
  for (std::int16_t number = 1; number <= kQuotationCount; ++number) {
    if (hasAttributionLine(number)) numbers.push_back(number);
  }
  return numbers;
}

// The source's name onwards: the attribution's text less its dots and the space after them.
std::string_view attributionSource(std::string_view line) {
  std::string_view text = textOf(line);
  if (text.starts_with(kDots)) text.remove_prefix(kDots.size());
  // Removes a single space only, so a second one would stay at the front of the result.
  if (text.starts_with(' ')) text.remove_prefix(1);
  return text;
}

// The note in parentheses before the closing full stop, without the parentheses; empty if none.
std::string_view attributionNote(std::string_view line) {
  const std::string_view text = textOf(line);
  if (!text.ends_with(").")) return {};
  // Searches from the end so that an earlier parenthesis in the name is not mistaken for the start
  // of the note.
  const std::size_t open = text.rfind('(');
  // The 3 stands for the opening parenthesis, the closing one and the full stop. In "...Name
  // (1859)." the size is 15 and the parenthesis is at 8, so 4 characters are taken from index 9,
  // giving "1859".
  return text.substr(open + 1, text.size() - open - 3);
}

// An empty text is refused, so a prefix or suffix with no number beside it does not pass as a year
// in the callers.
bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char character : text) {
    if (character < '0' || character > '9') return false;
  }
  return true;
}

// Checks the form only; any four digits pass, whatever their value.
bool isFourDigitYear(std::string_view note) {
  return note.size() == 4 && allDigits(note);
}

bool isCentury(std::string_view note) {
  return note == "17th cent" || note == "18th cent";
}

// The suffix test runs first and guarantees at least 3 characters, so the subtraction cannot wrap.
// The number before it may have any length from one digit up.
bool isYearBeforeCommonEra(std::string_view note) {
  return note.ends_with(" BC") && allDigits(note.substr(0, note.size() - 3));
}

// The prefix is 7 characters long with its space, so "quoted 1859" leaves "1859" for the year
// check.
bool isYearQuoted(std::string_view note) {
  return note.starts_with("quoted ") && isFourDigitYear(note.substr(7));
}

// Only the letters a to z are allowed, so a note with a digit, a space or a capital fails. That
// keeps this kind apart from the other four and no note is counted twice.
bool isOneWordDescription(std::string_view note) {
  if (note.empty()) return false;
  for (const char character : note) {
    if (character < 'a' || character > 'z') return false;
  }
  return true;
}

// Returns a signed 64-bit count, so that results fit a Figure without a cast.
template <typename Items, typename Predicate>
std::int64_t countOf(const Items& items, Predicate predicate) {
  std::int64_t count = 0;
  for (const auto& item : items) {
    if (predicate(item)) ++count;
  }
  return count;
}

// The figures depend on each other and have to be edited together. The entry counts by size add up
// to 214, the same counts multiplied by their sizes add up to 633 lines, and the attributed counts
// add up to 175.
TEST(QuotationShape, EntriesLinesAndCharacters) {
  std::int64_t characters = 0;
  std::map<std::size_t, std::int64_t> entriesOfSize;
  std::map<std::size_t, std::int64_t> attributedOfSize;
  for (std::int16_t number = 1; number <= kQuotationCount; ++number) {
    const std::size_t size = lookUpEntry(number).lines.size();
    // Indexing a map creates a missing key with the value zero. The figures below rely on this as
    // well: a size that never occurs reads as 0.
    ++entriesOfSize[size];
    if (hasAttributionLine(number)) ++attributedOfSize[size];
    for (const std::string_view line : lookUpEntry(number).lines) {
      characters += static_cast<std::int64_t>(line.size());
    }
  }
  const std::vector<NumberedLine> lines = allLines();
  const std::vector<Figure> figures = {
      {"entries", static_cast<std::int64_t>(quotationCollection().entries.size()), 214},
      {"lines", static_cast<std::int64_t>(lines.size()), 633},
      {"characters, spaces included", characters, 33'013},
      {"quotation lines", static_cast<std::int64_t>(quotationLines().size()), 458},
      {"attribution lines", static_cast<std::int64_t>(attributedEntries().size()), 175},
      {"entries of 1 line", entriesOfSize[1], 7},
      {"entries of 2 lines", entriesOfSize[2], 45},
      {"entries of 3 lines", entriesOfSize[3], 121},
      {"entries of 4 lines", entriesOfSize[4], 33},
      {"entries of 5 lines", entriesOfSize[5], 7},
      {"entries of 6 lines", entriesOfSize[6], 1},
      {"entries of other sizes",
       kQuotationCount - entriesOfSize[1] - entriesOfSize[2] - entriesOfSize[3] - entriesOfSize[4] -
           entriesOfSize[5] - entriesOfSize[6],
       0},
      {"attributed entries of 1 line", attributedOfSize[1], 0},
      {"attributed entries of 2 lines", attributedOfSize[2], 23},
      {"attributed entries of 3 lines", attributedOfSize[3], 112},
      {"attributed entries of 4 lines", attributedOfSize[4], 32},
      {"attributed entries of 5 lines", attributedOfSize[5], 7},
      {"attributed entries of 6 lines", attributedOfSize[6], 1},
  };
  expectFigures(figures);
}

TEST(QuotationShape, Width) {
  const std::vector<NumberedLine> lines = allLines();
  // The starting values lie far outside the expected lengths, so the first line replaces them. If
  // a limit of 1000 shows up in a failure, no line was examined.
  std::int64_t shortestLine = 1000, longestLine = 0, shortestText = 1000, longestText = 0;
  for (const NumberedLine& numbered : lines) {
    const auto size = static_cast<std::int64_t>(numbered.line.size());
    shortestLine = std::min(shortestLine, size);
    longestLine = std::max(longestLine, size);
    shortestText = std::min(shortestText, textLength(numbered.line));
    longestText = std::max(longestText, textLength(numbered.line));
  }
  const auto isPrintable = [](const NumberedLine& numbered) {
    for (const char character : numbered.line) {
      // Bytes above 127 are rejected on either kind of platform: where char is signed they are
      // negative and fall below 32, and where it is unsigned they exceed 126.
      if (character < 32 || character > 126) return false;
    }
    return true;
  };
  const std::vector<Figure> figures = {
      {"shortest line", shortestLine, 17},
      {"longest line", longestLine, 67},
      {"shortest text", shortestText, 9},
      {"longest text", longestText, 64},
      {"67-character lines not ending in a space",
       countOf(lines,
               [](const NumberedLine& numbered) {
                 // Together with the limit of 67 on the longest line, this shows that the last
                 // column is only ever reached by a trailing space.
                 return numbered.line.size() == 67 && !numbered.line.ends_with(' ');
               }),
       0},
      {"lines with a character other than a space beyond column 66",
       countOf(lines,
               [](const NumberedLine& numbered) {
                 // Leading spaces plus text length is the column of the last character that is not
                 // a space. Entry 173 reaches exactly 66 with 2 + 64 and still passes.
                 return leadingSpaces(numbered.line) + textLength(numbered.line) > 66;
               }),
       0},
      {"lines with fewer than 2 leading spaces",
       countOf(lines,
               [](const NumberedLine& numbered) { return leadingSpaces(numbered.line) < 2; }),
       0},
      {"lines with a character outside printable ASCII",
       countOf(lines, [&](const NumberedLine& numbered) { return !isPrintable(numbered); }), 0},
  };
  expectFigures(figures);
}

TEST(QuotationShape, QuotationLineIndentation) {
  const std::vector<std::string_view> lines = quotationLines();
  std::int64_t fewestLeading = 1000, mostLeading = 0;
  // Offsets can be negative, so the maximum starts well below zero; starting at 0 would hide a
  // table whose lines all lie right of centre.
  std::int64_t leastLeft = 1000, mostLeft = -1000, totalLeft = 0;
  for (const std::string_view line : lines) {
    fewestLeading = std::min(fewestLeading, leadingSpaces(line));
    mostLeading = std::max(mostLeading, leadingSpaces(line));
    const std::int64_t left = halfColumnsLeftOfCentre(line, 80);
    leastLeft = std::min(leastLeft, left);
    mostLeft = std::max(mostLeft, left);
    totalLeft += left;
  }
  // The tolerance is in half columns, so 1 means half a space and 2 a whole one. A text of 64 with
  // 2 leading spaces on 70 columns is off by 70 - 64 - 4 = 2, which counts for the wider tolerance
  // but not for the narrower.
  const auto withinHalfColumnsOfCentre = [&](std::int64_t width, std::int64_t halfColumns) {
    return countOf(lines, [=](std::string_view line) {
      const std::int64_t left = halfColumnsLeftOfCentre(line, width);
      return left >= -halfColumns && left <= halfColumns;
    });
  };
  // The mean below divides by twice this count, because the total is in half columns and the
  // figure is in whole ones.
  const auto count = static_cast<std::int64_t>(lines.size());
  const std::vector<Figure> figures = {
      {"quotation lines: fewest leading spaces", fewestLeading, 2},
      {"quotation lines: most leading spaces", mostLeading, 28},
      {"quotation lines: fewest half columns left of centre", leastLeft, 4},
      {"quotation lines: most half columns left of centre", mostLeft, 57},
      {"quotation lines: mean columns left of centre, in tenths",
       roundedTenths(totalLeft, 2 * count), 57},
      {"quotation lines centred on 80 columns within half a space",
       withinHalfColumnsOfCentre(80, 1), 0},
      {"quotation lines centred on 70 columns within half a space",
       withinHalfColumnsOfCentre(70, 1), 228},
      {"quotation lines centred on 70 columns within one space", withinHalfColumnsOfCentre(70, 2),
       336},
  };
  expectFigures(figures);
}

TEST(QuotationShape, AttributionLineIndentation) {
  const std::vector<std::int16_t> entries = attributedEntries();
  std::int64_t fewestLeading = 1000, mostLeading = 0;
  std::int64_t mostLeft = -1000, mostRight = -1000, totalRight = 0, centred = 0;
  // Attribution middle less the mean middle of the entry's quotation lines, in 1/120 columns so
  // that the mean over 1 to 5 quotation lines stays whole.
  constexpr std::int64_t kUnitsPerHalfColumn = 60;
  std::int64_t totalBeyondQuotation = 0;
  for (const std::int16_t number : entries) {
    const std::string_view line = attributionLine(number);
    fewestLeading = std::min(fewestLeading, leadingSpaces(line));
    mostLeading = std::max(mostLeading, leadingSpaces(line));
    // The sign is turned round here: positive now means right of centre, while the helper counts
    // columns to the left.
    const std::int64_t right = -halfColumnsLeftOfCentre(line, 80);
    mostLeft = std::max(mostLeft, -right);
    mostRight = std::max(mostRight, right);
    totalRight += right;
    // An odd difference between the width and the text cannot be centred exactly, so half a column
    // either way is accepted.
    if (right >= -1 && right <= 1) ++centred;

    const std::span<const std::string_view> lines = lookUpEntry(number).lines;
    // Used as a divisor below, so an attributed entry must have at least one quotation line
    // besides its attribution.
    const auto quotationCount = static_cast<std::int64_t>(lines.size() - 1);
    std::int64_t quotationMiddles = 0;
    for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
      quotationMiddles += halfColumnMiddle(lines[index]);
    }
    // Scaling comes before the division, and 60 is divisible by each count from 1 to 5, so nothing
    // is lost. With quotation middles of 71 and 65 and an attribution middle of 89, this adds 5340
    // - 60 * 136 / 2 = 1260 units, which is 21 half columns or 10.5 columns.
    totalBeyondQuotation += kUnitsPerHalfColumn * halfColumnMiddle(line) -
                            kUnitsPerHalfColumn * quotationMiddles / quotationCount;
  }
  // Each mean needs its own divisor to get back to whole columns: twice the count for the total in
  // half columns, and 120 times the count for the total in finer units.
  const auto count = static_cast<std::int64_t>(entries.size());
  const std::vector<Figure> figures = {
      {"attribution lines: fewest leading spaces", fewestLeading, 15},
      {"attribution lines: most leading spaces", mostLeading, 45},
      {"attribution lines: most half columns left of centre", mostLeft, 13},
      {"attribution lines: most half columns right of centre", mostRight, 24},
      {"attribution lines: mean columns right of centre, in tenths",
       roundedTenths(totalRight, 2 * count), 1},
      {"attribution lines centred on 80 columns within half a space", centred, 30},
      {"attribution middle right of its quotation lines' middle, mean in tenths",
       roundedTenths(totalBeyondQuotation, 2 * kUnitsPerHalfColumn * count), 57},
  };
  expectFigures(figures);
}

TEST(QuotationShape, TrailingAndInnerSpaces) {
  const std::vector<NumberedLine> lines = allLines();
  // Matches the exact number of spaces, so the three groups below do not overlap, and 164 + 2 + 1
  // accounts for all 167 lines that end in spaces.
  const auto endingIn = [&](std::int64_t spaces) {
    return countOf(lines, [=](const NumberedLine& numbered) {
      return trailingSpaces(numbered.line) == spaces;
    });
  };
  const std::vector<Figure> figures = {
      {"lines ending in spaces",
       countOf(lines,
               [](const NumberedLine& numbered) { return trailingSpaces(numbered.line) > 0; }),
       167},
      {"lines ending in one space", endingIn(1), 164},
      {"lines ending in two spaces", endingIn(2), 2},
      {"lines ending in seven spaces", endingIn(7), 1},
      {"lines holding a run of two spaces inside their text",
       countOf(lines,
               [](const NumberedLine& numbered) {
                 // Searches the trimmed text, as the indentation would otherwise match on nearly
                 // any line. Longer runs match here too.
                 return textOf(numbered.line).find("  ") != std::string_view::npos;
               }),
       4},
      {"lines holding a longer run of spaces inside their text",
       countOf(lines,
               [](const NumberedLine& numbered) {
                 // With none of these expected, the runs counted above must be exactly two spaces
                 // long.
                 return textOf(numbered.line).find("   ") != std::string_view::npos;
               }),
       0},
  };
  expectFigures(figures);
}

// Several groups of figures split the same 175 lines: 172 + 2 + 1 by how they begin and 143 + 32
// by whether they carry a note. The 32 notes are split again, by kind as 19 + 10 + 1 + 1 + 1 and
// by the character before them as 31 + 1.
TEST(QuotationShape, AttributionForms) {
  std::vector<std::string_view> lines;
  for (const std::int16_t number : attributedEntries()) lines.push_back(attributionLine(number));
  const auto countLines = [&](auto predicate) { return countOf(lines, predicate); };
  // Lines without a note pass an empty view to the predicate, and all five kinds refuse it, so
  // only real notes are counted.
  const auto noteIs = [&](bool (*kind)(std::string_view)) {
    return countLines([=](std::string_view line) { return kind(attributionNote(line)); });
  };
  const auto noteAfter = [&](char before) {
    return countLines([=](std::string_view line) {
      const std::string_view text = textOf(line);
      const std::size_t open = text.rfind('(');
      // The order of the conditions matters: a line without a note is dropped before its
      // parenthesis position is used, and the position must be above 0 for a character to exist in
      // front of it.
      return !attributionNote(line).empty() && open > 0 && text[open - 1] == before;
    });
  };
  const std::vector<Figure> figures = {
      {"attribution lines ending with a full stop",
       countLines([](std::string_view line) { return textOf(line).ends_with('.'); }), 175},
      {"attribution lines beginning \"...\" directly followed by the name",
       countLines([](std::string_view line) {
         const std::string_view text = textOf(line);
         // The size check protects text[3], which would lie past the end of a line holding only
         // the dots.
         return text.starts_with(kDots) && text.size() > 3 && text[3] != ' ';
       }),
       172},
      {"attribution lines beginning \"... \"",
       countLines([](std::string_view line) { return textOf(line).starts_with("... "); }), 2},
      {"attribution lines without dots",
       countLines([](std::string_view line) { return !textOf(line).starts_with(kDots); }), 1},
      {"attribution lines ending with the name and a full stop",
       countLines([](std::string_view line) {
         // The note is also empty for a text ending in "().", so the second condition keeps such a
         // line out of this group.
         return attributionNote(line).empty() && !textOf(line).ends_with(").");
       }),
       143},
      {"attribution lines with a note in parentheses",
       countLines([](std::string_view line) { return !attributionNote(line).empty(); }), 32},
      {"notes: four-digit year", noteIs(isFourDigitYear), 19},
      {"notes: \"(17th cent)\" or \"(18th cent)\"", noteIs(isCentury), 10},
      {"notes: year before the common era", noteIs(isYearBeforeCommonEra), 1},
      {"notes: year quoted", noteIs(isYearQuoted), 1},
      {"notes: one-word description", noteIs(isOneWordDescription), 1},
      {"notes after a space", noteAfter(' '), 31},
      {"notes directly after an abbreviation's full stop", noteAfter('.'), 1},
      {"sources written in lower case", countLines([](std::string_view line) {
         const std::string_view source = attributionSource(line);
         return !source.empty() && source[0] >= 'a' && source[0] <= 'z';
       }),
       2},
      {"attribution lines ending in one space",
       countLines([](std::string_view line) { return trailingSpaces(line) == 1; }), 1},
      {"attribution lines ending in two spaces",
       countLines([](std::string_view line) { return trailingSpaces(line) == 2; }), 1},
  };
  expectFigures(figures);
}

TEST(QuotationShape, DotsInsideQuotations) {
  std::int64_t dotted = 0, firstLines = 0, secondOfThreeAttributed = 0, lowerCaseAfterDots = 0;
  for (const NumberedLine& numbered : allLines()) {
    const std::string_view text = textOf(numbered.line);
    // Attribution lines are skipped because most of them start with the same dots; what remains
    // are quotations that open or resume in mid-sentence.
    if (!text.starts_with(kDots) || isAttributionLine(numbered.entryNumber, numbered.lineIndex)) {
      continue;
    }
    ++dotted;
    if (numbered.lineIndex == 0) ++firstLines;
    // This describes entry 11, whose second line carries on the quotation and whose third is the
    // attribution. With the 7 first lines it accounts for all 8 dotted quotation lines.
    if (numbered.lineIndex == 1 && lookUpEntry(numbered.entryNumber).lines.size() == 3 &&
        hasAttributionLine(numbered.entryNumber)) {
      ++secondOfThreeAttributed;
    }
    if (text.size() > 3 && text[3] >= 'a' && text[3] <= 'z') ++lowerCaseAfterDots;
  }
  const std::vector<Figure> figures = {
      {"quotation lines beginning \"...\"", dotted, 8},
      {"of these, first lines of their entry", firstLines, 7},
      {"of these, second line of a three-line attributed entry", secondOfThreeAttributed, 1},
      {"of these, dots followed at once by a lower-case letter", lowerCaseAfterDots, 8},
  };
  expectFigures(figures);
}

TEST(QuotationShape, RepeatedLines) {
  // Keys compare by their characters, spaces included, so lines that differ only in indentation
  // are separate. Using a set of entry numbers means a line occurring twice within one entry does
  // not count as shared.
  std::map<std::string_view, std::set<std::int16_t>> entriesOfLine;
  for (const NumberedLine& numbered : allLines()) {
    entriesOfLine[numbered.line].insert(numbered.entryNumber);
  }
  std::int64_t repeated = 0, attributionInThree = 0, attributionInTwo = 0, quotationRepeats = 0;
  std::vector<std::int16_t> sharingQuotation;
  std::string_view sharedQuotationLine;
  for (const auto& [line, entries] : entriesOfLine) {
    if (entries.size() < 2) continue;
    ++repeated;
    // The lowest entry number that holds the line. One entry is enough to classify it, on the
    // understanding that a shared line plays the same role in each of its entries.
    const std::int16_t someEntry = *entries.begin();
    if (isAttributionLine(someEntry, lookUpEntry(someEntry).lines.size() - 1) &&
        attributionLine(someEntry) == line) {
      if (entries.size() == 3) ++attributionInThree;
      if (entries.size() == 2) ++attributionInTwo;
    } else {
      ++quotationRepeats;
      // Overwrites any earlier find, so the checks below describe one repeated quotation line
      // only. The figure that expects exactly one such line goes with this.
      sharingQuotation.assign(entries.begin(), entries.end());
      sharedQuotationLine = line;
    }
  }
  // The two entries that share a quotation line: it is their first line, and they differ only
  // in the leading spaces of their second line, 13 in one and 12 in the other.
  std::int64_t sharedAsFirstLine = 0, differingOnlyInSecondLead = 0;
  std::set<std::int64_t> secondLineLeads;
  for (const std::int16_t number : sharingQuotation) {
    if (lookUpEntry(number).lines.front() == sharedQuotationLine) ++sharedAsFirstLine;
  }
  if (sharingQuotation.size() == 2) {
    const auto first = lookUpEntry(sharingQuotation[0]).lines;
    const auto second = lookUpEntry(sharingQuotation[1]).lines;
    bool onlySecondLineLeads = first.size() == second.size() && first.size() >= 2;
    // Stops at the first difference, since the flag is part of the loop condition.
    for (std::size_t index = 0; onlySecondLineLeads && index < first.size(); ++index) {
      if (index == 1) {
        // Only here is the indentation left out of the comparison; text and trailing spaces must
        // still agree, and the other lines must match in full.
        onlySecondLineLeads = textOf(first[1]) == textOf(second[1]) &&
                              trailingSpaces(first[1]) == trailingSpaces(second[1]);
      } else {
        onlySecondLineLeads = first[index] == second[index];
      }
    }
    // Set to 2 and not 1 because the figure counts entries, and the finding applies to both of the
    // pair.
    if (onlySecondLineLeads) differingOnlyInSecondLead = 2;
    // Held as a set so that the order of the pair does not matter. Equal leads would collapse into
    // one element, and either the figure for 12 or the one for 13 would then be 0.
    secondLineLeads = {leadingSpaces(first[1]), leadingSpaces(second[1])};
  }
  // Whole entries are compared line by line with their spaces, so the two that share a first line
  // stay distinct through the one-space difference in their second, and the set can reach the full
  // 214.
  std::set<std::vector<std::string_view>> wholeEntries;
  for (std::int16_t number = 1; number <= kQuotationCount; ++number) {
    const auto lines = lookUpEntry(number).lines;
    wholeEntries.insert(std::vector<std::string_view>(lines.begin(), lines.end()));
  }
  const std::vector<Figure> figures = {
      {"lines found in more than one entry", repeated, 4},
      {"repeated attribution lines found in three entries", attributionInThree, 1},
      {"repeated attribution lines found in two entries", attributionInTwo, 2},
      {"repeated quotation lines", quotationRepeats, 1},
      {"entries sharing the repeated quotation line as their first line", sharedAsFirstLine, 2},
      {"of these, entries differing only in the second line's leading spaces",
       differingOnlyInSecondLead, 2},
      {"second line with 12 leading spaces among them",
       static_cast<std::int64_t>(secondLineLeads.count(12)), 1},
      {"second line with 13 leading spaces among them",
       static_cast<std::int64_t>(secondLineLeads.count(13)), 1},
      {"distinct entries", static_cast<std::int64_t>(wholeEntries.size()), 214},
  };
  expectFigures(figures);
}

}  // namespace
