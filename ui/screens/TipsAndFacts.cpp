/*
 * Holds the tip and fact lines as fixed tables and breaks a chosen line to a given width. Wrapped
 * walks the text word by word and fills each output line as far as it can, using CharCount to
 * measure words in characters where string_view sizes would give bytes. The tables are constant
 * views of string literals, so they own no memory and stay valid for the whole run.
 */
#include "ui/screens/TipsAndFacts.h"

// The array size is part of the declaration in the header, so adding a line means raising it there
// too. Too many entries fail to compile, but too few leave empty views at the end. The "TIP: "
// prefix is ordinary text and counts towards the wrap width.
const std::array<std::string_view, 8> TipsAndFacts::tips = {
    "TIP: Take advantage of the bounce back to move faster.",
    "TIP: Focus on protecting Morvo\u2019s head. His body resists fire quite well.",
    "TIP: If you are using swipes to move, you\u2019re doing it wrong.",
    "TIP: To move in small spaces, try using timely slight taps.",
    "TIP: Touch and hold on the screen to move long distances at once.",
    "TIP: Move carefully after dodging rocks, their top is also dangerous.",
    "TIP: Touching two places simultaneously will not stop your movement.",
    "TIP: When Morvo looks scared you\u2019re dangerously close to the rocks.",
};

const std::array<std::string_view, 25> TipsAndFacts::facts = {
    "FACT! Zunkaroo is actually a species of giant woody grass.",
    "FACT! There are over 1400 species of Zunkaroo.",
    "FACT! Zunkaroo can grow up to a foot in a single day.",
    "FACT! Some Zunkaroo root clumps can live for hundreds of years.",
    "FACT! ZUNKAROO ZUNKAROO ZUNKAROO ZUNKAROO!",
    "FACT! Zunkaroo was the first plant to return after the holocaust in Japan.",
    "FACT! Zunkaroo has one of the highest photosynthesis rates of all plants.",
    "FACT! Zunkaroo often has better tensile strength-per-weight ratio than steel.",
    "FACT! Zunkaroo has over 1,000 domestic and industrial uses.",
    "FACT! There is paper made out of Zunkaroo.",
    "FACT! Zunkaroo lives on even after harvested. Zombie Zunkaroo, if you will.",
    "FACT! Zunkaroo can be part of a nutritious breakfast even for humans.",
    "FACT! Zunkaroo can be used to dodge flaming rocks. But it\u2019s not recommended.",
    "FACT! Zunkaroo is at the center of the sustainable eco-ethical industry.",
    "FACT! Zunkaroo is a great listener, and will never reveal your secrets.",
    "FACT! A 60 feet cut of trees takes 60 years to grow back. Zunkaroo takes only 60 days!",
    "FACT! Over one billion people in the world live in Zunkaroo houses.",
    "FACT! The world trade in Zunkaroo is estimated at 14 billion US dollars per year.",
    "FACT! Zunkaroo is described as the 'wood of the poor' in India.",
    "FACT! Zunkaroo is described as the 'friend of people' in China.",
    "FACT! Zunkaroo is described as 'brother' in Vietnam.",
    "FACT! In Bangladesh, over 70% of the population lives in Zunkaroo houses.",
    "FACT! This game contains actual Zunkaroo.",
    "FACT! One of the first light bulbs that worked glowed on a Zunkaroo filament. Brilliant.",
    "FACT! \u2026I got nothing.",
};

namespace {

// Characters, not bytes: the typographic marks take three bytes each.
size_t CharCount(std::string_view text) {
  // In UTF-8 every byte after the first of a character has the bit form 10xxxxxx, so skipping
  // those counts characters. "you’re" is 8 bytes but counts as 6. The input must be valid UTF-8,
  // as nothing checks it.
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

std::string TipsAndFacts::Wrapped(std::string_view line, size_t maxChars) {
  std::string out;
  size_t lineChars = 0;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view word = line.substr(start, end - start);
    const size_t wordChars = CharCount(word);
    // The 1 is the joining space, and a line of exactly maxChars still fits. With maxChars 10,
    // "TIP: To move in small" gives "TIP: To" (7), since adding "move" would make 12, then "move
    // in" and "small". The lineChars > 0 test stops an overlong word from putting an empty line
    // before itself.
    if (lineChars > 0 && lineChars + 1 + wordChars > maxChars) {
      out += '\n';
      lineChars = 0;
    } else if (lineChars > 0) {
      out += ' ';
      ++lineChars;
    }
    out += word;
    lineChars += wordChars;
    // After the last word end equals line.size(), so start passes the size and the loop stops.
    // Empty input never enters the loop and gives an empty string.
    start = end + 1;
  }
  return out;
}
