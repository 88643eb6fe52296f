/*
 * Tokenizes a text once into a list of tokens, each with its keyword or symbol word, upper-case
 * key and number values, and stores the End token last. FindLevels then builds tables so that
 * NextOnSameLevel finds, in one lookup, the next semicolon, ELSE, END or UNTIL on the same nesting
 * level. BEGIN, REPEAT and CASE open a level; END and UNTIL close one.
 */
#include "tools/script/TokenList.h"

#include "tools/script/CaseFolding.h"
#include "tools/script/TPPAParser.h"
#include "tools/script/ValueConversion.h"

#include <array>
#include <utility>

namespace zt::script {
namespace {

struct Spelling {
  std::string_view text;
  Word word;
};

constexpr std::array kKeywords{
    Spelling{"BEGIN", Word::Begin},   Spelling{"END", Word::End},
    Spelling{"REPEAT", Word::Repeat}, Spelling{"UNTIL", Word::Until},
    Spelling{"CASE", Word::Case},     Spelling{"OF", Word::Of},
    Spelling{"IF", Word::If},         Spelling{"THEN", Word::Then},
    Spelling{"ELSE", Word::Else},     Spelling{"FOR", Word::For},
    Spelling{"TO", Word::To},         Spelling{"DOWNTO", Word::Downto},
    Spelling{"DO", Word::Do},         Spelling{"WHILE", Word::While},
    Spelling{"BREAK", Word::Break},   Spelling{"CONTINUE", Word::Continue},
    Spelling{"EXIT", Word::Exit},     Spelling{"VAR", Word::Var},
    Spelling{"INDEX", Word::Index},   Spelling{"INTEGER", Word::TypeInteger},
    Spelling{"REAL", Word::TypeReal}, Spelling{"STRING", Word::TypeString},
    Spelling{"NOT", Word::Not},       Spelling{"DIV", Word::Div},
    Spelling{"MOD", Word::Mod},       Spelling{"AND", Word::And},
    Spelling{"OR", Word::Or},         Spelling{"XOR", Word::Xor},
    Spelling{"SHL", Word::Shl},       Spelling{"SHR", Word::Shr},
};

constexpr std::array kSymbols{
    Spelling{";", Word::Semicolon},  Spelling{":", Word::Colon},      Spelling{",", Word::Comma},
    Spelling{"(", Word::LeftParen},  Spelling{")", Word::RightParen}, Spelling{"+", Word::Plus},
    Spelling{"-", Word::Minus},      Spelling{"*", Word::Star},       Spelling{"/", Word::Slash},
    Spelling{"=", Word::Equal},      Spelling{"<>", Word::NotEqual},  Spelling{"<", Word::Less},
    Spelling{"<=", Word::LessEqual}, Spelling{">", Word::Greater},    Spelling{">=", Word::GreaterEqual},
    Spelling{":=", Word::Assign},    Spelling{"..", Word::Range},
};

template <std::size_t N>
Word Lookup(const std::array<Spelling, N>& table, std::string_view text) {
  for (const Spelling& spelling : table)
    if (spelling.text == text) return spelling.word;
  return Word::None;
}

} // namespace

TokenList::TokenList(std::string text) : text_(std::move(text)) {
  for (TPPAParser parser(text_);; parser.Next()) {
    Token token;
    token.offset = parser.Offset();
    token.length = parser.Text().size();
    token.kind = parser.Kind();
    token.selfContained = parser.SelfContained();
    if (token.kind == TokenKind::Identifier) {
      // Keywords are matched on the ASCII upper-cased key, so begin, Begin and BEGIN all spell
      // Word::Begin; other identifiers keep Word::None.
      token.key = AsciiUpperCase(parser.Text());
      token.word = Lookup(kKeywords, token.key);
    } else if (token.kind == TokenKind::Char || token.kind == TokenKind::Operator) {
      // Single characters and two-character operators share the symbol table; a character not in
      // it stays Word::None.
      token.word = Lookup(kSymbols, parser.Text());
    } else if (token.kind == TokenKind::Integer || token.kind == TokenKind::Real) {
      // An integer too large to fit gets integerValue 0, but realValue is still read from the text
      // for both number kinds.
      if (token.kind == TokenKind::Integer) token.integerValue = ReadInteger(parser.Text()).value_or(0);
      token.realValue = ReadReal(parser.Text()).value_or(0.0);
    }
    // A single token that is not self-contained marks the whole list as not self-contained.
    allSelfContained_ = allSelfContained_ && token.selfContained;
    tokens_.push_back(std::move(token));
    // The End token is pushed before the loop stops, so the list ends with it even for an empty
    // text.
    if (parser.Kind() == TokenKind::End) break;
  }
  FindLevels();
}

// One pass from the end: for each level the nearest token of each kind so far.
void TokenList::FindLevels() {
  const std::size_t size = Size();
  // Starting at size keeps every level non-negative: no text can close more levels than it has
  // tokens, so levels run from 0 to 2 * size.
  std::vector<int> level(size + 1, 0); // the level before each token, offset to stay positive
  level[0] = static_cast<int>(size);
  // For BEGIN a ; END ; (size 5) the levels before the tokens are 5, 6, 6, 6, 5: the first
  // semicolon shares level 6 with END, and the last shares level 5 with BEGIN.
  for (std::size_t i = 0; i < size; ++i) level[i + 1] = level[i] + DepthChange(tokens_[i].word);

  const auto fill = [&](std::vector<std::size_t>& next, Word word, bool sameLevel) {
    next.assign(size + 1, size);
    std::vector<std::size_t> nearest(sameLevel ? 2 * size + 1 : 1, size);
    // Scanning backwards, nearest holds for each level the closest matching token at or after i.
    // next[i] takes the entry for token i's level: i itself when it matches, size when none
    // follows. In the example, the next END from a (index 1) is 3, and from BEGIN, on level 5, it
    // is size.
    for (std::size_t i = size; i-- > 0;) {
      std::size_t& slot = nearest[sameLevel ? static_cast<std::size_t>(level[i]) : 0];
      if (tokens_[i].word == word) slot = i;
      next[i] = slot;
    }
  };
  fill(levels_.semicolon, Word::Semicolon, true);
  fill(levels_.otherwise, Word::Else, true);
  fill(levels_.end, Word::End, true);
  fill(levels_.until, Word::Until, true);
  // IF is looked up on any level, with one shared slot.
  fill(levels_.anyIf, Word::If, false);
}

std::size_t TokenList::NextOnSameLevel(std::size_t index, Word word) const {
  // Positions at or past the end find nothing.
  if (index >= Size()) return Size();
  switch (word) {
    case Word::Semicolon: return levels_.semicolon[index];
    case Word::Else: return levels_.otherwise[index];
    case Word::End: return levels_.end[index];
    // Any word other than these three is answered from the UNTIL table.
    default: return levels_.until[index];
  }
}

} // namespace zt::script
