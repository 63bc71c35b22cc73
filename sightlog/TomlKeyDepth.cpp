#include "sightlog/TomlKeyDepth.h"

namespace sextaro::sightlog {
namespace {

bool IsBareKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// Scans TOML text one token at a time, counting the parts of the dotted
// chain that the current token belongs to.
class KeyScanner {
 public:
  explicit KeyScanner(std::string_view text) : text_(text) {}

  std::size_t LineOfChainLongerThan(std::size_t most) {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"' || c == '\'') {
        SkipString(c);
        Part();
      } else if (IsBareKeyChar(c)) {
        while (at_ < text_.size() && IsBareKeyChar(text_[at_])) ++at_;
        Part();
      } else if (c == '.') {
        dotted_ = parts_ > 0;
        ++at_;
      } else if (c == ' ' || c == '\t') {
        ++at_;
      } else if (c == '#') {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else {
        Break(c);
      }
      if (parts_ > most) return line_;
    }
    return 0;
  }

 private:
  void Part() {
    parts_ = dotted_ ? parts_ + 1 : 1;
    dotted_ = false;
  }

  void Break(char c) {
    if (c == '\n') ++line_;
    parts_ = 0;
    dotted_ = false;
    ++at_;
  }

  // A basic string ("...", with escapes), a literal one ('...'), or either in
  // its multi-line form (three quotes), up to its end or the end of the text.
  void SkipString(char quote) {
    const std::string_view three(quote == '"' ? "\"\"\"" : "'''");
    const bool multiLine = text_.substr(at_).starts_with(three);
    at_ += multiLine ? 3 : 1;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\\' && quote == '"') {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++line_;
        at_ += 2;
        continue;
      }
      if (multiLine && text_.substr(at_).starts_with(three)) {
        at_ += 3;
        return;
      }
      if (!multiLine && (c == quote || c == '\n')) {
        if (c == quote) ++at_;
        return;
      }
      if (c == '\n') ++line_;
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::size_t parts_ = 0;
  bool dotted_ = false;
};

}  // namespace

std::size_t LineOfKeyDeeperThan(std::string_view text, std::size_t most) {
  return KeyScanner(text).LineOfChainLongerThan(most);
}

}  // namespace sextaro::sightlog
